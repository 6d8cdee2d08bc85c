// The day records: the day-of-year mapping and which year a record holds, the totals and their
// integers, the twenty fields, and the writer, which rewrites exactly the records that disagree
// and never touches records 367 to 372.
#include "records/day_records.h"

#include <gtest/gtest.h>

#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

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

Diary DiaryOf(std::vector<DiaryEntry> entries) {
  Diary d;
  d.exists = true;
  d.entries = std::move(entries);
  IndexDiary(d);
  return d;
}

DiaryEntry Eaten(CalendarDate day, std::array<float, kNutrients> values) {
  DiaryEntry e;
  e.date = day;
  e.foodName = "X";
  e.eaten = values;
  return e;
}

TEST(DayRecords, TheFieldsOfADay) {
  std::array<float, kNutrients> a{}, b{};
  for (int k = 0; k < kNutrients; ++k) {
    a[k] = 10.25f * (k + 1);
    b[k] = 0.25f;
  }
  a[0] = 30000;
  b[0] = 5000;  // calories beyond 16 bits together
  DiaryEntry w;
  w.kind = EntryKind::kWeight;
  w.date = {2026, 12, 22};
  w.weight = 160.5;
  DiaryEntry gone = Eaten({2026, 12, 22}, a);
  gone.kind = EntryKind::kDeleted;
  Diary d = DiaryOf(
      {Eaten({2026, 12, 22}, a), gone, w, Eaten({2026, 12, 22}, b), Eaten({2026, 12, 21}, b)});
  const DayTotals t = ComputeDayTotals(d, {2026, 12, 22});
  EXPECT_EQ(t.items, 2);
  EXPECT_DOUBLE_EQ(t.nutrients[0], 35000);  // the exact value stays
  EXPECT_TRUE(t.hasWeight);
  const auto f = DayRecordFields(t, {2026, 12, 22});
  EXPECT_EQ(f[0], 32767);
  EXPECT_EQ(f[1], 2);
  EXPECT_EQ(f[2], 2026);
  EXPECT_EQ(f[3], 160);   // 160.5: halves to even
  EXPECT_EQ(f[4], 21);    // carbohydrates 20.5 + 0.25 = 20.75
  EXPECT_EQ(f[19], 174);  // vitamin D 174.25 + 0.25 = 174.5, halves to even
  EXPECT_EQ(DayRecordFields(ComputeDayTotals(d, {2026, 12, 20}), {2026, 12, 20}),
            (std::array<int16_t, 20>{}));
}

TEST(DayRecords, TheWriterRewritesWhatDisagreesAndNothingElse) {
  TempDir dir;
  const std::string req = RequirementFileFixture();
  std::string withOwn = req;
  for (int n = 367; n <= 371; ++n) withOwn.replace((n - 1) * 40, 2, "ab");
  withOwn.replace(4 * 40, 40, std::string(40, '\x7'));  // a stale day record 5
  WriteFile(dir / "SMIT2.PRS", withOwn);
  FileSystem fs(dir.path());
  std::array<float, kNutrients> v{};
  v[0] = 500;
  Diary d = DiaryOf({Eaten({2026, 12, 22}, v), Eaten({2025, 12, 23}, v), Eaten({2024, 12, 22}, v)});
  DayRecordResult r = SyncDayRecords(fs, 1, "SMIT2.PRS", d, {2026, 12, 22});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.written, 3);  // 22 December 2026, 23 December 2025, record 5
  std::string now = ReadFile(dir / "SMIT2.PRS");
  ASSERT_EQ(now.size(), withOwn.size());
  EXPECT_EQ(now.substr(366 * 40), withOwn.substr(366 * 40));
  EXPECT_EQ(RecordOf(now, 40, 5), std::string(40, '\0'));
  const std::string rec357 = RecordOf(now, 40, 357);
  EXPECT_EQ(rec357.substr(0, 6), std::string("\xF4\x01\x01\x00\xEA\x07", 6));
  EXPECT_EQ(RecordOf(now, 40, 358).substr(4, 2), std::string("\xE9\x07", 2));  // 2025
  EXPECT_EQ(SyncDayRecords(fs, 1, "SMIT2.PRS", d, {2026, 12, 22}).written, 0);

  // One day after a change; a day outside the reference year is not written.
  d.entries.push_back(Eaten({2026, 12, 21}, v));
  IndexDiary(d);
  EXPECT_EQ(WriteDayRecord(fs, 1, "SMIT2.PRS", d, {2026, 12, 21}, {2026, 12, 22}).written, 1);
  EXPECT_EQ(WriteDayRecord(fs, 1, "SMIT2.PRS", d, {2024, 12, 22}, {2026, 12, 22}).written, 0);
  EXPECT_EQ(RecordOf(ReadFile(dir / "SMIT2.PRS"), 40, 356).substr(0, 2),
            std::string("\xF4\x01", 2));
  EXPECT_FALSE(fs.IsOpen(1));

  // A short requirement file is refused, not grown.
  WriteFile(dir / "SHORT.PRS", req.substr(0, 371 * 40));
  EXPECT_FALSE(SyncDayRecords(fs, 1, "SHORT.PRS", d, {2026, 12, 22}).ok());
  EXPECT_EQ(ReadFile(dir / "SHORT.PRS").size(), 371u * 40);
}

}  // namespace
}  // namespace nutra::test
