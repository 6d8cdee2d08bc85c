/*
 * Writes a view over time as a printed report: text lines made from the models of trend_model.h
 * and appended to the printer file in one piece. TrendReportLines puts the heading first, then the
 * table for the state's view, then a form feed. The helpers that take a Lines vector push onto its
 * end, so the order of the calls is the order on paper. Line ends are added only when
 * PrintTrendView joins the lines, and its result goes back to the caller, for whom PrinterNotReady
 * puts an error into words.
 */
#include "dietlog/trend_print.h"

#include <algorithm>

#include "base/numbers.h"
#include "common/printer.h"
#include "dietlog/block_chart.h"
#include "dietlog/trend_model.h"

namespace nutra {
namespace {

// The bars start at column 42 in the day table and 46 in the month table, so 30 cells end at
// column 71 or 75.
constexpr int kPrintedBarWidth = 30;

using Lines = std::vector<std::string>;

// Pads text so that what is appended next starts at column col, counted from 1: 10 characters with
// col 42 become 41. Text already that long is returned as it is; the test also keeps the unsigned
// subtraction from wrapping.
std::string Column(std::string text, size_t col) {
  if (text.size() + 1 < col) text.append(col - 1 - text.size(), ' ');
  return text;
}

// Keeps only the characters of the cells. Trailing blanks are dropped, so a row with nothing drawn
// gives an empty string, which DayLines tests for.
std::string BarText(const std::vector<ChartCell>& cells) {
  std::string s;
  for (const ChartCell& c : cells) s.push_back(c.ch);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

void Heading(const CommonRunState& s, const TrendInputs& in, const std::string& title, Lines& out) {
  const Clock& clock = s.platform.clock;
  out.push_back("");
  out.push_back(std::string(14, ' ') + s.settings.titles.productName +
                s.settings.titles.versionText);
  out.push_back(std::string(7, ' ') + s.settings.titles.noticeLine);
  out.push_back("");
  out.push_back("Print Out as of " + clock.TimeText() + "   on " + clock.DateText());
  out.push_back("");
  out.push_back(title + "  " + in.person);
  out.push_back("");
}

std::string NeedLine(const TrendInputs& in, const TotalsModel& m, int nutrient) {
  const NutrientLabel& n = in.nutrients[static_cast<size_t>(nutrient)];
  // Three cases: a need in the nutrient's unit, neither a need nor a range, or a range of the
  // day's energy in place of a need. The mask's leading blanks part the words from the number, as
  // in "Need  2000.0".
  std::string line = m.requirement > 0
                         ? "Need" + AmountText(m.requirement) + " " + n.unit + " a day"
                     : n.energyRange.empty() ? "No daily requirement set"
                                             : NoNeedText(n);
  // A limit on part of the nutrient is printed in its own unit, which can differ from the need's
  // on the same line.
  line += m.upperLimit ? "      Upper limit" + AmountText(*m.upperLimit) + " " +
                             (n.partLimitUnit.empty() ? n.unit : n.partLimitUnit)
                       : "      No upper limit";
  return line;
}

void SummaryLines(const TrendInputs& in, const TotalsModel& m, int nutrient, Lines& out) {
  const NutrientLabel& n = in.nutrients[static_cast<size_t>(nutrient)];
  out.push_back("");
  out.push_back(AverageText(m, n));
  out.push_back("Days logged " + std::to_string(m.summary.daysLogged) + " of " +
                std::to_string(m.summary.days));
  // The line depends on the limit in force on the day shown, while the count holds each day
  // against its own.
  if (m.upperLimit)
    out.push_back("Days above the upper limit: " + std::to_string(m.summary.daysAboveLimit));
  const std::string note = MarksNote(m, n.name);
  if (!note.empty()) out.push_back(note);
}

void DayLines(const TrendInputs& in, const TotalsModel& m, Lines& out) {
  out.push_back("Day  Date            Amount % Need");
  for (int i = 0; i < m.period.days; ++i) {
    const CalendarDate d = DateOfSerial(m.period.firstDay + i);
    std::string line =
        std::string(WeekdayAbbreviation(Weekday(d))) + "  " + ShortDate(d, in.dateForm) + "  ";
    const DayValue& v = m.values[static_cast<size_t>(i)];
    // An empty value is a day without a figure, not a zero: a logged day of 0 still prints its
    // amount and percent.
    if (!v) {
      out.push_back(line + "    not logged");
      continue;
    }
    const size_t at = static_cast<size_t>(i);
    const double need = m.RequirementOfDay(at);  // the day's own need
    line += MarkedAmountText(*v, m.marks[at]) + " " + PercentText(*v, need);
    if (m.aboveLimit[at]) line += " ABOVE";
    // Uses drawnLimit, not upperLimit, so a limit that counts only part of the nutrient is not set
    // against the bar of the total.
    const std::string bar = BarText(RowBar(*v, need, m.drawnLimit, m.scaleTop, kPrintedBarWidth));
    // The bar starts at the same column whether or not ABOVE was added. Without a bar the line is
    // left unpadded.
    out.push_back(bar.empty() ? line : Column(line, 42) + bar);
  }
}

// Needs a model of a year: m.values must hold twelve monthly averages and m.months their
// summaries.
void MonthLines(const TotalsModel& m, Lines& out) {
  const int year = DateOfSerial(m.period.firstDay).year;
  out.push_back("Month        Average % Need  Days logged");
  for (int i = 0; i < 12; ++i) {
    std::string line = std::string(MonthAbbreviation(i + 1)) + " " + std::to_string(year) + "  ";
    const DayValue& v = m.values[static_cast<size_t>(i)];
    const SpanSummary& month = m.months[static_cast<size_t>(i)];
    if (!v) {
      out.push_back(line + "    not logged");
      continue;
    }
    // Every month is measured against the one need of the span, since a year's model carries no
    // needs per day.
    line += MarkedAmountText(*v, m.marks[static_cast<size_t>(i)]) + " " +
            PercentText(*v, m.requirement) + "  " + MaskedNumber(month.daysLogged, "###") + " of " +
            std::to_string(month.days);
    const std::string bar =
        BarText(RowBar(*v, m.requirement, m.drawnLimit, m.scaleTop, kPrintedBarWidth));
    out.push_back(Column(line, 46) + bar);
  }
}

void FoodLines(const TrendInputs& in, const TrendViewState& st, Lines& out) {
  const FoodsModel m = BuildFoods(in, st);
  const NutrientLabel& n = in.nutrients[static_cast<size_t>(st.nutrient)];
  // Also the outcome without a diary, as BuildFoods then returns an empty list.
  if (m.foods.empty()) {
    out.push_back("No food with any " + n.name + " was logged in this span");
    return;
  }
  out.push_back("  #  Food                            Times   Amount Share");
  for (size_t i = 0; i < m.foods.size(); ++i) {
    const Contributor& c = m.foods[i];
    // The rank takes 3 columns and 2 blanks follow, so a food name of up to 30 characters keeps
    // the count at column 36; a longer one pushes the figures right. The share is a fraction:
    // 0.125 becomes 12.5 and rounds half to even, to 12%.
    out.push_back(Column(MaskedNumber(static_cast<double>(i + 1), "###") + "  " + c.food, 36) +
                  MaskedNumber(c.items, "#####") +
                  MarkedAmountText(c.amount, MarkOf(c.unknownItems, c.estimatedItems)) +
                  MaskedNumber(RoundHalfEven(c.share * 100), "#####") + "%");
  }
  out.push_back("");
  // The mark here covers all items of the span, so the total can be a lower bound even if no food
  // listed above is marked.
  out.push_back("Total" + MarkedAmountText(m.total, MarkOf(m.unknownItems, m.estimatedItems)) +
                " " + n.unit + " from " + std::to_string(m.items) + " items of " +
                std::to_string(m.foods.size()) + " foods");
  const std::string note = MarksNote(m, n.name);
  if (!note.empty()) out.push_back(note);
}

// The blanks are as wide as the mask, so a missing weight keeps the average in its column.
std::string Weight(std::optional<double> w) {
  return w ? MaskedNumber(*w, "#####.#") : std::string(7, ' ');
}

void WeightLines(const TrendInputs& in, const TrendViewState& st, Lines& out) {
  const WeightModel m = BuildWeight(in, st);
  const std::string unit = WeightUnitText(in.weightShownIn);
  // This return also guards the summary line below, which reads m.first and m.last: they are set
  // only once a day has been weighed.
  if (m.weighed == 0) {
    out.push_back("No weight logged");
    return;
  }
  out.push_back("Date          Weight  7-day average (" + unit + ")");
  for (int i = 0; i < m.period.days; ++i) {
    const DayValue& w = m.weights[static_cast<size_t>(i)];
    const DayValue& a = m.averages[static_cast<size_t>(i)];
    // A day without a weighing still gets a row while it has an average; only days with neither
    // are left out.
    if (!w && !a) continue;
    out.push_back(ShortDate(DateOfSerial(m.period.firstDay + i), in.dateForm) + "   " + Weight(w) +
                  "   " + Weight(a));
  }
  out.push_back("");
  // The change is last minus first, so a loss is negative: 82.5 to 81.0 gives -1.5. With one
  // weighing it is 0.
  out.push_back("Weighed " + std::to_string(m.weighed) + (m.weighed == 1 ? " day" : " days") +
                "   first" + Weight(*m.first) + "  last" + Weight(*m.last) + "  change" +
                Weight(*m.last - *m.first) + " " + unit);
}

}  // namespace

std::vector<std::string> TrendReportLines(const CommonRunState& s, const TrendInputs& in,
                                          const TrendViewState& st) {
  Lines out;
  // Taken before the view is known, so st.nutrient must be a valid index for the weight view too.
  const NutrientLabel& n = in.nutrients[static_cast<size_t>(st.nutrient)];
  const Period p = ShownPeriod(st);
  switch (st.view) {
    case TrendView::kTotals: {
      Heading(s, in, NutrientTitle(n) + " - " + SpanTitle(p, in.dateForm), out);
      const TotalsModel m = BuildTotals(in, st);
      out.push_back(NeedLine(in, m, st.nutrient));
      out.push_back("");
      // This p and the model's period both come from ShownPeriod for the same state, so they agree
      // on whether the values are months or days.
      if (p.kind == PeriodKind::kYear) {
        MonthLines(m, out);
      } else {
        DayLines(in, m, out);
      }
      SummaryLines(in, m, st.nutrient, out);
      break;
    }
    case TrendView::kFoods:
      Heading(s, in, "TOP FOODS FOR " + NutrientTitle(n) + " - " + SpanTitle(p, in.dateForm), out);
      FoodLines(in, st, out);
      break;
    case TrendView::kWeight:
      Heading(s, in, "WEIGHT - " + SpanTitle(p, in.dateForm), out);
      WeightLines(in, st, out);
      break;
  }
  // The form feed ends the page, so whatever is printed next starts on a new one.
  out.push_back("\f");
  return out;
}

FileError PrintTrendView(CommonRunState& s, const TrendInputs& in, const TrendViewState& st) {
  std::string bytes;
  for (const std::string& line : TrendReportLines(s, in, st)) bytes += line + "\r\n";
  // One append: a report is either in the printer file whole or not at all.
  return AppendToPrinter(s, bytes);
}

// Does not test for success, so call it only with an error.
std::string PrinterNotReady(FileError e) {
  return std::string("Printer not ready: ") + FileErrorWords(e);
}

}  // namespace nutra
