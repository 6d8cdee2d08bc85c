// The diary views on the headless console: a fixture diary from 1 December 2026 to 10 January
// 2027, keys in, the screen model and the printer file out.
#include "dietlog/trend_views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>

#include "common/console.h"
#include "dietlog/dietlog_settings.h"
#include "dietlog/trend_model.h"
#include "dietlog/trend_print.h"
#include "platform/cp437.h"
#include "tests/support/headless.h"

namespace nutra {
namespace {

using test::HeadlessRun;
using test::TempDir;

constexpr int kCalories = 0;
constexpr int kSodium = 5;

std::array<NutrientLabel, kTrendNutrients> Labels() {
  return {{{"CALORIES", "KCAL"},
           {"CARBOHYDRATES", "G"},
           {"FAT", "G"},
           {"PROTEIN", "G"},
           {"FIBER", "G"},
           {"SODIUM", "MG"},
           {"CALCIUM", "MG"},
           {"PHOSPHORUS", "MG"},
           {"POTASSIUM", "MG"},
           {"MAGNESIUM", "MG"},
           {"IRON", "MG"},
           {"VIT B1", "MG"},
           {"VIT B3", "MG"},
           {"VIT A", "IU"},
           {"VIT B2", "MG"},
           {"VIT C", "MG"},
           {"VIT D", "IU"}}};
}

TrendItem Item(CalendarDate d, const char* food, double calories, double sodium) {
  TrendItem item{DaySerial(d), food, {}};
  item.amounts[kCalories] = calories;
  item.amounts[kSodium] = sodium;
  return item;
}

// December: oatmeal (300 kcal, 100 mg sodium) and soup (1500 kcal, 800 mg) every day but the
// 7th, 14th, 21st and 28th; pickles (40 kcal, 1600 mg) on the 10th and 20th. January 1 to 10:
// a pizza of 2600 kcal and 1200 mg. Weights on the 1st, 5th, 12th and 30th of December and
// the 2nd of January.
DiaryDigest FixtureDiary() {
  std::vector<TrendItem> items;
  for (int d = 1; d <= 31; ++d) {
    if (d % 7 == 0) continue;
    items.push_back(Item({2026, 12, d}, "OATMEAL", 300, 100));
    items.push_back(Item({2026, 12, d}, "SOUP", 1500, 800));
    if (d % 10 == 0) items.push_back(Item({2026, 12, d}, "PICKLES", 40, 1600));
  }
  for (int d = 1; d <= 10; ++d) items.push_back(Item({2027, 1, d}, "PIZZA", 2600, 1200));
  std::map<long, double> weights{{DaySerial({2026, 12, 1}), 180},
                                 {DaySerial({2026, 12, 5}), 179},
                                 {DaySerial({2026, 12, 12}), 178.5},
                                 {DaySerial({2026, 12, 30}), 176},
                                 {DaySerial({2027, 1, 2}), 175}};
  return DiaryDigest(std::move(items), std::move(weights));
}

class TrendViewsTest : public ::testing::Test {
 protected:
  TrendViewsTest() {
    in.diary = &diary;
    in.nutrients = Labels();
    in.requirements[kCalories] = 2000;
    in.requirements[kSodium] = 500;
    in.upperLimits[kSodium] = 2300;
    in.person = "JANE DOE";
    in.today = {2026, 12, 22};
    state.anchor = {2026, 12, 30};
  }

  // Runs the views from the state on the keys; the screen is the one the last key left.
  HeadlessRun& Run(std::string_view keys) {
    run = std::make_unique<HeadlessRun>(dir.path(), keys);
    run->Run([this](Platform& p) {
      CommonRunState s(p, DietlogSettings());
      RunTrendViews(s, in, state);
    });
    return *run;
  }
  std::string Row(int r) const { return Cp437ToUtf8(run->Row(r)); }
  // The printer file with its code page 437 characters in UTF-8 and its control bytes as they are.
  std::string Printed() const { return test::ReadFile(dir / "LPT1.TXT"); }  // UTF-8 text
  bool Title(std::string_view title) const { return Row(4).starts_with(title); }

