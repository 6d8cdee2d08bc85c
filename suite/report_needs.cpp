#include "suite/report_needs.h"

#include "base/numbers.h"
#include "installation/person_needs.h"

namespace nutra::suite {
namespace {

std::string Plain(double v) {
  std::string t = NumberText(v);
  return !t.empty() && t[0] == ' ' ? t.substr(1) : t;
}

constexpr int kVitaminA = static_cast<int>(records::Nutrient::kVitaminA);

}  // namespace

ReportNeeds NeedsOfPerson(const SavedRequirements& saved, const records::PersonSettings& settings) {
  const nutrition::PersonNeeds p = CurrentNeeds(saved, settings);
  ReportNeeds out;
  out.group = p.group;
  for (int k = 0; k < records::kNutrientCount; ++k) {
    const size_t i = static_cast<size_t>(k);
    ReportNeed& n = out.nutrient[i];
    const nutrition::NutrientNeed& need = p.need[i];
    const nutrition::ReferenceLimit& limit = p.limit[i];
    n.source = nutrition::NeedSourceText(p, k);
    n.limitText = nutrition::LimitText(p, k);
    const bool comparable = k != kVitaminA || p.vitaminAInIu;  // the diary holds IU
    if (need.value > 0) {
      n.text = Plain(need.value) + (comparable ? "" : " µg RAE");
      if (comparable) n.value = need.value;
    }
    if (limit.present && limit.scope == nutrition::LimitScope::kAllSources && comparable)
      n.limit = limit.value;
  }
  return out;
}

}  // namespace nutra::suite
