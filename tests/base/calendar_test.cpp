// Calendar dates: the day serial both ways over four centuries, leap years, weekdays and the
// typed and stored date texts.
#include "base/calendar.h"

#include <gtest/gtest.h>

namespace nutra {
namespace {

// Walks 73,200 days, from the end of 1899 into 2100, and so crosses February in 1900 and 2100,
// which have no 29th, and in 2000, which has one. The serial is counted up beside the date, so a
// skipped or repeated day stops the test at once.
TEST(Calendar, DaySerialRoundTripsAndStepsOneDayAtATime) {
  CalendarDate d{1899, 12, 31};
  long s = DaySerial(d);
  for (int i = 0; i < 200 * 366; ++i) {
    CalendarDate next = AddDays(d, 1);
    ASSERT_TRUE(IsValidDate(next)) << DateText(d);
    ASSERT_EQ(DaySerial(next), s + 1);
    ASSERT_EQ(DateOfSerial(s + 1), next);
    ASSERT_TRUE(next > d);
    d = next;
    ++s;
  }
  // The loop proves only steps and round trips, which a constant shift would pass; this fixes the
  // zero day.
  EXPECT_EQ(DaySerial({1970, 1, 1}), 0);
}

TEST(Calendar, LeapYearsMonthLengthsAndWeekdays) {
  // 2000 and 1900 tell the 400-year rule from the 100-year rule.
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2028));
  EXPECT_FALSE(IsLeapYear(2026));
  EXPECT_EQ(DaysInMonth(2028, 2), 29);
  EXPECT_EQ(DaysInMonth(2026, 2), 28);
  EXPECT_EQ(DaysInMonth(2026, 13), 0);
  EXPECT_STREQ(WeekdayName({2026, 12, 22}), "TUESDAY");
  EXPECT_STREQ(WeekdayName({2000, 2, 29}), "TUESDAY");
  EXPECT_EQ(LongDateText({2026, 12, 22}), "TUESDAY 22 DECEMBER 2026");
}

TEST(Calendar, TypedDates) {
  // Supplies the missing year: "3-1" becomes 1 March 2026. A two-digit year is completed, "27" to
  // 2027, while three digits are refused.
  const CalendarDate ref{2026, 12, 22};
  struct Case {
    const char* text;
    bool ok;
    CalendarDate date;
  };
  const Case cases[] = {{"12-21-2026", true, {2026, 12, 21}},
                        {"2/29/2028", true, {2028, 2, 29}},
                        {"02-29-2027", false, {}},
                        {"3-1", true, {2026, 3, 1}},
                        {"1-5-27", true, {2027, 1, 5}},
                        {"13-01-2026", false, {}},
                        {"12-32", false, {}},
                        {"12", false, {}},
                        {"", false, {}},
                        {"1-2-3-4", false, {}},
                        {"A-1-2026", false, {}},
                        {"1-1-123", false, {}},
                        {"00-10-2026", false, {}},
                        {"1-1-0000", false, {}}};
  for (const Case& c : cases) {
    CalendarDate out{};
    EXPECT_EQ(ParseTypedDate(c.text, ref, out), c.ok) << c.text;
    // The date is compared only after success; nothing is expected of it when the text is refused.
    if (c.ok) {
      EXPECT_EQ(out, c.date) << c.text;
    }
  }
}

TEST(Calendar, ClockAndCompactTexts) {
  CalendarDate d;
  ASSERT_TRUE(ParseClockDate("12-22-2026", d));
  EXPECT_EQ(d, (CalendarDate{2026, 12, 22}));
  EXPECT_FALSE(ParseClockDate("02-30-2026", d));
  EXPECT_FALSE(ParseClockDate("2026-12-22", d));
  EXPECT_EQ(CompactDate({2026, 3, 4}), "20260304");
  ASSERT_TRUE(ParseCompactDate("20280229", d));
  EXPECT_EQ(d, (CalendarDate{2028, 2, 29}));
  EXPECT_FALSE(ParseCompactDate("20270229", d));
  // Eight characters long, as a compact date is, so the length alone must not let the blank pass.
  EXPECT_FALSE(ParseCompactDate("2026 304", d));
  EXPECT_EQ(DateText({2026, 3, 4}), "03-04-2026");
}

}  // namespace
}  // namespace nutra
