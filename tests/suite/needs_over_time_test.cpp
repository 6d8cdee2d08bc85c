// The tool's export and report of a diary whose needs changed within its days: Ann (30) kept her
// own 1800 kcal and the DRI of women 19-30 until 2 December 2026; from 3 December she is pregnant
// and her own calories are 2000. Each day is measured against the needs of its time, vitamin A
// in µg RAE from the foods' companion records (or estimated from IU), through the built tool.
// The figures are worked by hand from dri.csv and the fixture's items (report_fixture.cpp).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/csv_table.h"
#include "dietlog/trend_model.h"
#include "installation/person_needs.h"
#include "installation/requirements.h"
#include "platform/child_process.h"
#include "platform/file_system.h"
#include "records/diary_file.h"
#include "records/person_settings_file.h"
#include "records/requirement_file.h"
#include "records/vitamin_a_file.h"
#include "tests/suite/report_fixture.h"
#include "tests/suite/tool_run.h"
#include "tests/support/diary_entries.h"
#include "tests/support/headless.h"

namespace nutra {
namespace {

using test::ReadFile;
using test::SectionRows;
using test::TempDir;
using test::Tool;
using Rows = std::vector<std::vector<std::string>>;
using Cells = std::vector<std::string>;

// Needs of the nutrients in the suite's order (calories ... vitamin D), with their sources.
records::NeedsInForce Needs(CalendarDate from, char stage, std::array<double, 17> value,
                            const char* source) {
  records::NeedsInForce n;
  n.from = from;
  n.sex = 'F';
  n.age = 30;
  n.stage = stage;
  n.value = value;
  for (size_t k = 0; k < 17; ++k) n.source[k] = source[k];
  return n;
}

// The fixture's diary with the change of needs, a serving of liver on 12-05 (only its vitamin A
// matters here: 26088 IU, 6582 µg RAE of which 6500 µg retinol) and the vitamin A companions:
// BREAD 50 µg RAE (20 retinol) a serving, SOUP not analysed for vitamin A (blank); the others
// have none and are estimated from their 0 IU.
void WriteNeedsChange(const std::string& dir) {
  test::WriteReportFixture(dir);
  FileSystem fs(dir);
  const char* path = "PERSONS\\SMIT2.NDS";
  // Women 19-30 (dri.csv) with her own 1800 kcal and 1500 mg sodium.
  ASSERT_TRUE(records::RecordNeedsInForce(fs, 1, path,
                                          Needs({2026, 11, 1}, 'N',
                                                {1800, 130, 0, 46, 25, 1500, 1000, 700, 2600, 310,
                                                 18, 1.1, 14, 700, 1.1, 75, 600},
                                                "ORNRAORRARRRRRRRR"))
                  .ok());
  // Pregnancy 19-30 with her own 2000 kcal (the requirement file's, as DIETLOG would record it).
  ASSERT_TRUE(records::SaveLifeStageAndChoice(fs, 1, path, 'P', 'D').ok());
  ASSERT_TRUE(records::RecordNeedsInForce(fs, 1, path,
                                          Needs({2026, 12, 3}, 'P',
                                                {2000, 175, 0, 71, 28, 1500, 1000, 700, 2900, 350,
                                                 27, 1.4, 18, 770, 1.4, 85, 600},
                                                "ORNRAORRARRRRRRRR"))
                  .ok());
  DiaryEntry liver = test::Serving({2026, 12, 5}, Meal::kDinner, "DAIRY", 3, "LIVER");
  liver.perServing[15] = 26088;  // vitamin A IU, the 14th nutrient after ounces and grams
  liver.eaten[13] = 26088;
  ASSERT_TRUE(test::AddToDiary(dir, "SMIT2", {liver}).ok());
  int written = 0;
  ASSERT_TRUE(records::WriteVitaminARecords(fs, 1, "FOOD\\DAIRY.RAE",
                                            {{"BREAD", "    0", 50.0, 20.0},
                                             {"SOUP & <CRACKERS>", "    0", {}, {}},
                                             {"LIVER", "26088", 6582.0, 6500.0}},
                                            written)
                  .ok());
  ASSERT_EQ(written, 3);
}

size_t Column(const Cells& heading, const std::string& name) {
  const auto at = std::find(heading.begin(), heading.end(), name);
  EXPECT_NE(at, heading.end()) << name;
  return static_cast<size_t>(at - heading.begin());
}

TEST(NeedsOverTime, TheCsvGivesEachRowTheNeedsOfItsDayAndVitaminAInMicrograms) {
  TempDir t;
  WriteNeedsChange(t.path());
  ChildRun csv = Tool({"export-diary", "--from", "2026-11-29", "--to", "2026-12-05", t.path()});
  ASSERT_EQ(csv.status, 0) << csv.err;
  CsvReadResult table = ReadCsv(csv.out);
  ASSERT_TRUE(table.ok);
  const Cells& h = table.records[0].cells;
  const std::vector<std::string> asked = {"food",
                                          "vitamin_a_ug_rae",
                                          "vitamin_a_estimated",
                                          "needs_reference",
                                          "needs_group",
                                          "need_calories_kcal",
                                          "need_iron_mg",
                                          "need_vitamin_a_iu",
                                          "need_vitamin_a_ug_rae",
                                          "need_fat_g",
                                          "need_sodium_mg",
                                          "need_vitamin_d_iu"};
  auto row = [&](size_t r) {
    Cells out;
    for (const std::string& name : asked) out.push_back(table.records[r].cells[Column(h, name)]);
    return out;
  };
  ASSERT_EQ(table.records.size(), 11u);  // 9 items and the 12-03 weight
  // After the day's weight: the item's vitamin A in µg, the needs' reference and group, then a
  // need beside each nutrient column in their order, vitamin A's in either unit.
  ASSERT_EQ(h.size(), 48u);
  EXPECT_EQ((Cells(h.begin() + 24, h.begin() + 31)),
            (Cells{"day_weight", "weight_unit", "vitamin_a_ug_rae", "vitamin_a_estimated",
                   "needs_reference", "needs_group", "need_calories_kcal"}));
  EXPECT_EQ((Cells(h.begin() + 43, h.end())),
            (Cells{"need_vitamin_a_iu", "need_vitamin_a_ug_rae", "need_riboflavin_mg",
                   "need_vitamin_c_mg", "need_vitamin_d_iu"}));
  // Before the change: her own 1800 kcal, iron 18, vitamin A 700 µg RAE; oatmeal has no
  // companion record, so its 0 IU is an estimate of 0 µg; the soup's µg are not known.
  EXPECT_EQ(row(1), (Cells{"CAFÉ OATMEAL", "0", "yes", "DRI", "women 19-30", "1800", "18", "",
                           "700", "", "1500", "600"}));
  EXPECT_EQ(row(2), (Cells{"SOUP & <CRACKERS>", "", "", "DRI", "women 19-30", "1800", "18", "",
                           "700", "", "1500", "600"}));
  // 12-02, the day before the change: bread's companion record, 50 µg RAE, the old needs.
  EXPECT_EQ(row(6), (Cells{"BREAD", "50", "no", "DRI", "women 19-30", "1800", "18", "", "700", "",
                           "1500", "600"}));
  // 12-03 has a weight alone: no item, so no needs on its row.
  EXPECT_EQ(row(7), (Cells{"", "", "", "", "", "", "", "", "", "", "", ""}));
  // 12-05: pregnancy 19-30, her own 2000 kcal, iron 27, vitamin A 770 µg RAE.
  EXPECT_EQ(row(8), (Cells{"BREAD", "50", "no", "DRI", "pregnancy 19-30", "2000", "27", "", "770",
                           "", "1500", "600"}));
  EXPECT_EQ(row(10), (Cells{"LIVER", "6582", "no", "DRI", "pregnancy 19-30", "2000", "27", "",
                            "770", "", "1500", "600"}));

  ChildRun json =
      Tool({"export-diary", "-f", "json", "--from", "2026-11-29", "--to", "2026-12-05", t.path()});
  ASSERT_EQ(json.status, 0) << json.err;
  nlohmann::json doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(doc["items"][0]["vitamin_a_ug_rae"], 0);
  EXPECT_EQ(doc["items"][0]["vitamin_a_estimated"], true);
  EXPECT_TRUE(doc["items"][1]["vitamin_a_ug_rae"].is_null());
  EXPECT_EQ(doc["items"][5]["vitamin_a_ug_rae"], 50);
  EXPECT_EQ(doc["items"][5]["vitamin_a_estimated"], false);
  ASSERT_EQ(doc["days"].size(), 4u);
  EXPECT_EQ(doc["days"][2]["date"], "2026-12-02");
  EXPECT_EQ(doc["days"][2]["needs"]["calories_kcal"], 1800);
  EXPECT_EQ(doc["days"][3]["group"], "pregnancy 19-30");
  EXPECT_EQ(doc["days"][3]["needs"]["vitamin_a_ug_rae"], 770);
}

// Once the person chose NEEDCALC's saved requirements, vitamin A's need is its IU figure, in the
// IU column beside the items' vitamin_a_iu, and the µg column is empty.
TEST(NeedsOverTime, NeedcalcsVitaminAStandsInTheIuColumn) {
  TempDir t;
  WriteNeedsChange(t.path());
  FileSystem fs(t.path());
  ASSERT_TRUE(records::SaveLifeStageAndChoice(fs, 1, "PERSONS\\SMIT2.NDS", 'P', 'N').ok());
  ASSERT_EQ(
      fs.Open(1, "PERSONS\\SMIT2.PRS", records::kRequirementRecordLength, OpenMode::kExisting),
      FileError::kNone);
  // NEEDCALC's table for women: 4000 IU, saved as the allowance and copied as the need.
  for (const int record : {records::kManualRecord, records::kAllowanceRecord}) {
    records::RequirementRecord r;
    ASSERT_TRUE(records::ReadRequirementRecord(fs, 1, record, r).ok());
    r.SetInt(nutrition::EntryOfNutrient(13), 4000);
    ASSERT_TRUE(records::WriteRequirementRecord(fs, 1, record, r).ok());
  }
  fs.Close(1);
  ChildRun csv = Tool({"export-diary", "--from", "2026-12-05", "--to", "2026-12-05", t.path()});
  ASSERT_EQ(csv.status, 0) << csv.err;
  CsvReadResult table = ReadCsv(csv.out);
  const Cells& h = table.records[0].cells;
  const Cells& bread = table.records[1].cells;
  EXPECT_EQ(bread[Column(h, "needs_reference")], "NEEDCALC");
  EXPECT_EQ(bread[Column(h, "need_vitamin_a_iu")], "4000");
  EXPECT_EQ(bread[Column(h, "need_vitamin_a_ug_rae")], "");
  EXPECT_EQ(bread[Column(h, "need_calories_kcal")], "2000");
  EXPECT_EQ(bread[Column(h, "vitamin_a_ug_rae")], "50");  // the item's µg stay given

  // The report counts vitamin A as the needs of its last day measure it: in IU, the liver's
  // 26088 over the 4 days with food, 6522 a day, 163 % of 4000; the days before 12-03 were
  // measured against µg RAE and have no need of it on this page.
  ChildRun report = Tool(
      {"report", "--from", "2026-11-29", "--to", "2026-12-05", "-o", t / "ann.html", t.path()});
  ASSERT_EQ(report.status, 0) << report.err;
  const std::string html = ReadFile(t / "ann.html");
  Cells row;
  for (const Cells& r : SectionRows(html, "needs"))
    if (!r.empty() && r[0] == "Vit A (IU)") row = r;
  ASSERT_EQ(row.size(), 7u) << html;
  EXPECT_EQ((Cells{row[1], row[4], row[5], row[6]}), (Cells{"4000", "6522.0", "163%", ""}));
  EXPECT_NE(html.find("Vit A: 3 days were measured against a need in µg RAE"), std::string::npos);
}

class NeedsOverTimeReport : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteNeedsChange(dir.path());
    ChildRun r = Tool({"report", "--from", "2026-11-29", "--to", "2026-12-05", "-n", "calories",
                       "-n", "vitamin_a", "-o", dir / "ann.html", dir.path()});
    ASSERT_EQ(r.status, 0) << r.err;
    html = ReadFile(dir / "ann.html");
  }
  static Cells RowOf(const Rows& rows, const std::string& first) {
    for (const auto& r : rows)
      if (!r.empty() && r[0] == first) return r;
    return {};
  }
  TempDir dir;
  std::string html;
};

