/*
 * Draws the diary views on the text screen and runs their key loop. RunTrendViews redraws the
 * whole screen from the TrendViewState, waits for a key and lets ApplyTrendKey, ChooseNutrient or
 * the printer act on it, until Escape. DrawTrendView picks the week, month, year, foods or weight
 * drawing, each working from a model built anew from the inputs and the state. The state is the
 * caller's, and its nutrient must be a valid index before drawing, since the labels are looked up
 * with it unchecked.
 */
#include "dietlog/trend_views.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "common/console.h"
#include "dietlog/block_chart.h"
#include "dietlog/help_screens.h"
#include "dietlog/trend_model.h"
#include "dietlog/trend_print.h"

namespace nutra {
namespace {

constexpr int kChartTop = 6;      // the first row of a chart
constexpr int kChartRows = 11;    // the weights: rows 6 to 16
constexpr int kMonthRows = 10;    // rows 6 to 15, the day numbers below
constexpr int kYearRows = 10;     // rows 6 to 15: two rows below for the months and averages
constexpr int kGridEvery = 2;     // a labelled gridline on every second row
constexpr int kChartLeft = 10;    // the chart's first column; labels in columns 1 to 8
constexpr int kRowBarLeft = 34;   // the bars of the week's rows
constexpr int kRowBarWidth = 40;  // columns 34 to 73
constexpr int kFoodRows = 11;     // foods on rows 7 to 17
constexpr int kFoodBarWidth = 20;

struct HelpKey {
  const char* key;
  const char* text;
};

// A row of keys in the hot-key colours, each followed by what it does.
void KeyHelp(CommonRunState& s, int row, std::initializer_list<HelpKey> keys) {
  Locate(s, row, 1);
  for (const HelpKey& k : keys) {
    SetColor(s, kHotKey);
    Print(s, k.key);
    SetColor(s, kNormal);
    Print(s, std::string(" ") + k.text + "  ");
  }
}

void DrawFrame(CommonRunState& s, const TrendInputs& in, const std::string& title) {
  Cls(s);
  ShowBanner(s, 15);
  PrintAt(s, 4, 1, title);
  // Two columns stay blank between title and name: a title of 30 characters leaves 47, so a full
  // name starts at column 33 and ends at 79. The test keeps the unsigned subtraction from wrapping
  // for long titles.
  const size_t room = title.size() + 2 < 79 ? 79 - title.size() - 2 : 0;  // beside the title
  const std::string person = in.person.substr(0, room);
  PrintAt(s, 4, 80 - static_cast<int>(person.size()), person);
  ShowLegend(s);
}

void DrawKeys(CommonRunState& s, TrendView view) {
  KeyHelp(s, 22,
          {{"\x1B\x1A PgUp PgDn", "earlier/later"},
           {"K", "Week"},
           {"M", "Month"},
           {"Y", "Year"},
           {"D", "Day's foods"},
           {"F", "Foods"}});
  if (view == TrendView::kFoods) {
    KeyHelp(s, 23,
            {{"W", "Weight"},
             {"N", "Nutrient"},
             {"T", "Today"},
             {"\x18\x19", "More foods"},
             {"P", "Print"},
             {"Esc", "Back"},
             {"F1", "Help"}});
  } else {
    KeyHelp(s, 23,
            {{"W", "Weight"},
             {"N", "Nutrient"},
             {"T", "Today"},
             {"P", "Print"},
             {"Esc", "Back"},
             {"F1", "Help"}});
  }
}

// The upper-limit line of a summary: how many days went above it, in the warning colours
// when any did. Gives the column after it.
int LimitLine(CommonRunState& s, int row, int col, const TrendInputs& in, const TotalsModel& m,
              int nutrient) {
  const NutrientLabel& n = in.nutrients[static_cast<size_t>(nutrient)];
  std::string text = "No upper limit for " + n.name;
  ColorPair colour = kNormal;
  // upperLimit decides this text and its count even where no limit line is drawn against the
  // totals; the unit is the part's own when the limit covers just a part of them.
  if (m.upperLimit) {
    const std::string unit = n.partLimitUnit.empty() ? n.unit : n.partLimitUnit;
    text = "Days above the upper limit of" + AmountText(*m.upperLimit) + " " + unit + ": " +
           std::to_string(m.summary.daysAboveLimit);
    if (m.summary.daysAboveLimit > 0) colour = kWarning;
  }
  PrintAt(s, row, col, text, colour);
  return col + static_cast<int>(text.size());
}

// A chart's legend on the limit's row, at column 52 or clear of the limit's line.
void LegendBeside(CommonRunState& s, int row, int after, const std::string& legend) {
  // Two blanks follow the limit's text: when the column after it is 55, the legend starts at 57
  // and is cut to 23 characters; from column 80 on it is dropped.
  const int col = std::max(52, after + 2);
  if (col < 80) PrintAt(s, row, col, legend.substr(0, static_cast<size_t>(80 - col)));
}

std::string LoggedText(const TotalsModel& m) {
  return "Days logged " + std::to_string(m.summary.daysLogged) + " of " +
         std::to_string(m.summary.days);
}

void DrawWeekRows(CommonRunState& s, const TrendInputs& in, const TrendViewState& st,
                  const TotalsModel& m) {
  PrintAt(s, 6, 2, "DAY  DATE         AMOUNT  NEED");
  PrintAt(s, 6, kRowBarLeft, "0");
  // The first character of the number text is its leading blank; without it, 2500 fills columns 70
  // to 73 and ends level with the bars.
  const std::string top = NumberText(m.scaleTop).substr(1);
  PrintAt(s, 6, kRowBarLeft + kRowBarWidth - static_cast<int>(top.size()), top);
  for (int i = 0; i < m.period.days; ++i) {
    const int row = 7 + i;
    const CalendarDate d = DateOfSerial(m.period.firstDay + i);
    PrintAt(s, row, 2,
            std::string(WeekdayAbbreviation(Weekday(d))) + "  " + ShortDate(d, in.dateForm));
    const DayValue& v = m.values[static_cast<size_t>(i)];
    // An empty value is a day without food items; a logged total of zero goes on to the bar below.
    if (!v) {
      PrintAt(s, row, kRowBarLeft, "not logged");
      continue;
    }
    const size_t at = static_cast<size_t>(i);
    const double need = m.RequirementOfDay(at);  // the day's own need
    PrintAt(s, row, 18, MarkedAmountText(*v, m.marks[at]) + " " + PercentText(*v, need),
            m.aboveLimit[at] ? kWarning : kNormal);
    ChartGrid bar(1, kRowBarWidth);
    const std::vector<ChartCell> cells = RowBar(*v, need, m.drawnLimit, m.scaleTop, kRowBarWidth);
    for (int c = 0; c < kRowBarWidth; ++c) bar.At(0, c) = cells[static_cast<size_t>(c)];
    DrawChart(s, bar, row, kRowBarLeft);
  }
  const NutrientLabel& n = in.nutrients[static_cast<size_t>(st.nutrient)];
  if (m.requirement > 0)
    PrintAt(s, 15, 1,
            "Need" + AmountText(m.requirement) + " " + n.unit +
                " a day: \xDB up to it, \xB0 short of it, \xB1 beyond it");
  else
    PrintAt(s, 15, 1, NoNeedText(n));
  PrintAt(s, 16, 1, AverageText(m, in.nutrients[static_cast<size_t>(st.nutrient)]));
  PrintAt(s, 17, 1, LoggedText(m));
  LimitLine(s, 18, 1, in, m, st.nutrient);
}

// A column chart's linear scale: a round step per row, so that every second row's top edge is
// a round value, reaching the highest value and the requirement (the upper limit is drawn
// when it falls within).
double ColumnScaleTop(const TotalsModel& m, int rows) {
  // Zero and the need come first, so a span with nothing logged still has a scale that reaches the
  // need. With a row step of 250 and 10 rows the top is 2500.
  double top = std::max(m.requirement, 0.0);
  for (const DayValue& v : m.values)
    if (v) top = std::max(top, *v);
  return RoundRowStep(top, rows) * rows;
}

// A gridline's value right-aligned in columns 1 to 8, with no more decimals than it has
// (2500, 0.5, 12.5).
std::string GridLabel(double value) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", value);
  std::string t = b;
  while (t.back() == '0') t.pop_back();
  // The point stops the zero stripping, so 2500.00 becomes "2500." and then 2500 with its own
  // zeros kept; 12.50 becomes 12.5.
  if (t.back() == '.') t.pop_back();
  return t.size() >= 8 ? t.substr(0, 8) : std::string(8 - t.size(), ' ') + t;
}

// The gridlines' values beside a chart, each on the row whose top edge it is, with a tick at
// column 9; 0 on the row below the chart.
void ChartLabels(CommonRunState& s, double scaleTop, int rows) {
  const double step = scaleTop / rows;
  for (int k = kGridEvery; k <= rows; k += kGridEvery) {
    // A label sits k rows up from the chart's bottom edge: with a top of 2500 in 10 rows, 500 is
    // on row 14 and 2500 on row 6.
    PrintAt(s, kChartTop + rows - k, 1, GridLabel(step * k));
    PrintAt(s, kChartTop + rows - k, 9, "\xB4");
  }
  PrintAt(s, kChartTop + rows, 1, GridLabel(0));
}

// Day numbers under a chart of days two columns wide: 1, 5, 10 ... and the last day, each
// clear of the next.
void DayAxis(CommonRunState& s, int row, int days) {
  const auto col = [](int d) { return kChartLeft + 2 * (d - 1); };
  for (int d = 1; d <= days; ++d) {
    if (d != 1 && d % 5 != 0 && d != days) continue;
    // The last day wins over a close neighbour: in a month of 31 days, 30 would sit at column 68,
    // right against 31 at column 70, so it is skipped.
    if (d != days && col(d) + 2 >= col(days)) continue;
    PrintAt(s, row, col(d), std::to_string(d));
  }
}

// The legend of the lines a chart of `rows` rows has drawn, with their values: the need's and
// the upper limit's, each only when it is set and within the scale.
std::string ChartLegend(const TotalsModel& m, double scaleTop, int rows) {
  const auto figure = [](double v) {
    std::string t = NumberText(v);
    return t.substr(t.find_first_not_of(' '));
  };
  std::string text;
  // A negative row is taken as a value outside the scale, which has no line on the chart and so no
  // place in the legend.
  if (m.requirement > 0 && ChartRowOf(m.requirement, scaleTop, rows) >= 0)
    text = "\xB0 need " + figure(m.requirement);
  if (m.drawnLimit && ChartRowOf(*m.drawnLimit, scaleTop, rows) >= 0)
    text += std::string(text.empty() ? "" : "  ") + "\xB1 limit " + figure(*m.drawnLimit);
  return text;
}

void DrawMonthChart(CommonRunState& s, const TrendInputs& in, const TrendViewState& st,
                    const TotalsModel& m) {
  const double top = ColumnScaleTop(m, kMonthRows);
  ColumnChartLayout layout{m.values, m.requirement, m.drawnLimit, top, kMonthRows, 1,
                           1,        kGridEvery};
  DrawChart(s, ColumnChart(layout), kChartTop, kChartLeft);
  ChartLabels(s, top, kMonthRows);
  DayAxis(s, kChartTop + kMonthRows, m.period.days);
  PrintAt(s, 18, 1, AverageText(m, in.nutrients[static_cast<size_t>(st.nutrient)]));
  PrintAt(s, 18, 60, LoggedText(m));
  LegendBeside(s, 19, LimitLine(s, 19, 1, in, m, st.nutrient), ChartLegend(m, top, kMonthRows));
}

void DrawYearChart(CommonRunState& s, const TrendInputs& in, const TrendViewState& st,
                   const TotalsModel& m) {
  const double top = ColumnScaleTop(m, kYearRows);
  // The 3 and 2 here make the pitch of five columns that the month labels below step by, which
  // puts December at column 65.
  ColumnChartLayout layout{m.values, m.requirement, m.drawnLimit, top, kYearRows, 3, 2, kGridEvery};
  DrawChart(s, ColumnChart(layout), kChartTop, kChartLeft);
  ChartLabels(s, top, kYearRows);
  for (int i = 0; i < 12; ++i) {
    const int col = kChartLeft + 5 * i;
    PrintAt(s, kChartTop + kYearRows, col, MonthAbbreviation(i + 1));
    const DayValue& v = m.values[static_cast<size_t>(i)];
    // Both masks are four wide within the pitch of five, which keeps a blank between neighbours;
    // averages below 100 gain a tenth. Months without a value get no figure.
    if (v)
      PrintAt(s, kChartTop + kYearRows + 1, col - 1, MaskedNumber(*v, *v < 100 ? "##.#" : "####"));
  }
  PrintAt(s, 18, 1, AverageText(m, in.nutrients[static_cast<size_t>(st.nutrient)]));
  PrintAt(s, 18, 60, LoggedText(m));
  LegendBeside(s, 19, LimitLine(s, 19, 1, in, m, st.nutrient), ChartLegend(m, top, kYearRows));
}

void DrawFoods(CommonRunState& s, const TrendInputs& in, const TrendViewState& st) {
  const FoodsModel m = BuildFoods(in, st);
  const NutrientLabel& n = in.nutrients[static_cast<size_t>(st.nutrient)];
  PrintAt(s, 6, 1, "  #  FOOD                            TIMES   AMOUNT SHARE");
  // The stored offset can outlast the list it was set for, so it is held within the foods there
  // are; an empty list gives 0.
  const int from =
      std::clamp(st.foodsShownFrom, 0, std::max(0, static_cast<int>(m.foods.size()) - 1));
  for (int i = 0; i < kFoodRows && from + i < static_cast<int>(m.foods.size()); ++i) {
    const Contributor& c = m.foods[static_cast<size_t>(from + i)];
    const int row = 7 + i;
    PrintAt(s, row, 1, MaskedNumber(from + i + 1, "###") + "  " + c.food.substr(0, 30));
    PrintAt(s, row, 36,
            MaskedNumber(c.items, "#####") +
                MarkedAmountText(c.amount, MarkOf(c.unknownItems, c.estimatedItems)) +
                MaskedNumber(RoundHalfEven(c.share * 100), "#####") + "%");
    ChartGrid bar(1, kFoodBarWidth);
    // Shares are drawn against a fixed scale of 1.0, with neither need nor limit, so 0.25 spans
    // about 5 of the 20 columns.
    const std::vector<ChartCell> cells = RowBar(c.share, 0, std::nullopt, 1.0, kFoodBarWidth);
    for (int k = 0; k < kFoodBarWidth; ++k) bar.At(0, k) = cells[static_cast<size_t>(k)];
    DrawChart(s, bar, row, 58);
  }
  PrintAt(s, 24, 1, MarksNote(m, n.name).substr(0, 79));
  if (m.foods.empty()) {
    PrintAt(s, 8, 6, "No food with any " + n.name + " was logged in this span");
    return;
  }
  std::string total =
      "Total" + MarkedAmountText(m.total, MarkOf(m.unknownItems, m.estimatedItems)) + " " + n.unit +
      " from " + std::to_string(m.items) + " items of " + std::to_string(m.foods.size()) + " foods";
  // The range is named only when the list overflows the screen: the second page of 30 foods reads
  // 12 to 22, the last one 23 to 30.
  if (static_cast<int>(m.foods.size()) > kFoodRows)
    total += "; foods " + std::to_string(from + 1) + " to " +
             std::to_string(std::min<size_t>(m.foods.size(), from + kFoodRows)) + " shown";
  PrintAt(s, 18, 1, total);
}

// A weight to a tenth, without the number text's leading blank.
std::string WeightText(double w) {
  std::string t = MaskedNumber(w, "#####.#");
  // In a text of blanks the search gives npos; taking the smaller value then yields an empty
  // string where substr would throw.
  return t.substr(std::min(t.find_first_not_of(' '), t.size()));
}

void DrawWeight(CommonRunState& s, const TrendInputs& in, const TrendViewState& st) {
  const WeightModel m = BuildWeight(in, st);
  // The figures below dereference first, last, lowest and highest, so a month without weighings
  // has to leave here.
  if (m.weighed == 0) {
    PrintAt(s, 8, 5,
            "No weight logged in " + SpanTitle(m.period, in.dateForm) +
                " (W on the day screen logs one)");
    return;
  }
  // Weights and averages are scaled together so that both fit the same chart. WeightScale replaces
  // the 0 and 1 given to the layout, so it must run before the chart is drawn.
  std::vector<DayValue> both = m.weights;
  both.insert(both.end(), m.averages.begin(), m.averages.end());
  WeightChartLayout layout{m.weights, m.averages, 0, 1, kChartRows, 2};
  WeightScale(both, kChartRows, layout.low, layout.step);
  DrawChart(s, WeightChart(layout), kChartTop, kChartLeft);
  // The levels that are whole multiples of two steps are labelled, with a tick.
  for (int k = 0; k < kChartRows; ++k) {
    const double level = layout.low + k * layout.step;
    const double pairs = level / (2 * layout.step);
    // With a step of 0.5, 151 is a whole multiple of 1.0 and gets a label, while 150.5 does not.
    // The tolerance absorbs rounding errors in steps such as 0.1, which binary fractions cannot
    // hold exactly.
    if (std::fabs(pairs - std::round(pairs)) > 1e-6) continue;
    PrintAt(s, kChartTop + kChartRows - 1 - k, 1, MaskedNumber(level, "######.#"));
    PrintAt(s, kChartTop + kChartRows - 1 - k, 9, "\xB4");
  }
  DayAxis(s, kChartTop + kChartRows, m.period.days);
  PrintAt(s, 18, 1,
          "Weighed " + std::to_string(m.weighed) + (m.weighed == 1 ? " day" : " days") +
              "  first " + WeightText(*m.first) + "  last " + WeightText(*m.last) + "  change " +
              WeightText(*m.last - *m.first));
  std::string line = "Lowest " + WeightText(*m.lowest) + "  highest " + WeightText(*m.highest);
  // The day found was weighed itself, so its average has at least one value behind it and is
  // dereferenced untested.
  for (int i = m.period.days - 1; i >= 0; --i) {  // the month's last weighing
    if (!m.weights[static_cast<size_t>(i)]) continue;
    const CalendarDate d = DateOfSerial(m.period.firstDay + i);
    line += "  7-day average on " + DateText(d).substr(0, 5) + " " +
            WeightText(*m.averages[static_cast<size_t>(i)]);
    break;
  }
  PrintAt(s, 19, 1, line);
  PrintAt(s, 18, 58, "\xFE weight  \xC4 7-day avg");
}

// The list of the seventeen nutrients, A to Q; one letter chooses, Escape keeps the nutrient.
void DrawNutrientChoice(CommonRunState& s, const TrendInputs& in, const TrendViewState& st) {
  Cls(s);
  ShowBanner(s, 15);
  PrintAt(s, 4, 1, "CHOOSE A NUTRIENT");
  for (int i = 0; i < kTrendNutrients; ++i) {
    // The first nine, A to I, go down the left column; J starts again at row 6 in the right one,
    // which ends with Q on row 13.
    const int row = 6 + (i < 9 ? i : i - 9);
    const int col = i < 9 ? 5 : 42;
    PrintAt(s, row, col, std::string(1, static_cast<char>('A' + i)), kHotKey);
    PrintAt(s, row, col + 2, NutrientTitle(in.nutrients[static_cast<size_t>(i)]),
            i == st.nutrient ? kReverse : kNormal);
  }
  ShowLegend(s);
  StatusLine(s, "Press the letter of a nutrient, Esc keeps " +
                    in.nutrients[static_cast<size_t>(st.nutrient)].name + ", F1 help");
}

void ChooseNutrient(CommonRunState& s, const TrendInputs& in, TrendViewState& st) {
  DrawNutrientChoice(s, in, st);
  for (;;) {
    const Key k = WaitKey(s);
    if (k == CharKey(code::kEscape)) return;
    if (IsHelpKey(k, HelpKeys::kF1AndQuestionMark)) {
      ShowHelp(s, HelpTopic::kNutrientChoice);
      DrawNutrientChoice(s, in, st);
      continue;
    }
    // The letter is 'A' plus the index, in the order the list shows: C picks 2, and Q, 16, is the
    // last. Extended keys are ruled out first because they are not typed characters.
    if (!IsExtended(k) && k.size() == 1 && k[0] >= 'A' && k[0] < 'A' + kTrendNutrients) {
      st.nutrient = k[0] - 'A';
      st.foodsShownFrom = 0;
      return;
    }
  }
}

HelpTopic HelpTopicOf(const TrendViewState& st) {
  if (st.view == TrendView::kWeight) return HelpTopic::kWeight;
  if (st.view == TrendView::kFoods) return HelpTopic::kFoods;
  // Asks ShownPeriod, as the drawing does, so the help matches the chart on the screen. A period
  // that is neither year nor month gets the week's help.
  const PeriodKind span = ShownPeriod(st).kind;
  return span == PeriodKind::kYear    ? HelpTopic::kYear
         : span == PeriodKind::kMonth ? HelpTopic::kMonth
                                      : HelpTopic::kWeek;
}

PeriodKind StepOf(const TrendViewState& st) {
  // The weights move by months whatever span an earlier view left in the state.
  return st.view == TrendView::kWeight ? PeriodKind::kMonth : st.span;
}

}  // namespace

