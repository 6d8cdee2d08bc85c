#include "suite/report_needs.h"

#include "base/numbers.h"
#include "nutrition/allowances.h"

namespace nutra::suite {
namespace {

std::string IntegerText(int v) {
  std::string t = NumberText(v);
  if (!t.empty() && t[0] == ' ') t.erase(0, 1);
  return t;
}

std::string AllowanceSource(const SavedRequirements& saved) {
  return std::string("recommended allowance, ") + (saved.sex == 'F' ? "female" : "male") +
         " aged " + std::to_string(saved.age);
}

}  // namespace

ReportNeeds NeedsOfPerson(const SavedRequirements& saved) {
  ReportNeeds out;
  for (int k = 0; k < records::kNutrientCount; ++k) {
    const records::NutrientInfo& info = records::InfoOf(records::NutrientAt(k));
    const size_t entry = static_cast<size_t>(info.requirementEntry);
    ReportNeed& n = out[static_cast<size_t>(k)];
    if (info.upperLimit > 0) n.limit = info.upperLimit;
    if (saved.manual[entry] != 0) {
      n.value = saved.manual[entry];
      n.text = IntegerText(saved.manual[entry]);
      n.source = "saved in NEEDCALC";
    } else if (saved.allowance[entry] != 0) {
      n.value = saved.allowance[entry];
      n.text = IntegerText(saved.allowance[entry]);
      n.source = AllowanceSource(saved);
    } else {
      n.source = "none saved";
      continue;
    }
    const std::string table = AllowanceText(saved.age, saved.sex, static_cast<int>(entry));
    if (!table.empty() && RoundHalfEven(ReadNumber(table)) == n.value) {
      n.value = ReadNumber(table);
      n.text = table;
    }
  }
  return out;
}

}  // namespace nutra::suite
