#include "records/diary_file.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "records/version.h"

namespace nutra {
namespace {

// Field offsets of an entry record.
constexpr size_t kKindAt = 0;
constexpr size_t kDateAt = 1, kDateWidth = 8;
constexpr size_t kMealAt = 9;
constexpr size_t kCategoryAt = 10, kCategoryWidth = 8;
constexpr size_t kRecordAt = 18, kRecordWidth = 5;
constexpr size_t kNameAt = 23, kNameWidth = 30;
constexpr size_t kAmountAt = 53;
constexpr size_t kUnitAt = 66;
constexpr size_t kFactorAt = 67;
constexpr size_t kPerServingAt = 80;
constexpr size_t kUnitsAt = 327, kUnitsWidth = 3;
constexpr size_t kCodeAt = 330, kCodeWidth = 2;
constexpr size_t kEatenAt = 332;
constexpr size_t kNumberWidth = 13;
constexpr size_t kLineEndAt = kDiaryRecordLength - 2;
// Header fields.
constexpr size_t kCountWidth = 30;
constexpr size_t kVersionAt = 31, kVersionWidth = 14;
constexpr size_t kIdAt = 45, kIdWidth = 8;
constexpr size_t kMarkAt = 53, kMarkWidth = 10;

static_assert(kEatenAt + kNutrientCount * kNumberWidth <= kLineEndAt);
static_assert(kPerServingAt + kServingValues * kNumberWidth == kUnitsAt);

const std::vector<long> kNoEntries;

void Put(std::string& rec, size_t at, std::string_view text, size_t width) {
  std::string f(text.substr(0, width));
  f.resize(width, ' ');
  rec.replace(at, width, f);
}

bool PutNumber(std::string& rec, size_t at, double value) {
  if (!std::isfinite(value)) return false;
  std::string t = NumberText(value);
  if (t.size() > kNumberWidth) return false;
  Put(rec, at, t, kNumberWidth);
  return true;
}

bool IsBlank(std::string_view field) {
  return field.find_first_not_of(' ') == std::string_view::npos;
}

double NumberAt(std::string_view rec, size_t at) {
  return ReadNumber(rec.substr(at, kNumberWidth));
}

std::string BlankRecord() {
  std::string r(kDiaryRecordLength, ' ');
  r[kLineEndAt] = '\r';
  r[kLineEndAt + 1] = '\n';
  return r;
}

// Whole number texts only: blanks around the digits, nothing else.
bool WholeNumberText(std::string_view t, long max, long& out) {
  long v = 0;
  bool digits = false;
  size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    digits = true;
    v = v * 10 + (t[i] - '0');
    if (v > max) return false;
  }
  while (i < t.size() && t[i] == ' ') ++i;
  if (!digits || i != t.size()) return false;
  out = v;
  return true;
}

DiaryResult Failure(DiaryStatus st, std::string detail, long record = 0,
                    FileError e = FileError::kNone) {
  DiaryResult r;
  r.status = st;
  r.detail = std::move(detail);
  r.record = record;
  r.error = e;
  return r;
}

DiaryResult FileFailure(FileError e, long record = 0) {
  return Failure(DiaryStatus::kFileError, FileErrorWords(e), record, e);
}

// Opens the diary for a change, takes its lock (held until the slot is closed, right after the
// change: never across a key wait) and checks under it that the header still counts what d
// holds. Two programs making the first entry at once both create the file; the one that gets
// the lock second finds the other's entries and writes nothing.
DiaryResult OpenForChange(FileSystem& fs, int slot, const Diary& d) {
  FileError e = fs.Open(slot, d.dosPath, kDiaryRecordLength,
                        d.exists ? OpenMode::kExisting : OpenMode::kCreate);
  if (e == FileError::kNotFound && d.exists)
    return Failure(DiaryStatus::kChanged, "the diary file is no longer there");
  if (e != FileError::kNone) return FileFailure(e);
  e = fs.Lock(slot);
  if (e != FileError::kNone) return FileFailure(e);
  if (fs.ByteSize(slot) == 0) {
    if (d.count() == 0) return {};
    return Failure(DiaryStatus::kChanged, "the diary file is empty now");
  }
  if (fs.ByteSize(slot) % kDiaryRecordLength != 0)
    return Failure(DiaryStatus::kDamaged, "its size is not a whole number of records");
  std::string header;
  e = fs.Read(slot, 1, header);
  if (e != FileError::kNone) return FileFailure(e, 1);
  long count = 0;
  std::string version, why;
  if (!DecodeDiaryHeader(header, count, version, why))
    return Failure(DiaryStatus::kDamaged, why, 1);
  if (!records::VersionMatches(version)) return Failure(DiaryStatus::kOtherVersion, version, 1);
  if (count != d.count())
    return Failure(DiaryStatus::kChanged, "another program has changed the diary");
  return {};
}

// Checks that entry index still holds what d holds.
DiaryResult CheckEntry(FileSystem& fs, int slot, const Diary& d, long index) {
  std::string now, expected;
  FileError e = fs.Read(slot, DiaryRecordOfEntry(index), now);
  if (e != FileError::kNone) return FileFailure(e, DiaryRecordOfEntry(index));
  if (!EncodeDiaryEntry(d.entries[static_cast<size_t>(index)], expected) || now != expected)
    return Failure(DiaryStatus::kChanged, "another program has changed the item",
                   DiaryRecordOfEntry(index));
  return {};
}

DiaryResult WriteInPlace(FileSystem& fs, int slot, Diary& d, long index, const DiaryEntry& e) {
  if (index < 0 || index >= d.count())
    return Failure(DiaryStatus::kChanged, "the item is no longer in the diary");
  std::string bytes;
  if (!EncodeDiaryEntry(e, bytes))
    return Failure(DiaryStatus::kDamaged, "a value is too large to be stored");
  DiaryResult r = [&]() -> DiaryResult {
    DiaryResult c = OpenForChange(fs, slot, d);
    if (c.ok()) c = CheckEntry(fs, slot, d, index);
    if (!c.ok()) return c;
    FileError w = fs.Write(slot, DiaryRecordOfEntry(index), bytes);
    if (w != FileError::kNone) return FileFailure(w, DiaryRecordOfEntry(index));
    return {};
  }();
  fs.Close(slot);  // and with it the lock
  if (!r.ok()) return r;
  d.entries[static_cast<size_t>(index)] = e;
  IndexDiary(d);
  return r;
}

}  // namespace

