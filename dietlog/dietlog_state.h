// DIETLOG's program-wide run state, one instance per run: the foundation's state, the current
// person with the requirements the day is measured against, the person's diary, the food
// catalogue for search and browsing, and the day on screen. Every routine of the program, and
// every view hung off it, takes this struct.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>

#include "base/calendar.h"
#include "common/common_state.h"
#include "dietlog/trend_views.h"
#include "installation/food_catalogue.h"
#include "installation/persons.h"
#include "installation/requirements.h"
#include "nutrition/person_needs.h"
#include "records/day_records.h"
#include "records/diary_file.h"
#include "records/person_settings_file.h"
#include "records/vitamin_a_file.h"

namespace nutra {

// File slots: 1 the locator, the configuration, the personnel and requirement files; 2 the
// food files; 3 the diary.
inline constexpr int kDietlogSlot = 1;
inline constexpr int kDietlogFoodSlot = 2;
inline constexpr int kDiarySlot = 3;

struct CurrentDiaryPerson {
  bool chosen = false;  // a person is current and can be logged for
  PersonEntry entry;
  SavedRequirements saved;
  records::PersonSettings settings;  // life stage, reference, exact own values, needs kept
  nutrition::PersonNeeds needs;      // today's needs and limits
  std::string requirementPath;       // the person data directory and ID.PRS
  std::string settingsPath;          // the person data directory and ID.NDS
};

// A line for the day screen's status row, red when it is a warning; "" none.
struct DayMessage {
  std::string text;
  bool warning = false;
};

enum class DiaryState { kNone, kUsable, kRefused };

struct DietlogRunState {
  explicit DietlogRunState(Platform& p);

  CommonRunState common;
  CurrentDiaryPerson person;
  Diary diary;
  DiaryState diaryState = DiaryState::kNone;
  std::string diaryProblem;  // why the diary was refused
  CalendarDate today;        // from the clock at start
  CalendarDate day;          // the day on screen
  CalendarDate reference;    // the day records hold the year ending here
  FoodCatalog catalog;       // loaded at the first search or browse
  int selected = 0;          // the day screen's highlighted item (0: none)
  Meal lastMeal = Meal::kBreakfast;
  AmountUnit lastUnit = AmountUnit::kServings;
  std::string message;  // a line for the day screen's status row
  bool messageIsWarning = false;
  TrendViewState trendViews;  // the views over time: where they were left
  // The vitamin A companion files read so far, by category file name.
  std::map<std::string, records::VitaminATable> vitaminA;
  // By category file name, the names of its foods that carry synthetic niacin (fortified,
  // enriched, supplements), told from their descriptions (<FILE>.DSC) when first asked.
  std::map<std::string, std::set<std::string>> addedNiacinFoods;
  // The persons (file identifiers) whose password was given in this run: asked once a run.
  std::set<std::string> passwordsGiven;
};

}  // namespace nutra
