// DIETLOG's needs through the whole program on the headless console: unknown values marked on
// the screen and in the print, totals at full precision, the person's own values with their
// decimals, vitamin A in µg from the companion file (or an estimate), the need key with its
// choice of reference, and past days measured against the needs of their time. The needs are
// worked by hand from dri.csv (ANN SMITH is a woman of 45: women 31-50).
#include <gtest/gtest.h>

#include "common/console.h"
#include "dietlog/needs_key.h"
#include "records/description_file.h"
#include "records/person_settings_file.h"
#include "records/vitamin_a_file.h"
#include "tests/dietlog/dietlog_fixture.h"

namespace nutra::test {
namespace {

// Ann's requirement file as NEEDCALC saves it for a woman of the age.
RequirementFixture Woman(int age) {
  RequirementFixture r;
  r.answers[1] = "F ";
  r.answers[5] = Int16Bytes(age);
  return r;
}

// The key's letters on their own: R turns the reference over, L steps the life stage round
// (none, pregnant, lactating) for women and girls from 9 only, anything else changes nothing.
TEST(DietlogNeedsKeyModel, TheLettersChooseTheSettingsOfTheNextNeeds) {
  using nutrition::LifeStage;
  using nutrition::ReferenceChoice;
  using nutrition::Sex;
  struct Case {
    const char* key;
    Sex sex;
    double age;
    LifeStage stage;
    ReferenceChoice choice;
    bool change;
    LifeStage nextStage;
    ReferenceChoice nextChoice;
    bool refused;
  };
  const auto dri = ReferenceChoice::kCurrentDri, saved = ReferenceChoice::kNeedcalcSaved;
  const Case cases[] = {
      {"R", Sex::kMale, 30, LifeStage::kNone, dri, true, LifeStage::kNone, saved, false},
      {"r", Sex::kFemale, 30, LifeStage::kPregnant, saved, true, LifeStage::kPregnant, dri, false},
      {"L", Sex::kFemale, 30, LifeStage::kNone, dri, true, LifeStage::kPregnant, dri, false},
      {"l", Sex::kFemale, 9, LifeStage::kPregnant, saved, true, LifeStage::kLactating, saved,
       false},
      {"L", Sex::kFemale, 30, LifeStage::kLactating, dri, true, LifeStage::kNone, dri, false},
      {"L", Sex::kFemale, 8, LifeStage::kNone, dri, false, LifeStage::kNone, dri, true},
      {"L", Sex::kMale, 30, LifeStage::kNone, dri, false, LifeStage::kNone, dri, true},
      {"X", Sex::kFemale, 30, LifeStage::kNone, dri, false, LifeStage::kNone, dri, false},
  };
  for (const Case& k : cases) {
    nutrition::PersonNeeds now;
    now.body.sex = k.sex;
    now.body.ageYears = k.age;
    now.body.stage = k.stage;
    now.choice = k.choice;
    const NeedsSettingsStep step = SettingsAfter(NeedsKeyActionOf(k.key), now);
    EXPECT_EQ(step.change, k.change) << k.key << " " << k.age;
    EXPECT_EQ(step.refusal.empty(), !k.refused) << k.key << " " << k.age;
    if (!k.change) continue;
    EXPECT_EQ(step.stage, k.nextStage) << k.key << " " << k.age;
    EXPECT_EQ(step.choice, k.nextChoice) << k.key << " " << k.age;
  }
  EXPECT_EQ(NeedsKeyActionOf(CharKey(code::kEscape)), NeedsKeyAction::kBack);
  EXPECT_EQ(NeedsKeyActionOf(ExtendedKey(scan::kUp)), NeedsKeyAction::kNone);
}

// A food record's nutrient field k (0 to 16) starts at 40 + 5k.
std::string WithValue(std::string record, int k, std::string_view text) {
  record.replace(static_cast<size_t>(40 + 5 * k), 5, Pad(text, 5));
  return record;
}
constexpr int kFat = 2, kThiamin = 11, kNiacin = 12, kVitaminA = 13, kVitaminD = 16;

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
  RequirementFixture ann = Woman(45);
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
  RequirementFixture ann = Woman(45);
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
  RequirementFixture ann = Woman(45);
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

// A person who measures against NEEDCALC's requirements from the 22nd (vitamin A 4000 IU, the
// 1980 table's 800 µg RE x 5): the views show vitamin A in IU as the day screen does, and the
// 21st, measured then against the DRI's 700 µg RAE, shows no percent of a need in another unit.
TEST(DietlogNeeds, AViewHoldsADayAgainstANeedOnlyInItsOwnUnit) {
  DietlogInstallation inst;
  RequirementFixture ann = Woman(45);
  ann.manual[17] = 0;
  ann.allowance[17] = 4000;
  inst.WriteRequirements("SMIT2", ann);
  WritePersonalFoods(inst,
                     {WithValue(FoodRecordFixture({"MY SOUP", 8, 240, 90}), kVitaminA, "2000")});
  DietlogRun december1(inst, "");
  december1.run.clock = FixedClock("09:00:00", "12-01-2026");
  ASSERT_TRUE(december1.Go().exhausted);
  DietlogRun r(inst, "{PGUP}" + Logged("SOUP", 1) + "T" + Logged("SOUP", 1) + "NR{ESC}VNN");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.Row(4).substr(0, 43), "VIT. A (IU) - WEEK 2026-12-20 TO 2026-12-26");
  EXPECT_EQ(r.Row(8).substr(0, 33), " MON  2026-12-21   2000.0        ");
  EXPECT_EQ(r.Row(9).substr(0, 33), " TUE  2026-12-22   2000.0   50%  ");
  EXPECT_EQ(r.Row(15).substr(0, 26), "Need  4000.0 IU a day: \xDB u");
}

// The views measure vitamin A in µg RAE as the day screen does: the companion record's figures
// for beef liver, an estimate from IU for a food typed by hand ("~"), a lower bound where an
// item lacks the value ("\xF2"); each day against the RDA of women 31-50 (700 µg RAE), the
// days above the upper limit counted from the retinol (3000 µg).
TEST(DietlogNeeds, TheViewsShowVitaminAInMicrogramsWithTheDayScreensMarks) {
  DietlogInstallation inst;
  WritePersonalFoods(
      inst, {WithValue(FoodRecordFixture({"BEEF LIVER", 2.89, 82, 144}), kVitaminA, "21392"),
             WithValue(FoodRecordFixture({"MY SOUP", 8, 240, 90}), kVitaminA, "2000"),
             WithValue(FoodRecordFixture({"ODD STEW", 8, 240, 90}), kVitaminA, "     ")});
  {
    FileSystem fs(inst.dir.path());
    int written = 0;
    ASSERT_TRUE(records::WriteVitaminARecords(fs, 1, "FOOD\\PERSITM.RAE",
                                              {{"BEEF LIVER", "21392", 6350.1, 6337.0}}, written)
                    .ok());
  }
  // Tuesday 22 December the liver; Monday the soup; Sunday the soup and the stew.
  DietlogRun r(inst, Logged("LIVER", 1) + "{PGUP}" + Logged("SOUP", 1) + "{PGUP}" +
                         Logged("SOUP", 1) + Logged("ODD", 1) + "TVNN");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.Row(4).substr(0, 47), "VIT. A (\xE6g RAE) - WEEK 2026-12-20 TO 2026-12-26");
  // 2000 IU x 0.2 = 400 µg RAE: 57 % of 700; on Sunday at least that, the stew lacking it.
  EXPECT_EQ(r.Row(7).substr(0, 33),
            " SUN  2026-12-20   \xF2"
            "400.0   57%  ");
  EXPECT_EQ(r.Row(8).substr(0, 33), " MON  2026-12-21   ~400.0   57%  ");
  // 6350.1 / 700 = 907 %, in red: its 6337.0 µg retinol is above 3000.
  EXPECT_EQ(r.Row(9).substr(0, 33), " TUE  2026-12-22   6350.1  907%  ");
  EXPECT_EQ(r.run.screen().At(9, 20).fg, kWarning.fg);
  EXPECT_NE(r.run.screen().At(8, 20).fg, kWarning.fg);
  EXPECT_EQ(r.Row(15).substr(0, 31), "Need   700.0 \xE6g RAE a day: \xDB up");
  // (400 + 400 + 6350.1) / 3 = 2383.37, 340 % of 700, a lower bound.
  EXPECT_EQ(r.Row(16),
            "Average per logged day \xF2"
            "2383.4 \xE6g RAE 340% of the need");
  EXPECT_EQ(r.Row(18), "Days above the upper limit of  3000.0 \xE6g retinol: 1");
  EXPECT_EQ(r.Row(24), "\xF2 some items lack VIT. A on 1 day; ~ estimated from IU on 2 days");