char MealLetter(Meal m) {
  static constexpr char kLetters[kMeals] = {'B', 'L', 'D', 'S'};
  return kLetters[static_cast<int>(m) & 3];
}

const char* MealName(Meal m) {
  static constexpr const char* kNames[kMeals] = {"BREAKFAST", "LUNCH", "DINNER", "SNACKS"};
  return kNames[static_cast<int>(m) & 3];
}

bool MealOfLetter(char c, Meal& out) {
  for (int i = 0; i < kMeals; ++i) {
    if (MealLetter(static_cast<Meal>(i)) == c) {
      out = static_cast<Meal>(i);
      return true;
    }
  }
  return false;
}

char UnitLetter(AmountUnit u) {
  return u == AmountUnit::kOunces ? 'O' : u == AmountUnit::kGrams ? 'G' : 'S';
}

const char* UnitName(AmountUnit u) {
  return u == AmountUnit::kOunces ? "oz" : u == AmountUnit::kGrams ? "g" : "servings";
}

bool UnitOfLetter(char c, AmountUnit& out) {
  if (c == 'S')
    out = AmountUnit::kServings;
  else if (c == 'O')
    out = AmountUnit::kOunces;
  else if (c == 'G')
    out = AmountUnit::kGrams;
  else
    return false;
  return true;
}

std::string DiaryFileName(std::string_view fileId) {
  return TrimRight(fileId) + kDiaryExtension;
}

std::string EncodeDiaryHeader(long count, std::string_view fileId) {
  std::string r = BlankRecord();
  Put(r, 0, NumberText(static_cast<double>(count)), kCountWidth);
  Put(r, kVersionAt, "VERSION 1.1A", kVersionWidth);
  Put(r, kIdAt, fileId, kIdWidth);
  Put(r, kMarkAt, kDiaryMark, kMarkWidth);
  return r;
}