TEST_F(NeedsOverTimeReport, EachDayAgainstItsNeedsAndSpansAgainstThoseOfTheirLastDay) {
  const Rows needs = SectionRows(html, "needs");
  // The range against the needs of its last day (12-05): 2500 kcal over 4 days, 625 a day, 31 %
  // of 2000. Vitamin A 50 + 50 (the bread) + 6582 µg RAE (the liver) over 4 days: 1670.5, 217 %
  // of 770; 12-05 is above the upper limit of 3000 µg retinol (20 + 6500).
  EXPECT_EQ(RowOf(needs, "Calories (kcal)"),
            (Cells{"Calories (kcal)", "2000", "own value", "", "625.0", "31%", ""}));
  EXPECT_EQ(RowOf(needs, "Vit A (µg RAE)"), (Cells{"Vit A (µg RAE)", "770", "RDA pregnancy 19-30",
                                                   "UL 3000 retinol", "1670.5", "217%", "1"}));
  EXPECT_EQ(RowOf(needs, "Iron (mg)"),
            (Cells{"Iron (mg)", "27", "RDA pregnancy 19-30", "UL 45", "0.0", "0%", "0"}));
  // November's days against her 1800 kcal then: 900 a day, 50 % (45 % against today's 2000).
  const Rows calories = SectionRows(html, "charts-calories_kcal");
  EXPECT_EQ(RowOf(calories, "2026-11-29 to 2026-11-30"),
            (Cells{"2026-11-29 to 2026-11-30", "2 of 2", "900.0", "50%", "1000.0", ""}));
  EXPECT_EQ(RowOf(calories, "2026-12-01 to 2026-12-05"),
            (Cells{"2026-12-01 to 2026-12-05", "2 of 5", "350.0", "18%", "500.0", ""}));
  // Vitamin A: November none of 700 µg; December 50 and 6632 against 770: 3341, 433.9 %.
  const Rows vitaminA = SectionRows(html, "charts-vitamin_a_iu");
  EXPECT_EQ(RowOf(vitaminA, "2026-11-29 to 2026-11-30"),
            (Cells{"2026-11-29 to 2026-11-30", "2 of 2", "0.0", "0%", "0.0", "0"}));
  EXPECT_EQ(RowOf(vitaminA, "2026-12-01 to 2026-12-05"),
            (Cells{"2026-12-01 to 2026-12-05", "2 of 5", "3341.0", "434%", "6632.0", "1"}));
  // December's chart of days draws the need as a step: 1800 on the 1st and 2nd, 2000 after.
  const size_t chart = html.find("Calories (kcal) by day, December 2026");
  ASSERT_NE(chart, std::string::npos);
  const std::string svg = html.substr(chart, html.find("</svg>", chart) - chart);
  EXPECT_NE(svg.find("<path d=\"M"), std::string::npos);
  EXPECT_NE(svg.find("<title>need</title></path>"), std::string::npos);
  // The liver brought 6582 of the 6682 µg RAE (98.5 %, shown 99 %), the bread 100 (1.5 %).
  EXPECT_EQ(SectionRows(html, "foods-vitamin_a_iu"),
            (Rows{{"Food", "Amount", "Share", "Times eaten"},
                  {"LIVER", "6582.0", "99%", "1"},
                  {"BREAD", "100.0", "1%", "2"}}));
}

