/*
 * Converts category directory records to and from structs, reads the directory through an open
 * file slot and adds categories at its end. Reading goes from the header to the bounds it allows,
 * then fetches the category records in one go. Adding depends on the caller's expected count: it
 * is compared with the stored header under the file's lock, and the new record's place is computed
 * from it. Callers have to look at more than the Status, since an unusable header or a refused
 * food file can come back with an ok result.
 */
#include "records/category_file.h"

#include <algorithm>

#include "base/numbers.h"
#include "records/fixed_text.h"
#include "records/version.h"

namespace nutra::records {
namespace {

constexpr size_t kCountWidth = 8;

}  // namespace

Category DecodeCategory(std::string_view record) {
  // The record is brought to full width first because substr throws when its start lies past the
  // end, as it would for an empty record.
  std::string r = FixedWidth(record, kCategoryRecordLength);
  return Category{r.substr(0, kCategoryFileNameWidth),
                  r.substr(kCategoryFileNameWidth, kCategoryDisplayNameWidth)};
}

std::string EncodeCategory(const Category& category) {
  // 8 + 26 characters and the two of the line end make the 36 of a record.
  return FixedWidth(category.fileName, kCategoryFileNameWidth) +
         FixedWidth(category.displayName, kCategoryDisplayNameWidth) + std::string(kLineEnd);
}

CategoryHeader DecodeCategoryHeader(std::string_view record) {
  return DecodeCountHeader(record, kCountWidth, kCountWidth, kCategoryDisplayNameWidth);
}

std::string EncodeCategoryHeader(int lastRecord, std::string_view version) {
  return FixedWidth(NumberText(lastRecord), kCountWidth) +
         FixedWidth(version, kCategoryDisplayNameWidth) + std::string(kLineEnd);
}

std::string CategoryHeaderWithLast(std::string_view header, int lastRecord) {
  return CategoryHeaderWithCount(header, NumberText(lastRecord));
}

std::string CategoryHeaderWithCount(std::string_view header, std::string_view countText) {
  return HeaderWithCount(FixedWidth(header, kCategoryRecordLength), kCountWidth, countText);
}

RecordBounds CategoryBounds(double claimedLast, long recordsHeld) {
  // The limit is a record number, so the header adds one: 50 categories fill records 2 to 51.
  return BoundsOf(claimedLast, recordsHeld, kMaxCategories + 1, 1);
}

Status ReadCategoryHeader(FileSystem& files, int slot, CategoryHeader& out, bool& headerRead) {
  return ReadCountHeader(files, slot, kCountWidth, kCountWidth, kCategoryDisplayNameWidth, out,
                         headerRead);
}

Status ReadCategoryDirectory(FileSystem& files, int slot, CategoryDirectoryRead& out) {
  out = CategoryDirectoryRead{};
  Status r = ReadCategoryHeader(files, slot, out.header, out.headerRead);
  // An incompatible or incomplete header returns an ok status with no categories, so callers must
  // also ask usable().
  if (!r.ok() || !out.usable()) return r;
  out.bounds = CategoryBounds(out.header.claimedLast, files.RecordCount(slot));
  // The whole directory in one read.
  const int count = CategoryCount(out.bounds);
  std::vector<std::string> records;
  r = ReadRecords(files, slot, 2, count, kCategoryRecordLength, records);
  if (!r.ok()) return r;
  // A usable bound of 0 gives a count of -1; without the clamp the cast to size_t would turn it
  // into a huge length.
  records.resize(static_cast<size_t>(std::max(count, 0)));
  for (const std::string& bytes : records) out.categories.push_back(DecodeCategory(bytes));
  return Status{};
}

Status AppendCategory(FileSystem& files, int slot, const Category& category, int expectedCount) {
  ScopedFileLock lock(files, slot);
  if (lock.error() != FileError::kNone) return Status::Fault(lock.error(), 1);
  std::string header;
  Status r = ReadRecord(files, slot, 1, header);
  if (r.pastEnd()) return Status::OtherVersion({}, 1);
  if (!r.ok()) return r;
  CategoryHeader h = DecodeCategoryHeader(header);
  if (!h.compatible()) return Status::OtherVersion(h.version, 1);
  // With 5 categories expected, the last record must be 6, and the new one becomes record 7.
  if (h.claimedLast + 1 != expectedCount + 2) return Status::Changed({}, 1);
  const int record = expectedCount + 2;
  r = WriteRecord(files, slot, record, EncodeCategory(category));
  // The header goes last so that a failed record write leaves the old count in force. It is built
  // from the bytes just read, which keeps the stored version text.
  if (r.ok()) r = WriteRecord(files, slot, 1, CategoryHeaderWithLast(header, record));
  return r;
}

CategoryAdd AddCategoryWithFile(FileSystem& files, int slot, const Category& category,
                                int expectedCount, const std::function<bool()>& makeFile) {
  CategoryAdd add;
  // Held until the function returns, so across makeFile too; AppendCategory locks the same slot
  // again within this hold.
  ScopedFileLock lock(files, slot);
  if (lock.error() != FileError::kNone) {
    add.result = Status::Fault(lock.error(), 1);
    return add;
  }
  CategoryHeader header;
  bool whole = false;
  add.result = ReadCategoryHeader(files, slot, header, whole);
  if (!add.result.ok()) {
    add.readFailed = true;
    return add;
  }
  // The new record goes right behind the last category, never to a place guessed from a
  // header that changed.
  if (!whole || !header.compatible()) {
    add.result = Status::OtherVersion(header.version, 1);
  } else if (header.claimedLast + 1 != expectedCount + 2) {
    add.result = Status::Changed({}, 1);
  }
  // Leaving before makeFile runs means a changed or incompatible directory leads to no new food
  // file.
  if (!add.result.ok()) return add;
  // An empty makeFile counts as success. When it refuses, the result stays ok, so appended() is
  // the test for a category really added.
  if (makeFile && !makeFile()) {
    add.fileMade = false;
    return add;
  }
  add.result = AppendCategory(files, slot, category, expectedCount);
  return add;
}

}  // namespace nutra::records
