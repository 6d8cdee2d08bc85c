// What the screen of a meal for several persons works on, apart from how it is drawn: the
// items (a dish or a whole meal), the persons of the household with each one's portion of each
// item (the last portion that person took of the food, else the amount of the dish), the day's
// standing of each person with the meal (calories against the need, the limits it would pass),
// the entries each diary gets, and the screen's keys as a table.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dietlog/person_limits.h"
#include "installation/persons.h"
#include "installation/requirements.h"
#include "platform/keys.h"
#include "records/diary_file.h"

namespace nutra {

// How much of one item a person has.
struct Portion {
  double amount = 0;
  AmountUnit unit = AmountUnit::kServings;
  float factor = 0;        // in servings of the item's food
  bool lastTaken = false;  // the last portion this person took of the food
};

struct Diner {
  PersonEntry entry;
  bool current = false;  // the person whose diary is on the day screen
  bool chosen = false;   // the meal is logged for this person
  bool opened = false;   // requirements and diary read (after the password, if any)
  std::string problem;   // why the person cannot be logged for; "" when they can
  SavedRequirements saved;
  double calorieNeed = 0;  // 0: none
  std::string requirementPath;
  Diary* diary = nullptr;  // the current person's diary, or own
  std::unique_ptr<Diary> own;
  CalendarDate* reference = nullptr;  // the day records' reference date
  CalendarDate ownReference;
  std::vector<Portion> portions;  // one per item
};

struct SharedMeal {
  std::vector<DiaryEntry> items;  // food, serving snapshot and the dish's amount
  CalendarDate day;
  Meal meal = Meal::kBreakfast;
  std::vector<Diner> diners;  // the current person first
  int row = 0;                // the person highlighted
  int item = 0;               // the item whose portions are shown
};

// The portion a person takes of the item by default: the amount and unit of the last time the
// diary holds that food (same category file and name), scaled with the item's serving; else the
// item's own amount.
Portion DefaultPortion(const Diary& d, const DiaryEntry& item);
// The portion of amount in unit; false when it makes no serving factor (no weight stored, beyond
// 327.67 servings, less than a hundredth).
bool PortionOf(const DiaryEntry& item, double amount, AmountUnit unit, Portion& out);
// The diner's portions set from their diary, one per item.
void SetDefaultPortions(const SharedMeal& m, Diner& d);

// The entry the person's diary gets for item i.
DiaryEntry EntryFor(const SharedMeal& m, const Diner& d, size_t i);
std::vector<DiaryEntry> EntriesFor(const SharedMeal& m, const Diner& d);

// The person's day with the meal.
struct DinerStanding {
  NutrientAmounts day{};  // the day's totals with the person's portions
  double calorieNeed = 0;
  double caloriePercent = 0;  // 0 without a need
  PersonLimitCheck limits;
};
DinerStanding StandingOf(const SharedMeal& m, const Diner& d);

// "8 oz", "1.5 serv", "250 g".
std::string PortionText(const Portion& p);
// "TIM JONES would be above the adult upper limit: Vit A 10000 (10550.00), Sodium 2400 (...)"
std::string LimitsText(const Diner& d, const DinerStanding& st);

// The screen's keys: what each one does, its name and words for the key lines and the help.
enum class SharedAction {
  kNone,
  kUp,
  kDown,
  kPrevItem,
  kNextItem,
  kToggle,
  kPortion,
  kStore,
  kGiveUp,
  kHelp
};
struct SharedKey {
  int row;  // the key line it stands on
  SharedAction action;
  const char* name;   // as the key line shows it
  const char* words;  // what it does
};
const std::vector<SharedKey>& SharedKeys();
SharedAction SharedActionOf(const Key& k);
// The moves among the persons and items; other actions are the screen's to carry out.
void ApplyMove(SharedMeal& m, SharedAction a);

// The diners chosen, in the order of the list.
std::vector<size_t> ChosenDiners(const SharedMeal& m);

}  // namespace nutra
