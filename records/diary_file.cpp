/*
 * Encodes diary entries as fixed-width text records, reads them back, and changes the file and the
 * Diary in memory together. Record 1 is a header with the count; the entries follow in the order
 * they were added. Loading opens and locks the file, decodes the records through DiaryRecordReader
 * and builds byDay, the entry indexes per day without the deleted ones. A change encodes first,
 * then opens the file, takes the lock, checks that the file still agrees with the Diary, writes,
 * and only then touches entries and byDay. An append writes its entries before the header that
 * counts them.
 */
#include "records/diary_file.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "records/diary_index_file.h"
#include "records/marked_header.h"
#include "records/record_io.h"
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

const records::MarkedFileFormat kDiaryFormat{kDiaryRecordLength,
                                             kDiaryMark,
                                             kMaxDiaryEntries,
                                             "its header is not a whole record",
                                             "its header is not a diary's",
                                             "entry",
                                             "entries",
                                             "the diary file",
                                             "the diary"};

// The last number ends at 332 + 17 * 13 = 553, short of the line end at 558. The values per
// serving, 80 + 19 * 13 = 327, must run right up to the units field.
static_assert(kEatenAt + kNutrientCount * kNumberWidth <= kLineEndAt);
static_assert(kPerServingAt + kServingValues * kNumberWidth == kUnitsAt);

const DayEntryList kNoEntries;

// Cuts text to width or pads it with blanks, so the stretch replaced and its replacement are
// equally long and the fields behind it do not move.
void Put(std::string& rec, size_t at, std::string_view text, size_t width) {
  std::string f(text.substr(0, width));
  f.resize(width, ' ');
  rec.replace(at, width, f);
}

// Infinity, NaN and a text over 13 characters are refused and not cut: digits lost from the end
// could turn one number into another.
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
  return records::BlankMarkedRecord(kDiaryFormat);
}

// The diary opened for a change (created when d holds no file yet); closed, and with it the
// lock, when the change is done: never across a key wait.
records::RecordFile OpenedForChange(FileSystem& fs, int slot, const Diary& d) {
  return records::RecordFile(fs, slot, d.dosPath, kDiaryRecordLength,
                             d.exists ? OpenMode::kExisting : OpenMode::kCreate);
}

// Takes the lock of the diary opened in the slot (openFault: how its opening went) and checks
// under it that the header still counts what d holds. Two programs making the first entry at
// once both create the file; the one that gets the lock second finds the other's entries and
// writes nothing. lockWaitMs: how long another program's lock is waited for; -1 as long as it
// is held.
Status CheckLocked(FileSystem& fs, int slot, FileError openFault, const Diary& d, int lockWaitMs) {
  return records::LockMarkedFileForChange(kDiaryFormat, fs, slot, openFault, d.exists, d.count(),
                                          lockWaitMs);
}

Status LockForChange(const records::RecordFile& file, const Diary& d) {
  return CheckLocked(file.files(), file.slot(), file.status().fault(), d, -1);
}

}  // namespace

// The header changes with the count and the last record with an append, so two reads cover both
// without going through the file. With a count of 0 the header is hashed alone. The slot must be
// open; faults of the reads are not reported.
uint64_t FileTailHash(FileSystem& fs, int slot, long count) {
  std::string header, last;
  (void)fs.Read(slot, 1, header);
  if (count > 0) (void)fs.Read(slot, DiaryRecordOfEntry(count - 1), last);
  return DiaryTailHash(header + last);
}