  // The week's foods: the stew brought nothing known and is left out, but the total says so.
  DietlogRun foods(inst, "VNNF");
  ASSERT_TRUE(foods.Go().exhausted) << foods.run.Dump();
  EXPECT_EQ(foods.Row(7).substr(0, 54), "  1  BEEF LIVER                        1  6350.1   89%");
  EXPECT_EQ(foods.Row(8).substr(0, 54), "  2  MY SOUP                           2  ~800.0   11%");
  EXPECT_EQ(foods.Row(18),
            "Total \xF2"
            "7150.1 \xE6g RAE from 4 items of 2 foods");
  EXPECT_EQ(foods.Row(24), "\xF2 1 item lacks VIT. A; ~ 2 items estimated from IU");

  // The month and its print: the same figures, the marks in the printer's UTF-8.
  DietlogRun month(inst, "VNNMP");
  ASSERT_TRUE(month.Go().exhausted) << month.run.Dump();
  EXPECT_EQ(month.Row(18).substr(0, 54),
            "Average per logged day \xF2"
            "2383.4 \xE6g RAE 340% of the need");
  // The legend stands clear of the longer limit line; no limit line is drawn against µg RAE.
  EXPECT_EQ(month.Row(19).substr(0, 63),
            "Days above the upper limit of  3000.0 \xE6g retinol: 1  \xB0 need 700");
  const std::string printed = ReadFile(inst.dir / "LPT1.TXT");
  for (const char* line :
       {"Need   700.0 \xC2\xB5g RAE a day      Upper limit  3000.0 \xC2\xB5g retinol",
        "SUN  2026-12-20    \xE2\x89\xA5"
        "400.0   57%",
        "MON  2026-12-21    ~400.0   57%", "TUE  2026-12-22    6350.1  907% ABOVE",
        "Days above the upper limit: 1",
        "\xE2\x89\xA5 some items lack VIT. A on 1 day; ~ estimated from IU on 2 days"})
    EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
}

