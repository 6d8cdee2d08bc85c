// The report command as a user runs it: the built tool on a fixture diary, the page's figures
// against those worked by hand and those of DIETLOG's views, its command line and its refusals.
#include <gtest/gtest.h>

#include <filesystem>

#include "dietlog/trend_model.h"
#include "platform/child_process.h"
#include "platform/file_system.h"
#include "records/diary_file.h"
#include "records/nutrients.h"
#include "suite/person_report.h"
#include "tests/suite/report_fixture.h"
#include "tests/suite/tool_run.h"
#include "tests/support/headless.h"

namespace nutra {
namespace {

using test::ReadFile;
using test::SectionRows;
using test::TempDir;
using test::Tool;
using Rows = std::vector<std::vector<std::string>>;

// The row of the rows whose first cell is the text.
std::vector<std::string> RowOf(const Rows& rows, const std::string& first) {
  for (const auto& r : rows)
    if (!r.empty() && r[0] == first) return r;
  return {};
}

std::vector<std::string> Empties(int n) {
  return std::vector<std::string>(static_cast<size_t>(n), "");
}

class Report : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteReportFixture(dir.path());
    ChildRun r = Tool({"report", "--from", "2026-11-29", "--to", "2026-12-05", "-n", "sodium", "-n",
                       "calories_kcal", "-o", dir / "ann.html", dir.path()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    html = ReadFile(dir / "ann.html");
  }
  TempDir dir;
  std::string html;
};

TEST_F(Report, NeedsTheirSourcesAndTheWeeksAveragesAreThoseWorkedByHand) {
  const Rows needs = SectionRows(html, "needs");
  // Sodium 2000 + 3800 + 500 + 400 mg over the 4 days with food: 1675 a day, 112 % of 1500;
  // 11-30 above the 2300 mg limit. Calories 2500 / 4 = 625, 31 % of 2000.
  EXPECT_EQ(RowOf(needs, "Sodium (mg)"),
            (std::vector<std::string>{"Sodium (mg)", "1500", "own value", "CDRR 2300 reduce above",
                                      "1675.0", "112%", "1"}));
  EXPECT_EQ(
      RowOf(needs, "Calories (kcal)"),
      (std::vector<std::string>{"Calories (kcal)", "2000", "own value", "", "625.0", "31%", ""}));
  // No own value: the DRI of women 19-30, RDA 18 mg and UL 45 (dri.csv).
  EXPECT_EQ(
      RowOf(needs, "Iron (mg)"),
      (std::vector<std::string>{"Iron (mg)", "18", "RDA women 19-30", "UL 45", "0.0", "0%", "0"}));
  const Rows person = SectionRows(html, "person");
  EXPECT_EQ(RowOf(person, "Name"), (std::vector<std::string>{"Name", "ANN SMITH"}));
  EXPECT_EQ(RowOf(person, "Sex and age"), (std::vector<std::string>{"Sex and age", "female, 30"}));
  EXPECT_EQ(RowOf(person, "Group of the reference intakes"),
            (std::vector<std::string>{"Group of the reference intakes", "women 19-30"}));
  // Vitamin A in µg RAE against the RDA of 700 µg; the fixture's foods have no companion
  // record, so their 0 IU are estimated as 0 µg, and no retinol is known to pass its limit.
  EXPECT_EQ(RowOf(needs, "Vit A (µg RAE)"),
            (std::vector<std::string>{"Vit A (µg RAE)", "700", "RDA women 19-30", "UL 3000 retinol",
                                      "0.0", "0%", "0"}));
  EXPECT_EQ(RowOf(person, "Days with food logged"),
            (std::vector<std::string>{"Days with food logged", "4"}));
}

TEST_F(Report, WeeksAndMonthsAreCutToTheRange) {
  const Rows sodium = SectionRows(html, "charts-sodium_mg");
  EXPECT_EQ(RowOf(sodium, "2026-11-29 to 2026-12-05"),
            (std::vector<std::string>{"2026-11-29 to 2026-12-05", "4 of 7", "1675.0", "112%",
                                      "3800.0", "1"}));
  // November's two days: 2000 and 3800; December's five: 500 and 400 on the days with food.
  EXPECT_EQ(RowOf(sodium, "2026-11-29 to 2026-11-30"),
            (std::vector<std::string>{"2026-11-29 to 2026-11-30", "2 of 2", "2900.0", "193%",
                                      "3800.0", "1"}));
  EXPECT_EQ(RowOf(sodium, "2026-12-01 to 2026-12-05"),
            (std::vector<std::string>{"2026-12-01 to 2026-12-05", "2 of 5", "450.0", "30%", "500.0",
                                      "0"}));
  // 350 kcal is 17.5 % of 2000: shown 18 %, halves up as on every screen.
  EXPECT_EQ(RowOf(SectionRows(html, "charts-calories_kcal"), "2026-12-01 to 2026-12-05"),
            (std::vector<std::string>{"2026-12-01 to 2026-12-05", "2 of 5", "350.0", "18%", "500.0",
                                      ""}));
  // One week chart and two month charts for each nutrient, nothing else drawn by script.
  size_t charts = 0;
  for (size_t at = html.find("<svg"); at != std::string::npos; at = html.find("<svg", at + 1))
    ++charts;
  EXPECT_EQ(charts, 2 * 3 + 1u);  // and the weight chart
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("src="), std::string::npos);
}

TEST_F(Report, TopFoodsDaysWeightAndNotes) {
  // Soup 3 x 1900 of 6700 mg: 85 %; the deleted item, the day after the range and the water
  // (no sodium) are not among them.
  EXPECT_EQ(SectionRows(html, "foods-sodium_mg"), (Rows{{"Food", "Amount", "Share", "Times eaten"},
                                                        {"SOUP & <CRACKERS>", "5700.0", "85%", "3"},
                                                        {"BREAD", "800.0", "12%", "2"},
                                                        {"CAFÉ OATMEAL", "200.0", "3%", "2"}}));
  const Rows days = SectionRows(html, "days");
  ASSERT_EQ(days.size(), 6u);  // the heading and the five days with an item or a weight
  std::vector<std::string> monday = {"Mon 2026-11-30", "2", "1000.0"};
  for (int k = 1; k < 17; ++k) monday.push_back(k == 5 ? "3800.0" : "0.0");
  monday.push_back("");
  EXPECT_EQ(days[2], monday);
  std::vector<std::string> thursday = {"Thu 2026-12-03", "0"};
  for (const std::string& e : Empties(17)) thursday.push_back(e);
  thursday.push_back("150.0");
  EXPECT_EQ(days[4], thursday);
  EXPECT_NE(html.find("<td class=\"n over\">3800.0</td>"), std::string::npos);
  // Weights 150 and 148; the 7 days up to 12-05 hold both: 149. The 152 of 11-25 is outside.
  EXPECT_EQ(SectionRows(html, "weight")[1],
            (std::vector<std::string>{"2", "150.0", "148.0", "-2.0", "148.0", "150.0", "149.0"}));
  const std::string notes = html.substr(html.find("id=\"notes\""));
  EXPECT_NE(notes.find("3 days of 7 have no food logged"), std::string::npos);
  EXPECT_NE(notes.find("1 item brings no nutrient value at all"), std::string::npos);
  // Fat has no RDA or AI; vitamin A is held against its µg RAE need, every item estimated.
  EXPECT_NE(notes.find("No need the days can be held against for Fat:"), std::string::npos);
  EXPECT_NE(notes.find("Vit A: 8 of 8 items are estimated from their IU"), std::string::npos);
  // 8 items in the week (the deleted one and the day after left out), one without vitamin D.
  EXPECT_NE(notes.find("Vit D: 1 of 8 items lack a value"), std::string::npos);
  EXPECT_EQ(notes.find("No weight is logged"), std::string::npos);
}

// The same diary through DIETLOG's own view model: the report's figures are the views'.
TEST_F(Report, FiguresAreThoseOfDietlogsViews) {
  FileSystem fs(dir.path());
  Diary diary;
  ASSERT_TRUE(LoadDiary(fs, 1, "PERSONS\\SMIT2.LOG", "SMIT2", diary).ok());
  const DiaryDigest digest = DigestOfDiary(diary, WeightUnit::kPounds);
  TrendInputs in;
  in.diary = &digest;
  in.requirements[5] = 1500;
  in.upperLimits[5] = 2300;  // the CDRR of sodium
  in.today = {2026, 12, 5};
  TrendViewState week{TrendView::kTotals, PeriodKind::kWeek, {2026, 11, 29}, 5, 0};
  const TotalsModel totals = BuildTotals(in, week);
  EXPECT_EQ(AmountText(totals.summary.average), "  1675.0");
  EXPECT_EQ(totals.summary.daysAboveLimit, 1);
  EXPECT_EQ(PercentText(totals.summary.average, 1500), " 112%");
  const FoodsModel foods = BuildFoods(in, week);
  ASSERT_FALSE(foods.foods.empty());
  EXPECT_EQ(foods.foods[0].amount, 5700);
  TrendViewState weights{TrendView::kWeight, PeriodKind::kMonth, {2026, 12, 5}, 0, 0};
  EXPECT_EQ(BuildWeight(in, weights).averages[4], 149.0);
}

TEST(ReportCommand, RefusalsAndThePasswordOfAProtectedPerson) {
  TempDir t;
  test::WriteReportFixture(t.path());
  struct Case {
    std::vector<std::string> args;
    const char* input;
    int status;
    const char* words;
  };
  const Case cases[] = {
      {{"-n", "vitamin_q"}, "", 2, "nutralog: report: no nutrient \"vitamin_q\""},
      {{"--from", "2026-12-05", "--to", "2026-11-29"}, "", 2, "is after --to"},
      {{"--from", "2026-02-30"}, "", 2, "--from 2026-02-30 is not a date"},
      {{"-p", "JONE3"}, "", 1, "BOB JONES's data is protected by a password"},
      {{"-p", "JONE3", "--password-stdin"}, "WRONG\n", 1, "wrong password for BOB JONES"},
      {{"-p", "JONE3", "--password-stdin"}, "pw\n", 0, ""},
      {{"-o", t / "PERSONS/SMIT2.LOG"}, "", 1, "is among the installation's data files"},
      {{"-p", "9"}, "", 1, "no person \"9\""},
  };
  const std::string diary = ReadFile(t / "PERSONS/SMIT2.LOG");
  for (const Case& c : cases) {
    std::vector<std::string> args = {"report"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back(t.path());
    ChildRun r = Tool(args, c.input);
    EXPECT_EQ(r.status, c.status) << c.args[0] << " " << r.err;
    EXPECT_NE(r.err.find(c.words), std::string::npos) << r.err;
    EXPECT_EQ(r.out.empty(), c.status != 0) << c.args[0];
  }
  EXPECT_EQ(ReadFile(t / "PERSONS/SMIT2.LOG"), diary);
  // Without a range the page runs from the first to the last day logged.
  ChildRun all = Tool({"report", t.path()});
  ASSERT_EQ(all.status, 0) << all.err;
  EXPECT_NE(all.out.find("2026-11-25 to 2026-12-06"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(t / "PERSONS/SMIT2.LOG.part"));
  EXPECT_NE(Tool({"--help"}).out.find("\n  report               a person's days as an HTML page"),
            std::string::npos);
}

TEST(ReportCommand, NutrientsAreNamedByColumnNameOrLabel) {
  const std::pair<const char*, int> cases[] = {
      {"sodium_mg", 5},    {"Sodium", 5},        {"vit c", 15},       {"VIT-B1", 11},
      {"thiamin", 11},     {"vitamin_a", 13},    {"iron", 10},        {"calories", 0},
      {"Carbohydrate", 1}, {"carbohydrates", 1}, {"vitamin_d_iu", 16}};
  for (const auto& [name, want] : cases) {
    int k = -1;
    EXPECT_TRUE(suite::NutrientOfName(name, k)) << name;
    EXPECT_EQ(k, want) << name;
  }
  for (const char* bad : {"", "vitamin", "-", "sodium_mgx"}) {
    int k = -1;
    EXPECT_FALSE(suite::NutrientOfName(bad, k)) << bad;
  }
}

}  // namespace
}  // namespace nutra
