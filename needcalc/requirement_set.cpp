#include "needcalc/requirement_set.h"

#include <string_view>

#include "nutrition/allowances.h"
#include "records/nutrients.h"

namespace nutra {
namespace {

struct EntryText {
  std::string_view key;
  std::string_view label;
};

// Entries 2 to 4 are the body figures; every other entry is a nutrient's daily requirement,
// named by the nutrients table (calories, then the nutrients in the order of the food records).
constexpr EntryText kBodyFigures[] = {
    {"RMRCAL", "RMR Calories       - NO Manual Change"},
    {"100BMR", "100 * BMR          - NO Manual Change"},
    {"RECWET", "Recommended Weight - No Manual Change"},
};
constexpr int kFirstBodyFigure = 2;

EntryText TextOf(int entry) {
  records::Nutrient n{};
  if (records::NutrientOfRequirementEntry(entry, n))
    return EntryText{records::InfoOf(n).requirementKey, records::InfoOf(n).requirementLabel};
  return kBodyFigures[entry - kFirstBodyFigure];
}

}  // namespace

void ResetRequirementSet(RequirementTable& requirements) {
  for (int i = 1; i <= kRequirementEntries; ++i) {
    RequirementEntry& e = requirements[static_cast<size_t>(i)];
    const EntryText text = TextOf(i);
    e.key = std::string(text.key);
    e.label = std::string(text.label);
    if (i <= 19) {
      e.manual = "0";
      e.allowance = "0";
    }
  }
  for (int i = 9; i <= 19; ++i) requirements[static_cast<size_t>(i)].manual = ManualStartText(i);
}

}  // namespace nutra