void DrawTrendView(CommonRunState& s, const TrendInputs& in, const TrendViewState& st) {
  const NutrientLabel& n = in.nutrients[static_cast<size_t>(st.nutrient)];
  const Period p = ShownPeriod(st);
  // Each case calls DrawFrame first because it clears the screen; the view's own content and the
  // keys are laid over it.
  switch (st.view) {
    case TrendView::kTotals: {
      DrawFrame(s, in, NutrientTitle(n) + " - " + SpanTitle(p, in.dateForm));
      const TotalsModel m = BuildTotals(in, st);
      if (p.kind == PeriodKind::kYear) {
        DrawYearChart(s, in, st, m);
      } else if (p.kind == PeriodKind::kMonth) {
        DrawMonthChart(s, in, st, m);
      } else {
        DrawWeekRows(s, in, st, m);
      }
      PrintAt(s, 24, 1, MarksNote(m, n.name).substr(0, 79));
      break;
    }
    case TrendView::kFoods:
      DrawFrame(s, in, "TOP FOODS FOR " + NutrientTitle(n) + " - " + SpanTitle(p, in.dateForm));
      DrawFoods(s, in, st);
      break;
    case TrendView::kWeight:
      DrawFrame(s, in,
                std::string("WEIGHT (") + (in.weightShownIn == WeightUnit::kPounds ? "LBS" : "KG") +
                    ") - " + SpanTitle(p, in.dateForm));
      DrawWeight(s, in, st);
      break;
  }
  DrawKeys(s, st.view);
}

