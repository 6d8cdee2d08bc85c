/*
 * Checks the calendar arithmetic under the diary's periods against dates worked out by hand. Dates
 * become day numbers counted from 1 January 1970, and a period is a first day number plus a
 * length. The cases sit on leap days, month ends and the turn of the year, where such arithmetic
 * slips.
 */
#include "dietlog/period.h"

#include <gtest/gtest.h>

namespace nutra {
namespace {

TEST(Period, DayNumbersRoundTripAndKnownWeekdays) {
  struct Case {
    CivilDate date;
    int dayNumber;
    // 0 is Sunday. Day 0 was a Thursday (4), so day -1 must wrap to 3 and not go negative.
    int weekday;
  } cases[] = {
      {{1970, 1, 1}, 0, 4},          {{2000, 2, 29}, 11016, 2}, {{2026, 12, 22}, 20809, 2},
      {{2027, 1, 3}, 20821, 0},      {{1969, 12, 31}, -1, 3},   {{2100, 3, 1}, 47541, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(DateText(c.date));
    EXPECT_EQ(DayNumber(c.date), c.dayNumber);
    EXPECT_EQ(DateOfDayNumber(c.dayNumber), c.date);
    EXPECT_EQ(Weekday(c.date), c.weekday);
  }
  // A round trip alone would pass if both conversions shared an error, so the fixed dates above
  // anchor them.
  for (int n = -800; n < 80000; n += 37) EXPECT_EQ(DayNumber(DateOfDayNumber(n)), n);
}

TEST(Period, MonthLengthsFollowTheLeapYearRule) {
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2026, 2), 28);
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(2026, 4), 30);
  // A month outside the year gives 0 days.
  EXPECT_EQ(DaysInMonth(2026, 13), 0);
}

TEST(Period, SpansAroundADay) {
  struct Case {
    PeriodKind kind;
    CivilDate day;
    CivilDate first;
    int days;
  } cases[] = {
      // The week runs Sunday to Saturday, also across the turn of the year.
      {PeriodKind::kWeek, {2026, 12, 30}, {2026, 12, 27}, 7},
      {PeriodKind::kWeek, {2027, 1, 2}, {2026, 12, 27}, 7},
      {PeriodKind::kWeek, {2027, 1, 3}, {2027, 1, 3}, 7},
      {PeriodKind::kMonth, {2024, 2, 10}, {2024, 2, 1}, 29},
      {PeriodKind::kMonth, {2026, 12, 31}, {2026, 12, 1}, 31},
      {PeriodKind::kYear, {2024, 7, 4}, {2024, 1, 1}, 366},
      {PeriodKind::kDay, {2026, 12, 22}, {2026, 12, 22}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(DateText(c.day));
    // 30 December 2026 is a Wednesday (3), so its week starts three days back, on the 27th.
    const Period p = PeriodAround(c.kind, c.day);
    EXPECT_EQ(DateOfDayNumber(p.firstDay), c.first);
    EXPECT_EQ(p.days, c.days);
  }
}

TEST(Period, MovingByMonthsKeepsTheDayWhereTheMonthHasIt) {
  struct Case {
    CivilDate from;
    PeriodKind kind;
    int steps;
    CivilDate to;
  } cases[] = {
      {{2026, 1, 31}, PeriodKind::kMonth, 1, {2026, 2, 28}},
      {{2024, 1, 31}, PeriodKind::kMonth, 1, {2024, 2, 29}},
      {{2026, 12, 15}, PeriodKind::kMonth, 1, {2027, 1, 15}},
      {{2027, 1, 15}, PeriodKind::kMonth, -1, {2026, 12, 15}},
      {{2026, 3, 31}, PeriodKind::kMonth, -13, {2025, 2, 28}},
      {{2024, 2, 29}, PeriodKind::kYear, 1, {2025, 2, 28}},
      {{2026, 12, 29}, PeriodKind::kWeek, 1, {2027, 1, 5}},
      {{2027, 1, 1}, PeriodKind::kDay, -1, {2026, 12, 31}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(DateText(c.from));
    // The day is cut to the target month's length: 31 March 2026 less 13 months is 28 February
    // 2025.
    EXPECT_EQ(Moved(c.from, c.kind, c.steps), c.to);
  }
}

}  // namespace
}  // namespace nutra
