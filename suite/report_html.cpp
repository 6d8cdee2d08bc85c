/*
 * Turns the figures of a nutrition report into one HTML page, built as a string with its style
 * sheet and SVG charts inline. ReportHtml runs the section builders in page order, and each reads
 * the same ReportPage and returns its own closed piece of markup. Charts go through Bars: ChartsOf
 * fills one for the weeks and one per month, and BarChart draws it with the help of YOf, Axis and
 * LevelLine. Totals, averages and trends arrive worked out; what is decided here is percentages,
 * rounding, scales of the weight chart and what is left blank. Text from the data passes through
 * HtmlEscaped once, at the point where it enters the markup.
 */
#include "suite/report_html.h"

#include <algorithm>
#include <cstdio>

#include "nutrition/percent_of_need.h"
#include "platform/cp437.h"
#include "records/nutrients.h"

namespace nutra::suite {
namespace {

// The class names must match those the functions below write: n for figures, over for values above
// a limit, days for the wide table. Cells of class s have no rule here and keep the default left
// alignment. The print rules keep a figure or table row on one page and repeat a table's head on
// each page it runs over.
const char* kStyle = R"(
body{font:13px/1.4 "DejaVu Sans",Arial,sans-serif;color:#111;background:#fff;margin:24px;max-width:1100px}
h1{font-size:22px;margin:0 0 4px}h2{font-size:17px;border-bottom:1px solid #999;margin:24px 0 8px}
h3{font-size:14px;margin:16px 0 6px}
table{border-collapse:collapse;margin:4px 0 12px}th,td{border:1px solid #bbb;padding:2px 5px}
th{background:#eee;text-align:left}td.n{text-align:right;font-variant-numeric:tabular-nums}
td.over{color:#b00020;font-weight:bold}table.days{font-size:11px}table.days td:first-child{white-space:nowrap}
.key{font-size:12px}.need{color:#2e7d32}.limit{color:#c62828}
figure{margin:6px 0 12px;display:inline-block;vertical-align:top}
figcaption{font-size:12px;color:#333}svg{display:block}
.note{margin:2px 0}.small{font-size:11px;color:#444}
@page{size:A4 landscape;margin:12mm}
@media print{body{margin:0;max-width:none}h2{break-after:avoid}figure,tr{break-inside:avoid}
thead{display:table-header-group}}
)";

const records::NutrientInfo& Info(int k) {
  return records::InfoOf(records::NutrientAt(k));
}

// Formats with a fixed number of decimals and drops the sign of a negative that rounds to zero:
// -0.04 at one place prints as "-0.0" and comes back as "0.0". The test knows the forms for 0 and
// 1 decimals, so another precision would need its own.
std::string Fixed(double v, int decimals) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return std::string(buf) == "-0" || std::string(buf) == "-0.0" ? std::string(buf + 1) : buf;
}

// One place after the point, as DIETLOG's views show amounts.
std::string Amount(double v) {
  // Weights, chart tooltips and the tables' averages all go through here, so one change of
  // precision reaches the whole page.
  return Fixed(v, 1);
}

// Empty where there is no need (0), which also keeps the division from having a zero divisor. An
// amount of 75 against a need of 60 passes 125 to ShownPercent, which settles the figure shown.
std::string Percent(double v, double need) {
  return need > 0 ? std::to_string(ShownPercent(v / need * 100)) + "%" : "";
}

constexpr int kVitaminA = static_cast<int>(records::Nutrient::kVitaminA);

// "Sodium (mg)"; vitamin A in the unit of the report's totals: "Vit A (µg RAE)" or "(IU)".
std::string Label(int k, bool vitaminAInUg) {
  if (k == kVitaminA && vitaminAInUg) return std::string(Info(k).diaryLabel) + " (µg RAE)";
  return std::string(Info(k).diaryLabel) + " (" + std::string(Info(k).diaryUnit) + ")";
}

// Changes ASCII letters only, so the bytes of a multi-byte UTF-8 character pass through untouched.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The word must not be empty: substr(1) throws on an empty string.
std::string Capitalised(const std::string& word) {
  return word.substr(0, 1) + Lower(word.substr(1));
}

// Takes a day serial and gives the first three letters of the weekday before the ISO date, in the
// form "Mon 2024-03-04".
std::string DayText(long day) {
  const CalendarDate d = DateOfSerial(day);
  std::string w = WeekdayName(d);
  return Capitalised(w.substr(0, 3)) + " " + IsoDate(d);
}

// The text is escaped here, so callers pass it plain; the class goes in as it stands and must be a
// literal of this code.
std::string Cell(const std::string& text, const char* cls = "n") {
  return std::string("<td class=\"") + cls + "\">" + HtmlEscaped(text) + "</td>";
}

// A chart of bars, one per value, on a scale from 0 to top, with the need as a green line and
// the upper limit as a red one where they fall on it.
struct Bars {
  // Plain text: BarChart escapes it for both the SVG title and the caption.
  std::string title;
  // BarChart reads labels and ticks by the index of the value without checking, so each needs at
  // least as many entries as values.
  std::vector<std::string> labels;  // of each bar, in its tooltip
  std::vector<std::string> ticks;   // under the bars
  // An entry without a value draws no bar but keeps its slot and its tick, so the later bars stay
  // under the right day.
  std::vector<DayValue> values;
  std::vector<double> needs;                  // of each bar (0: none)
  std::vector<std::optional<double>> limits;  // of each bar, drawn as a line
  // May be shorter than values; a bar without an entry counts as not above.
  std::vector<bool> over;                     // each bar is above the limit that applies
  // Must be above 0, since YOf divides by it.
  double top = 1;
};

constexpr int kChartWidth = 520, kChartHeight = 190;
// Margins around the plot, leaving 520 - 52 - 10 = 458 across and 190 - 12 - 34 = 144 down. The
// left one holds the scale's figures, the bottom one the ticks.
constexpr int kLeft = 52, kRight = 10, kTop = 12, kBottom = 34;

// SVG's y grows downwards, so 0 lands at 12 + 144 = 156, half of top at 84 and top itself at 12.
// Values outside the scale are held at its edge, so a bar never leaves the plot.
double YOf(double v, double top) {
  const double h = kChartHeight - kTop - kBottom;
  return kTop + h - std::clamp(v / top, 0.0, 1.0) * h;
}

// Colour and name go into the markup unescaped; the callers pass literals.
std::string Line(double y, const char* colour, const char* name) {
  return "<line x1=\"" + std::to_string(kLeft) + "\" x2=\"" + std::to_string(kChartWidth - kRight) +
         "\" y1=\"" + Fixed(y, 1) + "\" y2=\"" + Fixed(y, 1) + "\" stroke=\"" + colour +
         "\" stroke-width=\"1.5\" stroke-dasharray=\"6 3\"><title>" + name + "</title></line>";
}

// A level of each bar (a need or a limit; 0 for none) as a dashed line: across the chart where
// every bar has the same, else a step over each bar's slot, so that a change shows where it falls.
std::string LevelLine(const std::vector<double>& levels, double top, double slot,
                      const char* colour, const char* name) {
  // Needed before levels[0] is read below.
  if (levels.empty()) return "";
  // A level above the top is left out rather than clamped by YOf, which would draw it along the
  // top edge as if it stood there.
  if (std::all_of(levels.begin(), levels.end(), [&](double v) { return v == levels[0]; }))
    return levels[0] > 0 && levels[0] <= top ? Line(YOf(levels[0], top), colour, name) : "";
  // Each slot is its own M and H pair, so no upright stroke joins two levels and a slot without a
  // level leaves a gap. With two bars the slot is 229 wide: the first step runs from x 52.0 to
  // 281.0, the second from 281.0 to 510.0.
  std::string d;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i] > 0 && levels[i] <= top)
      d += "M" + Fixed(kLeft + slot * i, 1) + " " + Fixed(YOf(levels[i], top), 1) + "H" +
           Fixed(kLeft + slot * (i + 1), 1);
  if (d.empty()) return "";
  return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour +
         "\" stroke-width=\"1.5\" stroke-dasharray=\"6 3\"><title>" + name + "</title></path>";
}

// Three grid lines, at zero, half and the full scale, with their figures right-aligned just left
// of the plot.
std::string Axis(double top) {
  std::string s = "<g font-size=\"10\" fill=\"#333\" text-anchor=\"end\">";
  for (double f : {0.0, 0.5, 1.0}) {
    const double y = YOf(top * f, top);
    s += "<line x1=\"" + std::to_string(kLeft) + "\" x2=\"" + std::to_string(kChartWidth - kRight) +
         "\" y1=\"" + Fixed(y, 1) + "\" y2=\"" + Fixed(y, 1) + "\" stroke=\"#ddd\"/>";
    // The 3 added to y brings the middle of the 10-pixel digits about level with the line. From
    // 100 up the decimal is dropped: a top of 150 gives "0.0", "75.0" and "150".
    s += "<text x=\"" + std::to_string(kLeft - 4) + "\" y=\"" + Fixed(y + 3, 1) + "\">" +
         HtmlEscaped(top * f >= 100 ? Fixed(top * f, 0) : Fixed(top * f, 1)) + "</text>";
  }
  return s + "</g>";
}

std::string BarChart(const Bars& c) {
  // At least 1, so that a chart without values still has a slot width and draws its empty axes.
  const size_t n = std::max<size_t>(c.values.size(), 1);
  const double slot = double(kChartWidth - kLeft - kRight) / n;
  std::string s = "<figure><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                  std::to_string(kChartWidth) + "\" height=\"" + std::to_string(kChartHeight) +
                  "\" viewBox=\"0 0 " + std::to_string(kChartWidth) + " " +
                  std::to_string(kChartHeight) + "\" role=\"img\"><title>" + HtmlEscaped(c.title) +
                  "</title>" + Axis(c.top);
  // The y of zero, from which the bars' heights are measured.
  const double base = YOf(0, c.top);
  // Division rounded up: 16 values give 31 / 16 = 1 and all are labelled, 31 days give 46 / 16 = 2
  // and every second one is, which makes 16.
  const size_t every = (n + 15) / 16;  // at most 16 labels
  for (size_t i = 0; i < c.values.size(); ++i) {
    // The bar takes the middle 70 percent of its slot, with 15 percent free on either side; the
    // tick's x, 0.35 of a slot further on, is therefore the slot's centre.
    const double x = kLeft + slot * i + slot * 0.15;
    if (c.values[i]) {
      const double v = *c.values[i];
      const double y = YOf(v, c.top);
      const bool over = i < c.over.size() && c.over[i];
      // A height of at least 0.5 leaves a thin mark for a value of 0, which tells it from a day
      // without a value.
      s += "<rect x=\"" + Fixed(x, 1) + "\" y=\"" + Fixed(y, 1) + "\" width=\"" +
           Fixed(slot * 0.7, 1) + "\" height=\"" + Fixed(std::max(base - y, 0.5), 1) +
           "\" fill=\"" + (over ? "#c62828" : "#3f6fa8") + "\"><title>" +
           HtmlEscaped(c.labels[i] + ": " + Amount(v)) + "</title></rect>";
    }
    if (i % every == 0)
      s += "<text x=\"" + Fixed(x + slot * 0.35, 1) + "\" y=\"" +
           std::to_string(kChartHeight - kBottom + 13) +
           "\" font-size=\"10\" text-anchor=\"middle\" fill=\"#333\">" + HtmlEscaped(c.ticks[i]) +
           "</text>";
  }
  // SVG paints in document order, so the base line and the need and limit lines come after the
  // bars to lie on top of them.
  s += "<line x1=\"" + std::to_string(kLeft) + "\" x2=\"" + std::to_string(kChartWidth - kRight) +
       "\" y1=\"" + Fixed(base, 1) + "\" y2=\"" + Fixed(base, 1) + "\" stroke=\"#333\"/>";
  s += LevelLine(c.needs, c.top, slot, "#2e7d32", "need");
  std::vector<double> limits;
  // A missing limit becomes 0, which LevelLine takes as none.
  for (const std::optional<double>& l : c.limits) limits.push_back(l.value_or(0));
  s += LevelLine(limits, c.top, slot, "#c62828", "upper limit");
  return s + "</svg><figcaption>" + HtmlEscaped(c.title) + "</figcaption></figure>\n";
}

std::string PersonSection(const ReportPage& p) {
  const ReportFigures& f = p.figures;
  std::string s = "<section id=\"person\"><h2>Person</h2><table>";
  // Escapes the value but not the heading, which must be a literal. The page is declared UTF-8 and
  // nothing is converted here, so the name and id must already be in it.
  const auto row = [&](const char* k, const std::string& v) {
    s += std::string("<tr><th>") + k + "</th><td>" + HtmlEscaped(v) + "</td></tr>";
  };
  row("Name", p.person.name);
  row("Person", std::to_string(p.person.number) + " (" + p.person.fileId + ")");
  row("Sex and age",
      std::string(p.person.sex == 'F' ? "female" : "male") + ", " + std::to_string(p.person.age));
  row("Group of the reference intakes", p.needs.group);
  row("Days", IsoDate(DateOfSerial(f.firstDay)) + " to " + IsoDate(DateOfSerial(f.lastDay)) + " (" +
                  std::to_string(f.days()) + " days)");
  // Counted separately because a logged day may have no items, for instance one with a weight
  // alone.
  int withFood = 0;
  for (const ReportDay& d : f.logged) withFood += d.items > 0 ? 1 : 0;
  row("Days with food logged", std::to_string(withFood));
  return s + "</table></section>\n";
}

std::string NeedsSection(const ReportPage& p) {
  std::string s =
      "<section id=\"needs\"><h2>Daily needs and the range's average</h2><table><thead><tr>"
      "<th>Nutrient</th><th>Need</th><th>Source</th><th>Upper limit</th>"
      "<th>Average per logged day</th><th>% of need</th><th>Days above the limit</th>"
      "</tr></thead><tbody>";
  for (int k = 0; k < kNutrientCount; ++k) {
    // The needs, the whole-range summaries and the limited flags are parallel, all indexed by
    // nutrient number.
    const ReportNeed& n = p.needs[static_cast<size_t>(k)];
    const SpanSummary& w = p.figures.whole[static_cast<size_t>(k)];
    const bool limited = p.figures.wholeLimited[static_cast<size_t>(k)];
    // Without a logged day the average and percentage stay blank, since 0 would read as nothing
    // eaten. The count of days above is blank where no limit applied, so that it is not taken for
    // a count of zero.
    s += "<tr><th>" + HtmlEscaped(Label(k, p.figures.vitaminAInUg)) + "</th>" + Cell(n.text) +
         Cell(n.source, "s") + Cell(n.limitText, "s") +
         Cell(w.daysLogged ? Amount(w.average) : "") +
         Cell(w.daysLogged ? Percent(w.average, n.value) : "") +
         Cell(limited ? std::to_string(w.daysAboveLimit) : "", w.daysAboveLimit ? "n over" : "n") +
         "</tr>";
  }
  s += "</tbody></table>";
  if (p.figures.needChanges > 0)
    s += "<p class=\"small\">The needs in force on " + IsoDate(DateOfSerial(p.figures.needDay)) +
         "; each day is held against those of its own time (see the notes where they changed)."
         "</p>";
  return s + "</section>\n";
}

// One row per span, each held against the need the span itself carries, so the percentages of two
// rows may rest on different needs. The heading goes in unescaped and must be a literal.
std::string SpanTable(const char* what, const std::vector<ReportSpan>& spans) {
  std::string s = std::string("<table><thead><tr><th>") + what +
                  "</th><th>Days logged</th><th>Average per logged day</th><th>% of need</th>"
                  "<th>Highest day</th><th>Days above the limit</th></tr></thead><tbody>";
  for (const ReportSpan& r : spans) {
    const SpanSummary& m = r.summary;
    s +=
        "<tr><td>" +
        HtmlEscaped(IsoDate(DateOfSerial(r.firstDay)) + " to " + IsoDate(DateOfSerial(r.lastDay))) +
        "</td>" + Cell(std::to_string(m.daysLogged) + " of " + std::to_string(m.days)) +
        Cell(m.daysLogged ? Amount(m.average) : "") +
        Cell(m.daysLogged ? Percent(m.average, r.need) : "") +
        Cell(m.daysLogged ? Amount(m.highest) : "") +
        Cell(r.limited ? std::to_string(m.daysAboveLimit) : "") + "</tr>";
  }
  return s + "</tbody></table>\n";
}

std::string ChartsOf(const NutrientSection& n, bool vitaminAInUg) {
  const std::string label = Label(n.nutrient, vitaminAInUg);
  std::string s = "<div class=\"nutrient\" id=\"charts-" + std::string(Info(n.nutrient).column) +
                  "\"><h3>" + HtmlEscaped(label) + "</h3>";
  Bars weeks;
  weeks.title = label + ": average per logged day of each week";
  // The same top is used for the weeks and every month, so bar heights can be compared between one
  // nutrient's charts.
  weeks.top = n.scaleTop;
  for (const ReportSpan& w : n.weeks) {  // each against the needs of its last day
    const std::string first = IsoDate(DateOfSerial(w.firstDay));
    weeks.labels.push_back("week from " + first);
    // Cuts the year from the ISO date: "2024-03-04" becomes "03-04", short enough to stand under a
    // bar.
    weeks.ticks.push_back(first.substr(5));
    weeks.values.push_back(w.summary.daysLogged ? DayValue(w.summary.average) : std::nullopt);
    weeks.needs.push_back(w.need);
    // The limit of the week's last day, to go with its need. The empty check comes first because
    // back() on an empty vector is undefined.
    const std::optional<double> limit = w.dayLimits.empty() ? std::nullopt : w.dayLimits.back();
    weeks.limits.push_back(limit);
    // Strictly above: an average equal to the limit stays blue. For the months this flag comes
    // ready made in dayAbove.
    weeks.over.push_back(w.summary.daysLogged && limit && w.summary.average > *limit);
  }
  s += BarChart(weeks);
  for (const ReportSpan& m : n.months) {  // each day against its own
    // The chart is named after the month of the first day, so a span must not run over into the
    // next month.
    const CalendarDate first = DateOfSerial(m.firstDay);
    Bars days;
    days.title = label + " by day, " + Capitalised(MonthName(first.month)) + " " +
                 std::to_string(first.year);
    days.values = m.values;
    days.needs = m.dayNeeds;
    days.limits = m.dayLimits;
    days.over = m.dayAbove;
    days.top = n.scaleTop;
    // Both ends are included, giving one label and tick per day; the span's values must not
    // outnumber its days, as BarChart looks up a label for each.
    for (long d = m.firstDay; d <= m.lastDay; ++d) {
      days.labels.push_back(DayText(d));
      days.ticks.push_back(std::to_string(DateOfSerial(d).day));
    }
    s += BarChart(days);
  }
  s += SpanTable("Week", n.weeks);
  s += SpanTable("Month", n.months);
  return s + "</div>\n";
}

std::string FoodsOf(const NutrientSection& n, bool vitaminAInUg) {
  std::string s = "<div id=\"foods-" + std::string(Info(n.nutrient).column) + "\"><h3>" +
                  HtmlEscaped(Label(n.nutrient, vitaminAInUg)) + "</h3>";
  if (n.foods.empty()) return s + "<p>No food brought any.</p></div>\n";
  s += "<table><thead><tr><th>Food</th><th>Amount</th><th>Share</th><th>Times eaten</th>"
       "</tr></thead><tbody>";
  // Food names are in code page 437 and are converted, as the page is UTF-8. The share is a
  // fraction, so 0.25 passes 25 to ShownPercent. Rows keep the order of the list they come from.
  for (const Contributor& c : n.foods)
    s += "<tr><td>" + HtmlEscaped(Cp437ToUtf8(c.food)) + "</td>" + Cell(Amount(c.amount)) +
         Cell(std::to_string(ShownPercent(c.share * 100)) + "%") + Cell(std::to_string(c.items)) +
         "</tr>";
  return s + "</tbody></table></div>\n";
}

// The table has a column for the day, one for the items, one per nutrient and one for the weight;
// the head, the rows and the colspan of the empty row must change together.
std::string DaysSection(const ReportPage& p) {
  const char* unit = WeightUnitText(p.figures.weightUnit);
  std::string s =
      "<section id=\"days\"><h2>Day by day</h2><table class=\"days\"><thead><tr>"
      "<th>Day</th><th>Items</th>";
  for (int k = 0; k < kNutrientCount; ++k)
    s += "<th>" + HtmlEscaped(Label(k, p.figures.vitaminAInUg)) + "</th>";
  s += std::string("<th>Weight (") + unit + ")</th></tr></thead><tbody>";
  for (const ReportDay& d : p.figures.logged) {
    s += "<tr><td>" + HtmlEscaped(DayText(d.day)) + "</td>" + Cell(std::to_string(d.items));
    for (int k = 0; k < kNutrientCount; ++k) {
      const size_t i = static_cast<size_t>(k);
      // A day with only a weight gets blank nutrient cells instead of 0.0, and still fills every
      // column so that its weight falls under the right heading.
      s += d.items ? Cell(Amount(d.totals[i]), d.aboveLimit[i] ? "n over" : "n") : Cell("");
    }
    s += Cell(d.weight ? Amount(*d.weight) : "") + "</tr>";
  }
  if (p.figures.logged.empty())
    s += "<tr><td colspan=\"" + std::to_string(kNutrientCount + 3) +
         "\">Nothing is logged in these days.</td></tr>";
  return s +
         "</tbody></table><p class=\"small\">Values above the upper limit are in red.</p>"
         "</section>\n";
}

// The weights as dots and their 7-day moving average as a line, on a scale around them.
std::string WeightChart(const WeightTrend& w, long firstDay, const char* unit) {
  // Needs at least one weighing: both optionals are read unchecked, and WeightSection returns
  // before this call when there is none.
  double low = *w.lowest, high = *w.highest;
  // Widens the scale to take in the averages too, since this chart's y, unlike YOf, does not
  // clamp.
  for (const DayValue& a : w.averages)
    if (a) low = std::min(low, *a), high = std::max(high, *a);
  // At least 1 unit of room, so top is above bottom even for a single weight. A lone 70.0 gets a
  // scale from 69 to 71 and its dot at 12 + 144 - 72 = 84; a range of 60 to 80 gets 58 to 82.
  const double pad = std::max((high - low) * 0.1, 1.0);
  const double bottom = low - pad, top = high + pad;
  const size_t n = std::max<size_t>(w.weights.size(), 1);
  const double h = kChartHeight - kTop - kBottom;
  // The slot width comes from the weights but also places the averages, so both lists need one
  // entry per day from firstDay on.
  const double step = double(kChartWidth - kLeft - kRight) / n;
  const auto x = [&](size_t i) { return Fixed(kLeft + step * (i + 0.5), 1); };
  const auto y = [&](double v) { return Fixed(kTop + h - (v - bottom) / (top - bottom) * h, 1); };
  const std::string title = std::string("Weight (") + unit + ") and its 7-day average";
  std::string s = "<figure><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                  std::to_string(kChartWidth) + "\" height=\"" + std::to_string(kChartHeight) +
                  "\" viewBox=\"0 0 " + std::to_string(kChartWidth) + " " +
                  std::to_string(kChartHeight) + "\" role=\"img\"><title>" + HtmlEscaped(title) +
                  "</title><g font-size=\"10\" fill=\"#333\" text-anchor=\"end\">";
  for (double v : {bottom, (bottom + top) / 2, top})
    s += "<line x1=\"" + std::to_string(kLeft) + "\" x2=\"" + std::to_string(kChartWidth - kRight) +
         "\" y1=\"" + y(v) + "\" y2=\"" + y(v) + "\" stroke=\"#ddd\"/><text x=\"" +
         std::to_string(kLeft - 4) + "\" y=\"" + y(v) + "\">" + Fixed(v, 1) + "</text>";
  s += "</g><polyline fill=\"none\" stroke=\"#6a1b9a\" stroke-width=\"2\" points=\"";
  // Days without an average are skipped, so the line runs straight between the days on either
  // side.
  for (size_t i = 0; i < w.averages.size(); ++i)
    if (w.averages[i]) s += x(i) + "," + y(*w.averages[i]) + " ";
  s += "\"/>";
  // Drawn after the line so that the dots stay visible on it.
  for (size_t i = 0; i < w.weights.size(); ++i)
    if (w.weights[i])
      s += "<circle cx=\"" + x(i) + "\" cy=\"" + y(*w.weights[i]) +
           "\" r=\"3.5\" fill=\"#ef6c00\"><title>" +
           HtmlEscaped(DayText(firstDay + static_cast<long>(i)) + ": " + Amount(*w.weights[i])) +
           "</title></circle>";
  return s + "</svg><figcaption>" + HtmlEscaped(title) +
         ": dots the weights logged, the line their average over the 7 days up to each "
         "day</figcaption></figure>\n";
}

std::string WeightSection(const ReportPage& p) {
  const WeightTrend& w = p.figures.weight;
  const char* unit = WeightUnitText(p.figures.weightUnit);
  std::string s = "<section id=\"weight\"><h2>Weight</h2>";
  // Must stay ahead of the chart and the table, which read first, last, lowest and highest without
  // checking them.
  if (w.weighed == 0) return s + "<p>No weight is logged in these days.</p></section>\n";
  s += WeightChart(w, p.figures.firstDay, unit);
  // The average on the last day of the range, blank in the table if that day has none.
  const DayValue average = w.averages.empty() ? std::nullopt : w.averages.back();
  // Only the plus sign is added by hand, since Amount writes the minus: 80.0 to 78.5 shows "-1.5"
  // and no change shows "+0.0".
  s += "<table><tr><th>Weighings</th><th>First</th><th>Last</th><th>Change</th>"
       "<th>Lowest</th><th>Highest</th><th>7-day average at the end</th></tr><tr>" +
       Cell(std::to_string(w.weighed)) + Cell(Amount(*w.first)) + Cell(Amount(*w.last)) +
       Cell((*w.last >= *w.first ? "+" : "") + Amount(*w.last - *w.first)) +
       Cell(Amount(*w.lowest)) + Cell(Amount(*w.highest)) + Cell(average ? Amount(*average) : "") +
       "</tr></table>";
  return s + "<p class=\"small\">In " + unit + ".</p></section>\n";
}

std::string NotesSection(const ReportPage& p) {
  std::string s = "<section id=\"notes\"><h2>What the diary does not tell</h2>";
  if (p.figures.notes.empty()) return s + "<p>Nothing to note.</p></section>\n";
  s += "<ul>";
  // Notes are plain text; markup in one would be shown as written, not applied.
  for (const std::string& n : p.figures.notes)
    s += "<li class=\"note\">" + HtmlEscaped(n) + "</li>";
  return s + "</ul></section>\n";
}
}  // namespace

// Covers both kinds of quote, so the result fits attribute values as well as text. Going byte by
// byte keeps UTF-8 whole, as its multi-byte characters contain no ASCII bytes. Apply it once: a
// second pass would turn "&lt;" into "&amp;lt;".
std::string HtmlEscaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace nutra::suite

namespace nutra::suite {

// Puts the page together in reading order and closes what it opens; the builders return whole
// sections, while the charts and foods sections are opened and closed here around their loops. The
// style sheet goes in unescaped, as escaping would break its quoted font name.
std::string ReportHtml(const ReportPage& p) {
  const std::string title = "Nutrition report: " + p.person.name;
  std::string s =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>" +
      HtmlEscaped(title) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<h1>" +
      HtmlEscaped(title) + "</h1>\n<p class=\"small\">" +
      HtmlEscaped(IsoDate(DateOfSerial(p.figures.firstDay)) + " to " +
                  IsoDate(DateOfSerial(p.figures.lastDay)) + ", made " + IsoDate(p.made) +
                  " by NUTRALOG") +
      "</p>\n";
  s += PersonSection(p) + NeedsSection(p);
  s += "<section id=\"charts\"><h2>Weeks and months</h2>";
  s += "<p class=\"key\">Bars: the day's total, or the average per logged day of a week; red "
       "where it is above the upper limit. <span class=\"need\">- - -</span> the need, "
       "<span class=\"limit\">- - -</span> the upper limit (left out where it is far above "
       "every day).</p>";
  // The nutrient sections are walked twice, here for the charts and below for the foods, so all
  // charts come before the first food table. Both passes need the same vitamin A unit flag to give
  // matching headings.
  for (const NutrientSection& n : p.figures.sections) s += ChartsOf(n, p.figures.vitaminAInUg);
  s += "</section>\n<section id=\"foods\"><h2>The foods that brought most</h2>";
  for (const NutrientSection& n : p.figures.sections) s += FoodsOf(n, p.figures.vitaminAInUg);
  s += "</section>\n" + DaysSection(p) + WeightSection(p) + NotesSection(p);
  return s + "</body>\n</html>\n";
}

}  // namespace nutra::suite
