/*
 * Decides which daily need applies to each nutrient and where it comes from: the person's own
 * value, the saved NEEDCALC figures, or the reference intakes and energy equation. NeedsFor makes
 * that choice, and NeedsRecordOf and NeedsOfRecord carry the result to a stored record and back by
 * single letters. SavedAllowanceValue and SavedManualValue recover exact figures in IU from
 * rounded stored ones. IsOwnValue is the pivot, as both choices of reference ask it first.
 */
#include "nutrition/person_needs.h"

#include <cmath>

#include "base/numbers.h"
#include "nutrition/allowances.h"

namespace nutra::nutrition {
namespace {

constexpr int kCaloriesEntry = 1;
constexpr int kSodiumEntry = 9;
constexpr int kVitaminAEntry = 17;
constexpr int kVitaminDEntry = 20;
constexpr double kIuPerUgVitaminD = 40;
constexpr double kIuPerUgRetinolEquivalent = 5;  // the 1980 table's mixed diet

// The tolerance is relative to a, but never tighter than 1e-9, so that figures near zero still
// compare equal.
bool Same(double a, double b) {
  return std::fabs(a - b) < 1e-9 * std::max(1.0, std::fabs(a));
}

// Drops one leading space of the number text, so that a figure can be joined to other words.
std::string Plain(double v) {
  std::string t = NumberText(v);
  return !t.empty() && t[0] == ' ' ? t.substr(1) : t;
}

NutrientNeed DriNeed(const LifeStageGroup& g, const BodyFigures& body, int k) {
  if (k == static_cast<int>(Nutrient::kCalories)) {
    const double eer = EstimatedEnergyRequirement(body);
    return eer > 0 ? NutrientNeed{eer, NeedSource::kEnergyEquation} : NutrientNeed{};
  }
  const ReferenceIntake& r = g.intake[static_cast<size_t>(k)];
  if (!r.present) return {};
  return {r.value, NeedSource::kDri, r.kind};
}

// The person's own value comes first, then the calculated calories, then the table's allowance; a
// zero in the file means no figure. Entries 2 to 4 cannot hold an own value but still get their
// allowance here.
NutrientNeed NeedcalcNeed(const NeedcalcSaved& saved, int entry) {
  const size_t e = static_cast<size_t>(entry);
  if (IsOwnValue(saved, entry)) return {saved.manual[e], NeedSource::kOwnValue};
  // The calculated calories are NEEDCALC's need for energy; its table's for the rest.
  if (entry == kCaloriesEntry && saved.manual[e] != 0)
    return {saved.manual[e], NeedSource::kNeedcalcTable};
  if (saved.allowance[e] != 0) return {saved.allowance[e], NeedSource::kNeedcalcTable};
  return {};
}

}  // namespace

std::string_view ChoiceName(ReferenceChoice c) {
  return c == ReferenceChoice::kNeedcalcSaved ? "NEEDCALC" : "DRI";
}

int EntryOfNutrient(int k) {
  return records::InfoOf(records::NutrientAt(k)).requirementEntry;
}

// A saved figure is the person's own only if it matches none of the figures NEEDCALC may have put
// there itself, so each test rules out one such source. Calories are compared with the calculated
// figure alone. The range test comes first because the entry indexes the arrays below it.
bool IsOwnValue(const NeedcalcSaved& saved, int entry) {
  if (entry < 1 || entry > 20 || (entry >= 2 && entry <= 4)) return false;
  const double m = saved.manual[static_cast<size_t>(entry)];
  if (m == 0) return false;
  if (entry == kCaloriesEntry) return !Same(m, saved.calculatedCalories);
  const double allowance = saved.allowance[static_cast<size_t>(entry)];
  // An allowance of 1.5 that was saved as 2 is caught by the rounding test below, not by this one.
  if (Same(m, allowance)) return false;
  // A whole number that is the allowance rounded is NEEDCALC's copy of it as the file keeps it.
  if (m == std::floor(m) && RoundHalfEven(allowance) == m) return false;
  // For a person who salts food, a sodium figure 25 below the allowance also counts as derived:
  // 475 against 500.
  if (entry == kSodiumEntry && saved.saltsFood && Same(m, allowance - 25)) return false;
  // NEEDCALC copies the allowance into the person's values only for a new person: after a new
  // calculation (another age, sex) they still hold the table's figure of the answers before.
  if (IsAnyAllowance(entry, m) || (entry == kSodiumEntry && IsAnyAllowance(entry, m + 25)))
    return false;
  // What is left may still be the entry's starting text, which is brought to the same unit before
  // it is compared.
  return !Same(m, TrueUnitsNeed(entry, ReadNumber(ManualStartText(entry))));
}

// Tells the old µg figures of vitamins D and A from IU by their size alone: vitamin D 10 becomes
// 400 and vitamin A 1000 becomes 5000, while 50 and 1500 upwards are taken as IU already. A result
// below the bound would be multiplied again, so convert a stored figure once.
double TrueUnitsNeed(int entry, double stored) {
  if (entry == kVitaminDEntry && stored > 0 && stored < 50) return stored * kIuPerUgVitaminD;
  if (entry == kVitaminAEntry && stored > 0 && stored < 1500)
    return stored * kIuPerUgRetinolEquivalent;
  return stored;
}

PersonNeeds NeedsFor(const BodyFigures& body, const NeedcalcSaved& saved, ReferenceChoice choice) {
  PersonNeeds p;
  p.body = body;
  p.choice = choice;
  const LifeStageGroup& g = GroupFor(body.sex, body.ageYears, body.stage);
  p.group = g.Name();
  for (int k = 0; k < kNutrientCount; ++k) {
    const int entry = EntryOfNutrient(k);
    const size_t at = static_cast<size_t>(k);
    // The limit comes from the person's life stage group whichever reference is chosen; only the
    // need depends on the choice.
    p.limit[at] = g.limit[at];
    if (choice == ReferenceChoice::kNeedcalcSaved)
      p.need[at] = NeedcalcNeed(saved, entry);
    else if (IsOwnValue(saved, entry))
      p.need[at] = {saved.manual[static_cast<size_t>(entry)], NeedSource::kOwnValue};
    else
      p.need[at] = DriNeed(g, body, k);
  }
  const NutrientNeed& a = p.need[static_cast<size_t>(Nutrient::kVitaminA)];
  // Own and NEEDCALC values are in IU, the reference intakes in µg RAE. StandingOf reads this flag
  // to pick the matching amount, so it has to follow the loop that settles the source.
  p.vitaminAInIu = a.source == NeedSource::kOwnValue || a.source == NeedSource::kNeedcalcTable;
  return p;
}

// The upper age of each band is exclusive: a child of exactly 4 gets 25 to 35 percent. Below 1
// year there is no range.
EnergyShareRange FatRangeForAge(double ageYears) {
  if (ageYears < 1) return {};
  if (ageYears < 4) return {true, 30, 40};
  if (ageYears < 19) return {true, 25, 35};
  return {true, 20, 35};
}

// The range applies only while fat has no need in grams, so an own or table value for fat switches
// it off.
EnergyShareRange FatRangeOf(const PersonNeeds& p) {
  if (p.need[static_cast<size_t>(Nutrient::kFat)].source != NeedSource::kNone) return {};
  return FatRangeForAge(p.body.ageYears);
}

std::string RangeText(const EnergyShareRange& r) {
  return Plain(r.lowPercent) + "-" + Plain(r.highPercent) + "%";
}

// Tells where the need comes from, in a few words; fat without a need names its energy range
// instead, if the age has one.
std::string NeedSourceText(const PersonNeeds& p, int k) {
  const NutrientNeed& n = p.need[static_cast<size_t>(k)];
  switch (n.source) {
    case NeedSource::kNone:
      if (k == static_cast<int>(Nutrient::kFat) && FatRangeOf(p).present) return "AMDR % of energy";
      return "none";
    case NeedSource::kDri:
      return std::string(KindName(n.kind)) + " " + p.group;
    case NeedSource::kEnergyEquation:
      return "EER " + std::string(ActivityName(p.body.activity));
    case NeedSource::kOwnValue:
      return "own value";
    case NeedSource::kNeedcalcTable:
      return k == static_cast<int>(Nutrient::kCalories) ? "NEEDCALC calc." : "NEEDCALC 1980";
  }
  return "";
}

// The words after the figure tell which intake the limit counts; without them it counts all
// sources. No limit gives an empty text.
std::string LimitText(const PersonNeeds& p, int k) {
  const ReferenceLimit& l = p.limit[static_cast<size_t>(k)];
  if (!l.present) return "";
  const std::string head = std::string(KindName(l.kind)) + " " + Plain(l.value);
  switch (l.scope) {
    case LimitScope::kAllSources:
      return l.kind == IntakeKind::kCdrr ? head + " reduce above" : head;
    case LimitScope::kRetinolOnly:
      return head + " retinol";
    case LimitScope::kSupplementsOnly:
      return head + " suppl. only";
    case LimitScope::kSyntheticNiacin:
      return head + " suppl./fortif.";
  }
  return head;
}

// Letters other than P and L, N among them, read as no stage.
LifeStage LifeStageOfLetter(char c) {
  return c == 'P' ? LifeStage::kPregnant : c == 'L' ? LifeStage::kLactating : LifeStage::kNone;
}
char LetterOfLifeStage(LifeStage s) {
  return s == LifeStage::kPregnant ? 'P' : s == LifeStage::kLactating ? 'L' : 'N';
}
// Only N selects the saved NEEDCALC figures; every other letter falls back to the current
// reference intakes.
ReferenceChoice ChoiceOfLetter(char c) {
  return c == 'N' ? ReferenceChoice::kNeedcalcSaved : ReferenceChoice::kCurrentDri;
}
char LetterOfChoice(ReferenceChoice c) {
  return c == ReferenceChoice::kNeedcalcSaved ? 'N' : 'D';
}

namespace {

// A reference intake of a kind other than AI is written as R, which NeedOfLetter reads back as an
// RDA. N stands for no need here, apart from its meanings as a stage and as a choice.
char SourceLetter(const NutrientNeed& n) {
  switch (n.source) {
    case NeedSource::kDri:
      return n.kind == IntakeKind::kAi ? 'A' : 'R';
    case NeedSource::kEnergyEquation:
      return 'E';
    case NeedSource::kOwnValue:
      return 'O';
    case NeedSource::kNeedcalcTable:
      return 'T';
    case NeedSource::kNone:
      break;
  }
  return 'N';
}

// An unknown letter gives no need, and its value is dropped. The letters must stay in step with
// SourceLetter, or stored records would change their meaning.
NutrientNeed NeedOfLetter(char c, double value) {
  switch (c) {
    case 'R':
      return {value, NeedSource::kDri, IntakeKind::kRda};
    case 'A':
      return {value, NeedSource::kDri, IntakeKind::kAi};
    case 'E':
      return {value, NeedSource::kEnergyEquation};
    case 'O':
      return {value, NeedSource::kOwnValue};
    case 'T':
      return {value, NeedSource::kNeedcalcTable};
  }
  return {};
}

}  // namespace

// Keeps the needs as figures rather than the answers behind them, so a later change to the tables
// or the body leaves a recorded need as it was. Weight, height, activity and the limits are not
// copied into the record.
records::NeedsInForce NeedsRecordOf(const PersonNeeds& p, const CalendarDate& from) {
  records::NeedsInForce r;
  r.from = from;
  r.sex = p.body.sex == Sex::kFemale ? 'F' : 'M';
  r.age = p.body.ageYears;
  r.stage = LetterOfLifeStage(p.body.stage);
  r.choice = LetterOfChoice(p.choice);
  r.vitaminAInIu = p.vitaminAInIu;
  for (size_t k = 0; k < static_cast<size_t>(kNutrientCount); ++k) {
    r.value[k] = p.need[k].value;
    r.source[k] = SourceLetter(p.need[k]);
  }
  return r;
}

// Needs come back from the record, but the limits and the group name are looked up again by sex,
// age and stage. Weight, height and activity keep the defaults of BodyFigures, so the energy need
// must not be worked out anew from this body.
PersonNeeds NeedsOfRecord(const records::NeedsInForce& r) {
  PersonNeeds p;
  p.body.sex = r.sex == 'F' ? Sex::kFemale : Sex::kMale;
  p.body.ageYears = r.age;
  p.body.stage = LifeStageOfLetter(r.stage);
  p.choice = ChoiceOfLetter(r.choice);
  p.vitaminAInIu = r.vitaminAInIu;
  const LifeStageGroup& g = GroupFor(p.body.sex, p.body.ageYears, p.body.stage);
  p.group = g.Name();
  for (size_t k = 0; k < static_cast<size_t>(kNutrientCount); ++k) {
    p.need[k] = NeedOfLetter(r.source[k], r.value[k]);
    p.limit[k] = g.limit[k];
  }
  return p;
}

// Gets back the table's exact figure when the stored whole number is that figure rounded, either
// in its present unit or in the old µg one. Without a match the stored number stands, brought to
// IU by its size.
double SavedAllowanceValue(int entry, double stored, std::string_view tableText) {
  if (tableText.empty() || stored == 0) return TrueUnitsNeed(entry, stored);
  const double table = ReadNumber(tableText);
  if (RoundHalfEven(table) == stored) return table;
  const double perOldUnit = entry == kVitaminDEntry   ? kIuPerUgVitaminD
                            : entry == kVitaminAEntry ? kIuPerUgRetinolEquivalent
                                                      : 0;
  // A vitamin D allowance of 300 IU is 7.5 µg, stored as 8; matching it here returns 300, where
  // plain conversion would give 320.
  if (perOldUnit > 0 && RoundHalfEven(table / perOldUnit) == stored) return table;
  return TrueUnitsNeed(entry, stored);
}

double SavedManualValue(int entry, double stored, std::string_view exact, double allowance) {
  // The exact text counts only while it still rounds to the stored number: 7.6 goes with a stored
  // 8, but once 9 is stored the text is out of date and the stored number is used.
  if (!exact.empty() && RoundHalfEven(ReadNumber(exact)) == stored) return ReadNumber(exact);
  const double inIu = TrueUnitsNeed(entry, stored);
  // An old file's copy of the µg allowance: the allowance in IU.
  if (inIu != stored && Same(inIu, allowance)) return allowance;
  return inIu;
}

}  // namespace nutra::nutrition