namespace {

// The file's stamp after this program's write, and whether the file was as this program knew
// it just before (d.stampBefore).
void NoteWritten(FileSystem& fs, int slot, Diary& d, long count, long from, long n) {
  // Old values are used before they are replaced: stampFollowed needs the former stamp, tailBefore
  // the former tail. The slot must still be open, for the tail is read from the file, and
  // d.entries must not have grown yet, or countBefore would be the new count. For a file made by
  // this write d.exists is still false, and so is stampFollowed.
  d.stampFollowed = d.exists && d.stampBefore == d.stamp;
  d.stamp = fs.SlotStamp(slot);
  d.tailBefore = d.tail;
  d.tail = FileTailHash(fs, slot, count);
  d.countBefore = d.count();
  d.writtenFrom = from;
  d.written = n;
}

// Entry index taken out of its day's list, or put into it in record order.
void Unindex(Diary& d, const CalendarDate& day, long index) {
  auto it = d.byDay.find(DaySerial(day));
  if (it == d.byDay.end()) return;
  DayEntryList& list = it->second;
  list.erase(std::remove(list.begin(), list.end(), index), list.end());
  // A day left without entries goes out of byDay, as LatestDiaryDay takes the last key for a day
  // that has some.
  if (list.empty()) d.byDay.erase(it);
}

void Index(Diary& d, const CalendarDate& day, long index) {
  DayEntryList& list = d.byDay[DaySerial(day)];
  list.insert(std::lower_bound(list.begin(), list.end(), index), static_cast<int>(index));
}

// Checks that entry index still holds what d holds.
Status CheckEntry(FileSystem& fs, int slot, const Diary& d, long index) {
  std::string now, expected;
  FileError e = fs.Read(slot, DiaryRecordOfEntry(index), now);
  if (e != FileError::kNone) return Status::Fault(e, DiaryRecordOfEntry(index));
  // The held entry is encoded again and compared byte by byte, so a difference in blanks or number
  // format counts as a change too.
  if (!EncodeDiaryEntry(d.entries[static_cast<size_t>(index)], expected) || now != expected)
    return Status::Changed("another program has changed the item", DiaryRecordOfEntry(index));
  return {};
}

Status WriteInPlace(FileSystem& fs, int slot, Diary& d, long index, const DiaryEntry& e) {
  if (index < 0 || index >= d.count()) return Status::Changed("the item is no longer in the diary");
  std::string bytes;
  if (!EncodeDiaryEntry(e, bytes)) return Status::Damaged("a value is too large to be stored");
  const Status r = [&]() -> Status {
    const records::RecordFile file = OpenedForChange(fs, slot, d);
    Status c = LockForChange(file, d);
    if (c.ok()) c = CheckEntry(fs, slot, d, index);
    if (!c.ok()) return c;
    d.stampBefore = fs.SlotStamp(slot);
    FileError w = fs.Write(slot, DiaryRecordOfEntry(index), bytes);
    if (w != FileError::kNone) return Status::Fault(w, DiaryRecordOfEntry(index));
    NoteWritten(fs, slot, d, d.count(), index, 1);
    return {};
  }();  // the file closed, and with it the lock
  if (!r.ok()) return r;
  DiaryEntry& held = d.entries[static_cast<size_t>(index)];
  // The old date and kind are needed to find the day's list, so this comes before held = e. An
  // item moved from 3 to 5 March leaves one list and joins the other; a deleted entry belongs to
  // no list, so one being deleted is only taken out.
  if (held.kind != EntryKind::kDeleted) Unindex(d, held.date, index);
  held = e;
  if (held.kind != EntryKind::kDeleted) Index(d, held.date, index);
  return r;
}

}  // namespace

// The mask keeps the index inside the four letters whatever number was cast to Meal: 5 gives 'L'.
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
  return records::EncodeMarkedHeader(kDiaryFormat, count, fileId);
}

Status DecodeDiaryHeader(std::string_view rec, long& count, std::string& version) {
  return records::DecodeMarkedHeader(kDiaryFormat, rec, count, version);
}

