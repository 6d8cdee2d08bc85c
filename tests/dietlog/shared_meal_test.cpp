// A meal for several persons through the whole program: F on the day screen, a dish or a meal
// of the day, the persons and their portions (the last portion each one took by default), each
// one's day held against their own limits, every diary written or none; a protected person is
// asked for the password once in a run; a diary another program keeps locked, a damaged one and
// a full disk write nothing.
#include <gtest/gtest.h>

#include <optional>

#include "records/food_file.h"
#include "tests/dietlog/dietlog_fixture.h"
#include "tests/support/file_faults.h"

namespace nutra::test {
namespace {

constexpr int kToday = 357;  // 22 December's day record

// 50 kcal and 500 mg vitamin C a serving of 8 fl oz (8.3 oz, 236 g); every other nutrient 1.
records::Food VitaminDrink() {
  records::Food f;
  f.name = Pad("VITAMIN C DRINK", 30);
  f.ounces = "  8.3";
  f.grams = "  236";
  f.nutrients.fill("    1");
  f.nutrient(records::Nutrient::kCalories) = "   50";
  f.nutrient(records::Nutrient::kVitaminC) = "  500";
  f.units = "001";
  f.servingCode = "01";
  return f;
}

// ANN SMITH (45, SMIT2, the default person), BOB JONES (30, JONE3) and TIM JONES (6, JONE4,
// protected by timPassword when one is given). The drink is FRUITS.DAT's third food.
struct Household : DietlogInstallation {
  explicit Household(const std::string& timPassword = "") {
    WriteFile(Person("DIETPRS.PRS"), PersonnelFileBytes({{"SMITH", "ANN", "", "SMIT2"},
                                                         {"JONES", "BOB", "", "JONE3"},
                                                         {"JONES", "TIM", timPassword, "JONE4"}}));
    RequirementFixture tim;
    tim.answers[5] = Int16Bytes(6);
    tim.manual[1] = 1600;
    WriteRequirements("JONE4", tim);
    WriteFile(dir / "FOOD/FRUITS.DAT",
              FoodFileFixture({{"APPLE, RAW", 6.42, 182, 95}, {"BANANA, RAW", 4.16, 118, 105}}) +
                  records::EncodeFood(VitaminDrink()));
    // The header counts the third food too.
    std::string fruits = ReadFile(dir / "FOOD/FRUITS.DAT");
    fruits.replace(0, records::kFoodRecordLength, records::EncodeFoodHeader(4));
    WriteFile(dir / "FOOD/FRUITS.DAT", fruits);
  }
  // An earlier day's drink in the person's diary: the portion they take by default.
  void EarlierDrink(const std::string& id, double servings) const {
    FileSystem fs(dir.path());
    Diary d;
    ASSERT_TRUE(LoadDiary(fs, 3, "PERSONS\\" + id + ".LOG", id, d).ok());
    DiaryEntry e;
    e.date = CalendarDate{2026, 12, 20};
    e.meal = Meal::kLunch;
    e.categoryFile = "FRUITS";
    e.foodRecord = 4;
    e.foodName = "VITAMIN C DRINK";
    e.amount = servings;
    e.factor = static_cast<float>(servings);
    e.perServing[0] = 8.3f;
    e.perServing[1] = 236;
    e.perServing[2] = 50;
    e.unitsPerServing = "001";
    e.servingCode = "01";
    ASSERT_TRUE(AppendEntries(fs, 3, d, {e}).ok());
  }
};

// F, a food (A) into dinner: the drink, two servings for ANN; the shared screen follows.
const std::string kDrinkForSeveral =
    "FAD"
    "VITAMIN C{ENTER}"
    "2{ENTER}";

std::optional<DiaryEntry> DinnerDrink(const Diary& d) {
  for (const DiaryEntry& e : d.entries)
    if (e.date == CalendarDate{2026, 12, 22} && e.meal == Meal::kDinner) return e;
  return std::nullopt;
}

std::string StatusRows(const DietlogRun& r) {
  return r.Row(24) + " " + r.Row(25);
}

TEST(DietlogSharedMeal, ADishForThreePersonsOfDifferentAgesEachWithTheirPortion) {
  Household h;
  h.EarlierDrink("JONE3", 3);
  h.EarlierDrink("JONE4", 5);
  // The screen before storing: ANN chosen with the two servings given, BOB and TIM chosen with
  // Space, each at their last portion; TIM's day is over a limit.
  DietlogRun shown(h, kDrinkForSeveral + "{DOWN} {DOWN} ");
  ASSERT_TRUE(shown.Go().exhausted) << shown.run.Dump();
  EXPECT_EQ(shown.run.Text(1, 25, 26), "A MEAL FOR SEVERAL PERSONS");
  EXPECT_EQ(shown.Row(3), "Item 1 of 1: VITAMIN C DRINK (FRUITS)");
  // Each one's day with it: 100, 150 and 250 kcal, 4 % of 2243 (ANN's own calories), 6 % of
  // BOB's 2513 (the estimated energy requirement of a sedentary man of 30, 167 lb, 68 in) and
  // 16 % of 1600.
  EXPECT_EQ(shown.Row(6), "[X]   2 ANN SMITH                45  2 serv            100 kcal   4%");
  EXPECT_EQ(shown.Row(7), "[X]   3 BOB JONES                30  3 serv (last)     150 kcal   6%");
  EXPECT_EQ(shown.Row(8),
            "[X]   4 TIM JONES                 6  5 serv (last)     250 kcal  16% OVER 1");
  EXPECT_EQ(shown.run.Text(8, 70, 6), "OVER 1");
  EXPECT_EQ(shown.run.screen().At(8, 70).fg, 4);
  // TIM highlighted: the status names the limit and his day's total (5 x 500 mg).
  // The limit of his age (dri.csv: vitamin C UL 650 mg at 4-8), not the adult 2000.
  EXPECT_EQ(shown.Row(24),
            "TIM JONES would be above the upper limit for ages 4-8: Vit C 650 (2500)");

  DietlogRun stored(h, kDrinkForSeveral + "{DOWN} {DOWN} {ENTER}");
  ASSERT_TRUE(stored.Go().exhausted) << stored.run.Dump();
  EXPECT_EQ(stored.run.Text(1, 25, 16), "DAILY FOOD DIARY");
  EXPECT_NE(
      StatusRows(stored).find("Stored 1 item in DINNER for ANN SMITH, BOB JONES and TIM JONES."),
      std::string::npos)
      << StatusRows(stored);
  EXPECT_NE(StatusRows(stored).find("Above the upper limit for ages 4-8: TIM JONES (Vit C)"),
            std::string::npos);
  EXPECT_EQ(StatusRows(stored).find("BOB JONES ("), std::string::npos);
  struct Expected {
    const char* id;
    double servings;
    float vitaminC;
    int calories;  // the day record's
  };
  for (const Expected& x : {Expected{"SMIT2", 2, 1000, 100}, Expected{"JONE3", 3, 1500, 150},
                            Expected{"JONE4", 5, 2500, 250}}) {
    const Diary d = h.LoadedDiary(x.id);
    const std::optional<DiaryEntry> e = DinnerDrink(d);
    ASSERT_TRUE(e) << x.id;
    EXPECT_EQ(e->amount, x.servings) << x.id;
    EXPECT_EQ(e->unit, AmountUnit::kServings);
    EXPECT_EQ(e->foodName, "VITAMIN C DRINK");
    EXPECT_EQ(e->eaten[static_cast<size_t>(records::Nutrient::kVitaminC)], x.vitaminC) << x.id;
    EXPECT_EQ(FieldInt(h.Requirements(x.id), kToday, 1), x.calories) << x.id;
    EXPECT_EQ(FieldInt(h.Requirements(x.id), kToday, 2), 1) << x.id;
  }
}

TEST(DietlogSharedMeal, APortionChangedInOuncesAndAPersonLeftOut) {
  Household h;
  // BOB chosen, his portion changed to 12 oz (12 / 8.3 = 1.45 servings), then TIM chosen and
  // left out again.
  DietlogRun r(h, kDrinkForSeveral + "{DOWN} EO12{ENTER}{DOWN}  {ENTER}");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  const std::optional<DiaryEntry> bob = DinnerDrink(h.LoadedDiary("JONE3"));
  ASSERT_TRUE(bob);
  EXPECT_EQ(bob->amount, 12);
  EXPECT_EQ(bob->unit, AmountUnit::kOunces);
  EXPECT_FLOAT_EQ(bob->factor, 1.45f);
  EXPECT_FLOAT_EQ(bob->eaten[static_cast<size_t>(records::Nutrient::kVitaminC)], 725);
  EXPECT_EQ(h.DiaryBytes("JONE4"), "");
  EXPECT_TRUE(DinnerDrink(h.LoadedDiary("SMIT2")));
}

TEST(DietlogSharedMeal, AMealOfTheDayGoesToTheOthersAndNotAgainToTheCurrentPerson) {
  Household h;
  // ANN's breakfast: the milk (8 oz) and the cheese (1 serving); then F B: BOB chosen.
  DietlogRun r(h,
               "ABMIL{ENTER}O8{ENTER}Y"
               "ABCHE{ENTER}1{ENTER}Y"
               "FB{DOWN} {ENTER}");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(h.LoadedDiary("SMIT2").count(), 2);
  const Diary bob = h.LoadedDiary("JONE3");
  ASSERT_EQ(bob.count(), 2);
  EXPECT_EQ(bob.entries[0].foodName, "MILK, WHOLE");
  EXPECT_EQ(bob.entries[0].amount, 8);
  EXPECT_EQ(bob.entries[0].unit, AmountUnit::kOunces);
  EXPECT_EQ(bob.entries[1].foodName, "CHEESE, CHEDDAR");
  EXPECT_EQ(bob.entries[1].meal, Meal::kBreakfast);
}

TEST(DietlogSharedMeal, ADiaryLockedByAnotherProgramWritesNoneOfThem) {
  Household h;
  h.EarlierDrink("JONE3", 3);
  const std::string bob = h.DiaryBytes("JONE3");
  // Another program takes BOB's diary's lock while the persons are chosen, before Enter (as
  // a program writing it at that moment would) and keeps it.
  FileSystem other(h.dir.path());
  const std::string keys = kDrinkForSeveral + "{DOWN} {DOWN} {ENTER}";
  DietlogRun r(h, keys);
  r.run.console.onKeyWait = [&](const Screen&, size_t key) {
    if (key + 1 != ParseKeys(keys).size() || other.IsOpen(1)) return;
    ASSERT_EQ(other.Open(1, "PERSONS\\JONE3.LOG", kDiaryRecordLength, OpenMode::kExisting),
              FileError::kNone);
    ASSERT_EQ(other.Lock(1), FileError::kNone);
  };
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  // The screen stays, and says whose diary and why.
  EXPECT_EQ(r.run.Text(1, 25, 26), "A MEAL FOR SEVERAL PERSONS");
  EXPECT_EQ(StatusRows(r),
            "Nothing was stored: BOB JONES's diary PERSONS\\JONE3.LOG refused it: it is locked "
            "by another program.");
  EXPECT_EQ(h.DiaryBytes("JONE3"), bob);
  EXPECT_EQ(h.LoadedDiary("SMIT2").count(), 0);
  EXPECT_EQ(h.LoadedDiary("JONE4").count(), 0);
  // Once the other program is done, Enter again stores all three.
  other.Close(1);
  DietlogRun again(h, kDrinkForSeveral + "{DOWN} {DOWN} {ENTER}");
  ASSERT_TRUE(again.Go().exhausted);
  EXPECT_EQ(h.LoadedDiary("JONE3").count(), 2);
  EXPECT_EQ(h.LoadedDiary("SMIT2").count(), 1);
  EXPECT_EQ(h.LoadedDiary("JONE4").count(), 1);
}

TEST(DietlogSharedMeal, ADamagedDiaryOrAFullDiskWritesNothing) {
  {
    Household h;
    WriteFile(h.Person("JONE3.LOG"), std::string(100, 'x'));
    DietlogRun r(h, kDrinkForSeveral + "{DOWN} ");
    ASSERT_TRUE(r.Go().exhausted);
    EXPECT_EQ(r.run.Text(7, 1, 3), "[ ]");
    EXPECT_EQ(r.run.Text(7, 34, 20), "cannot be logged for");
    EXPECT_NE(r.Row(24).find("BOB JONES cannot be logged for: the diary PERSONS\\JONE3.LOG is "
                             "damaged"),
              std::string::npos)
        << r.Row(24);
  }
  {
    Household h;
    h.EarlierDrink("JONE4", 1);
    const std::string tim = h.DiaryBytes("JONE4");
    DietlogRun r(h, kDrinkForSeveral + "{DOWN}{DOWN} {ENTER}");
    // Every write from the first of the store on fails as on a full disk: the first write of
    // the change is ANN's new diary's header (the locks come first, by file: JONE4, SMIT2).
    InjectFault(r.run.files, FileSystem::FaultOp::kWrite, 1, FileError::kDiskFull, true);
    ASSERT_TRUE(r.Go().exhausted);
    EXPECT_NE(StatusRows(r).find("Nothing was stored: "), std::string::npos) << StatusRows(r);
    EXPECT_NE(StatusRows(r).find("the disk is full."), std::string::npos);
    EXPECT_EQ(h.DiaryBytes("JONE4"), tim);
    EXPECT_EQ(h.LoadedDiary("SMIT2").count(), 0);
  }
}

// A count that cannot be written once the others are (the one way a change goes part-way):
// the diaries are locked by file (JONE3, JONE4, SMIT2), each new diary's header and item are
// written first (six writes), then the counts; the eighth write, TIM's count, fails and so
// does every later one. BOB holds the meal, TIM and ANN do not, and the screen says so.
TEST(DietlogSharedMeal, ACountFailingPartWaySaysWhoHoldsTheMeal) {
  Household h;
  DietlogRun r(h, kDrinkForSeveral + "{DOWN} {DOWN} {ENTER}");
  r.run.console.onKeyWait = [&](const Screen&, size_t key) {
    if (key + 1 == ParseKeys(kDrinkForSeveral + "{DOWN} {DOWN} {ENTER}").size())
      InjectFault(r.run.files, FileSystem::FaultOp::kWrite, 8, FileError::kDiskFull, true);
  };
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(StatusRows(r),
            "Stored only for BOB JONES: TIM JONES's diary PERSONS\\JONE4.LOG refused it: the "
            "disk is full.");
  EXPECT_TRUE(DinnerDrink(h.LoadedDiary("JONE3")));
  EXPECT_EQ(h.LoadedDiary("JONE4").count(), 0);
  EXPECT_EQ(h.LoadedDiary("SMIT2").count(), 0);
}

TEST(DietlogSharedMeal, AProtectedPersonIsAskedForThePasswordOnceARun) {
  Household h("KITE");
  // A wrong password leaves TIM out; the right one takes him; a second meal in the same run
  // does not ask again.
  const std::string keys = kDrinkForSeveral + "{DOWN}{DOWN} WRONG{ENTER} KITE{ENTER}{ENTER}" +
                           kDrinkForSeveral + "{DOWN}{DOWN} {ENTER}";
  DietlogRun r(h, keys);
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  const Diary tim = h.LoadedDiary("JONE4");
  ASSERT_EQ(tim.count(), 2);
  EXPECT_EQ(h.LoadedDiary("SMIT2").count(), 2);
  EXPECT_EQ(r.run.Text(1, 25, 16), "DAILY FOOD DIARY");
  // Before the password the person's row shows nothing of the diary.
  DietlogRun before(h, kDrinkForSeveral);
  ASSERT_TRUE(before.Go().exhausted);
  EXPECT_EQ(before.run.Text(8, 34, 29), "(password: Space asks for it)");
}

}  // namespace
}  // namespace nutra::test
