// What the dietitian's report measures a person's days against: each nutrient's daily need with
// the words for where it comes from, and the upper limit a day is held against. One function,
// so that the needs have one source in the tool.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "installation/requirements.h"
#include "records/nutrients.h"

namespace nutra::suite {

struct ReportNeed {
  double value = 0;             // 0: no need saved
  std::string text;             // the need as NEEDCALC and DIETLOG write it ("1.2", "2000")
  std::string source;           // "saved in NEEDCALC", "recommended allowance, female aged 30"
  std::optional<double> limit;  // the upper limit a day is held against
};
using ReportNeeds = std::array<ReportNeed, records::kNutrientCount>;

// The needs as DIETLOG's day screen and views take them: the value NEEDCALC saved (worked out
// or typed), else the recommended allowance (the allowance table's exact figure where the
// stored integer is it rounded); the limits of the nutrient table.
ReportNeeds NeedsOfPerson(const SavedRequirements& saved);

}  // namespace nutra::suite
