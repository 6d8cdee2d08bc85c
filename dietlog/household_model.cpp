/*
 * Counts one person's week from the digest's daily values; a day without a value is passed over,
 * neither short nor over.
 */
#include "dietlog/household_model.h"

namespace nutra {

PersonWeek WeekOf(const DiaryDigest& diary, const NeedsAndLimits& targets, const Period& week) {
  PersonWeek w;
  w.days = week.days;
  for (int k = 0; k < kNutrientCount; ++k) {
    const size_t i = static_cast<size_t>(k);
    NutrientWeek& n = w.nutrients[i];
    n.hasNeed = targets.need[i] > 0;
    n.hasLimit = targets.limit[i] > 0;
    for (const DayValue& v : diary.PerDay(week.firstDay, week.days, k)) {
      if (!v) continue;
      // A day at the need is met, a day at the limit is not over: with need 50 and limit 100, a
      // day of 100 adds to met only.
      if (n.hasNeed) ++(*v >= targets.need[i] ? n.met : n.short_);
      if (n.hasLimit && *v > targets.limit[i]) ++n.over;
    }
  }
  for (const DayValue& v : diary.PerDay(week.firstDay, week.days, 0))
    if (v) ++w.daysLogged;
  for (const DayValue& weight : diary.Weights(week.firstDay, week.days)) {
    if (!weight) continue;
    if (!w.firstWeight) w.firstWeight = *weight;
    w.lastWeight = *weight;
    ++w.weighings;
  }
  return w;
}

}  // namespace nutra