bool DecodeDiaryHeader(std::string_view rec, long& count, std::string& version, std::string& why) {
  if (rec.size() != static_cast<size_t>(kDiaryRecordLength)) {
    why = "its header is not a whole record";
    return false;
  }
  if (rec.substr(kMarkAt, kMarkWidth) != kDiaryMark) {
    why = "its header is not a diary's";
    return false;
  }
  if (!WholeNumberText(rec.substr(0, kCountWidth), kMaxDiaryEntries, count)) {
    why = "its header's entry count is not a number from 0 to " + std::to_string(kMaxDiaryEntries);
    return false;
  }
  version = TrimRight(rec.substr(kVersionAt, kVersionWidth));
  return true;
}

bool EncodeDiaryEntry(const DiaryEntry& e, std::string& out) {
  std::string r = BlankRecord();
  r[kKindAt] = e.kind == EntryKind::kWeight ? 'W' : e.kind == EntryKind::kDeleted ? 'X' : 'I';
  if (!IsValidDate(e.date)) return false;
  Put(r, kDateAt, CompactDate(e.date), kDateWidth);
  if (e.kind == EntryKind::kWeight) {
    r[kUnitAt] = e.weightUnit == WeightUnit::kKilograms ? 'K' : 'P';
    if (!PutNumber(r, kAmountAt, e.weight)) return false;
    out = std::move(r);
    return true;
  }
  r[kMealAt] = MealLetter(e.meal);
  Put(r, kCategoryAt, e.categoryFile, kCategoryWidth);
  if (e.foodRecord < 0 || e.foodRecord > 99999) return false;
  Put(r, kRecordAt, NumberText(e.foodRecord), kRecordWidth);
  Put(r, kNameAt, e.foodName, kNameWidth);
  if (!PutNumber(r, kAmountAt, e.amount)) return false;
  r[kUnitAt] = UnitLetter(e.unit);
  if (!PutNumber(r, kFactorAt, e.factor)) return false;
  for (int i = 0; i < kServingValues; ++i) {
    if (i >= 2 && e.unknown[static_cast<size_t>(i - 2)]) continue;  // stays blank: unknown
    if (!PutNumber(r, kPerServingAt + kNumberWidth * i, e.perServing[i])) return false;
  }
  Put(r, kUnitsAt, e.unitsPerServing, kUnitsWidth);
  Put(r, kCodeAt, e.servingCode, kCodeWidth);
  for (int i = 0; i < kNutrientCount; ++i) {
    if (e.unknown[static_cast<size_t>(i)]) continue;
    if (!PutNumber(r, kEatenAt + kNumberWidth * i, e.eaten[i])) return false;
  }
  out = std::move(r);
  return true;
}

