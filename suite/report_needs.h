// What the dietitian's report measures a person's days against: each nutrient's daily need with
// the words for where it comes from, and the upper limit a day is held against. One function,
// so that the needs have one source in the tool: the person's needs as DIETLOG has them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "installation/requirements.h"
#include "records/nutrients.h"
#include "records/person_settings_file.h"

namespace nutra::suite {

struct ReportNeed {
  double value = 0;             // 0: no need, or none the diary's totals can be held against
  std::string text;             // the need as shown ("18", "1.1")
  std::string source;           // "RDA women 19-30", "own value", "EER low active" ...
  std::optional<double> limit;  // the upper limit the day's food total is held against
  std::string limitText;        // "UL 45", "CDRR 2300 reduce above", "UL 350 suppl. only"
};
struct ReportNeeds {
  std::array<ReportNeed, records::kNutrientCount> nutrient;
  std::string group;  // "women 19-30"
  const ReportNeed& operator[](size_t k) const { return nutrient[k]; }
};

// Today's needs of the person from the requirement file and the diary settings, as DIETLOG's
// day screen takes them; a limit counts only where it applies to all food (not one for
// supplements, synthetic niacin or retinol alone). Vitamin A needs in µg RAE are not held
// against the diary's IU totals.
ReportNeeds NeedsOfPerson(const SavedRequirements& saved, const records::PersonSettings& settings);

}  // namespace nutra::suite
