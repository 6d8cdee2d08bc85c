/*
 * Turns a person's needs into the texts and numbers a report holds its days against, and keeps
 * them by the day they came into force. NeedsHistory picks one unit of vitamin A for the whole
 * report, converts each record with it, and then answers lookups by day. Its first entry starts at
 * the lowest long, so every day finds one.
 */
#include "suite/report_needs.h"

#include <algorithm>
#include <limits>

#include "base/numbers.h"
#include "installation/person_needs.h"
#include "nutrition/intake_status.h"

namespace nutra::suite {
namespace {

std::string Plain(double v) {
  std::string t = NumberText(v);
  return !t.empty() && t[0] == ' ' ? t.substr(1) : t;
}

constexpr int kVitaminA = static_cast<int>(records::Nutrient::kVitaminA);

}  // namespace

ReportNeeds ReportNeedsOf(const nutrition::PersonNeeds& p, bool vitaminAInUg) {
  ReportNeeds out;
  out.group = p.group;
  out.reference = std::string(nutrition::ChoiceName(p.choice));
  for (int k = 0; k < records::kNutrientCount; ++k) {
    const size_t i = static_cast<size_t>(k);
    ReportNeed& n = out.nutrient[i];
    const nutrition::NutrientNeed& need = p.need[i];
    const nutrition::ReferenceLimit& limit = p.limit[i];
    n.source = nutrition::NeedSourceText(p, k);
    n.limitText = nutrition::LimitText(p, k);
    // Vitamin A like with like: a need in µg RAE against µg totals, NEEDCALC's IU against IU.
    const bool comparable = k != kVitaminA || p.vitaminAInIu != vitaminAInUg;
    // The text is written even when the units differ, and then names its unit, but the value stays
    // 0 so that no total is measured against it.
    if (need.value > 0) {
      n.text = Plain(need.value);
      if (k == kVitaminA && !p.vitaminAInIu && !vitaminAInUg) n.text += " µg RAE";
      if (k == kVitaminA && p.vitaminAInIu && vitaminAInUg) n.text += " IU";
      if (comparable) n.value = need.value;
    }
    // The limit the totals are held against, as the views hold them.
    const std::optional<double> held = nutrition::LimitOfTotals(p, k, vitaminAInUg);
    // At most one of the two limits is set, and LimitsOf in the report's model relies on that.
    if (held && limit.scope == nutrition::LimitScope::kRetinolOnly)
      n.retinolLimit = held;
    else if (held && comparable)
      n.limit = held;
  }
  return out;
}

NeedsHistory::NeedsHistory(ReportNeeds always) {
  from_.emplace_back(std::numeric_limits<long>::min(), std::move(always));
}

NeedsHistory::NeedsHistory(const SavedRequirements& saved, const records::PersonSettings& settings,
                           long reportEnd) {
  const nutrition::PersonNeeds current = CurrentNeeds(saved, settings);
  // The unit follows the needs in force at the report's end and must be set before the records are
  // converted below.
  vitaminAInUg_ = !NeedsInForceOn(settings, current, DateOfSerial(reportEnd)).vitaminAInIu;
  // The needs of each record of the history, today's from the last one on.
  std::vector<long> starts = {std::numeric_limits<long>::min()};
  // The first record's own date is not used as a start, so earlier days take its needs too.
  for (size_t i = 1; i < settings.history.size(); ++i)
    starts.push_back(DaySerial(settings.history[i].from));
  for (size_t i = 0; i < starts.size(); ++i) {
    const CalendarDate day =
        settings.history.empty() ? CalendarDate{kLastYear, 12, 31} : settings.history[i].from;
    from_.emplace_back(starts[i],
                       ReportNeedsOf(NeedsInForceOn(settings, current, day), vitaminAInUg_));
  }
}

const ReportNeeds& NeedsHistory::On(long day) const {
  static const ReportNeeds kNone;
  if (from_.empty()) return kNone;
  // This finds the first start after the day; the entry before it is in force. With later starts
  // at 100 and 200, days 100 to 199 get the entry of 100. The search needs the starts in ascending
  // order.
  auto after = std::upper_bound(from_.begin(), from_.end(), day,
                                [](long d, const auto& entry) { return d < entry.first; });
  return after == from_.begin() ? from_.front().second : std::prev(after)->second;
}

std::vector<long> NeedsHistory::ChangesWithin(long firstDay, long lastDay) const {
  std::vector<long> out;
  for (const auto& [from, needs] : from_)
    if (from > firstDay && from <= lastDay) out.push_back(from);
  return out;
}

}  // namespace nutra::suite