TEST_F(NeedsOverTimeReport, NotesNameTheChangeAndTheVitaminAItemsNotKnownOrEstimated) {
  const std::string notes = html.substr(html.find("id=\"notes\""));
  EXPECT_NE(notes.find("The needs changed on 2026-12-03 (DRI, pregnancy 19-30): Calories 1800 "
                       "to 2000, Carbohydrate 130 to 175, Protein 46 to 71, Fiber 25 to 28, "
                       "Potassium 2600 to 2900, Magnesium 310 to 350, Iron 18 to 27, Vit B1 1.1 "
                       "to 1.4, Vit B3 14 to 18, Vit A 700 to 770, Vit B2 1.1 to 1.4, Vit C 75 "
                       "to 85."),
            std::string::npos)
      << notes;
  // 9 items: the three soups lack vitamin A in µg; the two oatmeals and the water are estimated,
  // and those six have no retinol figure.
  EXPECT_NE(notes.find("Vit A: 3 of 9 items lack a value"), std::string::npos);
  EXPECT_NE(notes.find("Vit A: 3 of 9 items are estimated from their IU"), std::string::npos);
  EXPECT_NE(notes.find("Vit A: its upper limit of 3000 µg counts each day&#39;s preformed "
                       "retinol alone"),
            std::string::npos);
  EXPECT_NE(notes.find("6 of 9 items have no retinol figure"), std::string::npos);
  EXPECT_EQ(notes.find("the report's totals are in"), std::string::npos);
  const Rows days = SectionRows(html, "days");
  ASSERT_GE(days.size(), 4u);
  EXPECT_EQ(days[0][15], "Vit A (µg RAE)");
  EXPECT_EQ(days[3][0], "Wed 2026-12-02");
  EXPECT_EQ(days[3][15], "50.0");
  EXPECT_EQ(days[5][0], "Sat 2026-12-05");
  EXPECT_EQ(days[5][15], "6632.0");  // in red: its retinol is above the limit
  EXPECT_NE(html.find("<td class=\"n over\">6632.0</td>"), std::string::npos);
}

