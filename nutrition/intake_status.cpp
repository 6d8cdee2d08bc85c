/*
 * Judges one nutrient of a day at a time against a person's need and limit. VitaminAOfDay adds up
 * the µg figures that VitaminAOfItem gives for each item, and StandingOf takes them beside the
 * ordinary day totals, because vitamin A may be measured in either unit. Fat without a need is
 * judged by its share of the energy instead.
 */
#include "nutrition/intake_status.h"

#include "nutrition/percent_of_need.h"

namespace nutra::nutrition {
namespace {

constexpr size_t kVitaminAIu = static_cast<size_t>(Nutrient::kVitaminA);

bool LimitApplies(const ReferenceLimit& l) {
  return l.present && (l.scope == LimitScope::kAllSources || l.scope == LimitScope::kRetinolOnly);
}

// Fat held against its acceptable range: its kcal (9 a gram) as a share of the day's energy.
void ShareOfEnergy(const PersonNeeds& p, const DayTotals& t, NutrientStanding& s) {
  // The range is set before the early returns, so a day without energy still reports the range but
  // no share.
  s.range = FatRangeOf(p);
  if (!s.range.present) return;
  const size_t kcal = static_cast<size_t>(Nutrient::kCalories);
  const double energy = t.nutrients[kcal];
  if (!(energy > 0)) return;
  // 70 g of fat in 2000 kcal is 100 x 70 x 9 / 2000 = 31.5 percent, shown and judged as 32.
  s.sharePercent = 100.0 * s.amount * kKcalPerGramFat / energy;
  s.shareInexact = s.unknownItems > 0 || t.unknownItems[kcal] > 0;
  // Within the range as the share is shown: a whole percent.
  const int shown = ShownPercent(*s.sharePercent);
  s.met = shown >= s.range.lowPercent && shown <= s.range.highPercent;
}

}  // namespace

ItemVitaminA VitaminAOfItem(const DiaryEntry& e, const records::VitaminARecord* companion) {
  ItemVitaminA out;
  const double servings = static_cast<double>(e.factor);
  // A companion record settles the matter even if it lacks a figure: the item then stays unknown
  // and is not estimated from its IU.
  if (companion != nullptr) {
    if (companion->raeUg) out.raeUg = *companion->raeUg * servings;
    if (companion->retinolUg) out.retinolUg = *companion->retinolUg * servings;
    return out;
  }
  if (!e.unknown[kVitaminAIu]) {
    out.raeUg = static_cast<double>(e.eaten[kVitaminAIu]) * kEstimatedUgRaePerIu;
    out.estimated = true;
  }
  return out;
}

std::optional<double> RetinolAtMostUg(const ItemVitaminA& a, std::optional<double> iu) {
  if (a.retinolUg) return a.retinolUg;
  // An estimate is passed over here because it takes 0.2 µg an IU, too little for an upper bound:
  // 1000 IU would give 200, where the line below allows 300.
  if (a.raeUg && !a.estimated) return a.raeUg;
  if (iu) return *iu * kMostRetinolUgPerIu;
  return std::nullopt;
}

VitaminATotals VitaminAOfDay(const Diary& d, const CalendarDate& day, const CompanionLookup& find) {
  VitaminATotals t;
  for (long i : EntriesOfDay(d, day)) {
    const DiaryEntry& e = d.entries[static_cast<size_t>(i)];
    if (e.kind != EntryKind::kItem) continue;
    // An empty lookup is allowed and counts as no companion record; calling it untested would
    // throw.
    const ItemVitaminA a = VitaminAOfItem(e, find ? find(e) : nullptr);
    if (a.raeUg)
      t.raeUg += *a.raeUg;
    else
      ++t.raeUnknownItems;
    if (a.estimated) ++t.raeEstimatedItems;
    if (a.retinolUg)
      t.retinolUg += *a.retinolUg;
    else
      ++t.retinolUnknownItems;
  }
  return t;
}

NutrientStanding StandingOf(const PersonNeeds& p, const DayTotals& t, const VitaminATotals& a,
                            int k) {
  NutrientStanding s;
  const size_t at = static_cast<size_t>(k);
  s.amount = t.nutrients[at];
  s.unknownItems = t.unknownItems[at];
  // The amount must be swapped before the percent and the limit are worked out, so that both use
  // the need's unit.
  if (at == kVitaminAIu && !p.vitaminAInIu) {
    s.amount = a.raeUg;
    s.unknownItems = a.raeUnknownItems;
    s.estimatedItems = a.raeEstimatedItems;
  }
  s.energy = k == static_cast<int>(Nutrient::kCalories);
  s.need = p.need[at].value;
  if (s.need > 0) {
    s.percent = 100.0 * s.amount / s.need;
    s.met = s.amount >= s.need;
  }
  // Runs after the test against the need, since it sets met anew from the energy share.
  if (k == static_cast<int>(Nutrient::kFat)) ShareOfEnergy(p, t, s);
  const ReferenceLimit& l = p.limit[at];
  if (LimitApplies(l) && !s.energy) {
    s.limitAmount = l.scope == LimitScope::kRetinolOnly ? a.retinolUg : s.amount;
    // Items of unknown value add nothing to the amount, so passing the limit is certain while
    // staying below it is not.
    s.aboveLimit = s.limitAmount > l.value;
  }
  return s;
}

std::optional<double> LimitOfTotals(const PersonNeeds& p, int k, bool vitaminAInUg) {
  if (k < 0 || k >= kNutrientCount) return std::nullopt;
  const ReferenceLimit& l = p.limit[static_cast<size_t>(k)];
  if (!l.present) return std::nullopt;
  if (l.scope == LimitScope::kAllSources) return l.value;
  if (l.scope == LimitScope::kRetinolOnly && vitaminAInUg) return l.value;
  return std::nullopt;
}

std::string_view LimitWords(IntakeKind k) {
  return k == IntakeKind::kCdrr ? "CDRR" : "upper limit";
}

}  // namespace nutra::nutrition