  TempDir dir;
  DiaryDigest diary = FixtureDiary();
  TrendInputs in;
  TrendViewState state;
  std::unique_ptr<HeadlessRun> run;
};

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

bool Red(const HeadlessRun& r, int row, int col) {
  return r.screen().At(row, col).fg == kWarning.fg;
}

// The average line keeps a blank between the unit and a percent of every width: 1900 mg of a
// 75 mg need is 2533 %, worked by hand.
TEST(TrendAverageText, ThePercentStandsApartFromTheUnitAtEveryWidth) {
  struct Case {
    int daysLogged;
    double average, requirement;
    const char* expected;
  };
  const Case cases[] = {
      {0, 0, 75, "No day logged"},
      {5, 1800, 2250, "Average per logged day  1800.0 KCAL  80% of the need"},
      {5, 1900, 880, "Average per logged day  1900.0 KCAL 216% of the need"},
      {5, 1900, 75, "Average per logged day  1900.0 KCAL 2533% of the need"},
      {5, 1900, 0, "Average per logged day  1900.0 KCAL"},
  };
  for (const Case& c : cases) {
    TotalsModel m;
    m.summary.daysLogged = c.daysLogged;
    m.summary.average = c.average;
    m.requirement = c.requirement;
    EXPECT_EQ(AverageText(m, {"CALORIES", "KCAL"}), c.expected) << c.requirement;
  }
}

TEST_F(TrendViewsTest, WeekRowsShowEachDayAgainstTheRequirementAcrossTheTurnOfTheYear) {
  Run("");
  EXPECT_EQ(Row(4),
            "CALORIES (KCAL) - WEEK 2026-12-27 TO 2027-01-02                        JANE DOE");
  EXPECT_EQ(Row(6), " DAY  DATE         AMOUNT  NEED  0                                   3000");
  EXPECT_EQ(Row(7), " SUN  2026-12-27   1800.0   90%  ████████████████████████░░░");
  EXPECT_EQ(Row(8), " MON  2026-12-28                 not logged");
  EXPECT_EQ(Row(10), " WED  2026-12-30   1840.0   92%  █████████████████████████░░");
  EXPECT_EQ(Row(12), " FRI  2027-01-01   2600.0  130%  ███████████████████████████▒▒▒▒▒▒▒▒");
  EXPECT_EQ(Row(15), "Need  2000.0 KCAL a day: █ up to it, ░ short of it, ▒ beyond it");
  EXPECT_EQ(Row(16), "Average per logged day  2073.3 KCAL 104% of the need");
  EXPECT_EQ(Row(17), "Days logged 6 of 7");
  EXPECT_EQ(Row(18), "No upper limit for CALORIES");
  EXPECT_FALSE(Red(*run, 12, 40));  // beyond the requirement, but no limit
}

// Needs that changed on 12-30 (2000 kcal before, 2500 from then on): each day's row against
// the need of its time; the span's need line is the one in force at its end (here today).
TEST_F(TrendViewsTest, EachDayIsMeasuredAgainstTheNeedOfItsTime) {
  in.today = {2027, 1, 5};
  in.requirementsOn = [](long serial) {
    NutrientAmounts n{};
    n[kCalories] = serial < DaySerial({2026, 12, 30}) ? 2000 : 2500;
    return n;
  };
  Run("");
  EXPECT_EQ(Row(7).substr(0, 32), " SUN  2026-12-27   1800.0   90% ");   // 1800 of 2000
  EXPECT_EQ(Row(10).substr(0, 32), " WED  2026-12-30   1840.0   74% ");  // 1840 of 2500
  EXPECT_EQ(Row(12).substr(0, 32), " FRI  2027-01-01   2600.0  104% ");  // 2600 of 2500
  EXPECT_TRUE(Row(15).starts_with("Need  2500.0 KCAL a day")) << Row(15);
}

TEST_F(TrendViewsTest, DaysAboveTheUpperLimitAreCountedAndShownInRed) {
  state.nutrient = kSodium;
  Run("");
  EXPECT_EQ(Row(10), " WED  2026-12-30   2500.0  500%  ███████▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒");
  EXPECT_TRUE(Red(*run, 10, 20));
  EXPECT_TRUE(Red(*run, 10, 50));   // the part beyond the requirement
  EXPECT_FALSE(Red(*run, 10, 34));  // the part up to it
  EXPECT_FALSE(Red(*run, 7, 20));   // 900 mg: above the need, below the limit
  EXPECT_FALSE(Red(*run, 7, 44));
  EXPECT_EQ(Row(18), "Days above the upper limit of  2300.0 MG: 1");
  EXPECT_TRUE(Red(*run, 18, 1));
}

// The sodium of December on a linear scale: the highest day (2500 mg, the pickles) and the
// need (500) ask for ten rows of 250 mg, so the gridlines are 500 apart and every row is worth
// the same. A line stands in the row holding its value: the need of 500 in the row from 250 to
// 500, the limit of 2300 in the top row (2250 to 2500). A day of 900 mg is three rows and a
// half (875, to the nearest half row).
TEST_F(TrendViewsTest, MonthChartOfAKnownDiary) {
  state.nutrient = kSodium;
  Run("M");
  const std::string pickles =
      "                           █                   █                   █";
  const char* golden[] = {
      "SODIUM (MG) - DECEMBER 2026                                            JANE DOE",
      "",
      "    2500┤▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒█▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒█▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒█▒▒▒",
      pickles.c_str(),
      "    2000┤··················█···················█···················█···",
      pickles.c_str(),
      "    1500┤··················█···················█···················█···",
      pickles.c_str(),
      "    1000┤▄·▄·▄·▄·▄·▄···▄·▄·█·▄·▄·▄···▄·▄·▄·▄·▄·█···▄·▄·▄·▄·▄·▄···▄·█·▄·",
      "         █ █ █ █ █ █   █ █ █ █ █ █   █ █ █ █ █ █   █ █ █ █ █ █   █ █ █",
      "     500┤█░█░█░█░█░█░░░█░█░█░█░█░█░░░█░█░█░█░█░█░░░█░█░█░█░█░█░░░█░█░█░",
      "         █ █ █ █ █ █   █ █ █ █ █ █   █ █ █ █ █ █   █ █ █ █ █ █   █ █ █",
      "       0 1       5         10        15        20        25          31",
      "",
      "Average per logged day  1077.8 MG 216% of the need         Days logged 27 of 31",
      "Days above the upper limit of  2300.0 MG: 3        ░ need 500  ▒ limit 2300",
  };
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Row(4 + i), golden[i]) << "row " << 4 + i;
  EXPECT_TRUE(Red(*run, 6, 10));    // the upper limit's line
  EXPECT_TRUE(Red(*run, 8, 28));    // the 10th, above it
  EXPECT_FALSE(Red(*run, 15, 10));  // the 1st, below it
}

TEST_F(TrendViewsTest, ArrowsAndSpanKeysMoveTheView) {
  struct Case {
    const char* keys;
    const char* title;
  } cases[] = {
      {"{RIGHT}", "CALORIES (KCAL) - WEEK 2027-01-03 TO 2027-01-09"},
      {"{PGUP}{PGUP}", "CALORIES (KCAL) - WEEK 2026-12-13 TO 2026-12-19"},
      {"{RIGHT}{LEFT}", "CALORIES (KCAL) - WEEK 2026-12-27 TO 2027-01-02"},
      {"M{RIGHT}", "CALORIES (KCAL) - JANUARY 2027"},
      {"M{PGDN}{PGDN}{PGUP}", "CALORIES (KCAL) - JANUARY 2027"},
      {"M{LEFT}{LEFT}{LEFT}", "CALORIES (KCAL) - SEPTEMBER 2026"},
      {"Y{LEFT}", "CALORIES (KCAL) - YEAR 2025"},
      {"yK", "CALORIES (KCAL) - WEEK 2026-12-27 TO 2027-01-02"},
      {"M{RIGHT}T", "CALORIES (KCAL) - DECEMBER 2026"},
      {"T", "CALORIES (KCAL) - WEEK 2026-12-20 TO 2026-12-26"},
      {"W{RIGHT}", "WEIGHT (LBS) - JANUARY 2027"},
      {"D{LEFT}", "TOP FOODS FOR CALORIES (KCAL) - DAY 2026-12-29"},
      {"MF{RIGHT}", "TOP FOODS FOR CALORIES (KCAL) - JANUARY 2027"},
      {"MFF", "CALORIES (KCAL) - DECEMBER 2026"},
      {"DF", "CALORIES (KCAL) - WEEK 2026-12-27 TO 2027-01-02"},
      {"NF", "SODIUM (MG) - WEEK 2026-12-27 TO 2027-01-02"},
      {"nqm", "VIT D (IU) - DECEMBER 2026"},
      {"NF{ESC}", "SODIUM (MG) - WEEK 2026-12-27 TO 2027-01-02"},
      {"NFN{ESC}", "SODIUM (MG) - WEEK 2026-12-27 TO 2027-01-02"},
      {"N7R{ESC}M", "CALORIES (KCAL) - DECEMBER 2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    state = TrendViewState{};
    state.anchor = {2026, 12, 30};
    Run(c.keys);
    EXPECT_TRUE(Title(c.title)) << Row(4);
  }
}

TEST_F(TrendViewsTest, TheCalendarsEndsStopTheArrowsAndALongNameMakesWayForTheTitle) {
  state.anchor = {9999, 12, 30};
  Run("Y{RIGHT}");
  EXPECT_TRUE(Title("CALORIES (KCAL) - YEAR 9999 "));
  state.anchor = {1, 1, 2};
  Run("{LEFT}");  // the week of 1 January of the year 1 begins before it: no move
  EXPECT_EQ(state.anchor, (CalendarDate{1, 1, 2}));

  state = TrendViewState{};
  state.anchor = {2026, 12, 30};
  state.nutrient = 1;
  in.person = "ALEXANDRA WILHELMINA VON HOHENSTEIN";
  Run("F");
  EXPECT_EQ(Row(4),
            "TOP FOODS FOR CARBOHYDRATES (G) - WEEK 2026-12-27 TO 2027-01-02  ALEXANDRA WILH");
}

TEST_F(TrendViewsTest, TheNutrientListOffersAllSeventeenByLetter) {
  Run("N");
  EXPECT_EQ(Row(4), "CHOOSE A NUTRIENT");
  EXPECT_EQ(Row(6), "    A CALORIES (KCAL)                    J MAGNESIUM (MG)");
  EXPECT_EQ(Row(14), "    I POTASSIUM (MG)");
  EXPECT_EQ(Row(13), "    H PHOSPHORUS (MG)                    Q VIT D (IU)");
  EXPECT_EQ(run->screen().At(6, 7).bg, kReverse.bg);  // the nutrient in force
  EXPECT_EQ(run->screen().At(6, 5).fg, kHotKey.fg);
  EXPECT_EQ(Row(24), "Press the letter of a nutrient, Esc keeps CALORIES, F1 help");
}

TEST_F(TrendViewsTest, YearChartShowsTheMonthlyAverages) {
  state.anchor = {2027, 1, 5};
  Run("Y{LEFT}");
  EXPECT_TRUE(Title("CALORIES (KCAL) - YEAR 2026"));
  EXPECT_EQ(Row(15), std::string(64, ' ') + "███");
  EXPECT_EQ(Row(16), "       0 JAN  FEB  MAR  APR  MAY  JUN  JUL  AUG  SEP  OCT  NOV  DEC");
  EXPECT_EQ(Row(17), std::string(63, ' ') + "1804");
  EXPECT_EQ(Row(18),
            "Average per logged day  1804.4 KCAL  90% of the need       Days logged 27 of 365");
  EXPECT_EQ(Row(19), "No upper limit for CALORIES                        ░ need 2000");
  // 2027: January alone, above the requirement. 2600 kcal on ten rows ask for 400 a row (260 is
  // no round step): gridlines at 800, 1600 ... 4000; the column is 13 half rows, 6.5 rows.
  Run("{RIGHT}");
  EXPECT_EQ(Row(17), "        2600");
  EXPECT_EQ(Row(6), "    4000┤" + Repeat("·", 60));
  EXPECT_EQ(Row(8), "    3200┤" + Repeat("·", 60));
  EXPECT_EQ(Row(9), "         ▄▄▄");
  EXPECT_EQ(Row(10), "    2400┤███" + Repeat("·", 57));
  EXPECT_EQ(Row(11), "         ███" + Repeat("░", 57));  // the need, 2000, in (1600, 2000]
  Run("NF{LEFT}");  // the days above the sodium limit over the year
  // The monthly averages stay far below the limit, so its line is above the scale: the legend
  // names only the need's.
  EXPECT_EQ(Row(19), "Days above the upper limit of  2300.0 MG: 3        ░ need 500");
  for (int r = 6; r <= 15; ++r) EXPECT_EQ(Row(r).find("▒"), std::string::npos) << r;
  EXPECT_TRUE(Red(*run, 19, 1));
}

// The legend below a chart names only the lines drawn: a nutrient without a requirement has
// no need line, and calories no upper limit.
TEST_F(TrendViewsTest, AChartsLegendNamesOnlyTheLinesItDraws) {
  struct Case {
    const char* keys;
    const char* legend;
  };
  const Case cases[] = {
      {"M", "░ need 2000"},
      {"MNB", ""},
      {"YNB", ""},
      {"MNF", "░ need 500  ▒ limit 2300"},
  };
  for (const Case& c : cases) {
    Run(c.keys);
    const std::string row = Row(19);
    EXPECT_EQ(row.size() > 51 ? row.substr(51) : "", c.legend) << c.keys << "\n" << row;
  }
}

TEST_F(TrendViewsTest, TopFoodsRankWhatBroughtTheNutrientWithAmountsAndShares) {
  state.nutrient = kSodium;
  Run("MF");
  EXPECT_TRUE(Title("TOP FOODS FOR SODIUM (MG) - DECEMBER 2026  "));
  EXPECT_EQ(Row(6), "  #  FOOD                            TIMES   AMOUNT SHARE");
  EXPECT_EQ(Row(7), "  1  SOUP                             27 21600.0   74%   ███████████████");
  EXPECT_EQ(Row(8), "  2  PICKLES                           3  4800.0   16%   ███");
  EXPECT_EQ(Row(9), "  3  OATMEAL                          27  2700.0    9%   ██");
  EXPECT_EQ(Row(18), "Total 29100.0 MG from 57 items of 3 foods");
  Run("D");  // the 30th: soup, oatmeal, pickles
  EXPECT_TRUE(Title("TOP FOODS FOR SODIUM (MG) - DAY 2026-12-30  "));
  EXPECT_EQ(Row(7).substr(0, 54), "  1  PICKLES                           1  1600.0   64%");
  Run("{LEFT}{LEFT}");  // the 28th: nothing logged
  EXPECT_EQ(Row(8), "     No food with any SODIUM was logged in this span");
}

TEST_F(TrendViewsTest, ALongListOfFoodsPagesWithUpAndDown) {
  std::vector<TrendItem> items;
  for (int i = 1; i <= 15; ++i) {
    const std::string name = "FOOD " + std::string(i < 10 ? "0" : "") + std::to_string(i);
    items.push_back(Item({2026, 12, 30}, "", 100.0 * i, 0));
    items.back().food = name;
  }
  diary = DiaryDigest(std::move(items), {});
  Run("D");
  EXPECT_EQ(Row(7).substr(0, 12), "  1  FOOD 15");
  EXPECT_EQ(Row(17).substr(0, 12), " 11  FOOD 05");
  EXPECT_EQ(Row(18), "Total 12000.0 KCAL from 15 items of 15 foods; foods 1 to 11 shown");
  Run("{DOWN}");
  EXPECT_EQ(Row(7).substr(0, 12), " 12  FOOD 04");
  EXPECT_EQ(Row(10).substr(0, 12), " 15  FOOD 01");
  EXPECT_EQ(Row(11), "");
  EXPECT_EQ(Row(18), "Total 12000.0 KCAL from 15 items of 15 foods; foods 12 to 15 shown");
  Run("{DOWN}{UP}");  // no page beyond the last; back to the first
  EXPECT_EQ(Row(7).substr(0, 12), "  1  FOOD 15");
}

TEST_F(TrendViewsTest, WeightsOfTheMonthWithTheirMovingAverage) {
  Run("W");
  EXPECT_TRUE(Title("WEIGHT (LBS) - DECEMBER 2026"));
  EXPECT_EQ(Row(18),
            "Weighed 4 days  first 180.0  last 176.0  change -4.0     ■ weight  ─ 7-day avg");
  // The 30th alone in its window: its average is that weighing.
  EXPECT_EQ(Row(19), "Lowest 176.0  highest 180.0  7-day average on 12-30 176.0");
  // 176 to 180 lb: steps of 0.5 around 178, from 175.5 on the bottom row to 180.5 on the top;
  // the whole pounds labelled. 180 on the 1st is the highest mark, its average (180, alone in
  // its week) a line to the 4th; the 5th weighs 179, its average 179.5 to the 7th, 179 alone
  // from the 8th to the 11th.
  EXPECT_EQ(Row(6), "");
  EXPECT_EQ(Row(7), "   180.0┤■───────");
  EXPECT_EQ(Row(8), "                 ──────");
  EXPECT_EQ(Row(9), "   179.0┤        ■     ────────");
  EXPECT_TRUE(Row(15).starts_with("   176.0┤ ")) << Row(15);
  EXPECT_EQ(Row(16), "");
  Run("{RIGHT}");  // January: the 2nd, averaged with the 30th of December
  EXPECT_EQ(Row(19), "Lowest 175.0  highest 175.0  7-day average on 01-02 175.5");
  Run("{RIGHT}");
  EXPECT_EQ(Row(8), "    No weight logged in FEBRUARY 2027 (W on the day screen logs one)");
}

TEST_F(TrendViewsTest, WeightsAreShownInKilogramsInMetricMode) {
  Diary d;
  for (auto [day, pounds] : {std::pair{1, 180.0}, {3, 178.0}}) {
    DiaryEntry e;
    e.kind = EntryKind::kWeight;
    e.date = {2026, 12, day};
    e.weight = pounds;
    d.entries.push_back(e);
  }
  IndexDiary(d);
  diary = DigestOfDiary(d, WeightUnit::kKilograms);
  in.weightShownIn = WeightUnit::kKilograms;
  Run("W");
  EXPECT_TRUE(Title("WEIGHT (KG) - DECEMBER 2026"));
  EXPECT_TRUE(Row(18).starts_with("Weighed 2 days  first 81.6  last 80.7  change -0.9 "))
      << Row(18);
}

TEST_F(TrendViewsTest, EveryViewPrintsToThePrinterFileInTheReportStyle) {
  struct Case {
    const char* keys;
    std::vector<std::string> lines;  // lines the report holds, in order
  } cases[] = {
      {"P",
       {"CALORIES (KCAL) - WEEK 2026-12-27 TO 2027-01-02  JANE DOE",
        "Need  2000.0 KCAL a day      No upper limit", "Day  Date            Amount % Need",
        "SUN  2026-12-27    1800.0   90%          ██████████████████░░",
        "MON  2026-12-28      not logged", "Average per logged day  2073.3 KCAL 104% of the need",
        "Days logged 6 of 7"}},
      {"NFMP",
       {"SODIUM (MG) - DECEMBER 2026  JANE DOE",
        "Need   500.0 MG a day      Upper limit  2300.0 MG",
        "THU  2026-12-10    2500.0  500% ABOVE    █████▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "Days logged 27 of 31", "Days above the upper limit: 3"}},
      {"YP",
       {"CALORIES (KCAL) - YEAR 2026  JANE DOE", "Month        Average % Need  Days logged",
        "NOV 2026      not logged",
        "DEC 2026    1804.4   90%   27 of 31          ██████████████████████░░"}},
      {"NFMFP",
       {"TOP FOODS FOR SODIUM (MG) - DECEMBER 2026  JANE DOE",
        "  1  SOUP                             27 21600.0   74%",
        "Total 29100.0 MG from 57 items of 3 foods"}},
      {"WP",
       {"WEIGHT - DECEMBER 2026  JANE DOE", "Date          Weight  7-day average (lbs)",
        "2026-12-01     180.0     180.0", "2026-12-05     179.0     179.5",
        "2026-12-07               179.5", "2026-12-30     176.0     176.0",
        "Weighed 4 days   first  180.0  last  176.0  change   -4.0 lbs"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    state = TrendViewState{};
    state.anchor = {2026, 12, 30};
    std::filesystem::remove(dir / "LPT1.TXT");
    Run(c.keys);
    EXPECT_EQ(Row(24), "Printed to the printer (LPT1.TXT)");
    const std::string printed = Printed();
    // The suite's report heading, DOS line ends, a form feed at the end.
    EXPECT_TRUE(printed.starts_with(
        "\r\n              NUTRALOG VERSION 1.1A\r\n       Your personal diet and "
        "nutrition suite\r\n\r\nPrint Out as of 14:05:09   on 12-22-2026\r\n\r\n"));
    EXPECT_EQ(printed.substr(printed.size() - 3), "\f\r\n");
    size_t at = 0;
    for (const std::string& line : c.lines) {
      const size_t found = printed.find("\r\n" + line + "\r\n", at);
      EXPECT_NE(found, std::string::npos) << line << "\n" << printed;
      if (found != std::string::npos) at = found;
    }
  }
  Run("PP");  // each print is appended
  const std::string twice = Printed();
  EXPECT_EQ(std::count(twice.begin(), twice.end(), '\f'), 3);
}

TEST_F(TrendViewsTest, APrinterThatCannotBeWrittenIsReported) {
  std::filesystem::create_directory(dir / "LPT1.TXT");
  Run("P");
  EXPECT_EQ(Row(24), "Printer not ready: Path/File access error");
  EXPECT_TRUE(Red(*run, 24, 1));
  EXPECT_EQ(run->console.beeps(), 1);
  Run("PK");  // the next screen no longer shows it
  EXPECT_EQ(Row(24), "");
}

TEST_F(TrendViewsTest, EscapeLeavesTheViewsKeepingWhereTheyWere) {
  Run("NFM{RIGHT}{ESC}");
  EXPECT_FALSE(run->result.exhausted);
  EXPECT_EQ(state.view, TrendView::kTotals);
  EXPECT_EQ(state.span, PeriodKind::kMonth);
  EXPECT_EQ(state.nutrient, kSodium);
  EXPECT_EQ(state.anchor, (CalendarDate{2027, 1, 30}));
}

// Random keys, the views' own and any others, from spans at the calendar's ends and in the
// diary: the views never leave the calendar or the nutrient table, and every screen draws
// (under the sanitizers, any out-of-bounds cell or table index fails the run).
TEST_F(TrendViewsTest, RandomKeysKeepTheViewsInsideTheCalendarAndTheTables) {
  const char* pool[] = {"{LEFT}", "{RIGHT}", "{PGUP}", "{PGDN}", "{UP}", "{DOWN}", "K", "M",
                        "Y",      "D",       "F",      "W",      "T",    "N",      "A", "Q",
                        "R",      "{ESC}",   "P",      "{HOME}", "{F1}", "7",      "z", "{ENTER}"};
  std::mt19937 rng(13);
  for (CalendarDate start :
       {CalendarDate{1, 1, 1}, CalendarDate{9999, 12, 31}, CalendarDate{2026, 12, 30}}) {
    SCOPED_TRACE(DateText(start));
    for (int round = 0; round < 20; ++round) {
      std::string keys;
      for (int i = 0; i < 200; ++i) {
        const char* k = pool[rng() % std::size(pool)];
        if (std::string_view(k) == "{ESC}" && rng() % 4 != 0) continue;  // stay in mostly
        keys += k;
      }
      state = TrendViewState{};
      state.anchor = start;
      Run(keys);
      EXPECT_TRUE(IsValidDate(state.anchor));
      EXPECT_GE(state.nutrient, 0);
      EXPECT_LT(state.nutrient, kTrendNutrients);
    }
  }
}

}  // namespace
}  // namespace nutra
