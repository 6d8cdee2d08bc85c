// The gap list through the whole of DIETLOG on the headless console: ANN SMITH (iron need
// 10 mg) on 22 December 2026 with 4 mg iron and 1000 mg sodium eaten, and on 21 December at
// the sodium limit (2300 mg); L on the day screen lists the foods, Enter logs the chosen one.
// Vitamin A is sought in µg RAE and its retinol held to the upper limit, as on the day screen.
#include <gtest/gtest.h>

#include "base/numbers.h"
#include "records/category_file.h"
#include "records/food_file.h"
#include "records/vitamin_a_file.h"
#include "tests/dietlog/dietlog_fixture.h"
#include "tests/support/diary_entries.h"

namespace nutra::test {
namespace {

struct GapFood {
  const char* name;
  double grams, kcal, iron, sodium;
  bool sodiumUnknown;
};

std::string Value(double v) {
  std::string out;
  if (!FitNumberText(NumberText(v), records::kFoodValueWidth, out)) out = "0";
  return Pad(out, records::kFoodValueWidth);
}

std::string FoodFile(const std::vector<GapFood>& foods) {
  std::string out = records::EncodeFoodHeader(static_cast<int>(foods.size()) + 1);
  for (const GapFood& g : foods) {
    records::Food f;
    f.name = g.name;
    f.ounces = Value(g.grams / 28.35);
    f.grams = Value(g.grams);
    f.nutrients.fill(Value(0));
    f.nutrients[0] = Value(g.kcal);
    f.nutrients[10] = Value(g.iron);
    f.nutrients[5] = g.sodiumUnknown ? std::string(records::kUnknownValueText) : Value(g.sodium);
    f.units = "001";
    f.servingCode = "01";
    out += records::EncodeFood(f);
  }
  return out;
}

DiaryEntry Porridge(CalendarDate d, float iron, float sodium) {
  DiaryEntry e = Serving(d, Meal::kBreakfast, "MEATS", 3, "HAM, CURED");
  e.eaten[0] = 300;
  e.eaten[10] = iron;
  e.eaten[5] = sodium;
  return e;
}

class GapProgramTest : public ::testing::Test {
 protected:
  GapProgramTest() {
    const std::string food = inst.dir / "FOOD/";
    WriteFile(food + "CATTY.DAT", records::EncodeCategoryHeader(3) +
                                      records::EncodeCategory({"MEATS", "MEATS AND OFFAL"}) +
                                      records::EncodeCategory({"VEG", "VEGETABLES"}));
    WriteFile(food + "MEATS.DAT", FoodFile({{"BEEF LIVER", 85, 135, 5, 70, false},
                                            {"HAM, CURED", 85, 140, 6, 1500, false}}));
    WriteFile(food + "VEG.DAT", FoodFile({{"SPINACH, RAW", 100, 23, 3, 80, false},
                                          {"SEAWEED, DRIED", 10, 30, 4, 0, true},
                                          {"TOFU, FIRM", 100, 70, 2, 0, false},
                                          {"CUCUMBER", 100, 15, 0.3, 2, false}}));
    const Status r =
        AddToDiary(inst.dir.path(), "SMIT2",
                   {Porridge({2026, 12, 22}, 4, 1000), Porridge({2026, 12, 21}, 4, 2300)});
    EXPECT_TRUE(r.ok());
  }
  DietlogInstallation inst;
};

TEST_F(GapProgramTest, ListsWhatFillsTheIronGapWithoutPassingTheSodiumLimit) {
  DietlogRun r(inst, "L");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.run.Text(1, 25, 17), "WHAT FILLS MY GAP");
  // N: iron, the letter of the day screen's eleventh nutrient.
  DietlogRun iron(inst, "LNK");
  ASSERT_TRUE(iron.Go().exhausted) << iron.run.Dump();
  // Ann, a woman of 19-50, needs 18 mg (the RDA): 14 mg lacking after the ham's 4 mg: liver
  // 5/14, spinach 3/14, tofu 2/14, cucumber 0.3/14; the ham's 1500 mg would
  // take the day's 1000 mg to 2500 mg; the seaweed's sodium was not analysed.
  EXPECT_EQ(iron.Row(3).substr(0, 28), "Iron: 14.00 mg still lacking");
  EXPECT_EQ(iron.Row(5).substr(0, 45), "  1 BEEF LIVER" + std::string(19, ' ') + "MEATS AND OF");
  EXPECT_EQ(iron.run.Text(5, 46, 8), "     36%");
  EXPECT_EQ(iron.Row(6).substr(0, 16), "  2 SPINACH, RAW");
  EXPECT_EQ(iron.run.Text(6, 46, 8), "     21%");
  EXPECT_EQ(iron.Row(7).substr(0, 14), "  3 TOFU, FIRM");
  EXPECT_EQ(iron.run.Text(7, 46, 8), "     14%");
  EXPECT_EQ(iron.Row(8).substr(0, 12), "  4 CUCUMBER");
  EXPECT_EQ(iron.run.Text(8, 46, 8), "      2%");
  EXPECT_EQ(iron.Row(9), "");
  EXPECT_EQ(iron.Row(21), "Left out: 1 over a limit (Sodium), 1 not analysed for a limit");
}

TEST_F(GapProgramTest, AtTheSodiumLimitOnlyFoodsWithoutSodiumAreListed) {
  // The day before: 2300 mg sodium already; per 100 kcal (K) changes nothing of that.
  for (const std::string keys : {"{PGUP}LNK", "{PGUP}LNKK"}) {
    DietlogRun r(inst, keys);
    ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
    EXPECT_EQ(r.Row(5).substr(0, 14), "  1 TOFU, FIRM") << keys;
    EXPECT_EQ(r.Row(6), "") << keys;
    EXPECT_EQ(r.Row(21), "Left out: 4 over a limit (Sodium), 1 not analysed for a limit") << keys;
  }
}

TEST_F(GapProgramTest, EnterLogsTheChosenFoodWithTheAmountScreen) {
  // Iron, the second food (spinach), Enter, into lunch, 2 servings, stored.
  DietlogRun r(inst, "LNK{DOWN}{ENTER}L2{ENTER}Y");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.run.Text(1, 25, 16), "DAILY FOOD DIARY");
  const Diary d = inst.LoadedDiary();
  ASSERT_EQ(d.count(), 3);
  const DiaryEntry& e = d.entries.back();
  EXPECT_EQ(e.foodName, "SPINACH, RAW");
  EXPECT_EQ(e.categoryFile, "VEG");
  EXPECT_EQ(e.meal, Meal::kLunch);
  EXPECT_FLOAT_EQ(e.eaten[10], 6);  // 2 x 3 mg iron
  EXPECT_FLOAT_EQ(e.eaten[5], 160);
}