// True means the key was recognised, not that something changed: at the end of the foods list the
// page stays where it is.
bool ApplyTrendKey(const Key& k, const TrendInputs& in, TrendViewState& st) {
  // Choosing a view also sends the foods list back to its top, since an old offset belongs to
  // another list.
  const auto show = [&st](TrendView view, PeriodKind span) {
    st.view = view;
    st.span = span;
    st.foodsShownFrom = 0;
  };
  if (IsExtended(k)) {
    // The second byte carries the scan code; where char is signed, a code above 127 would turn
    // negative without the cast.
    const int scanCode = static_cast<unsigned char>(k[1]);
    if (scanCode == scan::kLeft || scanCode == scan::kPgUp || scanCode == scan::kRight ||
        scanCode == scan::kPgDn) {
      const bool back = scanCode == scan::kLeft || scanCode == scan::kPgUp;
      const CalendarDate next = Moved(st.anchor, StepOf(st), back ? -1 : 1);
      if (IsValidDate(next)) st.anchor = next;  // the calendar ends at the years 1 and 9999
      st.foodsShownFrom = 0;
      return true;
    }
    if (st.view == TrendView::kFoods && (scanCode == scan::kUp || scanCode == scan::kDown)) {
      // The list is rebuilt to learn its length. Pages move by 11: with 30 foods the starts are 0,
      // 11 and 22, and both 33 and -11 are refused, so paging stops at either end.
      const int count = static_cast<int>(BuildFoods(in, st).foods.size());
      const int next = st.foodsShownFrom + (scanCode == scan::kUp ? -kFoodRows : kFoodRows);
      if (next >= 0 && next < count) st.foodsShownFrom = next;
      return true;
    }
    return false;
  }
  if (k == "K")
    show(TrendView::kTotals, PeriodKind::kWeek);
  else if (k == "M")
    show(TrendView::kTotals, PeriodKind::kMonth);
  else if (k == "Y")
    show(TrendView::kTotals, PeriodKind::kYear);
  else if (k == "D")
    show(TrendView::kFoods, PeriodKind::kDay);
  else if (k == "W")
    show(TrendView::kWeight, PeriodKind::kMonth);
  else if (k == "F") {
    // F switches both ways. Going back, a day becomes a week since the totals have no day view;
    // coming from the weights, it opens the month, the span they cover.
    if (st.view == TrendView::kFoods)
      show(TrendView::kTotals, st.span == PeriodKind::kDay ? PeriodKind::kWeek : st.span);
    else
      show(TrendView::kFoods, st.view == TrendView::kWeight ? PeriodKind::kMonth : st.span);
  } else if (k == "T") {
    st.anchor = in.today;
    st.foodsShownFrom = 0;
  } else {
    return false;
  }
  return true;
}

