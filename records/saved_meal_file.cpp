/*
 * Codes saved meals as fixed-length text records and loads, adds, replaces and deletes them,
 * keeping the caller's SavedMealsFile in step with the file. Record 1 is the header and the meal
 * at index i is record i + 2, deleted meals included, so an index stays good after a delete. A
 * change is encoded before the file is opened, then made under the lock once the file has been
 * checked against memory, and the meals in memory are updated only after it succeeds. A deleted
 * meal's record is the first choice for the next one added.
 */
#include "records/saved_meal_file.h"

#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "records/marked_header.h"
#include "records/record_io.h"
#include "records/version.h"

namespace nutra::records {
namespace {

constexpr size_t kKindAt = 0;
constexpr size_t kNameAt = 1;
constexpr size_t kItemCountAt = 31, kItemCountWidth = 2;
// Item i starts at 33 + 322 * i, so the second item is at 355.
constexpr size_t kFirstItemAt = 33;
// Within an item.
constexpr size_t kCategoryAt = 0, kCategoryWidth = 8;
constexpr size_t kRecordAt = 8, kRecordWidth = 5;
constexpr size_t kFoodAt = 13, kFoodWidth = 30;
constexpr size_t kAmountAt = 43;
constexpr size_t kUnitAt = 56;
constexpr size_t kFactorAt = 57;
// Numbers of 13 characters each, filling 70 to 316: 19 values.
constexpr size_t kValuesAt = 70;
constexpr size_t kUnitsAt = 317, kUnitsWidth = 3;
constexpr size_t kCodeAt = 320, kCodeWidth = 2;
constexpr size_t kNumberWidth = 13;
constexpr size_t kLineEndAt = kSavedMealRecordLength - 2;

const MarkedFileFormat kSavedMealsFormat{kSavedMealRecordLength,
                                         kSavedMealsMark,
                                         kMaxSavedMeals,
                                         "its header is not that of a file of saved meals",
                                         "its header is not that of a file of saved meals",
                                         "meal",
                                         "meals",
                                         "the file of saved meals",
                                         "the saved meals"};

// These stop the build when the header's value count or item length no longer agrees with the
// offsets here; a mismatch would shift fields onto one another.
static_assert(kValuesAt + kSavedMealValues * kNumberWidth == kUnitsAt);
static_assert(kCodeAt + kCodeWidth == kSavedMealItemLength);

// Replaces exactly width characters, so the record keeps its length and other fields stay in
// place. Longer text is cut without notice, which is why the name sizes are checked before a call.
void Put(std::string& rec, size_t at, std::string_view text, size_t width) {
  std::string f(text.substr(0, width));
  f.resize(width, ' ');
  rec.replace(at, width, f);
}

bool PutNumber(std::string& rec, size_t at, double value) {
  if (!std::isfinite(value)) return false;
  const std::string t = NumberText(value);
  // Refused and not cut, since a number losing its last characters could read as another one.
  if (t.size() > kNumberWidth) return false;
  Put(rec, at, t, kNumberWidth);
  return true;
}

std::string BlankRecord() {
  return BlankMarkedRecord(kSavedMealsFormat);
}

// A number field: blanks, or a number text the reading rule takes whole.
bool NumberField(std::string_view t, float& out) {
  const std::string trimmed = TrimRight(t);
  // out is set even when the result is false, so it counts only after the result is checked.
  out = static_cast<float>(ReadNumber(t));
  return std::isfinite(out) && (trimmed.empty() || NumberText(out).size() <= kNumberWidth);
}

bool EncodeItem(const SavedMealItem& item, std::string& rec, size_t at) {
  if (item.foodRecord < 0 || item.foodRecord > 99999 || item.categoryFile.size() > kCategoryWidth ||
      item.foodName.size() > kFoodWidth)
    return false;
  Put(rec, at + kCategoryAt, item.categoryFile, kCategoryWidth);
  Put(rec, at + kRecordAt, NumberText(item.foodRecord), kRecordWidth);
  Put(rec, at + kFoodAt, item.foodName, kFoodWidth);
  // A failure from here on leaves rec half filled; EncodeSavedMeal passes its own copy and gives
  // it out only when all items fit.
  if (!PutNumber(rec, at + kAmountAt, item.amount)) return false;
  rec[at + kUnitAt] = item.unit == AmountUnit::kOunces  ? 'O'
                      : item.unit == AmountUnit::kGrams ? 'G'
                                                        : 'S';
  if (!PutNumber(rec, at + kFactorAt, item.factor)) return false;
  for (int i = 0; i < kSavedMealValues; ++i)
    if (!PutNumber(rec, at + kValuesAt + kNumberWidth * static_cast<size_t>(i),
                   item.perServing[static_cast<size_t>(i)]))
      return false;
  Put(rec, at + kUnitsAt, item.unitsPerServing, kUnitsWidth);
  Put(rec, at + kCodeAt, item.servingCode, kCodeWidth);
  return true;
}

Status DecodeItem(std::string_view rec, size_t at, SavedMealItem& out) {
  SavedMealItem item;
  long record = 0;
  // Indexes without a check: DecodeSavedMeal has already made sure the record has its full length.
  const char unit = rec[at + kUnitAt];
  if (!WholeNumberText(rec.substr(at + kRecordAt, kRecordWidth), 99999, record) ||
      (unit != 'S' && unit != 'O' && unit != 'G'))
    return Status::Damaged("an item's food record or unit is not one of its kind");
  item.foodRecord = static_cast<int>(record);
  item.unit = unit == 'O'   ? AmountUnit::kOunces
              : unit == 'G' ? AmountUnit::kGrams
                            : AmountUnit::kServings;
  item.categoryFile = TrimRight(rec.substr(at + kCategoryAt, kCategoryWidth));
  item.foodName = TrimRight(rec.substr(at + kFoodAt, kFoodWidth));
  float amount = 0;
  bool numbers = NumberField(rec.substr(at + kAmountAt, kNumberWidth), amount) &&
                 NumberField(rec.substr(at + kFactorAt, kNumberWidth), item.factor);
  item.amount = amount;
  for (int i = 0; i < kSavedMealValues && numbers; ++i)
    numbers = NumberField(
        rec.substr(at + kValuesAt + kNumberWidth * static_cast<size_t>(i), kNumberWidth),
        item.perServing[static_cast<size_t>(i)]);
  if (!numbers || item.foodName.empty() || item.amount <= 0 || item.factor <= 0)
    return Status::Damaged("an item's food, amount or values are not an item's");
  // Kept with their blanks, unlike the names, which lose trailing ones.
  item.unitsPerServing = std::string(rec.substr(at + kUnitsAt, kUnitsWidth));
  item.servingCode = std::string(rec.substr(at + kCodeAt, kCodeWidth));
  out = std::move(item);
  return Status{};
}

// Opens the file for a change and takes its lock (held until the slot is closed, right after
// the change), then checks under it that the header still counts what f holds.
Status OpenForChange(FileSystem& fs, int slot, const SavedMealsFile& f) {
  // Creates the file only when loading found none. Once this has run, the slot must be closed on
  // every path, even a failed one, because closing is what gives the lock back.
  const FileError e = fs.Open(slot, f.dosPath, kSavedMealRecordLength,
                              f.exists ? OpenMode::kExisting : OpenMode::kCreate);
  return LockMarkedFileForChange(kSavedMealsFormat, fs, slot, e, f.exists, f.count(), -1);
}

// Writes meal index over its record, which must still hold what f holds.
Status WriteInPlace(FileSystem& fs, int slot, SavedMealsFile& f, long index, const SavedMeal& m) {
  if (index < 0 || index >= f.count()) return Status::Changed("the meal is no longer in the file");
  std::string bytes, expected, now;
  if (!EncodeSavedMeal(m, bytes)) return Status::Damaged("a name or value does not fit the file");
  Status r = OpenForChange(fs, slot, f);
  if (r.ok()) {
    // Reads the record again under the lock and compares it with the bytes that f's own copy
    // encodes to; the count alone would miss a change made in place.
    const FileError e = fs.Read(slot, index + 2, now);
    if (e != FileError::kNone)
      r = Status::Fault(e, index + 2);
    else if (!EncodeSavedMeal(f.meals[static_cast<size_t>(index)], expected) || now != expected)
      r = Status::Changed("another program has changed the meal", index + 2);
  }
  if (r.ok()) {
    const FileError e = fs.Write(slot, index + 2, bytes);
    if (e != FileError::kNone) r = Status::Fault(e, index + 2);
  }
  fs.Close(slot);
  if (r.ok()) f.meals[static_cast<size_t>(index)] = m;
  return r;
}

}  // namespace

std::string EncodeSavedMealsHeader(long count) {
  return EncodeMarkedHeader(kSavedMealsFormat, count, "");
}

Status DecodeSavedMealsHeader(std::string_view rec, long& count, std::string& version) {
  return DecodeMarkedHeader(kSavedMealsFormat, rec, count, version);
}

bool EncodeSavedMeal(const SavedMeal& m, std::string& out) {
  if (m.name.empty() || m.name.size() > kSavedMealNameWidth ||
      m.items.size() > static_cast<size_t>(kMaxSavedMealItems))
    return false;
  std::string r = BlankRecord();
  // The mark is the sole difference for a deleted meal: its name and items are still written, and
  // must still be valid.
  r[kKindAt] = m.deleted ? 'D' : 'M';
  Put(r, kNameAt, m.name, kSavedMealNameWidth);
  Put(r, kItemCountAt, NumberText(static_cast<double>(m.items.size())), kItemCountWidth);
  for (size_t i = 0; i < m.items.size(); ++i)
    if (!EncodeItem(m.items[i], r, kFirstItemAt + i * kSavedMealItemLength)) return false;
  out = std::move(r);
  return true;
}

Status DecodeSavedMeal(std::string_view rec, SavedMeal& out) {
  // The length is tested first, so the indexing after it stays inside the record.
  if (rec.size() != static_cast<size_t>(kSavedMealRecordLength) || rec[kLineEndAt] != '\r' ||
      rec[kLineEndAt + 1] != '\n' || (rec[kKindAt] != 'M' && rec[kKindAt] != 'D'))
    return Status::Damaged("a record is not a saved meal");
  SavedMeal m;
  m.deleted = rec[kKindAt] == 'D';
  m.name = TrimRight(rec.substr(kNameAt, kSavedMealNameWidth));
  long items = 0;
  if (m.name.empty() ||
      !WholeNumberText(rec.substr(kItemCountAt, kItemCountWidth), kMaxSavedMealItems, items))
    return Status::Damaged("a meal's name or item count is not a meal's");
  // Places after the counted items are not looked at.
  for (long i = 0; i < items; ++i) {
    SavedMealItem item;
    Status decoded =
        DecodeItem(rec, kFirstItemAt + static_cast<size_t>(i) * kSavedMealItemLength, item);
    if (!decoded.ok()) return decoded;
    m.items.push_back(std::move(item));
  }
  out = std::move(m);
  return Status{};
}

Status LoadSavedMeals(FileSystem& fs, int slot, std::string_view dosPath, SavedMealsFile& out) {
  SavedMealsFile f;
  f.dosPath = std::string(dosPath);
  // Closes the slot on every return below, and with it the lock.
  const RecordFile file(fs, slot, dosPath, kSavedMealRecordLength, OpenMode::kExisting);
  // A missing file is no failure: out becomes an empty list with exists false, and the first add
  // then creates the file.
  if (file.status().fault() == FileError::kNotFound) {
    out = std::move(f);
    return {};
  }
  if (!file.open()) return file.status();
  f.exists = true;
  (void)fs.Lock(slot);  // a change holds it only while it writes
  long count = 0;
  Status r = CheckMarkedFileToRead(kSavedMealsFormat, fs, slot, count);
  std::string rec;
  // Stops at the first bad record, and out is then left as it was: a list with gaps would break
  // the tie between index and record.
  for (long i = 0; r.ok() && i < count; ++i) {
    SavedMeal m;
    const FileError e = fs.Read(slot, i + 2, rec);
    r = e != FileError::kNone ? Status::Fault(e, i + 2) : DecodeSavedMeal(rec, m);
    // DecodeSavedMeal does not know which record it was given, so the number is added here: meal 0
    // reports record 2.
    if (!r.ok() && r.is(Status::Code::kDamaged)) r = Status::Damaged(r.message(), i + 2);
    if (r.ok()) f.meals.push_back(std::move(m));
  }
  if (r.ok()) out = std::move(f);
  return r;
}

Status AddSavedMeal(FileSystem& fs, int slot, SavedMealsFile& f, const SavedMeal& m, long& index) {
  // Reuses the first deleted place: with index 1 of 3 deleted, the new meal goes over record 3 and
  // the header's count stays 3.
  for (long i = 0; i < f.count(); ++i)
    if (f.meals[static_cast<size_t>(i)].deleted) {
      index = i;
      return WriteInPlace(fs, slot, f, i, m);
    }
  if (f.count() >= kMaxSavedMeals)
    return Status::Full("it holds " + std::to_string(kMaxSavedMeals) +
                        " meals, the most it can hold");
  std::string bytes;
  if (!EncodeSavedMeal(m, bytes)) return Status::Damaged("a name or value does not fit the file");
  Status r = OpenForChange(fs, slot, f);
  FileError w = FileError::kNone;
  // A file with no bytes first gets a header counting 0, so record 1 exists before a meal is
  // written behind it.
  if (r.ok() && fs.ByteSize(slot) == 0) w = fs.Write(slot, 1, EncodeSavedMealsHeader(0));
  // The meal is written before the header counts it, so a failure between the two leaves the old
  // count true. With 4 meals it becomes record 6 and the count 5.
  if (r.ok() && w == FileError::kNone) w = fs.Write(slot, f.count() + 2, bytes);
  if (r.ok() && w == FileError::kNone) w = fs.Write(slot, 1, EncodeSavedMealsHeader(f.count() + 1));
  if (r.ok() && w != FileError::kNone) r = Status::Fault(w);
  fs.Close(slot);
  if (!r.ok()) return r;
  f.exists = true;
  f.meals.push_back(m);
  index = f.count() - 1;
  return r;
}

Status ReplaceSavedMeal(FileSystem& fs, int slot, SavedMealsFile& f, long index,
                        const SavedMeal& m) {
  return WriteInPlace(fs, slot, f, index, m);
}

Status DeleteSavedMeal(FileSystem& fs, int slot, SavedMealsFile& f, long index) {
  if (index < 0 || index >= f.count()) return Status::Changed("the meal is no longer in the file");
  // Marks a copy, because WriteInPlace compares the file with the unmarked meal still in f.
  SavedMeal m = f.meals[static_cast<size_t>(index)];
  m.deleted = true;
  return WriteInPlace(fs, slot, f, index, m);
}

}  // namespace nutra::records
