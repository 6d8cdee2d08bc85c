// DIETLOG's doors to the views over time: the current person's diary, requirements, upper
// limits and units gathered into the views' inputs, and the routines the day screen's keys
// and the program's menu run (the views of the day on screen: the week, the month, the year,
// the top foods of the week, the weights of the month).
#pragma once

#include "dietlog/dietlog_state.h"
#include "dietlog/trend_views.h"

namespace nutra {

// The views' inputs for the person; digest is the person's diary made into the views' digest
// (DigestOfDiary). Both must outlive the inputs (each day's needs are the person's of its time).
TrendInputs TrendInputsOf(const CurrentDiaryPerson& person, const DiaryDigest& digest,
                          const CalendarDate& today, DateForm dateForm);

// Each opens the views at the day on screen and returns when they are left with Escape.
void OpenTrendViews(DietlogRunState& s);  // where they were left last (the week at first)
void OpenWeekView(DietlogRunState& s);
void OpenMonthView(DietlogRunState& s);
void OpenYearView(DietlogRunState& s);
void OpenTopFoods(DietlogRunState& s);  // of the week
void OpenWeightView(DietlogRunState& s);

}  // namespace nutra
