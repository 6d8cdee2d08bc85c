// A person's daily needs and limits, the one place the diary (and everything that reports a
// diary: views, print, export) gets them from: each nutrient's need from the current Dietary
// Reference Intakes of the person's group (energy: the estimated energy requirement), the
// person's own values typed in NEEDCALC winning over them, or NEEDCALC's saved requirements
// when the person chose those; each limit from the group's UL or CDRR, with what it counts.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "nutrition/energy.h"
#include "nutrition/reference_intakes.h"
#include "records/person_settings_file.h"

namespace nutra::nutrition {

enum class ReferenceChoice { kCurrentDri, kNeedcalcSaved };
std::string_view ChoiceName(ReferenceChoice c);  // "DRI" "NEEDCALC"

// What NEEDCALC saved for the person, in the requirement entries 1 to 20 (index 0 unused), in
// true units (vitamin A and D allowances and needs in IU, see TrueUnitsNeed).
struct NeedcalcSaved {
  std::array<double, 21> manual{};     // the person's values, exact where the settings keep them
  std::array<double, 21> allowance{};  // the allowance table's values as saved
  double calculatedCalories = 0;       // what NEEDCALC's calculation gives for the answers
  bool saltsFood = false;              // the salt answer: NEEDCALC starts sodium 25 mg lower
};

// A saved manual value was typed by the person: it is not 0, not the start value NEEDCALC puts
// there, and not what its calculation stores (the calories of the answers; the allowance, for
// sodium 25 mg less for who salts most foods), nor a figure of its allowance table for another
// age or sex (left from a calculation before, as NEEDCALC copies the allowance only once).
bool IsOwnValue(const NeedcalcSaved& saved, int entry);

enum class NeedSource {
  kNone,            // no need: the nutrient is shown without a percent
  kDri,             // the group's RDA or AI
  kEnergyEquation,  // calories: the estimated energy requirement
  kOwnValue,        // the person's own value typed in NEEDCALC
  kNeedcalcTable,   // NEEDCALC's saved allowance (its 1980 table) or calories
};

struct NutrientNeed {
  double value = 0;  // 0 with kNone
  NeedSource source = NeedSource::kNone;
  IntakeKind kind = IntakeKind::kRda;  // kDri: RDA or AI
};

struct PersonNeeds {
  BodyFigures body;
  ReferenceChoice choice = ReferenceChoice::kCurrentDri;
  std::string group;  // the group's name ("men 19-30")
  std::array<NutrientNeed, kNutrientCount> need;
  std::array<ReferenceLimit, kNutrientCount> limit;
  // Vitamin A's need is in µg RAE (the DRI's) unless it came from NEEDCALC, whose values are
  // IU: the diary then measures vitamin A in IU, like with like.
  bool vitaminAInIu = false;
};

PersonNeeds NeedsFor(const BodyFigures& body, const NeedcalcSaved& saved, ReferenceChoice choice);

// An acceptable macronutrient distribution range: the share of the day's energy a nutrient
// should bring, in percent.
struct EnergyShareRange {
  bool present = false;
  double lowPercent = 0;
  double highPercent = 0;
};
// Fat's range (IOM 2005, Dietary Reference Intakes for Energy ... Fat ...): 30-40 % of energy at
// ages 1-3, 25-35 % at 4-18, 20-35 % from 19, pregnancy and lactation by age alike; none in the
// first year, whose need is the AI in grams.
EnergyShareRange FatRangeForAge(double ageYears);
// The range the person's fat is held against: where fat has no need in grams (today's DRI from
// the age of 1, or NEEDCALC's requirements without a fat figure), the age's range.
EnergyShareRange FatRangeOf(const PersonNeeds& p);
// "20-35%"
std::string RangeText(const EnergyShareRange& r);
// Fat's energy: 9 kcal a gram (the Atwater factor the range is stated with).
inline constexpr double kKcalPerGramFat = 9;

// Short words for the need key: "RDA men 19-30", "AI ages 4-8", "EER low active", "own value",
// "NEEDCALC 1980 table", "AMDR % of energy" (fat's range), "none".
std::string NeedSourceText(const PersonNeeds& p, int k);
// "UL 650 all sources", "CDRR 2300 reduce above", "UL 3000 µg retinol only", "" for none.
std::string LimitText(const PersonNeeds& p, int k);

// The needs as the diary's settings file keeps them from a day on, and back: the limits are
// those of the group of the record's sex, age and life stage.
records::NeedsInForce NeedsRecordOf(const PersonNeeds& p, const CalendarDate& from);
PersonNeeds NeedsOfRecord(const records::NeedsInForce& r);

// The settings' letters: N none, P pregnant, L lactating; D today's DRI, N NEEDCALC.
LifeStage LifeStageOfLetter(char c);
char LetterOfLifeStage(LifeStage s);
ReferenceChoice ChoiceOfLetter(char c);
char LetterOfChoice(ReferenceChoice c);

// The requirement entry (1 to 20) of nutrient k.
int EntryOfNutrient(int k);

// NEEDCALC's vitamin A and D values are IU (its labels): a requirement file written before they
// were mended holds the 1980 table's µg figures under the IU label. A vitamin D value below 50
// is µg (x 40 IU) and a vitamin A value below 1,500 is µg retinol equivalents (x 5 IU, that
// table's rule for a mixed diet); every other value is returned as it is.
double TrueUnitsNeed(int entry, double stored);

// A requirement as the requirement file (whole numbers) and the diary settings hold it, in true
// units. An allowance: the table's text where the file's number is it rounded; for vitamin A or
// D of a file saved before their IU were mended, the table's IU where the number is its old µg
// figure rounded; else TrueUnitsNeed of the number. A manual value: the exact text typed where
// the number is it rounded; else TrueUnitsNeed of the number (an old file's copy of the µg
// allowance: the allowance in IU). NEEDCALC, DIETLOG and the export read them so.
double SavedAllowanceValue(int entry, double stored, std::string_view tableText);
double SavedManualValue(int entry, double stored, std::string_view exact, double allowance);

}  // namespace nutra::nutrition