TEST_F(GapProgramTest, EatenBeforeAndCategoryFilters) {
  // Only the ham was eaten before, and it is over the limit: nothing listed.
  DietlogRun before(inst, "LNKB");
  ASSERT_TRUE(before.Go().exhausted) << before.run.Dump();
  EXPECT_EQ(before.Row(5), "");
  EXPECT_NE(before.Row(3).find("eaten before"), std::string::npos);
  // C: the first category, meats: the liver alone.
  DietlogRun meats(inst, "LNKC");
  ASSERT_TRUE(meats.Go().exhausted) << meats.run.Dump();
  EXPECT_EQ(meats.Row(5).substr(0, 14), "  1 BEEF LIVER");
  EXPECT_EQ(meats.Row(6), "");
}

TEST_F(GapProgramTest, HelpAndBackToTheSameList) {
  DietlogRun help(inst, "LNK{F1}");
  ASSERT_TRUE(help.Go().exhausted) << help.run.Dump();
  EXPECT_NE(help.run.Dump().find("HELP: WHAT FILLS MY GAP"), std::string::npos);
  DietlogRun back(inst, "LNK{F1}x");
  ASSERT_TRUE(back.Go().exhausted) << back.run.Dump();
  EXPECT_EQ(back.Row(5).substr(0, 14), "  1 BEEF LIVER");
}

// A personal food of every nutrient 1 a serving but vitamin A, whose IU text is iu ("" for a
// blank field: not analysed).
std::string VitaminAFood(const char* name, std::string_view iu) {
  std::string record = FoodRecordFixture({name, 8, 240, 90});
  record.replace(40 + 5 * 13, 5, Pad(iu, 5));
  return record;
}

