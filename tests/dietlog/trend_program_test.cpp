// The views over time through the whole of DIETLOG on the headless console: the fixture
// installation's ANN SMITH with a diary from 25 November 2026 to 5 January 2027, the clock at
// 22 December 2026; the views opened from the menu and the day screen's keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "common/console.h"
#include "platform/cp437.h"
#include "tests/dietlog/dietlog_fixture.h"
#include "tests/support/diary_entries.h"

namespace nutra::test {
namespace {

// Plays scripted keys through the whole program and checks the text, the colours and the printer
// file that come out. The fixture first writes a diary into an installation of its own, then each
// Run starts a new program on that installation and keeps it so that rows and cells can be read
// afterwards. View choices therefore start over with each Run, while what is on disk carries over
// between runs of one test. The expected figures are all worked from the fixture's few foods and
// weights, so changing an entry there shifts totals, averages and shares in many tests.
DiaryEntry Eaten(CalendarDate d, Meal meal, const char* food, float calories, float sodium) {
  DiaryEntry e = Serving(d, meal, "DAIRY", 2, food);
  // Slot 0 holds calories and slot 5 sodium, matching letters A and F of the views' nutrient list.
  e.eaten[0] = calories;
  e.eaten[5] = sodium;
  return e;
}

// Every day from 25 November to 5 January but Sundays: cereal (400 kcal, 300 mg sodium) and a
// stew (1400 kcal, 900 mg); on the 15th of December a ham (600 kcal, 2000 mg) too. Weights
// on 1, 8 and 15 December.
class TrendProgramTest : public ::testing::Test {
 protected:
  TrendProgramTest() {
    std::vector<DiaryEntry> add;
    for (CalendarDate d{2026, 11, 25}; d <= CalendarDate{2027, 1, 5}; d = AddDays(d, 1)) {
      // Sundays stay empty so that each full week has one day not logged; this leaves 5 logged
      // days in November, 27 in December and 4 in January.
      if (Weekday(d) == 0) continue;
      add.push_back(Eaten(d, Meal::kBreakfast, "CEREAL", 400, 300));
      add.push_back(Eaten(d, Meal::kDinner, "BEEF STEW", 1400, 900));
      if (d == CalendarDate{2026, 12, 15}) add.push_back(Eaten(d, Meal::kLunch, "HAM", 600, 2000));
    }
    // Dividing by 7.0 keeps the fraction: the weights are 179.857, 178.857 and 177.857 lb, one
    // pound less each week, shown as 179.9, 178.9 and 177.9.
    for (int day : {1, 8, 15}) add.push_back(Weighed({2026, 12, day}, 180 - day / 7.0));
    const Status r = AddToDiary(inst.dir.path(), "SMIT2", add);
    // A constructor cannot use ASSERT, so after a failure here the test still runs, on a diary
    // without these entries.
    EXPECT_TRUE(r.ok()) << r.message();
  }
  // Replaces the previous run, so Row and Red speak of the latest one; neither may be used before
  // the first Run.
  RunResult& Run(const std::string& keys) {
    run = std::make_unique<DietlogRun>(inst, keys);
    return run->Go();
  }
  // The result is UTF-8, where a block character takes three bytes, so offsets into it are not
  // screen columns. Checks on a column go through the screen's cells instead.
  std::string Row(int r) const { return Cp437ToUtf8(run->Row(r)); }
  void Dump() const {
    for (int r = 1; r <= 25; ++r) std::printf("[%s]\n", Row(r).c_str());
  }

