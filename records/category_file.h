// The category directory CATTY.DAT: 36-byte records, a header holding the last record in use
// (8 bytes) and the version (26), then one record per category: its food file's name (8) and
// its display name (26), each closed by carriage return and line feed. Owns the layout, the
// header and bounds rules, reading the directory and appending a category.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_io.h"
#include "records/version.h"

namespace nutra::records {

inline constexpr int kCategoryRecordLength = 36;
inline constexpr const char* kCategoryFileName = "CATTY.DAT";
inline constexpr size_t kCategoryFileNameWidth = 8;
inline constexpr size_t kCategoryDisplayNameWidth = 26;
// The most categories the programs work with (the header and 50 records).
inline constexpr int kMaxCategories = 50;
// The file name that lists a category without a food file.
inline constexpr const char* kNoFileName = "NO-FILE";

struct Category {
  std::string fileName;     // 8 characters as stored (blank-padded)
  std::string displayName;  // 26 characters as stored
};
Category DecodeCategory(std::string_view record);
std::string EncodeCategory(const Category& category);

// The last record in use (the categories + 1) and the version, 26 characters as stored.
using CategoryHeader = CountHeader;
CategoryHeader DecodeCategoryHeader(std::string_view record);
// A directory's header: the last record and a version text (a new one: the suite's).
std::string EncodeCategoryHeader(int lastRecord, std::string_view version = kSuiteVersion);
// The stored header with its count set to lastRecord; every other byte is kept.
std::string CategoryHeaderWithLast(std::string_view header, int lastRecord);
// The same with the count field holding a text as it stands (for files made by hand).
std::string CategoryHeaderWithCount(std::string_view header, std::string_view countText);

// The categories a header's count lets be read: the categories in records 2 to
// bounds.usable, never beyond the records held nor beyond kMaxCategories.
RecordBounds CategoryBounds(double claimedLast, long recordsHeld);
inline int CategoryCount(const RecordBounds& b) {
  return b.usable - 1;
}
// The header counts more categories than kMaxCategories (its count is the last record, one
// beyond the categories), all of them in the file.
inline bool ListsTooManyCategories(const RecordBounds& b) {
  return b.beyondLimit(kMaxCategories + 1);
}

struct CategoryDirectoryRead {
  bool headerRead = false;  // the header is wholly in the file
  CategoryHeader header;
  RecordBounds bounds;               // only when the header was read and is compatible
  std::vector<Category> categories;  // categories 1 to CategoryCount(bounds), in order
  bool usable() const { return headerRead && header.compatible(); }
};
// Reads the directory open in the slot: the header and, when it is compatible, the categories
// its count allows.
Status ReadCategoryDirectory(FileSystem& files, int slot, CategoryDirectoryRead& out);
// Reads only the header (headerRead false when the file is shorter than one record).
Status ReadCategoryHeader(FileSystem& files, int slot, CategoryHeader& out, bool& headerRead);

// Appends a category behind the last one, under the directory's lock: the header is read again,
// and when it is compatible and still counts expectedCount categories, the category's record is
// written first, then the header that counts it. Otherwise nothing is written: kOtherVersion
// (the header is missing or of another version), kChanged (another program added one; the user
// chooses again). The new food file is made beforehand with OpenMode::kCreateNew, so two
// programs never take the same one.
Status AppendCategory(FileSystem& files, int slot, const Category& category, int expectedCount);

// Adding a category with its food file, under one hold of the directory's lock: the header is
// read; when it is compatible and still counts expectedCount categories, makeFile (when given)
// makes the category's food file, and only when it says so is the category appended
// (AppendCategory). No key may be waited for in makeFile.
struct CategoryAdd {
  Status result;  // as AppendCategory's; a fault of the lock, the header's read or a write
  bool readFailed = false;  // the fault was reading the header
  bool fileMade = true;     // false: makeFile refused, nothing was appended
  bool appended() const { return result.ok() && fileMade; }
};
CategoryAdd AddCategoryWithFile(FileSystem& files, int slot, const Category& category,
                                int expectedCount, const std::function<bool()>& makeFile);

}  // namespace nutra::records
