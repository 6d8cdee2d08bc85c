/*
 * Turns a day's totals into the fields of its day record and keeps the requirement file in step
 * with them. DayRecordReference picks the reference date, DateOfDayRecord finds which date a
 * record stands for under it, and DayRecordFields makes the integers. The two writers open the
 * file in the slot, let CheckRequirements refuse a short one, then write one record or compare all
 * 366.
 */
#include "records/day_records.h"

#include <cmath>

#include "base/numbers.h"
#include "records/requirement_file.h"

namespace nutra {
namespace {

records::RequirementRecord DayRecord(const DayRecordFieldList& fields) {
  records::RequirementRecord r;
  for (int i = 1; i <= records::kRequirementFields; ++i)
    r.SetInt(i, fields[static_cast<size_t>(i - 1)]);
  return r;
}

// The requirement file open for its day records; a file without all its records is refused.
DayRecordWrite CheckRequirements(const records::RecordFile& file) {
  DayRecordWrite r{file.status()};
  if (r.ok() && file.files().RecordCount(file.slot()) < records::kRequirementRecords)
    r.status = Status::Fault(FileError::kPastEnd);
  return r;
}

}  // namespace

int DayRecordOf(const CalendarDate& d) {
  int n = d.day;
  for (int m = 1; m < d.month; ++m) n += DaysInMonth(2000, m);  // 2000 is a leap year
  return n;
}

bool DateOfDayRecord(int n, const CalendarDate& reference, CalendarDate& out) {
  if (n < 1 || n > kDayRecords) return false;
  // Record 61 goes 61 - 31 = 30, then 30 - 29 = 1: 1 March.
  int month = 1, day = n;
  while (day > DaysInMonth(2000, month)) day -= DaysInMonth(2000, month++);
  const long ref = DaySerial(reference);
  for (int year = reference.year; year >= reference.year - 4 && year >= kFirstYear; --year) {
    CalendarDate c{year, month, day};
    if (!IsValidDate(c)) continue;
    const long s = DaySerial(c);
    if (s > ref) continue;
    // For the reference 1 March 2024, record 62 holds 2 March 2023, a full 365 days earlier
    // because 29 February lies between. Record 60 for 10 March 2023 goes back to 2020 and is
    // refused here.
    if (ref - s > 365) return false;
    out = c;
    return true;
  }
  return false;
}

bool WithinDaysAhead(const CalendarDate& d, const CalendarDate& today) {
  return DaySerial(d) - DaySerial(today) <= kMostDaysAhead;
}

CalendarDate DayRecordReference(const Diary& d, const CalendarDate& today) {
  const long todaySerial = DaySerial(today);
  // byDay is in the order of the days: the latest first from its end.
  for (auto day = d.byDay.rbegin(); day != d.byDay.rend(); ++day) {
    // With today at serial 100 and days 90, 120 and 5000, 5000 is skipped and 120 becomes the
    // reference.
    if (day->first - todaySerial > kMostDaysAhead) continue;
    return day->first > todaySerial ? DateOfSerial(day->first) : today;
  }
  return today;
}

int16_t DayRecordInteger(double value) {
  const double r = RoundHalfEven(value);
  // Negated so that NaN, which is less than nothing, also gives 32767 and does not reach the cast,
  // undefined for it.
  if (!(r < 32767)) return 32767;
  if (r < -32768) return -32768;
  return static_cast<int16_t>(r);
}

DayRecordFieldList DayRecordFields(const DayTotals& t, const CalendarDate& day) {
  DayRecordFieldList f{};
  if (t.items == 0 && !t.hasWeight) return f;
  f[0] = DayRecordInteger(t.nutrients[0]);
  f[1] = DayRecordInteger(t.items);
  f[2] = DayRecordInteger(day.year);
  f[3] = t.hasWeight ? DayRecordInteger(t.weight) : 0;
  for (int k = 1; k < kNutrientCount; ++k)
    f[static_cast<size_t>(3 + k)] = DayRecordInteger(t.nutrients[k]);
  return f;
}

DayRecordWrite WriteDayRecordFields(FileSystem& fs, int slot, std::string_view dosPath, int n,
                                    const DayRecordFieldList& fields) {
  const records::RecordFile file(fs, slot, dosPath, records::kRequirementRecordLength,
                                 OpenMode::kExisting);
  DayRecordWrite r = CheckRequirements(file);
  if (r.ok()) {
    r.status = records::WriteDayRecord(fs, slot, n, DayRecord(fields));
    if (r.ok()) r.written = 1;
  }
  return r;
}

DayRecordWrite SyncDayRecordFields(FileSystem& fs, int slot, std::string_view dosPath,
                                   const DayRecordTable& expected) {
  const records::RecordFile file(fs, slot, dosPath, records::kRequirementRecordLength,
                                 OpenMode::kExisting);
  DayRecordWrite r = CheckRequirements(file);
  records::RequirementRecord now;
  for (int n = 1; n <= kDayRecords && r.ok(); ++n) {
    r.status = records::ReadDayRecord(fs, slot, n, now);
    if (!r.ok()) break;
    const records::RequirementRecord want = DayRecord(expected[static_cast<size_t>(n)]);
    // The encoded bytes are compared, so a record that agrees costs a read and no write. A fault
    // ends the loop with written still counting the records rewritten before it.
    if (now.bytes() == want.bytes()) continue;
    r.status = records::WriteDayRecord(fs, slot, n, want);
    if (r.ok()) ++r.written;
  }
  return r;
}

}  // namespace nutra