// Fat has no need in grams from the age of 1: the day screen holds its share of the day's
// energy (9 kcal a gram) against the acceptable range of the age (30-40 % at 1-3, 25-35 % at
// 4-18, 20-35 % for adults), green within it and never red; the key and the print name the
// range. Foods from ABBREV.txt per serving: whole milk (01077) 1 cup 148.8 kcal, 7.93 g fat;
// white rice (20045) 1 cup 205.4 kcal, 0.44 g; apple (09003) 1 medium 94.6 kcal, 0.31 g.
TEST(DietlogNeeds, FatIsHeldAgainstItsShareOfEnergy) {
  struct Case {
    int age;
    const char* foods;
    const char* row;  // columns 58 to 79 of the fat row
    bool green;
  } cases[] = {
      // milk: 7.93 x 9 / 148.8 = 47.96 %
      {45, "M", "20-35%  48% above", false},
      // milk and rice: 8.37 x 9 / 354.2 = 21.27 %
      {45, "MR", "20-35%  21% in range", true},
      {10, "MR", "25-35%  21% below", false},
      {3, "MR", "30-40%  21% below", false},
      // milk and apple: 8.24 x 9 / 243.4 = 30.47 %
      {10, "MA", "25-35%  30% in range", true},
      {3, "MA", "30-40%  30% in range", true},
      {3, "M", "30-40%  48% above", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.age) + " " + c.foods);
    DietlogInstallation inst;
    inst.WriteRequirements("SMIT2", Woman(c.age));
    WritePersonalFoods(
        inst,
        {WithValue(WithValue(FoodRecordFixture({"QMILK WHOLE", 8.6, 244, 148.8}), 0, "148.8"), kFat,
                   "7.93"),
         WithValue(WithValue(FoodRecordFixture({"QRICE WHITE", 5.57, 158, 205.4}), 0, "205.4"),
                   kFat, ".44"),
         WithValue(WithValue(FoodRecordFixture({"QAPPLE", 6.42, 182, 94.6}), 0, "94.6"), kFat,
                   ".31")});
    std::string keys;
    for (const char* f = c.foods; *f != 0; ++f)
      keys += Logged(*f == 'M' ? "QMILK" : *f == 'R' ? "QRICE" : "QAPPLE", 1);
    DietlogRun r(inst, keys);
    ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
    const std::string row = r.run.Text(6, 58, 22);
    EXPECT_EQ(row.substr(0, row.find_last_not_of(' ') + 1), std::string(" ") + c.row);
    const int fg = r.run.screen().At(6, 67).fg;
    EXPECT_EQ(fg == kHotKey.fg, c.green);
    EXPECT_NE(fg, kWarning.fg);
  }
}

