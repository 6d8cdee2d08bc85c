// Saved meals through the whole program: S on the day screen saves a meal of the day under a
// name, logs a saved meal into another meal of another day (its amounts changeable first, for
// one person or several), changes a meal's name and amounts, leaves an item out, and deletes a
// meal; the file MEALS.DAT holds exactly that.
#include "installation/saved_meals.h"

#include <gtest/gtest.h>

#include "tests/dietlog/dietlog_fixture.h"

namespace nutra::test {
namespace {

using records::SavedMealsFile;

// ANN's breakfast today: 8 oz of milk (8.61 oz a serving: .93 servings, 138.57 kcal) and 1 oz
// of cheese (the unit last used; 1 oz a serving, 114 kcal); then S, N, B and the name.
const std::string kBreakfast =
    "ABMIL{ENTER}O8{ENTER}Y"
    "ABCHE{ENTER}1{ENTER}Y";
const std::string kSaveBreakfast = kBreakfast +
                                   "SNB"
                                   "weekday breakfast{ENTER}";

SavedMealsFile Meals(const DietlogInstallation& inst) {
  FileSystem fs(inst.dir.path());
  SavedMealsFile f;
  EXPECT_TRUE(LoadSavedMeals(fs, 1, "PERSONS\\MEALS.DAT", f).ok());
  return f;
}

std::vector<DiaryEntry> ItemsOf(const Diary& d, CalendarDate day, Meal meal) {
  std::vector<DiaryEntry> out;
  for (long i : EntriesOfDay(d, day)) {
    const DiaryEntry& e = d.entries[static_cast<size_t>(i)];
    if (e.kind == EntryKind::kItem && e.meal == meal) out.push_back(e);
  }
  return out;
}

TEST(DietlogSavedMeals, AMealOfTheDayIsSavedUnderItsName) {
  DietlogInstallation inst;
  DietlogRun r(inst, kSaveBreakfast);
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.run.Text(1, 25, 11), "SAVED MEALS");
  EXPECT_EQ(r.Row(24), "Saved BREAKFAST of 2026-12-22 as WEEKDAY BREAKFAST.");
  // The list: the name, two items, 138.57 + 114 = 252.57 kcal; the items below it.
  EXPECT_EQ(r.Row(5), "  1  WEEKDAY BREAKFAST                  2     253");
  EXPECT_EQ(r.Row(20), "MILK, WHOLE 8 oz; CHEESE, CHEDDAR 1 oz");
  const std::string bytes = ReadFile(inst.Person("MEALS.DAT"));
  ASSERT_EQ(bytes.size(), 2u * records::kSavedMealRecordLength);
  EXPECT_EQ(bytes.substr(0, 2), " 1");
  EXPECT_EQ(bytes.substr(31, 12), "VERSION 1.1A");
  EXPECT_EQ(bytes.substr(53, 11), "SAVED MEALS");
  const std::string meal = RecordOf(bytes, records::kSavedMealRecordLength, 2);
  EXPECT_EQ(meal.substr(0, 33), "MWEEKDAY BREAKFAST              2");
  // The first item: DAIRY, record 2, the milk, 8 ounces, .93 servings, 8.61 oz a serving.
  EXPECT_EQ(meal.substr(33, 43), "DAIRY    2   MILK, WHOLE                   ");
  EXPECT_EQ(meal.substr(76, 14), Pad(" 8", 13) + "O");
  EXPECT_EQ(meal.substr(90, 13), Pad(" .93", 13));
  EXPECT_EQ(meal.substr(103, 13), Pad(" 8.61", 13));
  EXPECT_EQ(meal.substr(meal.size() - 2), "\r\n");
  // A name in use is asked before it is replaced; N keeps the old meal.
  DietlogRun again(inst,
                   "SNB"
                   "Weekday Breakfast{ENTER}N");
  ASSERT_TRUE(again.Go().exhausted);
  EXPECT_EQ(Meals(inst).count(), 1);
}

TEST(DietlogSavedMeals, ASavedMealIsLoggedIntoAnotherMealOfAnotherDayWithAnAmountChanged) {
  DietlogInstallation inst;
  // Tomorrow (Right), S, L, into lunch; the milk changed to 4 oz for ANN before storing.
  DietlogRun r(inst, kSaveBreakfast +
                         "{ESC}{RIGHT}"
                         "SLL"
                         "EO4{ENTER}{ENTER}");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.run.Text(1, 25, 16), "DAILY FOOD DIARY");
  EXPECT_EQ(r.Row(24), "Stored 2 items in LUNCH for ANN SMITH.");
  const std::vector<DiaryEntry> lunch =
      ItemsOf(inst.LoadedDiary(), CalendarDate{2026, 12, 23}, Meal::kLunch);
  ASSERT_EQ(lunch.size(), 2u);
  EXPECT_EQ(lunch[0].foodName, "MILK, WHOLE");
  EXPECT_EQ(lunch[0].amount, 4);
  EXPECT_EQ(lunch[0].unit, AmountUnit::kOunces);
  EXPECT_FLOAT_EQ(lunch[0].factor, 0.46f);     // 4 / 8.61 = .4646: 46 hundredths
  EXPECT_FLOAT_EQ(lunch[0].eaten[0], 68.54f);  // .46 x 149
  EXPECT_EQ(lunch[1].foodName, "CHEESE, CHEDDAR");
  EXPECT_EQ(lunch[1].amount, 1);
  EXPECT_EQ(lunch[1].unit, AmountUnit::kOunces);
  EXPECT_FLOAT_EQ(lunch[1].eaten[0], 114);
  // The day record of 23 December: 68.54 + 114 = 182.54, 183 kcal; today's breakfast stays.
  EXPECT_EQ(FieldInt(inst.Requirements("SMIT2"), 358, 1), 183);
  EXPECT_EQ(ItemsOf(inst.LoadedDiary(), CalendarDate{2026, 12, 22}, Meal::kBreakfast).size(), 2u);
  // The saved meal keeps its own amounts.
  EXPECT_EQ(Meals(inst).meals[0].items[0].amount, 8);
}

