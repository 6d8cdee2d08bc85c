/*
 * Turns the built-in table text into life-stage groups once, then picks a group for a person.
 * ParseTable walks the lines, Cells splits each one, and AddRow files its value under the group
 * with the same stage and age bounds, so one group gathers its nutrients from many rows. GroupFor
 * searches that shared list and returns a reference into it, not a copy.
 */
#include "nutrition/reference_intakes.h"

#include <cstdlib>

#include "base/numbers.h"

namespace nutra::nutrition {

extern const std::string_view kDriTableText;

namespace {

// One line of the table as cells; quoted cells may hold commas.
std::vector<std::string> Cells(std::string_view line) {
  // Starting with one empty cell keeps back() valid from the first character on; an empty field
  // still yields a cell, so columns keep their places.
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"')
      quoted = !quoted;
    else if (c == ',' && !quoted)
      cells.emplace_back();
    else
      cells.back().push_back(c);
  }
  return cells;
}

// The nutrient of a table name, and whether it is vitamin A's retinol (its limit's measure).
bool NutrientOfColumn(std::string_view name, int& k) {
  if (name == "vitamin_a_ug_rae" || name == "vitamin_a_ug_retinol") {
    k = static_cast<int>(Nutrient::kVitaminA);
    return true;
  }
  for (int i = 0; i < kNutrientCount; ++i)
    if (records::InfoAt(i).column == name) {
      k = i;
      return true;
    }
  return false;
}

// The first phrase found decides; wording that matches none, an empty text included, counts all
// sources.
LimitScope ScopeOf(std::string_view appliesTo) {
  if (appliesTo.find("retinol") != std::string_view::npos) return LimitScope::kRetinolOnly;
  if (appliesTo.find("supplements and medicines") != std::string_view::npos)
    return LimitScope::kSupplementsOnly;
  if (appliesTo.find("synthetic niacin") != std::string_view::npos)
    return LimitScope::kSyntheticNiacin;
  return LimitScope::kAllSources;
}

// Cells by index: stage, age from, age below, nutrient column, value, kind, what it applies to. A
// short row or an unknown nutrient is dropped before a group is made for it.
void AddRow(std::vector<LifeStageGroup>& groups, const std::vector<std::string>& c) {
  if (c.size() < 7) return;
  const double from = ReadNumber(c[1]), below = ReadNumber(c[2]);
  int k = 0;
  if (!NutrientOfColumn(c[3], k)) return;
  LifeStageGroup* g = nullptr;
  for (LifeStageGroup& each : groups)
    if (each.stage == c[0] && each.ageMin == from && each.ageBelow == below) g = &each;
  if (g == nullptr) {
    groups.push_back(LifeStageGroup{c[0], from, below, {}, {}});
    // Taken after push_back, which may move the groups and leave older pointers dangling.
    g = &groups.back();
  }
  const double value = ReadNumber(c[4]);
  const size_t at = static_cast<size_t>(k);
  if (c[5] == "RDA" || c[5] == "AI") {
    g->intake[at] = {true, value, c[5] == "RDA" ? IntakeKind::kRda : IntakeKind::kAi};
  } else if (c[5] == "UL" || c[5] == "CDRR") {
    g->limit[at] = {true, value, c[5] == "UL" ? IntakeKind::kUl : IntakeKind::kCdrr, ScopeOf(c[6]),
                    c[6]};
  }
}

std::vector<LifeStageGroup> ParseTable() {
  std::vector<LifeStageGroup> groups;
  std::string_view text = kDriTableText;
  bool header = true;
  while (!text.empty()) {
    // Without a final newline, end is npos: substr takes the whole rest and the next step empties
    // text, which ends the loop.
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    if (header) {
      header = false;
      continue;
    }
    AddRow(groups, Cells(line));
  }
  return groups;
}

std::string Years(double v) {
  std::string t = NumberText(v);
  return t[0] == ' ' ? t.substr(1) : t;
}

// Ages run from ageMin up to but not including ageBelow. The 1e-9 keeps an age equal to ageBelow
// from scoring 0: at 19, a group ending below 19 gets 1e-9 and the one starting at 19 gets 0 and
// wins.
double Distance(const LifeStageGroup& g, double age) {
  if (age < g.ageMin) return g.ageMin - age;
  if (age >= g.ageBelow) return age - g.ageBelow + 1e-9;
  return 0;
}

}  // namespace

std::string LifeStageGroup::Name() const {
  if (ageBelow <= 1) return ageMin == 0 ? "infants 0-6 months" : "infants 7-12 months";
  // ageBelow is exclusive, so 19 to below 31 reads "19-30"; an upper bound of 200 or more reads as
  // open, "71+".
  const std::string ages =
      ageBelow >= 200 ? Years(ageMin) + "+" : Years(ageMin) + "-" + Years(ageBelow - 1);
  if (stage == "male") return (ageMin < 19 ? "boys " : "men ") + ages;
  if (stage == "female") return (ageMin < 19 ? "girls " : "women ") + ages;
  if (stage == "pregnant") return "pregnancy " + ages;
  if (stage == "lactating") return "lactation " + ages;
  return "ages " + ages;
}

const std::vector<LifeStageGroup>& ReferenceGroups() {
  static const std::vector<LifeStageGroup> groups = ParseTable();
  return groups;
}

const LifeStageGroup& GroupFor(Sex sex, double ageYears, LifeStage stage) {
  const std::vector<LifeStageGroup>& groups = ReferenceGroups();
  std::string wanted = sex == Sex::kFemale ? "female" : "male";
  if (sex == Sex::kFemale && ageYears >= 9 && stage != LifeStage::kNone)
    wanted = stage == LifeStage::kPregnant ? "pregnant" : "lactating";
  // The children's groups are for either sex; from 9 the sex's (or the life stage's) own.
  const LifeStageGroup* best = nullptr;
  double bestDistance = 1e300;
  for (const LifeStageGroup& g : groups) {
    if (g.stage != "any" && g.stage != wanted) continue;
    // Without this a pregnant girl of 10 would get the children's group ending below 9 (distance
    // 1) instead of the pregnancy group from 14 (distance 4).
    if (g.stage == "any" && wanted != "male" && wanted != "female") continue;
    const double d = Distance(g, ageYears);
    // Strictly less, so on a tie the group earlier in the table stays.
    if (d < bestDistance) {
      best = &g;
      bestDistance = d;
    }
  }
  static const LifeStageGroup kNone{};
  return best != nullptr ? *best : kNone;
}

std::string_view KindName(IntakeKind k) {
  switch (k) {
    case IntakeKind::kRda:
      return "RDA";
    case IntakeKind::kAi:
      return "AI";
    case IntakeKind::kUl:
      return "UL";
    case IntakeKind::kCdrr:
      return "CDRR";
  }
  return "";
}

std::string_view LifeStageName(LifeStage s) {
  return s == LifeStage::kPregnant ? "pregnant" : s == LifeStage::kLactating ? "lactating" : "none";
}

}  // namespace nutra::nutrition