// The key shows fat's range where its need is; the print its share and where it stands.
TEST(DietlogNeeds, TheKeyAndThePrintNameFatsRange) {
  DietlogInstallation inst;
  WritePersonalFoods(
      inst, {WithValue(WithValue(FoodRecordFixture({"QMILK WHOLE", 8.6, 244, 148.8}), 0, "148.8"),
                       kFat, "7.93"),
             WithValue(WithValue(FoodRecordFixture({"QRICE WHITE", 5.57, 158, 205.4}), 0, "205.4"),
                       kFat, ".44")});
  DietlogRun r(inst, Logged("QMILK", 1) + Logged("QRICE", 1) + "PN");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.run.Text(6, 1, 44), "Fat g       20-35%  AMDR % of energy        ");
  // The week view of fat names the range where a need would stand.
  DietlogRun week(inst, "VNC");
  ASSERT_TRUE(week.Go().exhausted) << week.run.Dump();
  EXPECT_EQ(week.Row(15), "No need in grams for FAT: its range is 20-35% of the day's energy");
  const std::string printed = ReadFile(inst.dir / "LPT1.TXT");
  EXPECT_NE(printed.find(Pad("Fat (g)", 18) +
                         "      8.37    20-35%     21%   AMDR % of energy, in range\r\n"),
            std::string::npos)
      << printed;
}

// Niacin's upper limit counts the synthetic niacin of fortified foods and supplements only: a
// day with such a food (its USDA description says so) says on the row of the limits that the
// diary cannot tell that part apart; the limit of the group from dri.csv (women 31-50: 35 mg,
// ages 4-8: 15 mg). Beside a limit passed the note takes its short form.
TEST(DietlogNeeds, ADayWithAFortifiedFoodNotesWhatNiacinsLimitCounts) {
  struct Case {
    int age;
    const char* foods;  // F flakes, O oats, Z flakes without niacin, C vitamin C tablets
    const char* row21;
  } cases[] = {
      {45, "O", "RED above a limit  GREEN hot key, need met"},
      {45, "F", "Vit B3 UL 35 is for synthetic niacin, not separable here"},
      {45, "OF", "Vit B3 UL 35 is for synthetic niacin, not separable here"},
      {6, "F", "Vit B3 UL 15 is for synthetic niacin, not separable here"},
      {45, "Z", "RED above a limit  GREEN hot key, need met"},
      {45, "FC", "Above the upper limit for women 31-50: Vit C  Vit B3 UL: synthetic"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.age) + " " + c.foods);
    DietlogInstallation inst;
    inst.WriteRequirements("SMIT2", Woman(c.age));
    WritePersonalFoods(inst,
                       {WithValue(FoodRecordFixture({"QFLAKES", 1, 28, 100}), kNiacin, "6.7"),
                        WithValue(FoodRecordFixture({"QOATS", 1, 40, 150}), kNiacin, ".4"),
                        WithValue(FoodRecordFixture({"QZEROFLAKES", 1, 28, 100}), kNiacin, "0"),
                        WithValue(FoodRecordFixture({"QTABLETS", 1, 3, 0}), 15, "2500")});
    WriteFile(inst.dir / "FOOD/PERSITM.DSC",
              records::EncodeDescription(
                  {"QFLAKES", "08020", "Cereals ready-to-eat, KELLOGG, KELLOGG'S CORN FLAKES"}) +
                  records::EncodeDescription(
                      {"QOATS", "08120", "Cereals, oats, regular and quick, not fortified, dry"}) +
                  records::EncodeDescription({"QZEROFLAKES", "08020",
                                              "Cereals ready-to-eat, KELLOGG, KELLOGG'S CORN "
                                              "FLAKES"}));
    std::string keys;
    for (const char* f = c.foods; *f != 0; ++f)
      keys += Logged(*f == 'F'   ? "QFLAKES"
                     : *f == 'O' ? "QOATS"
                     : *f == 'Z' ? "QZERO"
                                 : "QTABLETS",
                     1);
    DietlogRun r(inst, keys);
    ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
    const std::string row = r.Row(21);
    EXPECT_EQ(row.substr(0, row.find_last_not_of(' ') + 1), c.row21);
    if (std::string(c.foods) != "F" || c.age != 45) continue;
    // The gap list (beside the day it fills, its limits' row untouched) and the print say it too.
    DietlogRun gap(inst, "L");
    ASSERT_TRUE(gap.Go().exhausted) << gap.run.Dump();
    EXPECT_EQ(gap.Row(2),
              "TUESDAY 22 DECEMBER 2026  Vit B3 UL: synthetic                       ANN SMITH");
    EXPECT_TRUE(gap.Row(21).starts_with("Left out: 1 over a limit (Vit C)")) << gap.Row(21);
    DietlogRun print(inst, "P");
    ASSERT_TRUE(print.Go().exhausted);
    EXPECT_NE(ReadFile(inst.dir / "LPT1.TXT")
                  .find("Vit B3 UL 35 is for synthetic niacin, not separable here (fortified "
                        "foods, supplements)\r\n"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace nutra::test