  DietlogInstallation inst;
  std::unique_ptr<DietlogRun> run;
};

bool Red(const DietlogRun& r, int row, int col) {
  return r.run.screen().At(row, col).fg == kWarning.fg;
}

TEST_F(TrendProgramTest, TheDayScreensKeysAndTheMenuOpenTheViewsAtTheDayShown) {
  // Weeks run from Sunday to Saturday. Three PgUp from Tuesday the 22nd reach Saturday the 19th,
  // the last day of the week before, and ten Rights reach 1 January.
  struct Case {
    const char* keys;
    const char* title;
  } cases[] = {
      {"V", "CALORIES (KCAL) - WEEK 2026-12-20 TO 2026-12-26"},
      {"{PGUP}{PGUP}{PGUP}K", "CALORIES (KCAL) - WEEK 2026-12-13 TO 2026-12-19"},
      {"M", "CALORIES (KCAL) - DECEMBER 2026"},
      {"{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}m",
       "CALORIES (KCAL) - JANUARY 2027"},
      {"Y", "CALORIES (KCAL) - YEAR 2026"},
      {"R", "TOP FOODS FOR CALORIES (KCAL) - WEEK 2026-12-20 TO 2026-12-26"},
      {"VW", "WEIGHT (LBS) - DECEMBER 2026"},
      {"{ESC}3", "CALORIES (KCAL) - WEEK 2026-12-20 TO 2026-12-26"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Run(c.keys);
    EXPECT_TRUE(Row(4).starts_with(c.title)) << Row(4);
    EXPECT_TRUE(Row(4).ends_with("ANN SMITH")) << Row(4);
  }
  Run("{ESC}");
  EXPECT_EQ(Row(11), "  3 - Week, month and year views, top foods, weight trend");
  EXPECT_EQ(Row(12), "  4 - Return to Central Menu");
}

TEST_F(TrendProgramTest, EveryKeyOfTheViewsInTheProgram) {
  // Arrows and PgUp/PgDn move by the span in force: two weeks on from 22 December is 5 January, in
  // the week of the 3rd. While the nutrient list is open, letters pick a nutrient instead of
  // acting as view keys, so L there is vitamin B1.
  struct Case {
    const char* keys;
    const char* title;
  } cases[] = {
      {"V{PGUP}", "CALORIES (KCAL) - WEEK 2026-12-13 TO 2026-12-19"},
      {"V{PGDN}{RIGHT}", "CALORIES (KCAL) - WEEK 2027-01-03 TO 2027-01-09"},
      {"VM{PGUP}{LEFT}", "CALORIES (KCAL) - OCTOBER 2026"},
      {"VY{PGDN}K", "CALORIES (KCAL) - WEEK 2027-12-19 TO 2027-12-25"},
      {"VM{RIGHT}{RIGHT}T", "CALORIES (KCAL) - DECEMBER 2026"},
      {"VD{LEFT}", "TOP FOODS FOR CALORIES (KCAL) - DAY 2026-12-21"},
      {"VMF", "TOP FOODS FOR CALORIES (KCAL) - DECEMBER 2026"},
      {"VYF", "TOP FOODS FOR CALORIES (KCAL) - YEAR 2026"},
      {"VW{LEFT}", "WEIGHT (LBS) - NOVEMBER 2026"},
      {"VNQ", "VIT. D (IU) - WEEK 2026-12-20 TO 2026-12-26"},
      {"VNL", "VIT. B1 (MG) - WEEK 2026-12-20 TO 2026-12-26"},
      {"VN{ESC}", "CALORIES (KCAL) - WEEK 2026-12-20 TO 2026-12-26"},
      {"RF", "CALORIES (KCAL) - WEEK 2026-12-20 TO 2026-12-26"},
      {"R{DOWN}{UP}", "TOP FOODS FOR CALORIES (KCAL) - WEEK 2026-12-20 TO 2026-12-26"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Run(c.keys);
    EXPECT_TRUE(Row(4).starts_with(c.title)) << Row(4);
  }
  RunResult& end = Run("VM{^C}");  // Ctrl-C ends the program at once, in the views too
  ASSERT_TRUE(end.ended);
  EXPECT_EQ(end.end.status, kExitBreak);
}

TEST_F(TrendProgramTest, TheWeekAgainstThePersonsRequirementAndUpperLimit) {
  Run("V");
  // A day without entries is no zero: the average below is 10800 / 6 = 1800, not 10800 / 7. The
  // days after the clock's today count as logged, since the diary has entries for them.
  EXPECT_EQ(Row(7), " SUN  2026-12-20                 not logged");
  EXPECT_EQ(Row(8), " MON  2026-12-21   1800.0   80%  █████████████████████████████░░░░░░░");
  EXPECT_EQ(Row(15), "Need  2243.0 KCAL a day: █ up to it, ░ short of it, ▒ beyond it");
  EXPECT_EQ(Row(16), "Average per logged day  1800.0 KCAL  80% of the need");
  EXPECT_EQ(Row(17), "Days logged 6 of 7");
  Run("V{LEFT}NF");  // sodium, the week of the ham
  EXPECT_TRUE(Row(4).starts_with("SODIUM (MG) - WEEK 2026-12-13 TO 2026-12-19"));
  // 3200 mg against the AI of 1500 mg (her 475 mg is NEEDCALC's 500 less 25 for who salts,
  // no value of her own), above the CDRR of 2300.
  EXPECT_TRUE(Row(9).starts_with(" TUE  2026-12-15   3200.0  213%  ")) << Row(9);
  EXPECT_TRUE(Red(*run, 9, 20));
  // Monday the 14th has 1200 mg, below the limit, so the red follows the amount and is not the
  // column's own colour.
  EXPECT_FALSE(Red(*run, 8, 20));
  EXPECT_EQ(Row(18), "Days above the upper limit of  2300.0 MG: 1");
  EXPECT_TRUE(Red(*run, 18, 1));
}

TEST_F(TrendProgramTest, MonthsAndYearsAcrossTheTurnOfTheYear) {
  // December's average is (27 x 1800 + 600) / 27 = 1822.2, the ham being the 600. The year view's
  // row 17 holds the monthly averages, rounded to whole numbers.
  struct Case {
    const char* keys;
    int row;
    const char* text;
  } cases[] = {
      {"VM{LEFT}", 18,
       "Average per logged day  1800.0 KCAL  80% of the need       Days logged 5 of 30"},
      {"VM{RIGHT}", 18,
       "Average per logged day  1800.0 KCAL  80% of the need       Days logged 4 of 31"},
      {"VM", 18, "Average per logged day  1822.2 KCAL  81% of the need       Days logged 27 of 31"},
      {"VMNF", 19, "Days above the upper limit of  2300.0 MG: 1        ░ need 1500  ▒ limit 2300"},
      {"VY", 17, "                                                          1800 1822"},
      {"VY{RIGHT}", 17, "        1800"},
      {"VY{RIGHT}", 18,
       "Average per logged day  1800.0 KCAL  80% of the need       Days logged 4 of 365"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Run(c.keys);
    EXPECT_EQ(Row(c.row), c.text);
  }
}

TEST_F(TrendProgramTest, TopFoodsOfTheWeekForTheChosenNutrient) {
  // The first F picks sodium in the nutrient list, the second opens the top foods. Stew brings 6 x
  // 900 = 5400 of 9200 mg, which is 59%.
  Run("V{LEFT}NFF");
  EXPECT_TRUE(Row(4).starts_with("TOP FOODS FOR SODIUM (MG) - WEEK 2026-12-13 TO 2026-12-19"));
  EXPECT_EQ(Row(7), "  1  BEEF STEW                         6  5400.0   59%   ████████████");
  EXPECT_EQ(Row(8), "  2  HAM                               1  2000.0   22%   ████");
  EXPECT_EQ(Row(9), "  3  CEREAL                            6  1800.0   20%   ████");
  EXPECT_EQ(Row(18), "Total  9200.0 MG from 13 items of 3 foods");
  Run("{PGUP}{PGUP}{PGUP}{PGUP}{PGUP}{PGUP}{PGUP}RD");  // the day of the ham, from the day screen
  EXPECT_TRUE(Row(4).starts_with("TOP FOODS FOR CALORIES (KCAL) - DAY 2026-12-15"));
  EXPECT_EQ(Row(7), "  1  BEEF STEW                         1  1400.0   58%   ████████████");
}

TEST_F(TrendProgramTest, AWeightLoggedOnTheDayScreenJoinsTheMonthsWeights) {
  // The first W is the day screen's key that logs a weight; the one after V opens the weight view.
  // The change is 178 - 179.857 = -1.857, shown as -1.9.
  Run("W178{ENTER}VW");
  EXPECT_TRUE(Row(4).starts_with("WEIGHT (LBS) - DECEMBER 2026"));
  EXPECT_TRUE(Row(18).starts_with("Weighed 4 days  first 179.9  last 178.0  change -1.9 "))
      << Row(18);
  // The 22nd and the 15th are in one window of seven days: (177.9 + 178) / 2.
  EXPECT_EQ(Row(19), "Lowest 177.9  highest 179.9  7-day average on 12-22 178.0");
  // The average's line runs to today (the 22nd, columns 52 and 53) and stops there.
  bool line22 = false, line23 = false;
  // The line's row depends on the chart's scale, so all rows are searched. Each day has two
  // columns and a weight mark takes the first, so the 22nd is looked up in its second, 53; column
  // 54 is the first of the 23rd.
  for (int row = 6; row <= 16; ++row) {
    line22 = line22 || run->run.screen().At(row, 53).ch == 0xC4;
    line23 = line23 || run->run.screen().At(row, 54).ch == 0xC4;
  }
  EXPECT_TRUE(line22);
  EXPECT_FALSE(line23);
}

TEST_F(TrendProgramTest, AMetricPersonsWeightsAreInKilograms) {
  RequirementFixture ann;
  ann.answers[1] = "F ";
  ann.answers[5] = Int16Bytes(45);
  ann.answers[9] = "Y ";  // metric
  // Has to be written before Run, which plays the whole session. The diary keeps its pounds:
  // 179.857 lb is shown as 81.6 kg.
  inst.WriteRequirements("SMIT2", ann);
  Run("VW");
  EXPECT_TRUE(Row(4).starts_with("WEIGHT (KG) - DECEMBER 2026"));
  EXPECT_TRUE(Row(18).starts_with("Weighed 3 days  first 81.6  last 80.7  change -0.9 "))
      << Row(18);
}

TEST_F(TrendProgramTest, AViewPrintsToThePrinterFileBesideTheDayReport) {
  // The first P prints the month view; after Esc the second prints the day screen's report.
  Run("VMP{ESC}P");
  const std::string printed = ReadFile(inst.dir / "LPT1.TXT");
  const size_t view = printed.find("\r\nCALORIES (KCAL) - DECEMBER 2026  ANN SMITH\r\n");
  const size_t day = printed.find("\r\nDaily Food Diary  ANN SMITH\r\n");
  ASSERT_NE(view, std::string::npos) << printed;
  ASSERT_NE(day, std::string::npos);
  EXPECT_LT(view, day);  // appended in the order printed
  EXPECT_NE(printed.find("\r\nTUE  2026-12-15    2400.0  107%  "), std::string::npos);
  EXPECT_NE(printed.find("\r\nDays logged 27 of 31\r\n"), std::string::npos);
  // One form feed for each of the two reports.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), 2);
}

TEST_F(TrendProgramTest, EscapeReturnsToTheDayScreenAndTheViewsOpenAgainWhereLeft) {
  Run("VNFM{RIGHT}{ESC}");
  EXPECT_EQ(Row(1), "NUTRALOG VERSION 1.1A   DAILY FOOD DIARY");
  EXPECT_TRUE(Row(2).starts_with("TUESDAY 22 DECEMBER 2026"));  // the day screen's day stays
  // Reopening keeps the nutrient and the span but takes its date from the day screen, now the
  // 23rd, so the view shows December and not the January it was left at.
  Run("VNFM{RIGHT}{ESC}{PGDN}V");
  EXPECT_TRUE(Row(4).starts_with("SODIUM (MG) - DECEMBER 2026"));  // at the day on screen
  Run("VNFM{ESC}{ESC}3");
  EXPECT_TRUE(Row(4).starts_with("SODIUM (MG) - DECEMBER 2026"));
}

}  // namespace
}  // namespace nutra::test