// DIETLOG's view model fed the same needs through the installation layer gives the same month
// figures: December's average against the need of its last day, each day against its own.
TEST_F(NeedsOverTimeReport, FiguresAreThoseOfDietlogsViews) {
  FileSystem fs(dir.path());
  Diary diary;
  ASSERT_TRUE(LoadDiary(fs, 1, "PERSONS\\SMIT2.LOG", "SMIT2", diary).ok());
  SavedRequirements saved;
  ASSERT_TRUE(ReadSavedRequirements(fs, 1, "PERSONS\\SMIT2.PRS", saved).ok());
  records::PersonSettings settings;
  ASSERT_TRUE(records::LoadPersonSettings(fs, 1, "PERSONS\\SMIT2.NDS", settings).ok());
  const nutrition::PersonNeeds current = CurrentNeeds(saved, settings);
  const DiaryDigest digest = DigestOfDiary(diary, WeightUnit::kPounds);
  TrendInputs in;
  in.diary = &digest;
  in.requirementsOn = [&](long day) {
    NutrientAmounts out{};
    const nutrition::PersonNeeds p = NeedsInForceOn(settings, current, DateOfSerial(day));
    for (size_t k = 0; k < out.size(); ++k) out[k] = p.need[k].value;
    return out;
  };
  in.today = {2027, 1, 2};
  const TotalsModel month =
      BuildTotals(in, TrendViewState{TrendView::kTotals, PeriodKind::kMonth, {2026, 12, 5}, 0, 0});
  EXPECT_EQ(month.RequirementOfDay(1), 1800);  // 12-02
  EXPECT_EQ(month.RequirementOfDay(2), 2000);  // 12-03
  const TotalsModel november =
      BuildTotals(in, TrendViewState{TrendView::kTotals, PeriodKind::kWeek, {2026, 11, 30}, 0, 0});
  EXPECT_EQ(november.RequirementOfDay(1), 1800);
  const Rows calories = SectionRows(html, "charts-calories_kcal");
  // The report's December is cut to the range (12-01 to 12-05); DIETLOG's month is the whole
  // of it, whose last day's need is 2000 as the report's 12-05.
  EXPECT_EQ(PercentText(350, month.requirement), "  18%");
  EXPECT_EQ(RowOf(calories, "2026-12-01 to 2026-12-05")[3], "18%");
}

}  // namespace
}  // namespace nutra