// out is set only on success. False for a date that does not exist, a food record outside 0 to
// 99999, which would not fit its five columns, and a number PutNumber refuses; a text too long for
// its field is cut instead.
bool EncodeDiaryEntry(const DiaryEntry& e, std::string& out) {
  std::string r = BlankRecord();
  r[kKindAt] = e.kind == EntryKind::kWeight ? 'W' : e.kind == EntryKind::kDeleted ? 'X' : 'I';
  if (!IsValidDate(e.date)) return false;
  Put(r, kDateAt, CompactDate(e.date), kDateWidth);
  if (e.kind == EntryKind::kWeight) {
    // The column of an item's amount unit holds P or K here, and the weight goes where the amount
    // does; the kind letter tells which is meant.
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
    // perServing begins with ounces and grams, which have no unknown bit, so value i belongs to
    // nutrient i - 2: bit 0, calories, leaves value 2 blank.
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

// The size comes first in the test, as the offsets after it assume a whole record. out is written
// only once the record is accepted, so damage leaves the caller's entry as it was.
Status DecodeDiaryEntry(std::string_view rec, DiaryEntry& out) {
  DiaryEntry e;
  if (rec.size() != static_cast<size_t>(kDiaryRecordLength) || rec[kLineEndAt] != '\r' ||
      rec[kLineEndAt + 1] != '\n')
    return Status::Damaged("a record does not end as a diary record does");
  const char kind = rec[kKindAt];
  if (kind != 'I' && kind != 'W' && kind != 'X')
    return Status::Damaged("a record is not an item or a weight");
  e.kind = kind == 'W' ? EntryKind::kWeight : kind == 'X' ? EntryKind::kDeleted : EntryKind::kItem;
  if (!ParseCompactDate(rec.substr(kDateAt, kDateWidth), e.date))
    return Status::Damaged("a record's date does not exist");
  if (e.kind == EntryKind::kWeight) {
    if (rec[kUnitAt] != 'P' && rec[kUnitAt] != 'K')
      return Status::Damaged("a weight's unit is not P or K");
    e.weightUnit = rec[kUnitAt] == 'K' ? WeightUnit::kKilograms : WeightUnit::kPounds;
    e.weight = static_cast<float>(NumberAt(rec, kAmountAt));
    out = std::move(e);
    return Status{};
  }
  long record = 0;
  if (!MealOfLetter(rec[kMealAt], e.meal) || !UnitOfLetter(rec[kUnitAt], e.unit) ||
      !records::WholeNumberText(rec.substr(kRecordAt, kRecordWidth), 99999, record))
    return Status::Damaged("an item's meal, unit or food record is not one of its kind");
  e.foodRecord = static_cast<int>(record);
  e.categoryFile = TrimRight(rec.substr(kCategoryAt, kCategoryWidth));
  e.foodName = TrimRight(rec.substr(kNameAt, kNameWidth));
  e.amount = static_cast<float>(NumberAt(rec, kAmountAt));
  e.factor = static_cast<float>(NumberAt(rec, kFactorAt));
  for (int i = 0; i < kServingValues; ++i)
    e.perServing[i] = static_cast<float>(NumberAt(rec, kPerServingAt + kNumberWidth * i));
  e.unitsPerServing = std::string(rec.substr(kUnitsAt, kUnitsWidth));
  e.servingCode = std::string(rec.substr(kCodeAt, kCodeWidth));
  // The eaten fields alone decide what is unknown; a blank field per serving sets no bit.
  for (int i = 0; i < kNutrientCount; ++i) {
    e.eaten[i] = static_cast<float>(NumberAt(rec, kEatenAt + kNumberWidth * i));
    // A blank field is a value not known; a diary written before held none.
    if (IsBlank(rec.substr(kEatenAt + kNumberWidth * i, kNumberWidth)))
      e.unknown.set(static_cast<size_t>(i));
  }
  out = std::move(e);
  return Status{};
}

// A missing file is success with exists false, and nothing is open then. On success with exists
// true the slot stays open, locked where locking worked, and the caller has to close it; a file
// that CheckMarkedFileToRead refuses is closed here.
Status OpenDiaryToRead(FileSystem& fs, int slot, std::string_view dosPath, bool& exists,
                       long& count) {
  exists = false;
  count = 0;
  const FileError e = fs.Open(slot, dosPath, kDiaryRecordLength, OpenMode::kExisting);
  if (e == FileError::kNotFound) return {};
  if (e != FileError::kNone) return Status::Fault(e);
  exists = true;
  // A file that cannot be locked (opened for reading only) is read as it is.
  (void)fs.Lock(slot);
  Status r = records::CheckMarkedFileToRead(kDiaryFormat, fs, slot, count);
  if (!r.ok()) fs.Close(slot);
  return r;
}

void EndLockedDiaryRead(FileSystem& fs, int slot) {
  fs.Unlock(slot);
}

// Serves records from a block kept in memory and reads a new block only when index lies outside
// it. out points into block_, so it holds only until the next block is read.
Status DiaryRecordReader::Record(long index, std::string_view& out) {
  if (index < 0 || index >= count_)
    return Status::Damaged("a record is beyond the diary's count", DiaryRecordOfEntry(index));
  if (first_ < 0 || index < first_ || index >= first_ + held_) {
    // With blocks of 64 and 150 entries, index 130 aligned starts at 128 and reads the 22 that are
    // left; unaligned it starts at 130 and reads 20.
    const long first = aligned_ ? index - index % blockRecords_ : index;
    const long wanted = std::min(blockRecords_, count_ - first);
    if (lockEachBlock_) (void)fs_.Lock(slot_);
    FileError e = fs_.ReadRecords(slot_, DiaryRecordOfEntry(first), wanted, block_);
    if (lockEachBlock_) fs_.Unlock(slot_);
    // The read may have overwritten block_, so the old range is forgotten before the checks;
    // otherwise a fault would leave first_ and held_ describing records no longer there.
    first_ = -1;
    if (e == FileError::kNone && static_cast<long>(block_.size()) < wanted * kDiaryRecordLength)
      e = FileError::kPastEnd;  // the file was cut since its header was read
    if (e != FileError::kNone) return Status::Fault(e, DiaryRecordOfEntry(index));
    first_ = first;
    held_ = wanted;
  }
  out = std::string_view(block_).substr(static_cast<size_t>(index - first_) * kDiaryRecordLength,
                                        kDiaryRecordLength);
  return {};
}

Status DiaryRecordReader::Entry(long index, DiaryEntry& out) {
  std::string_view rec;
  Status r = Record(index, rec);
  if (!r.ok()) return r;
  r = DecodeDiaryEntry(rec, out);
  if (!r.ok()) return Status::Damaged(r.message(), DiaryRecordOfEntry(index));
  return r;
}

Status OpenDiaryInto(FileSystem& fs, int slot, std::string_view dosPath, std::string_view fileId,
                     Diary& d, long& count) {
  d.dosPath = std::string(dosPath);
  d.fileId = TrimRight(fileId);
  count = 0;
  Status r = OpenDiaryToRead(fs, slot, dosPath, d.exists, count);
  if (r.ok() && d.exists) {
    d.stamp = fs.SlotStamp(slot);
    d.tail = FileTailHash(fs, slot, count);
  }
  return r;
}

// Builds a local Diary and hands it over at the end, so one unreadable entry fails the load and
// leaves out as it was. The file is closed before the result is looked at, after a fault of
// reading too.
Status LoadDiary(FileSystem& fs, int slot, std::string_view dosPath, std::string_view fileId,
                 Diary& out) {
  Diary d;
  long count = 0;
  Status r = OpenDiaryInto(fs, slot, dosPath, fileId, d, count);
  if (!r.ok()) return r;
  if (d.exists) {
    DiaryRecordReader reader(fs, slot, count);
    for (long i = 0; i < count && r.ok(); ++i) {
      d.entries.emplace_back();
      r = reader.Entry(i, d.entries.back());
    }
    fs.Close(slot);
  }
  if (!r.ok()) return r;
  IndexDiary(d);
  out = std::move(d);
  return r;
}

namespace {

// Each day's list made at its final size first, when the days lie within a span that a table
// of counts covers; false (nothing done) when they do not.
bool IndexDiaryInSpan(Diary& d, const std::vector<int>& days, const std::vector<EntryKind>& kinds) {
  // Days 100, 102, 100 give first 100 and counts 2, 0, 1, then the lists 0, 2 for day 100 and 1
  // for day 102. byDay must be empty on entry. Deleted entries are passed over in each pass alike,
  // or the counts would not fit the lists.
  const size_t n = days.size();
  long first = 0, last = -1;
  for (size_t i = 0; i < n; ++i) {
    if (kinds[i] == EntryKind::kDeleted) continue;
    if (last < first) first = last = days[i];
    first = std::min(first, static_cast<long>(days[i]));
    last = std::max(last, static_cast<long>(days[i]));
  }
  // 43920 days, about 120 years. A single day logged in the year 9999 would otherwise ask for a
  // table of millions of counts. Without entries the span is -1, the table is empty and nothing is
  // indexed.
  if (last - first > 4 * 366 * 30) return false;
  std::vector<int> counts(static_cast<size_t>(last - first + 1), 0);
  for (size_t i = 0; i < n; ++i)
    if (kinds[i] != EntryKind::kDeleted) ++counts[static_cast<size_t>(days[i] - first)];
  std::vector<DayEntryList*> lists(counts.size(), nullptr);
  for (size_t k = 0; k < counts.size(); ++k) {
    if (counts[k] == 0) continue;
    // The days come in rising order, so the end is the right hint each time. The pointers kept in
    // lists rely on byDay not moving a list when later days are added.
    auto it = d.byDay.emplace_hint(d.byDay.end(), first + static_cast<long>(k), DayEntryList{});
    it->second.reserve(static_cast<size_t>(counts[k]));
    lists[k] = &it->second;
  }
  for (size_t i = 0; i < n; ++i)
    if (kinds[i] != EntryKind::kDeleted)
      lists[static_cast<size_t>(days[i] - first)]->push_back(static_cast<int>(i));
  return true;
}

}  // namespace

void IndexDiary(Diary& d) {
  d.byDay.clear();
  const std::vector<int>* days = nullptr;
  const std::vector<EntryKind>* kinds = nullptr;
  // A table with nothing held lends its own vectors, which saves a copy; once an entry is held,
  // DayOf and KindOf must be asked, since it may differ from them. Neither way reads an entry from
  // the file.
  if (d.entries.Unread(days, kinds)) {
    if (IndexDiaryInSpan(d, *days, *kinds)) return;
  } else {
    std::vector<int> held(static_cast<size_t>(d.count()));
    std::vector<EntryKind> heldKinds(held.size());
    for (size_t i = 0; i < held.size(); ++i) {
      held[i] = static_cast<int>(d.entries.DayOf(i));
      heldKinds[i] = d.entries.KindOf(i);
    }
    if (IndexDiaryInSpan(d, held, heldKinds)) return;
  }
  // Reached when the days lie too far apart for a table of counts; it gives the same lists.
  for (long i = 0; i < d.count(); ++i) {
    const size_t at = static_cast<size_t>(i);
    if (d.entries.KindOf(at) != EntryKind::kDeleted)
      d.byDay[d.entries.DayOf(at)].push_back(static_cast<int>(i));
  }
}

const DayEntryList& EntriesOfDay(const Diary& d, const CalendarDate& day) {
  auto it = d.byDay.find(DaySerial(day));
  return it == d.byDay.end() ? kNoEntries : it->second;
}

// The list is in record order, so a later weight of the day overrides an earlier one; -1 when
// there is none.
long WeightEntryOfDay(const Diary& d, const CalendarDate& day) {
  long found = -1;
  for (long i : EntriesOfDay(d, day))
    if (d.entries.KindOf(static_cast<size_t>(i)) == EntryKind::kWeight) found = i;
  return found;
}

bool LatestDiaryDay(const Diary& d, CalendarDate& out) {
  if (d.byDay.empty()) return false;
  out = DateOfSerial(d.byDay.rbegin()->first);
  return true;
}

// The header is what makes the entries part of the diary: they are written beyond the count, and a
// stop before CountAppended leaves the old count standing. Waits for another program's lock as
// long as it is held, and closes the slot whichever step failed.
Status AppendEntries(FileSystem& fs, int slot, Diary& d, const std::vector<DiaryEntry>& add) {
  Status r = OpenDiaryForAppend(fs, slot, d, add, -1);
  if (r.ok()) r = WriteBehindCount(fs, slot, d, add);
  if (r.ok()) r = CountAppended(fs, slot, d, add);
  fs.Close(slot);  // and with it the lock
  return r;
}

// On success the slot is open and locked for WriteBehindCount and CountAppended; closing it is
// left to the caller. Room and values are checked before the opening, so entries that cannot be
// stored create no file. With 199995 entries held, 5 more pass and 6 are refused.
Status OpenDiaryForAppend(FileSystem& fs, int slot, Diary& d, const std::vector<DiaryEntry>& add,
                          int lockWaitMs) {
  if (d.count() + static_cast<long>(add.size()) > kMaxDiaryEntries)
    return Status::Full("the diary holds " + std::to_string(d.count()) +
                        " entries, the most it can hold is " + std::to_string(kMaxDiaryEntries));
  std::string bytes;
  for (const DiaryEntry& e : add)
    if (!EncodeDiaryEntry(e, bytes)) return Status::Damaged("a value is too large to be stored");
  const FileError e = fs.Open(slot, d.dosPath, kDiaryRecordLength,
                              d.exists ? OpenMode::kExisting : OpenMode::kCreate);
  Status r = CheckLocked(fs, slot, e, d, lockWaitMs);
  if (r.ok()) d.stampBefore = fs.SlotStamp(slot);
  return r;
}

Status WriteBehindCount(FileSystem& fs, int slot, const Diary& d,
                        const std::vector<DiaryEntry>& add) {
  std::vector<std::string> bytes(add.size());
  for (size_t i = 0; i < add.size(); ++i)
    if (!EncodeDiaryEntry(add[i], bytes[i]))
      return Status::Damaged("a value is too large to be stored");
  FileError w = FileError::kNone;
  // A file just created first gets a header counting 0, so that it is already a diary, an empty
  // one, while its entries are being written.
  if (fs.ByteSize(slot) == 0) w = fs.Write(slot, 1, EncodeDiaryHeader(0, d.fileId));
  if (w != FileError::kNone) return Status::Fault(w, 1);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const long rec = DiaryRecordOfEntry(d.count() + static_cast<long>(i));
    w = fs.Write(slot, rec, bytes[i]);
    if (w != FileError::kNone) return Status::Fault(w, rec);
  }
  return {};
}

Status CountAppended(FileSystem& fs, int slot, Diary& d, const std::vector<DiaryEntry>& add) {
  const long newCount = d.count() + static_cast<long>(add.size());
  const FileError w = fs.Write(slot, 1, EncodeDiaryHeader(newCount, d.fileId));
  if (w != FileError::kNone) return Status::Fault(w, 1);
  // d.count() must still be the old count here, as it gives the first new entry's index. d.exists
  // is set afterwards for the same reason: NoteWritten reads it as the state before the write.
  NoteWritten(fs, slot, d, newCount, d.count(), static_cast<long>(add.size()));
  d.exists = true;
  for (const DiaryEntry& e : add) {
    d.entries.push_back(e);
    if (e.kind != EntryKind::kDeleted)
      d.byDay[DaySerial(e.date)].push_back(static_cast<int>(d.count() - 1));
  }
  return {};
}

Status ReplaceEntry(FileSystem& fs, int slot, Diary& d, long index, const DiaryEntry& e) {
  return WriteInPlace(fs, slot, d, index, e);
}

// The record stays in its place marked X, so the indexes of the other entries hold. The bounds are
// tested before the copy because operator[] does not test them.
Status DeleteEntry(FileSystem& fs, int slot, Diary& d, long index) {
  if (index < 0 || index >= d.count()) return Status::Changed("the item is no longer in the diary");
  DiaryEntry e = d.entries[static_cast<size_t>(index)];
  e.kind = EntryKind::kDeleted;
  return WriteInPlace(fs, slot, d, index, e);
}

namespace {

// The entries of a diary opened through its index, read in blocks on first use; the file is
// opened for a block's read and closed again.
class DiaryFileSource : public DiaryEntrySource {
 public:
  // Keeps a reference to fs, which must outlive the source. count is fixed here; an entry added
  // later is held by DiaryEntries and not asked for.
  DiaryFileSource(FileSystem& fs, int slot, std::string dosPath, long count)
      : fs_(fs),
        slot_(slot),
        dosPath_(std::move(dosPath)),
        reader_(fs, slot, count, false, kBlockRecords, false) {}

  // A day's entries, logged together, mostly share one block of this many records.
  static constexpr long kBlockRecords = 64;
  bool Read(long index, DiaryEntry& out) override {
    // With the record's block in memory the file is not opened. Otherwise it is open for this one
    // read only, and a false return makes DiaryEntries mark itself stale.
    if (reader_.Holds(index)) return reader_.Entry(index, out).ok();
    if (fs_.Open(slot_, dosPath_, kDiaryRecordLength, OpenMode::kExisting) != FileError::kNone)
      return false;
    const bool read = reader_.Entry(index, out).ok();
    fs_.Close(slot_);
    return read;
  }

 private:
  FileSystem& fs_;
  int slot_;
  std::string dosPath_;
  DiaryRecordReader reader_;
};

}  // namespace

std::shared_ptr<DiaryEntrySource> DiaryFileEntries(FileSystem& fs, int slot,
                                                   std::string_view dosPath, long count) {
  return std::make_shared<DiaryFileSource>(fs, slot, std::string(dosPath), count);
}

// Compares only the entries d lists for the day: one that another program has added is not looked
// for, and a day without entries matches once the file opens.
bool DayMatchesFile(FileSystem& fs, int slot, const Diary& d, const CalendarDate& day) {
  const records::RecordFile file(fs, slot, d.dosPath, kDiaryRecordLength, OpenMode::kExisting);
  if (!file.open()) return false;
  for (long i : EntriesOfDay(d, day)) {
    std::string now, expected;
    if (fs.Read(slot, DiaryRecordOfEntry(i), now) != FileError::kNone ||
        !EncodeDiaryEntry(d.entries[static_cast<size_t>(i)], expected) || now != expected)
      return false;
  }
  return true;
}

}  // namespace nutra
