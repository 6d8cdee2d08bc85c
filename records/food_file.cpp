/*
 * Encodes and decodes the records of a food file and changes the file open in a slot. Appends and
 * deletes take the lock, read the header's count again, compare it with the one the caller saw,
 * and write the moved or new foods before the count. That count is the number of the last record
 * in use, the header included, so 1 means no foods. The operations at the end check the whole
 * header under their own lock and then call the plain ones, which lock the same slot again.
 */
#include "records/food_file.h"

#include "base/numbers.h"
#include "records/fixed_text.h"
#include "records/version.h"

namespace nutra::records {
namespace {

constexpr size_t kCountWidth = 30;
constexpr size_t kVersionOffset = 31;
constexpr size_t kVersionWidth = 14;
// Fills the header to the length of a food record: 30 + 1 + 14 + 85 and the line end's 2 make 132.
constexpr size_t kHeaderTail = 85;

// Rewrites the header's count (the header is read again first).
Status SetLast(FileSystem& files, int slot, int last) {
  std::string header;
  Status r = ReadRecord(files, slot, 1, header);
  if (!r.ok()) return r;
  return WriteRecord(files, slot, 1, FoodHeaderWithLast(header, last));
}

// The last record the header counts now (re-read under the lock); -1 when it cannot be read.
int LastNow(FileSystem& files, int slot) {
  std::string header;
  if (!ReadRecord(files, slot, 1, header).ok()) return -1;
  FoodHeader h = DecodeFoodHeader(header);
  // No count a caller passes as its last record equals -1, so an unreadable or foreign header ends
  // as a change in the comparisons below.
  return h.compatible() ? static_cast<int>(h.claimedLast) : -1;
}

// Record n still holds the food the user chose.
// Compared as decoded, so that bytes no field holds (the line end) never count as a change.
bool StillHolds(FileSystem& files, int slot, int record, const Food& seen) {
  // A record behind the count may still hold the old bytes, so the count is tested before the
  // contents.
  if (record > LastNow(files, slot)) return false;
  std::string bytes;
  return ReadRecord(files, slot, record, bytes).ok() &&
         EncodeFood(DecodeFood(bytes)) == EncodeFood(seen);
}

// Names record 1, because it is the header's count that moved; a changed food is reported with its
// own record number.
const Status kChangedMeanwhile = Status::Changed({}, 1);

}  // namespace

// Sums the widths of the fields before this one: the first nutrient (4) starts at 30 + 5 + 5 = 40,
// the units (21) at 125 and the serving code (22) at 128.
size_t FoodFieldOffset(int field) {
  size_t offset = 0;
  for (int i = 1; i < field; ++i) offset += FoodFieldWidth(i);
  return offset;
}

size_t FoodFieldWidth(int field) {
  if (field == kNameField) return kFoodNameWidth;
  if (field >= kOuncesField && field <= kLastNutrientField) return kFoodValueWidth;
  if (field == kUnitsField) return kFoodUnitsWidth;
  if (field == kServingCodeField) return kServingCodeWidth;
  return 0;
}

std::string& FoodField(Food& food, int field) {
  if (field == kNameField) return food.name;
  if (field == kOuncesField) return food.ounces;
  if (field == kGramsField) return food.grams;
  if (field == kUnitsField) return food.units;
  if (field == kServingCodeField) return food.servingCode;
  // What is left after the tests above is a nutrient field. The field must be 1 to 22: for another
  // number n stays as set here.
  Nutrient n = Nutrient::kCalories;
  NutrientOfField(field, n);
  return food.nutrient(n);
}

// The cast lets both forms share one selection; nothing is written through it, and the result is
// const again.
const std::string& FoodField(const Food& food, int field) {
  return FoodField(const_cast<Food&>(food), field);
}

bool NutrientOfField(int field, Nutrient& out) {
  int index = field - kFirstNutrientField;
  if (index < 0 || index >= kNutrientCount) return false;
  out = NutrientAt(index);
  return true;
}

Food DecodeFood(std::string_view record) {
  Food food;
  // A record that ends early still gives every field its full width, the missing part blank.
  for (int i = 1; i <= kFoodFields; ++i)
    FoodField(food, i) = FieldAt(record, FoodFieldOffset(i), FoodFieldWidth(i));
  return food;
}

std::string EncodeFood(const Food& food) {
  std::string bytes;
  bytes.reserve(kFoodRecordLength);
  // Each text is padded or cut to its width, so an overlong one cannot shift the fields behind it.
  for (int i = 1; i <= kFoodFields; ++i) bytes += FixedWidth(FoodField(food, i), FoodFieldWidth(i));
  return bytes + std::string(kLineEnd);
}

FoodHeader DecodeFoodHeader(std::string_view record) {
  return DecodeCountHeader(record, kCountWidth, kVersionOffset, kVersionWidth);
}

std::string EncodeFoodHeader(int lastRecord, std::string_view version) {
  return FixedWidth(NumberText(lastRecord), kCountWidth) + " " +
         FixedWidth(version, kVersionWidth) + std::string(kHeaderTail, ' ') + std::string(kLineEnd);
}

std::string FoodHeaderWithLast(std::string_view header, int lastRecord) {
  return FoodHeaderWithCount(header, NumberText(lastRecord));
}

std::string FoodHeaderWithCount(std::string_view header, std::string_view countText) {
  return HeaderWithCount(header, kCountWidth, countText);
}

RecordBounds FoodBounds(double claimedLast, long recordsHeld) {
  return BoundsOf(claimedLast, recordsHeld, kMaxFoodRecords, 1);
}

Status CheckFoodFile(FileSystem& files, int slot, FoodFileCheck& out) {
  out = FoodFileCheck{};
  bool headerRead = false;
  Status r = ReadCountHeader(files, slot, kCountWidth, kVersionOffset, kVersionWidth, out.header,
                             headerRead);
  if (!r.ok()) return r;
  // The version comes before the count, since a count is judged only in a header of this layout;
  // until then the bounds keep their defaults.
  if (!headerRead || !out.header.compatible()) return Status::OtherVersion(out.header.version, 1);
  out.bounds = FoodBounds(out.header.claimedLast, files.RecordCount(slot));
  if (!out.bounds.matches())
    return Status::Damaged("its header counts records the file does not hold", 1);
  return Status{};
}

Status ReadFood(FileSystem& files, int slot, int record, Food& out) {
  std::string bytes;
  // Record 1 is the header, so a number below 2 is refused without a read.
  Status r = record < 2 ? Status::Fault(FileError::kPastEnd, record)
                        : ReadRecord(files, slot, record, bytes);
  // After a failed read the food is all blanks, not what out held before; DeleteFoodByMovingLast
  // relies on this.
  out = DecodeFood(r.ok() ? bytes : std::string());
  return r;
}

Status ReadFoodNames(FileSystem& files, int slot, int last, std::vector<std::string>& names) {
  // Indexed by record number: last = 5 gives names[0] to names[5], and a last below 1 still gives
  // the two blank ones.
  names.assign(static_cast<size_t>(last < 1 ? 1 : last) + 1, std::string(kFoodNameWidth, ' '));
  // The whole list in one read; foods beyond the file's end keep blank names.
  std::vector<std::string> foods;
  Status read = ReadRecords(files, slot, 2, last - 1, kFoodRecordLength, foods);
  if (!read.ok()) return read;
  // The first food read is record 2, hence i + 2. Cutting the record to the name's width works
  // because the name is its first field.
  for (size_t i = 0; i < foods.size(); ++i) names[i + 2] = FixedWidth(foods[i], kFoodNameWidth);
  return Status{};
}

Status ReadFoods(FileSystem& files, int slot, int last, std::vector<Food>& out) {
  out.clear();
  std::vector<std::string> records;
  Status read = ReadRecords(files, slot, 2, last - 1, kFoodRecordLength, records);
  if (!read.ok()) return read;
  out.reserve(records.size());
  for (const std::string& bytes : records) out.push_back(DecodeFood(bytes));
  return Status{};
}

Status ReadFoodRecords(FileSystem& files, int slot, int last, std::string& out) {
  out.clear();
  if (last < 2) return Status{};
  const FileError e = files.ReadRecords(slot, 2, last - 1, out);
  // Reaching the file's end counts as success, so the number of foods must be taken from the size
  // of out, not from last.
  if (e == FileError::kPastEnd) return Status{};
  return e == FileError::kNone ? Status{} : Status::Fault(e, 2);
}

std::string_view FoodNameOfRecord(std::string_view record) {
  // The view points into the record's own bytes and is valid only as long as they are.
  return record.substr(FoodFieldOffset(kNameField), kFoodNameWidth);
}

Status CreateFoodFile(FileSystem& files, int slot) {
  return WriteRecord(files, slot, 1, EncodeFoodHeader(1));
}

bool FoodFileIsLeftOver(FileSystem& files, int slot) {
  const long long size = files.ByteSize(slot);
  if (size == 0) return true;
  // The size alone is not enough: a lone header that counts more than itself is not taken as left
  // over.
  return size == kFoodRecordLength && LastNow(files, slot) == 1;
}

Status AppendFood(FileSystem& files, int slot, int last, const Food& food) {
  ScopedFileLock lock(files, slot);
  if (lock.error() != FileError::kNone) return Status::Fault(lock.error(), 1);
  // The count decides the place, not the file's length: after a delete from 10 records to 9, the
  // next food overwrites the marked record 10.
  if (LastNow(files, slot) != last) return kChangedMeanwhile;
  // A stop after this write leaves a record that the header does not count, and the foods before
  // it as they were.
  Status r = WriteRecord(files, slot, last + 1, EncodeFood(food));
  return r.ok() ? SetLast(files, slot, last + 1) : r;
}

Status AppendFoods(FileSystem& files, int slot, int last, const std::vector<Food>& foods) {
  std::string bytes;
  bytes.reserve(foods.size() * kFoodRecordLength);
  for (const Food& food : foods) bytes += EncodeFood(food);
  return AppendFoodRecords(files, slot, last, bytes);
}

Status AppendFoodRecords(FileSystem& files, int slot, int last, std::string_view records) {
  if (records.size() % kFoodRecordLength != 0) return Status::Fault(FileError::kPastEnd, last + 1);
  // With nothing to append, the lock is not taken and last is not compared.
  if (records.empty()) return {};
  ScopedFileLock lock(files, slot);
  if (lock.error() != FileError::kNone) return Status::Fault(lock.error(), 1);
  if (LastNow(files, slot) != last) return kChangedMeanwhile;
  Status r = WriteRecords(files, slot, last + 1, records);
  // 264 bytes are two foods: behind last = 10 they become records 11 and 12, and the count becomes
  // 12.
  return r.ok() ? SetLast(files, slot, last + static_cast<int>(records.size() / kFoodRecordLength))
                : r;
}

Status ReplaceFood(FileSystem& files, int slot, int record, const Food& food, const Food* seen,
                   int expectedLast) {
  if (record < 2) return Status::Fault(FileError::kPastEnd, record);
  ScopedFileLock lock(files, slot);
  if (lock.error() != FileError::kNone) return Status::Fault(lock.error(), record);
  // An expectedLast of 0 skips this test, as a null seen skips the next.
  if (expectedLast > 0 && LastNow(files, slot) != expectedLast) return kChangedMeanwhile;
  if (seen != nullptr && !StillHolds(files, slot, record, *seen))
    return Status::Fault(FileError::kChanged, record);
  // The header stays untouched, as the number of foods is the same.
  return WriteRecord(files, slot, record, EncodeFood(food));
}

Status DeleteFoodByMovingLast(FileSystem& files, int slot, int record, int last, const Food* seen) {
  if (record < 2 || record > last) return Status::Fault(FileError::kPastEnd, record);
  ScopedFileLock lock(files, slot);
  if (lock.error() != FileError::kNone) return Status::Fault(lock.error(), record);
  if (LastNow(files, slot) != last) return kChangedMeanwhile;
  if (seen != nullptr && !StillHolds(files, slot, record, *seen))
    return Status::Fault(FileError::kChanged, record);
  Food moved;
  Status r = ReadFood(files, slot, last, moved);
  // A last record not wholly in the file is moved as a blank food; another failure stops here,
  // before anything is written.
  if (!r.ok() && !r.pastEnd()) return r;
  // Deleting record 3 of 10 puts food 10 into record 3, sets the count to 9 and then marks record
  // 10. When the record is itself the last, it is written over itself and the lower count removes
  // it.
  r = WriteRecord(files, slot, record, EncodeFood(moved));
  if (r.ok()) r = SetLast(files, slot, last - 1);
  if (!r.ok()) return r;
  // The name alone is replaced; the other fields keep the moved food's values. The mark follows
  // the count, so a record still in use is not marked.
  moved.name = FixedWidth("zzzzz", kFoodNameWidth);
  return WriteRecord(files, slot, last, EncodeFood(moved));
}

namespace {

// Takes the lock and reads the header under it; false (with the failure in c) when either fails.
// usable: the header is that of a usable food file.
bool LockAndCheck(FileSystem& files, int slot, ScopedFileLock& lock, FoodFileCheck& check,
                  FoodChange& c, bool& usable) {
  if (lock.error() != FileError::kNone) {
    c.result = Status::Fault(lock.error(), 1);
    c.lockFailed = true;
    return false;
  }
  const Status checked = CheckFoodFile(files, slot, check);
  usable = checked.ok();
  // Only a read fault becomes the result. Another version or a damaged count returns true with
  // usable false, and the caller turns that into kChanged.
  if (checked.is(Status::Code::kFileFault)) c.result = checked;
  return c.result.ok();
}

}  // namespace

FoodChange AppendFoodBehindLast(FileSystem& files, int slot, int lastLimit, const Food& food) {
  FoodChange c;
  // Held from the check to the last write, so the count found here still stands when AppendFood
  // compares it. AppendFood locks the slot again, so ScopedFileLock has to allow a second hold.
  ScopedFileLock lock(files, slot);
  FoodFileCheck check;
  bool usable = false;
  if (!LockAndCheck(files, slot, lock, check, c, usable)) return c;
  c.last = check.last();
  if (!usable) {
    c.result = kChangedMeanwhile;
  } else if (check.last() >= lastLimit) {
    // The limit counts records, the header among them: with 400, a file whose last is 399 takes
    // one more food and one at 400 is full.
    c.result = Status::Full();
  } else {
    c.result = AppendFood(files, slot, check.last(), food);
    if (c.result.ok()) c.last = check.last() + 1;
  }
  return c;
}

FoodChange AppendFoodsBehind(FileSystem& files, int slot, int expectedLast,
                             const std::vector<Food>& foods) {
  // The foods are encoded before the lock is taken, which keeps the hold short.
  std::string bytes;
  bytes.reserve(foods.size() * kFoodRecordLength);
  for (const Food& food : foods) bytes += EncodeFood(food);
  return AppendFoodRecordsBehind(files, slot, expectedLast, bytes);
}

FoodChange AppendFoodRecordsBehind(FileSystem& files, int slot, int expectedLast,
                                   std::string_view records) {
  FoodChange c;
  ScopedFileLock lock(files, slot);
  FoodFileCheck check;
  bool usable = false;
  if (!LockAndCheck(files, slot, lock, check, c, usable)) return c;
  // Set before the comparison, so that a caller told of a change also learns the count found.
  c.last = check.last();
  if (!usable || c.last != expectedLast) {
    c.result = kChangedMeanwhile;
    return c;
  }
  c.result = AppendFoodRecords(files, slot, c.last, records);  // in one write, then the count
  if (c.result.ok()) c.last += static_cast<int>(records.size() / kFoodRecordLength);
  return c;
}

FoodChange DeleteFoodMovingLastNow(FileSystem& files, int slot, int record, const Food& seen) {
  FoodChange c;
  ScopedFileLock lock(files, slot);
  FoodFileCheck check;
  bool usable = false;
  if (!LockAndCheck(files, slot, lock, check, c, usable)) return c;
  c.last = check.last();
  // Stands when the header is not usable; otherwise the delete's own result replaces it.
  c.result = Status::Changed({}, record);
  // The count was read under this same lock, so what can still differ is the food in the record; a
  // record beyond the count comes back as past the end.
  if (usable) c.result = DeleteFoodByMovingLast(files, slot, record, check.last(), &seen);
  if (c.result.ok()) c.last = check.last() - 1;
  return c;
}

}  // namespace nutra::records