void RunTrendViews(CommonRunState& s, const TrendInputs& in, TrendViewState& st) {
  // The state comes from the caller and may hold an invalid date or nutrient; both are put right
  // once here, as DrawTrendView indexes the labels with the nutrient.
  if (!IsValidDate(st.anchor)) st.anchor = in.today;
  if (st.nutrient < 0 || st.nutrient >= kTrendNutrients) st.nutrient = 0;
  std::string message;
  ColorPair messageColor = kNormal;
  for (;;) {
    DrawTrendView(s, in, st);
    if (!message.empty()) {
      Blanks(s, 24, 1, 79);  // over the marks' note
      PrintAt(s, 24, 1, message, messageColor);
    }
    // Cleared once shown, so the message lasts until the next key and the redraw then brings back
    // the note on row 24.
    message.clear();
    const Key k = WaitKey(s);
    if (k == CharKey(code::kEscape)) return;
    if (IsHelpKey(k, HelpKeys::kF1QuestionMarkAndH)) {
      ShowHelp(s, HelpTopicOf(st));
    } else if (k == "N") {
      ChooseNutrient(s, in, st);
    } else if (k == "P") {
      // A failed print does not leave the views: it beeps at once, and the reason appears after
      // the next redraw.
      const FileError e = PrintTrendView(s, in, st);
      const bool printed = e == FileError::kNone;
      message = printed ? "Printed to the printer (LPT1.TXT)" : PrinterNotReady(e);
      messageColor = printed ? kNormal : kWarning;
      if (!printed) Beep(s);
    } else {
      ApplyTrendKey(k, in, st);
    }
  }
}

}  // namespace nutra
