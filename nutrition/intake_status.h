// How a day's intake stands against a person's needs and limits: each nutrient's total in the
// need's unit with the items it lacks (a lower bound then) and those only estimated, the percent
// of the need, whether it is met, and whether the limit that applies to it is passed; vitamin A
// of an item in µg RAE and retinol from its food's companion record, or estimated from its IU.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "nutrition/person_needs.h"
#include "records/day_records.h"
#include "records/vitamin_a_file.h"

namespace nutra::nutrition {

// A food without µg figures (typed by hand in PANTRY): its IU taken at 0.2 µg RAE each, the
// 1980 table's 1 RE = 5 IU for a mixed diet, marked as an estimate; its retinol is not known.
inline constexpr double kEstimatedUgRaePerIu = 0.2;

struct ItemVitaminA {
  std::optional<double> raeUg;  // none: not known
  std::optional<double> retinolUg;
  bool estimated = false;  // raeUg is the estimate from IU
};
// The item's vitamin A eaten: the companion record's figures per serving times the servings.
ItemVitaminA VitaminAOfItem(const DiaryEntry& e, const records::VitaminARecord* companion);

// 1 IU of vitamin A is 0.3 µg of retinol, the most retinol any form's IU can stand for.
inline constexpr double kMostRetinolUgPerIu = 0.3;
// The most preformed retinol an item can bring, against the retinol upper limit: its retinol
// where known; else its measured µg RAE (which count the retinol in full); else its IU (iu, none
// where not known) at 0.3 µg each; none where nothing bounds it.
std::optional<double> RetinolAtMostUg(const ItemVitaminA& a, std::optional<double> iu);

struct VitaminATotals {
  double raeUg = 0;
  int raeUnknownItems = 0;
  int raeEstimatedItems = 0;
  double retinolUg = 0;
  int retinolUnknownItems = 0;
};
// The companion record of a diary item's food, or nullptr.
using CompanionLookup = std::function<const records::VitaminARecord*(const DiaryEntry&)>;
VitaminATotals VitaminAOfDay(const Diary& d, const CalendarDate& day, const CompanionLookup& find);

struct NutrientStanding {
  double amount = 0;       // in the need's unit (vitamin A: µg RAE, or IU against an IU need)
  int unknownItems = 0;    // items lacking the value: the amount is a lower bound
  int estimatedItems = 0;  // items whose value is an estimate
  double need = 0;         // 0: none
  double percent = 0;      // of the need; 0 without one
  bool met = false;
  bool aboveLimit = false;  // the limit that applies to it is passed (certain: a lower bound)
  double limitAmount = 0;   // what the limit was held against (vitamin A: µg retinol)
  bool energy = false;      // calories: over and under, never a limit
  // Fat without a need in grams: its share of the day's energy against the acceptable range
  // (met: within it); no share on a day without energy.
  EnergyShareRange range;
  std::optional<double> sharePercent;
  bool shareInexact = false;  // items lack the fat or the energy
};
NutrientStanding StandingOf(const PersonNeeds& p, const DayTotals& t, const VitaminATotals& a,
                            int k);

// The upper limit a diary's day totals of nutrient k are held against over days (the views, the
// report): one that counts every source; vitamin A's, which counts preformed retinol alone,
// where vitamin A is measured in µg (the day's figures then carry its retinol); none for a
// limit of supplements or synthetic niacin alone.
std::optional<double> LimitOfTotals(const PersonNeeds& p, int k, bool vitaminAInUg);

// "upper limit" or "CDRR" (the words of a status line).
std::string_view LimitWords(IntakeKind k);

}  // namespace nutra::nutrition