TEST(DietlogSavedMeals, ASavedMealIsLoggedForSeveralPersons) {
  DietlogInstallation inst;
  DietlogRun r(inst, kSaveBreakfast +
                         "{ESC}"
                         "SLD"
                         "{DOWN} {ENTER}");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.Row(24), "Stored 2 items in DINNER for ANN SMITH and BOB JONES.");
  EXPECT_EQ(ItemsOf(inst.LoadedDiary("JONE3"), CalendarDate{2026, 12, 22}, Meal::kDinner).size(),
            2u);
}

TEST(DietlogSavedMeals, AMealIsChangedAndDeleted) {
  DietlogInstallation inst;
  // E: the cheese (second item) to 2 oz, the milk left out, renamed; Enter stores.
  DietlogRun change(inst, kSaveBreakfast + "E{DOWN}E2{ENTER}{UP}XRsunday brunch{ENTER}{ENTER}");
  ASSERT_TRUE(change.Go().exhausted) << change.run.Dump();
  EXPECT_EQ(change.Row(24), "Changed SUNDAY BRUNCH.");
  SavedMealsFile f = Meals(inst);
  ASSERT_EQ(f.count(), 1);
  EXPECT_EQ(f.meals[0].name, "SUNDAY BRUNCH");
  ASSERT_EQ(f.meals[0].items.size(), 1u);
  EXPECT_EQ(f.meals[0].items[0].foodName, "CHEESE, CHEDDAR");
  EXPECT_EQ(f.meals[0].items[0].amount, 2);
  EXPECT_FLOAT_EQ(f.meals[0].items[0].factor, 2);
  // D and Y delete it: the record is marked, the list is empty; a meal saved next takes it.
  DietlogRun del(inst, "SDY");
  ASSERT_TRUE(del.Go().exhausted);
  EXPECT_EQ(del.Row(24), "Deleted the saved meal SUNDAY BRUNCH.");
  EXPECT_EQ(del.Row(5), "     No meal is saved yet: N saves a meal of this day.");
  f = Meals(inst);
  ASSERT_EQ(f.count(), 1);
  EXPECT_TRUE(f.meals[0].deleted);
  DietlogRun next(inst, "SNBsnack{ENTER}");
  ASSERT_TRUE(next.Go().exhausted);
  f = Meals(inst);
  ASSERT_EQ(f.count(), 1);
  EXPECT_EQ(f.meals[0].name, "SNACK");
  EXPECT_FALSE(f.meals[0].deleted);
}

TEST(DietlogSavedMeals, WhatCannotBeSavedIsRefusedWithTheReason) {
  struct Case {
    std::string keys;
    std::string status;
  };
  const Case cases[] = {
      {"SNL", "LUNCH of 2026-12-22 has no item to save."},
      {kBreakfast + "SNB   {ENTER}", "Not saved: a saved meal needs a name."},
  };
  for (const Case& c : cases) {
    DietlogInstallation inst;
    DietlogRun r(inst, c.keys);
    ASSERT_TRUE(r.Go().exhausted) << c.keys;
    EXPECT_EQ(r.Row(24), c.status) << c.keys;
    EXPECT_FALSE(std::filesystem::exists(inst.Person("MEALS.DAT"))) << c.keys;
  }
  // A damaged file is named and left as it is.
  DietlogInstallation inst;
  WriteFile(inst.Person("MEALS.DAT"), "garbage");
  DietlogRun r(inst, kBreakfast + "S");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Row(24) + " " + r.Row(25),
            "PERSONS\\MEALS.DAT: the file is damaged: its size is not a whole number of records.");
  EXPECT_EQ(ReadFile(inst.Person("MEALS.DAT")), "garbage");
}

}  // namespace
}  // namespace nutra::test
