// DIETLOG's needs through the whole program on the headless console: unknown values marked on
// the screen and in the print, totals at full precision, the person's own values with their
// decimals, vitamin A in µg from the companion file (or an estimate), the need key with its
// choice of reference, and past days measured against the needs of their time. The needs are
// worked by hand from dri.csv (ANN SMITH is a woman of 45: women 31-50).
#include <gtest/gtest.h>

#include "records/person_settings_file.h"
#include "records/vitamin_a_file.h"
#include "tests/dietlog/dietlog_fixture.h"

namespace nutra::test {
namespace {

// A food record's nutrient field k (0 to 16) starts at 40 + 5k.
std::string WithValue(std::string record, int k, std::string_view text) {
  record.replace(static_cast<size_t>(40 + 5 * k), 5, Pad(text, 5));
  return record;
}
constexpr int kThiamin = 11, kVitaminA = 13, kVitaminD = 16;

void WritePersonalFoods(const DietlogInstallation& inst, const std::vector<std::string>& foods) {
  std::string bytes =
      Pad(" " + std::to_string(foods.size() + 1), 31) + Pad("VERSION 1.1A", 99) + "\r\n";
  for (const std::string& f : foods) bytes += f;
  WriteFile(inst.dir / "FOOD/PERSITM.DAT", bytes);
}

std::string Logged(const std::string& food, int servings) {
  return "AS" + food + "{ENTER}S" + std::to_string(servings) + "{ENTER}Y";
}

TEST(DietlogNeeds, AValueTheFoodDataLacksIsNeverCountedAsZero) {
  DietlogInstallation inst;
  // Vitamin D not analysed (a blank field, as the installer writes USDA's blanks).
  WritePersonalFoods(
      inst, {WithValue(FoodRecordFixture({"FISH STEW", 8, 227, 300}), kVitaminD, "     ")});
  DietlogRun r(inst, Logged("FISH", 1) +
                         "AB"
                         "MIL{ENTER}S1{ENTER}Y");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  // Milk's 1 IU is known; the stew's is not: at least 1, marked, and said on the status line
  // while no item is chosen.
  EXPECT_EQ(r.run.Text(20, 40, 25),
            "Vit D IU     \xF2"
            "1.00    600");
  DietlogRun again(inst, "");
  ASSERT_TRUE(again.Go().exhausted);
  EXPECT_EQ(again.Row(24), "\xF2 1 of 2 items lack Vit D");
  DietlogRun print(inst, "P");
  ASSERT_TRUE(print.Go().exhausted);
  const std::string printed = ReadFile(inst.dir / "LPT1.TXT");
  // The printer file is UTF-8: "≥" is E2 89 A5.
  EXPECT_NE(printed.find(Pad("Vit D (IU)", 18) + "     \xE2\x89\xA5"
                                                 "1.00       600      0%   RDA women 31-50"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("\xE2\x89\xA5 1 of 2 items lack Vit D\r\n"), std::string::npos);
  // The diary keeps it unknown: a blank field, not 0.
  const Diary d = inst.LoadedDiary();
  ASSERT_EQ(d.entries.size(), 2u);
  EXPECT_TRUE(d.entries[0].unknown[kVitaminD]);
  EXPECT_FALSE(d.entries[1].unknown[kVitaminD]);
}

// Each item keeps its values at full precision: fifteen servings of 0.112 mg of thiamin are
// 1.68 mg, not fifteen times 0.11.
TEST(DietlogNeeds, FifteenItemsOfATenthAndAHalfAddUpExactly) {
  DietlogInstallation inst;
  WritePersonalFoods(inst,
                     {WithValue(FoodRecordFixture({"OAT DRINK", 8, 240, 120}), kThiamin, ".112")});
  std::string keys;
  for (int i = 0; i < 15; ++i) keys += Logged("OAT", 1);
  DietlogRun r(inst, keys);
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.run.Text(15, 40, 25), "Vit B1 mg     1.68    1.1");
}

// Her own 1.3 mg of thiamin typed in NEEDCALC: the requirement file holds 1, the diary
// settings 1.3, and the diary measures against 1.3 ("own value" in the key).
TEST(DietlogNeeds, AnOwnValueWithDecimalsIsTheNeed) {
  DietlogInstallation inst;
  RequirementFixture ann;
  ann.answers[1] = "F ";
  ann.answers[5] = Int16Bytes(45);
  ann.manual[15] = 1;
  ann.allowance[15] = 1;
  inst.WriteRequirements("SMIT2", ann);
  {
    FileSystem fs(inst.dir.path());
    std::array<std::string, 21> exact;
    exact[15] = "1.3";
    ASSERT_TRUE(records::SaveExactValues(fs, 1, "PERSONS\\SMIT2.NDS", exact).ok());
  }
  DietlogRun r(inst, "N");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.run.Text(15, 1, 29), "Vit B1 mg      1.3  own value");
}

// Vitamin A against µg RAE: the companion record's µg for a food of the USDA tables, an
// estimate from the IU for one typed in PANTRY; the upper limit counts retinol only.
TEST(DietlogNeeds, VitaminAInMicrogramsFromTheCompanionFile) {
  DietlogInstallation inst;
  const std::string liver =
      WithValue(FoodRecordFixture({"BEEF LIVER", 2.89, 82, 144}), kVitaminA, "21392");
  WritePersonalFoods(
      inst, {liver, WithValue(FoodRecordFixture({"MY SOUP", 8, 240, 90}), kVitaminA, "2000")});
  {
    FileSystem fs(inst.dir.path());
    int written = 0;
    ASSERT_TRUE(records::WriteVitaminARecords(fs, 1, "FOOD\\PERSITM.RAE",
                                              {{"BEEF LIVER", "21392", 6350.1, 6337.0}}, written)
                    .ok());
  }
  DietlogRun liverOnly(inst, Logged("LIVER", 1));
  ASSERT_TRUE(liverOnly.Go().exhausted) << liverOnly.run.Dump();
  // 6350.1 µg RAE of 700 (907 %): above the upper limit of 3000 µg retinol (6337.0).
  EXPECT_EQ(liverOnly.run.Text(17, 40, 38), "Vit A \xE6g    6350.1    700 907%>UL 3000");
  // The row above the keys names the limit and the group.
  EXPECT_EQ(liverOnly.Row(21), "Above the upper limit for women 31-50: Vit A");

  DietlogInstallation other;
  WritePersonalFoods(other,
                     {WithValue(FoodRecordFixture({"MY SOUP", 8, 240, 90}), kVitaminA, "2000")});
  DietlogRun soup(other, Logged("SOUP", 1));
  ASSERT_TRUE(soup.Go().exhausted) << soup.run.Dump();
  // 2000 IU x 0.2 = 400 µg RAE, an estimate ("~"), 57 % of 700; no retinol known, no warning.
  EXPECT_EQ(soup.run.Text(17, 40, 30), "Vit A \xE6g  ~  400.0    700  57%");
}

// The key names each need's reference and limit; R measures against NEEDCALC's saved
// requirements instead (an old file's vitamin D of 5 µg is 200 IU), and the choice is kept.
TEST(DietlogNeeds, TheKeyShowsTheReferencesAndChoosesNeedcalcsRequirements) {
  DietlogInstallation inst;
  RequirementFixture ann;
  ann.answers[1] = "F ";
  ann.answers[5] = Int16Bytes(45);
  ann.manual[20] = 5;  // saved before vitamin D was mended: 5 µg, the allowance's copy
  ann.allowance[20] = 5;
  inst.WriteRequirements("SMIT2", ann);
  DietlogRun key(inst, "N");
  ASSERT_TRUE(key.Go().exhausted) << key.run.Dump();
  EXPECT_EQ(key.run.Text(1, 25, 16), "NEEDS AND LIMITS");
  EXPECT_EQ(key.run.Text(9, 1, 60), "Sodium mg     1500  AI women 31-50           CDRR 2300 reduc");
  EXPECT_EQ(key.run.Text(13, 1, 60),
            "Magnes. mg     320  RDA women 31-50          UL 350 suppl. o");
  EXPECT_EQ(key.run.Text(20, 1, 47), "Vit D IU       600  RDA women 31-50          UL");

  DietlogRun choose(inst, "NR{ESC}");
  ASSERT_TRUE(choose.Go().exhausted) << choose.run.Dump();
  EXPECT_EQ(choose.run.Text(20, 40, 25), "Vit D IU      0.00    200");
  DietlogRun later(inst, "");  // remembered for her
  ASSERT_TRUE(later.Go().exhausted);
  EXPECT_EQ(later.run.Text(20, 40, 25), "Vit D IU      0.00    200");
}

// A day before a change of needs keeps the needs it had.
TEST(DietlogNeeds, APastDayKeepsTheNeedsOfItsTime) {
  DietlogInstallation inst;
  RequirementFixture ann;
  ann.answers[1] = "F ";
  ann.answers[5] = Int16Bytes(45);
  ann.manual[18] = 0;
  ann.allowance[18] = 1;  // riboflavin: the table's "1.2" for a woman of 45 in NEEDCALC
  inst.WriteRequirements("SMIT2", ann);
  DietlogRun december1(inst, "");
  december1.run.clock = FixedClock("09:00:00", "12-01-2026");
  ASSERT_TRUE(december1.Go().exhausted);
  EXPECT_EQ(december1.run.Text(18, 40, 25), "Vit B2 mg     0.00    1.1");  // RDA 31-50
  DietlogRun change(inst, "NR{ESC}");  // 22 December: NEEDCALC's requirements from now on
  ASSERT_TRUE(change.Go().exhausted);
  EXPECT_EQ(change.run.Text(18, 40, 25), "Vit B2 mg     0.00    1.2");
  DietlogRun back(inst, "G12-10{ENTER}");
  ASSERT_TRUE(back.Go().exhausted) << back.run.Dump();
  EXPECT_EQ(back.Row(2).substr(0, 26), "THURSDAY 10 DECEMBER 2026 ");
  EXPECT_EQ(back.run.Text(18, 40, 25), "Vit B2 mg     0.00    1.1");
}

}  // namespace
}  // namespace nutra::test
