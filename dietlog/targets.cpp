#include "dietlog/targets.h"

#include "base/numbers.h"
#include "nutrition/allowances.h"
#include "records/nutrients.h"

namespace nutra {
namespace {

std::string IntegerText(int v) {
  std::string t = NumberText(v);
  if (!t.empty() && t[0] == ' ') t.erase(0, 1);
  return t;
}

}  // namespace

int RequirementEntryOf(int k) {
  return records::InfoOf(records::NutrientAt(k)).requirementEntry;
}

void SetTargets(CurrentDiaryPerson& person) {
  const SavedRequirements& r = person.saved;
  for (int k = 0; k < kNutrientCount; ++k) {
    const size_t entry = static_cast<size_t>(RequirementEntryOf(k));
    NutrientTarget t;
    if (r.manual[entry] != 0) {
      t.manual = true;
      t.value = r.manual[entry];
      t.text = IntegerText(r.manual[entry]);
    } else if (r.allowance[entry] != 0) {
      t.value = r.allowance[entry];
      t.text = IntegerText(r.allowance[entry]);
    }
    // The file keeps integers: where the stored value is the table's allowance for the
    // person's age and sex rounded, the table's own text is the requirement ("1.2", not 1).
    const std::string table = AllowanceText(r.age, r.sex, static_cast<int>(entry));
    if (t.value != 0 && !table.empty()) {
      const double exact = ReadNumber(table);
      if (RoundHalfEven(exact) == t.value) {
        t.value = exact;
        t.text = table;
      }
    }
    person.targets[static_cast<size_t>(k)] = t;
  }
}

double PercentOfTarget(const NutrientTarget& t, double amount) {
  return t.value > 0 ? 100.0 * amount / t.value : 0;
}

}  // namespace nutra
