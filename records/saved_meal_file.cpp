#include "records/saved_meal_file.h"

#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "records/version.h"

namespace nutra::records {
namespace {

constexpr size_t kKindAt = 0;
constexpr size_t kNameAt = 1;
constexpr size_t kItemCountAt = 31, kItemCountWidth = 2;
constexpr size_t kFirstItemAt = 33;
// Within an item.
constexpr size_t kCategoryAt = 0, kCategoryWidth = 8;
constexpr size_t kRecordAt = 8, kRecordWidth = 5;
constexpr size_t kFoodAt = 13, kFoodWidth = 30;
constexpr size_t kAmountAt = 43;
constexpr size_t kUnitAt = 56;
constexpr size_t kFactorAt = 57;
constexpr size_t kValuesAt = 70;
constexpr size_t kUnitsAt = 317, kUnitsWidth = 3;
constexpr size_t kCodeAt = 320, kCodeWidth = 2;
constexpr size_t kNumberWidth = 13;
constexpr size_t kLineEndAt = kSavedMealRecordLength - 2;
// The header.
constexpr size_t kCountWidth = 30;
constexpr size_t kVersionAt = 31, kVersionWidth = 14;
constexpr size_t kMarkAt = 53, kMarkWidth = 11;

static_assert(kValuesAt + kSavedMealValues * kNumberWidth == kUnitsAt);
static_assert(kCodeAt + kCodeWidth == kSavedMealItemLength);

void Put(std::string& rec, size_t at, std::string_view text, size_t width) {
  std::string f(text.substr(0, width));
  f.resize(width, ' ');
  rec.replace(at, width, f);
}

bool PutNumber(std::string& rec, size_t at, double value) {
  if (!std::isfinite(value)) return false;
  const std::string t = NumberText(value);
  if (t.size() > kNumberWidth) return false;
  Put(rec, at, t, kNumberWidth);
  return true;
}

std::string BlankRecord() {
  std::string r(kSavedMealRecordLength, ' ');
  r[kLineEndAt] = '\r';
  r[kLineEndAt + 1] = '\n';
  return r;
}

bool WholeNumber(std::string_view t, long max, long& out) {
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

// A number field: blanks, or a number text the reading rule takes whole.
bool NumberField(std::string_view t, float& out) {
  const std::string trimmed = TrimRight(t);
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

bool DecodeItem(std::string_view rec, size_t at, SavedMealItem& out, std::string& why) {
  SavedMealItem item;
  long record = 0;
  const char unit = rec[at + kUnitAt];
  if (!WholeNumber(rec.substr(at + kRecordAt, kRecordWidth), 99999, record) ||
      (unit != 'S' && unit != 'O' && unit != 'G')) {
    why = "an item's food record or unit is not one of its kind";
    return false;
  }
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
  if (!numbers || item.foodName.empty() || item.amount <= 0 || item.factor <= 0) {
    why = "an item's food, amount or values are not an item's";
    return false;
  }
  item.unitsPerServing = std::string(rec.substr(at + kUnitsAt, kUnitsWidth));
  item.servingCode = std::string(rec.substr(at + kCodeAt, kCodeWidth));
  out = std::move(item);
  return true;
}

SavedMealsResult Failure(SavedMealsStatus st, std::string detail, long record = 0,
                         FileError e = FileError::kNone) {
  SavedMealsResult r;
  r.status = st;
  r.detail = std::move(detail);
  r.record = record;
  r.error = e;
  return r;
}

SavedMealsResult FileFailure(FileError e, long record = 0) {
  return Failure(SavedMealsStatus::kFileError, FileErrorWords(e), record, e);
}

// Opens the file for a change and takes its lock (held until the slot is closed, right after
// the change), then checks under it that the header still counts what f holds.
SavedMealsResult OpenForChange(FileSystem& fs, int slot, const SavedMealsFile& f) {
  FileError e = fs.Open(slot, f.dosPath, kSavedMealRecordLength,
                        f.exists ? OpenMode::kExisting : OpenMode::kCreate);
  if (e == FileError::kNotFound && f.exists)
    return Failure(SavedMealsStatus::kChanged, "the file of saved meals is no longer there");
  if (e != FileError::kNone) return FileFailure(e);
  e = fs.Lock(slot);
  if (e != FileError::kNone) return FileFailure(e);
  if (fs.ByteSize(slot) == 0) {
    if (f.count() == 0) return {};
    return Failure(SavedMealsStatus::kChanged, "the file of saved meals is empty now");
  }
  if (fs.ByteSize(slot) % kSavedMealRecordLength != 0)
    return Failure(SavedMealsStatus::kDamaged, "its size is not a whole number of records");
  std::string header;
  e = fs.Read(slot, 1, header);
  if (e != FileError::kNone) return FileFailure(e, 1);
  long count = 0;
  std::string version, why;
  if (!DecodeSavedMealsHeader(header, count, version, why))
    return Failure(SavedMealsStatus::kDamaged, why, 1);
  if (!VersionMatches(version)) return Failure(SavedMealsStatus::kOtherVersion, version, 1);
  if (count != f.count())
    return Failure(SavedMealsStatus::kChanged, "another program has changed the saved meals");
  return {};
}

// Writes meal index over its record, which must still hold what f holds.
SavedMealsResult WriteInPlace(FileSystem& fs, int slot, SavedMealsFile& f, long index,
                              const SavedMeal& m) {
  if (index < 0 || index >= f.count())
    return Failure(SavedMealsStatus::kChanged, "the meal is no longer in the file");
  std::string bytes, expected, now;
  if (!EncodeSavedMeal(m, bytes))
    return Failure(SavedMealsStatus::kDamaged, "a name or value does not fit the file");
  SavedMealsResult r = OpenForChange(fs, slot, f);
  if (r.ok()) {
    const FileError e = fs.Read(slot, index + 2, now);
    if (e != FileError::kNone)
      r = FileFailure(e, index + 2);
    else if (!EncodeSavedMeal(f.meals[static_cast<size_t>(index)], expected) || now != expected)
      r = Failure(SavedMealsStatus::kChanged, "another program has changed the meal", index + 2);
  }
  if (r.ok()) {
    const FileError e = fs.Write(slot, index + 2, bytes);
    if (e != FileError::kNone) r = FileFailure(e, index + 2);
  }
  fs.Close(slot);
  if (r.ok()) f.meals[static_cast<size_t>(index)] = m;
  return r;
}

}  // namespace

std::string EncodeSavedMealsHeader(long count) {
  std::string r = BlankRecord();
  Put(r, 0, NumberText(static_cast<double>(count)), kCountWidth);
  Put(r, kVersionAt, kSuiteVersion, kVersionWidth);
  Put(r, kMarkAt, kSavedMealsMark, kMarkWidth);
  return r;
}

bool DecodeSavedMealsHeader(std::string_view rec, long& count, std::string& version,
                            std::string& why) {
  if (rec.size() != static_cast<size_t>(kSavedMealRecordLength) ||
      rec.substr(kMarkAt, kMarkWidth) != kSavedMealsMark) {
    why = "its header is not that of a file of saved meals";
    return false;
  }
  if (!WholeNumber(rec.substr(0, kCountWidth), kMaxSavedMeals, count)) {
    why = "its header's meal count is not a number from 0 to " + std::to_string(kMaxSavedMeals);
    return false;
  }
  version = TrimRight(rec.substr(kVersionAt, kVersionWidth));
  return true;
}

bool EncodeSavedMeal(const SavedMeal& m, std::string& out) {
  if (m.name.empty() || m.name.size() > kSavedMealNameWidth ||
      m.items.size() > static_cast<size_t>(kMaxSavedMealItems))
    return false;
  std::string r = BlankRecord();
  r[kKindAt] = m.deleted ? 'D' : 'M';
  Put(r, kNameAt, m.name, kSavedMealNameWidth);
  Put(r, kItemCountAt, NumberText(static_cast<double>(m.items.size())), kItemCountWidth);
  for (size_t i = 0; i < m.items.size(); ++i)
    if (!EncodeItem(m.items[i], r, kFirstItemAt + i * kSavedMealItemLength)) return false;
  out = std::move(r);
  return true;
}

bool DecodeSavedMeal(std::string_view rec, SavedMeal& out, std::string& why) {
  if (rec.size() != static_cast<size_t>(kSavedMealRecordLength) || rec[kLineEndAt] != '\r' ||
      rec[kLineEndAt + 1] != '\n' || (rec[kKindAt] != 'M' && rec[kKindAt] != 'D')) {
    why = "a record is not a saved meal";
    return false;
  }
  SavedMeal m;
  m.deleted = rec[kKindAt] == 'D';
  m.name = TrimRight(rec.substr(kNameAt, kSavedMealNameWidth));
  long items = 0;
  if (m.name.empty() ||
      !WholeNumber(rec.substr(kItemCountAt, kItemCountWidth), kMaxSavedMealItems, items)) {
    why = "a meal's name or item count is not a meal's";
    return false;
  }
  for (long i = 0; i < items; ++i) {
    SavedMealItem item;
    if (!DecodeItem(rec, kFirstItemAt + static_cast<size_t>(i) * kSavedMealItemLength, item, why))
      return false;
    m.items.push_back(std::move(item));
  }
  out = std::move(m);
  return true;
}

SavedMealsResult LoadSavedMeals(FileSystem& fs, int slot, std::string_view dosPath,
                                SavedMealsFile& out) {
  SavedMealsFile f;
  f.dosPath = std::string(dosPath);
  FileError e = fs.Open(slot, dosPath, kSavedMealRecordLength, OpenMode::kExisting);
  if (e == FileError::kNotFound) {
    out = std::move(f);
    return {};
  }
  if (e != FileError::kNone) return FileFailure(e);
  f.exists = true;
  (void)fs.Lock(slot);  // a change holds it only while it writes
  SavedMealsResult r;
  const long long bytes = fs.ByteSize(slot);
  std::string rec, version, why;
  long count = 0;
  if (bytes % kSavedMealRecordLength != 0) {
    r = Failure(SavedMealsStatus::kDamaged, "its size is not a whole number of records");
  } else if (bytes > 0) {
    e = fs.Read(slot, 1, rec);
    if (e != FileError::kNone) {
      r = FileFailure(e, 1);
    } else if (!DecodeSavedMealsHeader(rec, count, version, why)) {
      r = Failure(SavedMealsStatus::kDamaged, why, 1);
    } else if (!VersionMatches(version)) {
      r = Failure(SavedMealsStatus::kOtherVersion, version, 1);
    } else if (count > fs.RecordCount(slot) - 1) {
      r = Failure(SavedMealsStatus::kDamaged,
                  "its header counts " + std::to_string(count) + " meals, it holds " +
                      std::to_string(fs.RecordCount(slot) - 1),
                  1);
    }
    for (long i = 0; r.ok() && i < count; ++i) {
      SavedMeal m;
      e = fs.Read(slot, i + 2, rec);
      if (e != FileError::kNone)
        r = FileFailure(e, i + 2);
      else if (!DecodeSavedMeal(rec, m, why))
        r = Failure(SavedMealsStatus::kDamaged, why, i + 2);
      else
        f.meals.push_back(std::move(m));
    }
  }
  fs.Close(slot);
  if (r.ok()) out = std::move(f);
  return r;
}

SavedMealsResult AddSavedMeal(FileSystem& fs, int slot, SavedMealsFile& f, const SavedMeal& m,
                              long& index) {
  for (long i = 0; i < f.count(); ++i)
    if (f.meals[static_cast<size_t>(i)].deleted) {
      index = i;
      return WriteInPlace(fs, slot, f, i, m);
    }
  if (f.count() >= kMaxSavedMeals)
    return Failure(SavedMealsStatus::kFull,
                   "it holds " + std::to_string(kMaxSavedMeals) + " meals, the most it can hold");
  std::string bytes;
  if (!EncodeSavedMeal(m, bytes))
    return Failure(SavedMealsStatus::kDamaged, "a name or value does not fit the file");
  SavedMealsResult r = OpenForChange(fs, slot, f);
  FileError w = FileError::kNone;
  if (r.ok() && fs.ByteSize(slot) == 0) w = fs.Write(slot, 1, EncodeSavedMealsHeader(0));
  if (r.ok() && w == FileError::kNone) w = fs.Write(slot, f.count() + 2, bytes);
  if (r.ok() && w == FileError::kNone) w = fs.Write(slot, 1, EncodeSavedMealsHeader(f.count() + 1));
  if (r.ok() && w != FileError::kNone) r = FileFailure(w);
  fs.Close(slot);
  if (!r.ok()) return r;
  f.exists = true;
  f.meals.push_back(m);
  index = f.count() - 1;
  return r;
}

SavedMealsResult ReplaceSavedMeal(FileSystem& fs, int slot, SavedMealsFile& f, long index,
                                  const SavedMeal& m) {
  return WriteInPlace(fs, slot, f, index, m);
}

SavedMealsResult DeleteSavedMeal(FileSystem& fs, int slot, SavedMealsFile& f, long index) {
  if (index < 0 || index >= f.count())
    return Failure(SavedMealsStatus::kChanged, "the meal is no longer in the file");
  SavedMeal m = f.meals[static_cast<size_t>(index)];
  m.deleted = true;
  return WriteInPlace(fs, slot, f, index, m);
}

}  // namespace nutra::records