bool DecodeDiaryEntry(std::string_view rec, DiaryEntry& out, std::string& why) {
  DiaryEntry e;
  if (rec.size() != static_cast<size_t>(kDiaryRecordLength) || rec[kLineEndAt] != '\r' ||
      rec[kLineEndAt + 1] != '\n') {
    why = "a record does not end as a diary record does";
    return false;
  }
  const char kind = rec[kKindAt];
  if (kind != 'I' && kind != 'W' && kind != 'X') {
    why = "a record is not an item or a weight";
    return false;
  }
  e.kind = kind == 'W' ? EntryKind::kWeight : kind == 'X' ? EntryKind::kDeleted : EntryKind::kItem;
  if (!ParseCompactDate(rec.substr(kDateAt, kDateWidth), e.date)) {
    why = "a record's date does not exist";
    return false;
  }
  if (e.kind == EntryKind::kWeight) {
    if (rec[kUnitAt] != 'P' && rec[kUnitAt] != 'K') {
      why = "a weight's unit is not P or K";
      return false;
    }
    e.weightUnit = rec[kUnitAt] == 'K' ? WeightUnit::kKilograms : WeightUnit::kPounds;
    e.weight = static_cast<float>(NumberAt(rec, kAmountAt));
    out = std::move(e);
    return true;
  }
  long record = 0;
  if (!MealOfLetter(rec[kMealAt], e.meal) || !UnitOfLetter(rec[kUnitAt], e.unit) ||
      !WholeNumberText(rec.substr(kRecordAt, kRecordWidth), 99999, record)) {
    why = "an item's meal, unit or food record is not one of its kind";
    return false;
  }
  e.foodRecord = static_cast<int>(record);
  e.categoryFile = TrimRight(rec.substr(kCategoryAt, kCategoryWidth));
  e.foodName = TrimRight(rec.substr(kNameAt, kNameWidth));
  e.amount = static_cast<float>(NumberAt(rec, kAmountAt));
  e.factor = static_cast<float>(NumberAt(rec, kFactorAt));
  for (int i = 0; i < kServingValues; ++i)
    e.perServing[i] = static_cast<float>(NumberAt(rec, kPerServingAt + kNumberWidth * i));
  e.unitsPerServing = std::string(rec.substr(kUnitsAt, kUnitsWidth));
  e.servingCode = std::string(rec.substr(kCodeAt, kCodeWidth));
  for (int i = 0; i < kNutrientCount; ++i) {
    e.eaten[i] = static_cast<float>(NumberAt(rec, kEatenAt + kNumberWidth * i));
    // A blank field is a value not known; a diary written before held none.
    if (IsBlank(rec.substr(kEatenAt + kNumberWidth * i, kNumberWidth)))
      e.unknown.set(static_cast<size_t>(i));
  }
  out = std::move(e);
  return true;
}

DiaryResult LoadDiary(FileSystem& fs, int slot, std::string_view dosPath, std::string_view fileId,
                      Diary& out) {
  Diary d;
  d.dosPath = std::string(dosPath);
  d.fileId = TrimRight(fileId);
  FileError e = fs.Open(slot, dosPath, kDiaryRecordLength, OpenMode::kExisting);
  if (e == FileError::kNotFound) {
    out = std::move(d);
    return {};
  }
  if (e != FileError::kNone) return FileFailure(e);
  d.exists = true;
  // Read under the file's lock, which a change holds only while it writes: without it a
  // reader could meet an entry half appended by another program and take the diary for
  // damaged. A file that cannot be locked (opened for reading only) is read as it is.
  (void)fs.Lock(slot);
  DiaryResult r;
  const long bytes = fs.ByteSize(slot);
  if (bytes % kDiaryRecordLength != 0) {
    r = Failure(DiaryStatus::kDamaged, "its size is not a whole number of records");
  } else if (bytes > 0) {
    std::string rec;
    long count = 0;
    std::string version, why;
    e = fs.Read(slot, 1, rec);
    if (e != FileError::kNone) {
      r = FileFailure(e, 1);
    } else if (!DecodeDiaryHeader(rec, count, version, why)) {
      r = Failure(DiaryStatus::kDamaged, why, 1);
    } else if (!records::VersionMatches(version)) {
      r = Failure(DiaryStatus::kOtherVersion, version, 1);
    } else if (count > fs.RecordCount(slot) - 1) {
      r = Failure(DiaryStatus::kDamaged,
                  "its header counts " + std::to_string(count) + " entries, it holds " +
                      std::to_string(fs.RecordCount(slot) - 1),
                  1);
    } else {
      d.entries.reserve(static_cast<size_t>(count));
      for (long i = 0; i < count && r.ok(); ++i) {
        DiaryEntry entry;
        e = fs.Read(slot, DiaryRecordOfEntry(i), rec);
        if (e != FileError::kNone)
          r = FileFailure(e, DiaryRecordOfEntry(i));
        else if (!DecodeDiaryEntry(rec, entry, why))
          r = Failure(DiaryStatus::kDamaged, why, DiaryRecordOfEntry(i));
        else
          d.entries.push_back(std::move(entry));
      }
    }
  }
  fs.Close(slot);
  if (!r.ok()) return r;
  IndexDiary(d);
  out = std::move(d);
  return r;
}

