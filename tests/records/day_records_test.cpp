// The day records: the day-of-year mapping and which year a record holds, and the integers a
// record stores (the totals and fields: tests/nutrition; the writer: tests/installation).
#include "records/day_records.h"

#include <gtest/gtest.h>

#include "tests/support/headless.h"

namespace nutra::test {
namespace {

TEST(DayRecords, EveryCalendarDayHasAFixedRecord) {
  struct Case {
    CalendarDate date;
    int record;
  };
  const Case cases[] = {{{2026, 1, 1}, 1},     {{2026, 2, 28}, 59},  {{2028, 2, 29}, 60},
                        {{2026, 3, 1}, 61},    {{2028, 3, 1}, 61},   {{2026, 12, 31}, 366},
                        {{2028, 12, 31}, 366}, {{2026, 12, 22}, 357}};
  for (const Case& c : cases) EXPECT_EQ(DayRecordOf(c.date), c.record) << DateText(c.date);
}

TEST(DayRecords, ARecordHoldsTheYearEndingAtTheReferenceDate) {
  struct Case {
    int record;
    CalendarDate reference;
    bool holds;
    CalendarDate date;
  };
  const Case cases[] = {
      {357, {2026, 12, 22}, true, {2026, 12, 22}},
      {358, {2026, 12, 22}, true, {2025, 12, 23}},  // tomorrow's place: last year's day
      {1, {2026, 12, 22}, true, {2026, 1, 1}},
      {60, {2026, 12, 22}, false, {}},  // no 29 February in the year before
      {60, {2028, 12, 22}, true, {2028, 2, 29}},
      {60, {2029, 3, 1}, false, {}},             // 29 February 2028 is 366 days back
      {60, {2029, 2, 28}, true, {2028, 2, 29}},  // 365 days back: still in the year
      {61, {2028, 2, 29}, true, {2027, 3, 1}},
      {0, {2026, 12, 22}, false, {}},
      {367, {2026, 12, 22}, false, {}},
  };
  for (const Case& c : cases) {
    CalendarDate out{};
    EXPECT_EQ(DateOfDayRecord(c.record, c.reference, out), c.holds) << c.record;
    if (c.holds) {
      EXPECT_EQ(out, c.date) << c.record;
    }
  }
  // Every day of the year ending at a reference has its own record.
  for (const CalendarDate ref : {CalendarDate{2026, 12, 22}, CalendarDate{2028, 6, 1}}) {
    for (int back = 0; back < 365; ++back) {
      const CalendarDate day = AddDays(ref, -back);
      CalendarDate held;
      ASSERT_TRUE(DateOfDayRecord(DayRecordOf(day), ref, held));
      EXPECT_EQ(held, day);
    }
  }
}

// The reference is the later of today and the diary's latest day, but a day logged far ahead
// (31 December 9999 typed by mistake) does not take the records off the real year.
TEST(DayRecords, TheReferenceIsTodayOrTheLatestDayUpToAMonthAhead) {
  const CalendarDate today{2026, 12, 22};
  struct Case {
    std::vector<CalendarDate> days;
    CalendarDate reference;
  };
  const Case cases[] = {
      {{}, today},
      {{{2026, 12, 1}}, today},
      {{{2026, 12, 1}, {2027, 1, 10}}, {2027, 1, 10}},
      {{{2027, 1, 22}}, {2027, 1, 22}},  // 31 days ahead: the furthest
      {{{2027, 1, 23}}, today},          // 32 days ahead
      {{{2026, 12, 20}, {9999, 12, 31}}, today},
      {{{2027, 1, 2}, {2028, 1, 2}, {9999, 12, 31}}, {2027, 1, 2}},
  };
  for (const Case& c : cases) {
    Diary d;
    for (const CalendarDate& day : c.days) d.byDay[DaySerial(day)].push_back(0);
    EXPECT_EQ(DayRecordReference(d, today), c.reference) << c.days.size();
  }
}

TEST(DayRecords, IntegersRoundHalvesToEvenAndSaturate) {
  const std::pair<double, int> cases[] = {{2.5, 2},         {3.5, 4},         {-2.5, -2},
                                          {32766.6, 32767}, {32767.4, 32767}, {40000, 32767},
                                          {1e30, 32767},    {-40000, -32768}, {0.49, 0}};
  for (auto [v, want] : cases) EXPECT_EQ(DayRecordInteger(v), want) << v;
}

}  // namespace
}  // namespace nutra::test
