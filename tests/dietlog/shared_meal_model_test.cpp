// The models behind the meal for several persons and the saved meals, without their screens:
// what their keys do, the moves round their lists, and the portion a person takes by default.
#include "dietlog/shared_meal_model.h"

#include <gtest/gtest.h>

#include "dietlog/saved_meals_screen.h"
#include "tests/support/diary_entries.h"

namespace nutra::test {
namespace {

TEST(DietlogSharedMealModel, TheKeysOfBothScreens) {
  struct SharedCase {
    Key key;
    SharedAction action;
  };
  const SharedCase shared[] = {
      {ExtendedKey(scan::kUp), SharedAction::kUp},
      {ExtendedKey(scan::kDown), SharedAction::kDown},
      {ExtendedKey(scan::kLeft), SharedAction::kPrevItem},
      {ExtendedKey(scan::kPgUp), SharedAction::kPrevItem},
      {ExtendedKey(scan::kRight), SharedAction::kNextItem},
      {ExtendedKey(scan::kPgDn), SharedAction::kNextItem},
      {ExtendedKey(scan::kF1), SharedAction::kHelp},
      {"?", SharedAction::kHelp},
      {" ", SharedAction::kToggle},
      {"e", SharedAction::kPortion},
      {"E", SharedAction::kPortion},
      {CharKey(code::kEnter), SharedAction::kStore},
      {CharKey(code::kEscape), SharedAction::kGiveUp},
      {"X", SharedAction::kNone},
      {ExtendedKey(scan::kHome), SharedAction::kNone},
  };
  for (const SharedCase& k : shared) EXPECT_EQ(SharedActionOf(k.key), k.action) << k.key;
  struct SavedCase {
    Key key;
    SavedMealsAction action;
  };
  const SavedCase saved[] = {
      {ExtendedKey(scan::kUp), SavedMealsAction::kUp},
      {ExtendedKey(scan::kDown), SavedMealsAction::kDown},
      {ExtendedKey(scan::kF1), SavedMealsAction::kHelp},
      {"?", SavedMealsAction::kHelp},
      {"l", SavedMealsAction::kLog},
      {CharKey(code::kEnter), SavedMealsAction::kLog},
      {"N", SavedMealsAction::kSave},
      {"e", SavedMealsAction::kChange},
      {"D", SavedMealsAction::kDelete},
      {CharKey(code::kEscape), SavedMealsAction::kBack},
      {"S", SavedMealsAction::kNone},
      {ExtendedKey(scan::kLeft), SavedMealsAction::kNone},
  };
  for (const SavedCase& k : saved) EXPECT_EQ(SavedMealsActionOf(k.key), k.action) << k.key;
}

TEST(DietlogSharedMealModel, MovesGoRoundTheListsAndAnEmptyListStaysPut) {
  SharedMeal m;
  m.diners.resize(3);
  m.items.resize(2);
  ApplyMove(m, SharedAction::kUp);
  EXPECT_EQ(m.row, 2);  // from the first person up to the last
  ApplyMove(m, SharedAction::kDown);
  EXPECT_EQ(m.row, 0);
  ApplyMove(m, SharedAction::kDown);
  EXPECT_EQ(m.row, 1);
  ApplyMove(m, SharedAction::kNextItem);
  ApplyMove(m, SharedAction::kNextItem);
  EXPECT_EQ(m.item, 0);  // round the two items
  ApplyMove(m, SharedAction::kPrevItem);
  EXPECT_EQ(m.item, 1);
  ApplyMove(m, SharedAction::kToggle);  // not a move
  EXPECT_EQ(m.row, 1);
  EXPECT_EQ(m.item, 1);
  SharedMeal none;
  ApplyMove(none, SharedAction::kDown);
  ApplyMove(none, SharedAction::kNextItem);
  EXPECT_EQ(none.row, 0);
  EXPECT_EQ(none.item, 0);

  EXPECT_EQ(MoveSavedMealsLine(0, 4, SavedMealsAction::kUp), 3);
  EXPECT_EQ(MoveSavedMealsLine(3, 4, SavedMealsAction::kDown), 0);
  EXPECT_EQ(MoveSavedMealsLine(1, 4, SavedMealsAction::kDown), 2);
  EXPECT_EQ(MoveSavedMealsLine(2, 4, SavedMealsAction::kLog), 2);
  EXPECT_EQ(MoveSavedMealsLine(0, 0, SavedMealsAction::kDown), 0);
}

DiaryEntry Banana(double amount, AmountUnit unit, Meal meal = Meal::kBreakfast) {
  DiaryEntry e;
  e.kind = EntryKind::kItem;
  e.date = CalendarDate{2026, 12, 21};
  e.meal = meal;
  e.categoryFile = "FRUITS";
  e.foodName = "BANANA, RAW";
  e.amount = amount;
  e.unit = unit;
  e.perServing[0] = 4.16f;  // ounces per serving
  e.perServing[1] = 118;    // grams per serving
  return e;
}

// The portion of the dish is the amount the person took of the food last time: 8 oz of a
// serving of 4.16 oz is 1.92 servings (8 / 4.16 = 1.923, to hundredths); a person whose diary
// does not hold the food takes the dish's own amount.
TEST(DietlogSharedMealModel, APersonTakesTheirLastPortionOfTheFoodElseTheDishsAmount) {
  DiaryEntry dish = Banana(2, AmountUnit::kServings);
  dish.factor = 2;
  DiaryEntry other = Banana(5, AmountUnit::kServings);
  other.foodName = "BANANA CHIPS";
  const Diary diary =
      DiaryOf({Banana(1, AmountUnit::kServings), Banana(8, AmountUnit::kOunces), other});
  const Portion last = DefaultPortion(diary, dish);
  EXPECT_TRUE(last.lastTaken);
  EXPECT_EQ(last.unit, AmountUnit::kOunces);
  EXPECT_EQ(last.amount, 8);
  EXPECT_FLOAT_EQ(last.factor, 1.92f);
  EXPECT_EQ(PortionText(last), "8 oz");

  const Portion own = DefaultPortion(DiaryOf({other}), dish);
  EXPECT_FALSE(own.lastTaken);
  EXPECT_EQ(own.amount, 2);
  EXPECT_EQ(own.unit, AmountUnit::kServings);
  EXPECT_FLOAT_EQ(own.factor, 2);

  // Grams of a food whose serving has no weight stored make no portion: the dish's amount.
  DiaryEntry weightless = dish;
  weightless.perServing[1] = 0;
  const Portion fallback = DefaultPortion(DiaryOf({Banana(100, AmountUnit::kGrams)}), weightless);
  EXPECT_FALSE(fallback.lastTaken);
  EXPECT_EQ(fallback.amount, 2);
}

}  // namespace
}  // namespace nutra::test