void IndexDiary(Diary& d) {
  d.byDay.clear();
  for (long i = 0; i < d.count(); ++i) {
    const DiaryEntry& e = d.entries[static_cast<size_t>(i)];
    if (e.kind != EntryKind::kDeleted) d.byDay[DaySerial(e.date)].push_back(i);
  }
}

const std::vector<long>& EntriesOfDay(const Diary& d, const CalendarDate& day) {
  auto it = d.byDay.find(DaySerial(day));
  return it == d.byDay.end() ? kNoEntries : it->second;
}

long WeightEntryOfDay(const Diary& d, const CalendarDate& day) {
  long found = -1;
  for (long i : EntriesOfDay(d, day))
    if (d.entries[static_cast<size_t>(i)].kind == EntryKind::kWeight) found = i;
  return found;
}

bool LatestDiaryDay(const Diary& d, CalendarDate& out) {
  if (d.byDay.empty()) return false;
  out = DateOfSerial(d.byDay.rbegin()->first);
  return true;
}

DiaryResult AppendEntries(FileSystem& fs, int slot, Diary& d, const std::vector<DiaryEntry>& add) {
  if (d.count() + static_cast<long>(add.size()) > kMaxDiaryEntries)
    return Failure(DiaryStatus::kFull, "the diary holds " + std::to_string(d.count()) +
                                           " entries, the most it can hold is " +
                                           std::to_string(kMaxDiaryEntries));
  std::vector<std::string> bytes(add.size());
  for (size_t i = 0; i < add.size(); ++i)
    if (!EncodeDiaryEntry(add[i], bytes[i]))
      return Failure(DiaryStatus::kDamaged, "a value is too large to be stored");
  const long newCount = d.count() + static_cast<long>(add.size());
  DiaryResult r = [&]() -> DiaryResult {
    DiaryResult c = OpenForChange(fs, slot, d);
    if (!c.ok()) return c;
    FileError w = FileError::kNone;
    if (fs.ByteSize(slot) == 0) w = fs.Write(slot, 1, EncodeDiaryHeader(0, d.fileId));
    if (w != FileError::kNone) return FileFailure(w, 1);
    for (size_t i = 0; i < bytes.size(); ++i) {
      const long rec = DiaryRecordOfEntry(d.count() + static_cast<long>(i));
      w = fs.Write(slot, rec, bytes[i]);
      if (w != FileError::kNone) return FileFailure(w, rec);
    }
    w = fs.Write(slot, 1, EncodeDiaryHeader(newCount, d.fileId));
    if (w != FileError::kNone) return FileFailure(w, 1);
    return {};
  }();
  fs.Close(slot);  // and with it the lock
  if (!r.ok()) return r;
  d.exists = true;
  for (const DiaryEntry& e : add) {
    d.entries.push_back(e);
    if (e.kind != EntryKind::kDeleted) d.byDay[DaySerial(e.date)].push_back(d.count() - 1);
  }
  return r;
}

DiaryResult ReplaceEntry(FileSystem& fs, int slot, Diary& d, long index, const DiaryEntry& e) {
  return WriteInPlace(fs, slot, d, index, e);
}

DiaryResult DeleteEntry(FileSystem& fs, int slot, Diary& d, long index) {
  if (index < 0 || index >= d.count())
    return Failure(DiaryStatus::kChanged, "the item is no longer in the diary");
  DiaryEntry e = d.entries[static_cast<size_t>(index)];
  e.kind = EntryKind::kDeleted;
  return WriteInPlace(fs, slot, d, index, e);
}

bool DayMatchesFile(FileSystem& fs, int slot, const Diary& d, const CalendarDate& day) {
  if (fs.Open(slot, d.dosPath, kDiaryRecordLength, OpenMode::kExisting) != FileError::kNone)
    return false;
  bool same = true;
  for (long i : EntriesOfDay(d, day)) {
    std::string now, expected;
    if (fs.Read(slot, DiaryRecordOfEntry(i), now) != FileError::kNone ||
        !EncodeDiaryEntry(d.entries[static_cast<size_t>(i)], expected) || now != expected) {
      same = false;
      break;
    }
  }
  fs.Close(slot);
  return same;
}

}  // namespace nutra