// Ann, a woman of 45 (women 31-50: RDA 700 µg RAE, UL 3000 µg retinol), has had a cup of whole
// milk: 244 g of USDA 01077 (per 100 g 162 IU, 46 µg RAE, 45 µg retinol) is 395.3 IU,
// 112.24 µg RAE and 109.8 µg retinol; 700 - 112.24 = 587.76 µg RAE still lacking. The other
// foods, one serving each (ABBREV.txt per 100 g times the grams):
// - carrots 11124, 128 g: 16706 IU, 835 µg RAE, 0 retinol -> 21384 IU, 1068.8 µg RAE, 0: fills
//   it all (100 %);
// - beef liver 13327, 82 g: 21392 IU, 6350.1 µg RAE, 6337.0 retinol: 109.8 + 6337.0 passes
//   3000, left out over the limit;
// - Greek yogurt 01276, 150 g: 19.5 IU, 1.5 µg RAE, retinol not analysed: at most its 1.5 µg
//   RAE of retinol, safe; 1.5 / 587.76 = 0.26 %;
// - MY SOUP, typed in PANTRY (no µg): 2000 IU, estimated 400 µg RAE (~68 %: 400 / 587.76),
//   its retinol at most 2000 x 0.3 = 600 µg: 109.8 + 600 within 3000, listed;
// - BIG SOUP, likewise 12000 IU: at most 3600 µg retinol, not known to keep the limit;
// - ODD STEW, its vitamin A not analysed: fills nothing, not listed.
TEST(GapProgramVitaminA, SoughtInMicrogramsRaeWithTheRetinolLimit) {
  DietlogInstallation inst;
  const std::vector<std::string> foods = {VitaminAFood("MILK, 3.25% FAT", "395.3"),
                                          VitaminAFood("CARROTS, RAW", "21384"),
                                          VitaminAFood("BEEF LIVER", "21392"),
                                          VitaminAFood("GREEK YOGURT", "19.5"),
                                          VitaminAFood("MY SOUP", "2000"),
                                          VitaminAFood("BIG SOUP", "12000"),
                                          VitaminAFood("ODD STEW", "")};
  std::string bytes =
      Pad(" " + std::to_string(foods.size() + 1), 31) + Pad("VERSION 1.1A", 99) + "\r\n";
  for (const std::string& f : foods) bytes += f;
  WriteFile(inst.dir / "FOOD/PERSITM.DAT", bytes);
  {
    FileSystem fs(inst.dir.path());
    int written = 0;
    ASSERT_TRUE(records::WriteVitaminARecords(fs, 1, "FOOD\\PERSITM.RAE",
                                              {{"MILK, 3.25% FAT", "395.3", 112.24, 109.8},
                                               {"CARROTS, RAW", "21384", 1068.8, 0},
                                               {"BEEF LIVER", "21392", 6350.1, 6337.0},
                                               {"GREEK YOGURT", "19.5", 1.5, std::nullopt}},
                                              written)
                    .ok());
  }
  // N N: vitamin A, the day screen's fourteenth nutrient.
  DietlogRun r(inst, "AS3.25{ENTER}S1{ENTER}YLNN");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.Row(3).substr(0, 33), "Vit A: 587.8 \xE6g RAE still lacking");
  EXPECT_EQ(r.run.Text(4, 70, 10), "  Vit A \xE6g");
  struct Listed {
    const char* food;
    const char* share;   // of what is lacking, per serving
    const char* amount;  // µg RAE a serving, "~" an estimate from IU
  };
  const Listed listed[] = {{"CARROTS, RAW", "    100%", "    1068.8"},
                           {"MY SOUP", "    ~68%", "    ~400.0"},
                           {"MILK, 3.25% FAT", "     19%", "     112.2"},
                           {"GREEK YOGURT", "      0%", "      1.50"}};
  for (int i = 0; i < 4; ++i) {
    const Listed& l = listed[i];
    EXPECT_EQ(r.Row(5 + i).substr(4, 28), Pad(l.food, 28)) << i;
    EXPECT_EQ(r.run.Text(5 + i, 46, 8), l.share) << l.food;
    EXPECT_EQ(r.run.Text(5 + i, 70, 10), l.amount) << l.food;
  }
  // Below them the standard foods' 1 IU (~0.2 µg); never the liver, the big soup, the stew.
  for (int row = 9; row <= 20; ++row)
    for (const char* absent : {"BEEF LIVER", "BIG SOUP", "ODD STEW"})
      EXPECT_EQ(r.Row(row).find(absent), std::string::npos) << r.Row(row);
  EXPECT_EQ(r.Row(21), "Left out: 1 over a limit (Vit A), 1 not analysed for a limit");
  // The soup chosen: the status line says its figure is an estimate.
  DietlogRun soup(inst, "LNN{DOWN}");
  ASSERT_TRUE(soup.Go().exhausted) << soup.run.Dump();
  EXPECT_NE(soup.Row(24).find("MY SOUP, one serving 240.0 g; ~ Vit A from IU"), std::string::npos)
      << soup.Row(24);
}

}  // namespace
}  // namespace nutra::test
