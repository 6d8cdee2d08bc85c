/*
 * Checks the calendar arithmetic of periods against two tables of worked dates. One finds the span
 * of a given kind that holds a day, as a first day and a length; the other steps a date by a
 * signed number of days, weeks, months or years. Many cases sit at year ends and in February.
 */
#include "nutrition/period.h"

#include <gtest/gtest.h>

namespace nutra {
namespace {

TEST(Period, SpansAroundADay) {
  struct Case {
    PeriodKind kind;
    CalendarDate day;
    CalendarDate first;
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
    const Period p = PeriodAround(c.kind, c.day);
    // firstDay is a serial day number, so it is turned back into a date to compare with the table.
    EXPECT_EQ(DateOfSerial(p.firstDay), c.first);
    EXPECT_EQ(p.days, c.days);
  }
}

TEST(Period, MovingByMonthsKeepsTheDayWhereTheMonthHasIt) {
  struct Case {
    CalendarDate from;
    PeriodKind kind;
    int steps;
    CalendarDate to;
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
  // A day the target month lacks becomes that month's last: 13 months back from 31 March 2026 is
  // February 2025, hence the 28th.
  for (const Case& c : cases) {
    SCOPED_TRACE(DateText(c.from));
    EXPECT_EQ(Moved(c.from, c.kind, c.steps), c.to);
  }
}

}  // namespace
}  // namespace nutra
