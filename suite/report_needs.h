// What the dietitian's report measures a person's days against: each nutrient's daily need with
// the words for where it comes from, and the upper limit a day is held against, as they were in
// force on each day (the needs kept with the diary when they changed). The needs have one source
// in the tool: the person's needs as DIETLOG has them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "installation/requirements.h"
#include "nutrition/person_needs.h"
#include "records/nutrients.h"
#include "records/person_settings_file.h"

namespace nutra::suite {

struct ReportNeed {
  double value = 0;             // 0: no need, or none the report's totals can be held against
  std::string text;             // the need as shown ("18", "1.1")
  std::string source;           // "RDA women 19-30", "own value", "EER low active" ...
  std::optional<double> limit;  // the upper limit the day's food total is held against
  std::optional<double> retinolLimit;  // vitamin A in µg: the UL held against the day's retinol
  std::string limitText;               // "UL 45", "CDRR 2300 reduce above", "UL 350 suppl. only"
};
struct ReportNeeds {
  std::array<ReportNeed, records::kNutrientCount> nutrient;
  std::string group;      // "women 19-30"
  std::string reference;  // "DRI" or "NEEDCALC"
  const ReportNeed& operator[](size_t k) const { return nutrient[k]; }
};

// The needs as the report holds them: a limit counts only where it applies to all food (not one
// for supplements, synthetic niacin or retinol alone). vitaminAInUg: the report's vitamin A
// totals are µg RAE (else IU); a vitamin A need of the other unit is not held against them.
ReportNeeds ReportNeedsOf(const nutrition::PersonNeeds& p, bool vitaminAInUg);

// The needs in force over time: those of each day, from the diary settings' history and
// today's needs for the days from the last change on.
class NeedsHistory {
 public:
  NeedsHistory() = default;
  // One set of needs for every day.
  explicit NeedsHistory(ReportNeeds always);
  NeedsHistory(const SavedRequirements& saved, const records::PersonSettings& settings,
               long reportEnd);
  // The needs in force on the day (DaySerial).
  const ReportNeeds& On(long day) const;
  // The first days of the needs that start after firstDay and up to lastDay.
  std::vector<long> ChangesWithin(long firstDay, long lastDay) const;
  // The report shows vitamin A in µg RAE: the needs in force at its end measure it so.
  bool vitaminAInUg() const { return vitaminAInUg_; }

 private:
  std::vector<std::pair<long, ReportNeeds>> from_;  // by first day; the first from any day
  bool vitaminAInUg_ = false;
};

}  // namespace nutra::suite
