// The needs the diary measures the current person against: worked out by the nutrition layer
// from the person's answers, own values and diary settings (life stage, reference chosen), kept
// in the settings file from the day they change so that each day is measured against the
// needs of its time; and each diary item's vitamin A in µg from its food's companion record.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "dietlog/dietlog_state.h"
#include "dietlog/gap_model.h"
#include "nutrition/intake_status.h"

namespace nutra {

// Reads the person's diary settings and works out p.needs from them and p.saved; records the
// needs in force from today when they differ from the last ones kept. A settings file that
// cannot be read or written is said in the message returned ("" when all went well).
DayMessage SetPersonNeeds(CommonRunState& c, const CalendarDate& today, CurrentDiaryPerson& p);

// Changes the life stage or the reference and keeps it in the settings, then SetPersonNeeds.
DayMessage ChangeNeedsSettings(CommonRunState& c, const CalendarDate& today, CurrentDiaryPerson& p,
                               nutrition::LifeStage stage, nutrition::ReferenceChoice choice);

// The needs of the day: those in force then (today's for a day after the last change).
nutrition::PersonNeeds NeedsOfDay(const CurrentDiaryPerson& person, const CalendarDate& day);

// The vitamin A companion records of the diary's items, each category's file read once into
// `read` (by category file name) from the food data directory.
nutrition::CompanionLookup CompanionsOf(CommonRunState& c,
                                        std::map<std::string, records::VitaminATable>& read);
// The day's vitamin A in µg (RAE and retinol).
nutrition::VitaminATotals VitaminAOfDiaryDay(const Diary& diary, const CalendarDate& day,
                                             const nutrition::CompanionLookup& find);
// Vitamin A of the day and of a serving of each of the catalogue's foods (in its order) as the
// gap list seeks and limits it: in µg RAE where the day's need is (as the day screen measures
// it), and the retinol limit of the day.
GapVitaminA GapVitaminAOf(const nutrition::PersonNeeds& needsOfDay, const Diary& diary,
                          const CalendarDate& day, const FoodCatalog& catalog,
                          const nutrition::CompanionLookup& find);

// Whether an item of the day brings niacin from a food that carries synthetic niacin (its name
// or USDA description says fortified, enriched, a supplement ...: nutrition/fortified_foods).
// The foods carrying synthetic niacin of each category read so far (by category file name).
using AddedNiacinCache = std::map<std::string, std::set<std::string>>;
bool AddedNiacinLogged(CommonRunState& c, AddedNiacinCache& read, const Diary& diary,
                       const CalendarDate& day);
// The note for such a day where the group has a niacin limit: it counts the synthetic niacin
// alone, which the diary's totals do not tell apart (short: in fewer characters). "" otherwise.
std::string NiacinLimitNote(const nutrition::PersonNeeds& p, bool shortForm);
// The text with the note two blanks after it, or its short form, where either fits the width.
std::string WithNote(std::string text, const std::string& note, const std::string& shortNote,
                     size_t width);

// The day's totals with the item in place of entry `without` (or added, for -1), its vitamin A
// in µg likewise, and the needs of the day: what the values screen shows beside the item.
struct DayWithItem {
  DayTotals totals;
  nutrition::VitaminATotals vitaminA;
  nutrition::PersonNeeds needs;
};
DayWithItem DayWithItemOf(const Diary& diary, const CalendarDate& day,
                          const nutrition::PersonNeeds& needs,
                          const nutrition::CompanionLookup& find, const DiaryEntry& item,
                          long without);

// Everything the day screen and the print show of a nutrient on a day.
struct DayNutrient {
  nutrition::NutrientStanding standing;
  std::string label;  // "Vit A µg" (cp437), "Sodium mg"
  std::string unit;   // "µg RAE", "mg"
};
DayNutrient DayNutrientOf(const nutrition::PersonNeeds& p, const DayTotals& t,
                          const nutrition::VitaminATotals& a, int k);
// The need's text: "1.3", "600", "-" for none.
std::string NeedText(double need);
// The amount with its lower-bound mark: "≥ 312.4" (cp437 0xF2) where items lack the value.
std::string BoundedAmountText(const nutrition::NutrientStanding& s);
// The status line for limits passed: "Above the upper limit for ages 4-8: Vit C" (and the CDRR
// likewise); "" when none is.
std::string LimitStatusText(const nutrition::PersonNeeds& p, const DayTotals& t,
                            const nutrition::VitaminATotals& a);
// "3 of 9 items lack Vit D, Fiber" ("" when every value is known).
std::string UnknownValuesText(const nutrition::PersonNeeds& p, const DayTotals& t,
                              const nutrition::VitaminATotals& a);

}  // namespace nutra
