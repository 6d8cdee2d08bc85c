// The current Dietary Reference Intakes of the seventeen nutrients by life-stage group (the
// Food and Nutrition Board's tables, nutrition/data/dri.csv, built into the programs): for each
// group the intake to reach (RDA or AI) and the limit (UL, or sodium's CDRR) with what it
// applies to, in the food data's units (vitamin D in IU, vitamin A in µg RAE, its limit in µg
// of preformed retinol). Finds the group of a person's sex, age and life stage.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "records/nutrients.h"

namespace nutra::nutrition {

using records::kNutrientCount;
using records::Nutrient;

enum class Sex { kMale, kFemale };
enum class LifeStage { kNone, kPregnant, kLactating };
enum class IntakeKind { kRda, kAi, kUl, kCdrr };

// What a limit counts: everything eaten, preformed vitamin A (retinol) alone, supplements and
// medicines only (never food), or the synthetic niacin of supplements and fortified foods.
enum class LimitScope { kAllSources, kRetinolOnly, kSupplementsOnly, kSyntheticNiacin };

struct ReferenceIntake {
  bool present = false;
  double value = 0;
  IntakeKind kind = IntakeKind::kRda;
};
struct ReferenceLimit {
  bool present = false;
  double value = 0;
  IntakeKind kind = IntakeKind::kUl;  // kUl or kCdrr
  LimitScope scope = LimitScope::kAllSources;
  std::string appliesTo;  // the table's words ("preformed vitamin A (retinol) only")
};

struct LifeStageGroup {
  std::string stage;  // the table's: any, male, female, pregnant, lactating
  double ageMin = 0;
  double ageBelow = 0;
  std::array<ReferenceIntake, kNutrientCount> intake;  // vitamin A: µg RAE
  std::array<ReferenceLimit, kNutrientCount> limit;    // vitamin A: µg retinol
  // "ages 4-8", "men 19-30", "women 71+", "infants 7-12 months", "pregnancy 14-18".
  std::string Name() const;
};

// Every group of the table in its order; an empty list only if the built-in table were broken
// (its rows are checked by the tests).
const std::vector<LifeStageGroup>& ReferenceGroups();

// The group for the person. Pregnancy and lactation count only for a woman of 9 or more; the
// table's groups for them start at 14 and end below 51, so a younger or older one gets the
// nearest. An age outside the table (negative, beyond 200) takes the nearest group too.
const LifeStageGroup& GroupFor(Sex sex, double ageYears, LifeStage stage);

std::string_view KindName(IntakeKind k);      // "RDA" "AI" "UL" "CDRR"
std::string_view LifeStageName(LifeStage s);  // "none" "pregnant" "lactating"

// The reference texts the README and the need key cite.
inline constexpr std::string_view kDriSource =
    "Food and Nutrition Board, Dietary Reference Intakes (IOM 2011; NASEM 2019 for Na, K)";

}  // namespace nutra::nutrition
