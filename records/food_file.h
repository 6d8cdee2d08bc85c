// A category food file: 132-byte records, a header holding the last record in use (30 bytes),
// one unused byte, the version (14) and 85 unused bytes, then one record per food: its name
// (30), ounces and grams per serving (5 each), the seventeen nutrients (5 each, in the order
// of the nutrients table), units per serving (3) and the serving type code (2), each record
// closed by carriage return and line feed. Owns the layout, the header and bounds rules and
// the read and write operations on an open food file.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "records/nutrients.h"
#include "records/record_io.h"
#include "records/version.h"

namespace nutra::records {

inline constexpr int kFoodRecordLength = 132;
// The header and 399 foods: the most records the programs work with.
inline constexpr int kMaxFoodRecords = 400;
inline constexpr size_t kFoodNameWidth = 30;
inline constexpr size_t kFoodValueWidth = 5;  // the weights and each nutrient
inline constexpr size_t kFoodUnitsWidth = 3;
inline constexpr size_t kServingCodeWidth = 2;
// The personal category, where stored recipes go.
inline constexpr const char* kPersonalFileName = "PERSITM";
inline constexpr const char* kPersonalDisplayName = "PERSONAL ITEMS";

// One food, each text as stored (blank-padded to its field's width). Values are number texts;
// read them with ReadNumber.
struct Food {
  std::string name;                                   // 30
  std::string ounces;                                 // ounces per serving
  std::string grams;                                  // grams per serving
  std::array<std::string, kNutrientCount> nutrients;  // per serving, indexed by Nutrient
  std::string units;                                  // units per serving, 3
  std::string servingCode;                            // the serving type code, 2

  std::string& nutrient(Nutrient n) { return nutrients[static_cast<size_t>(NutrientIndex(n))]; }
  const std::string& nutrient(Nutrient n) const {
    return nutrients[static_cast<size_t>(NutrientIndex(n))];
  }
};
Food DecodeFood(std::string_view record);
// A nutrient field of blanks alone holds a value that was not analysed (USDA's blank): unknown,
// not zero. PANTRY reads it as 0, as every number text of blanks; the diary keeps it unknown.
inline constexpr std::string_view kUnknownValueText = "     ";
inline bool ValueTextIsUnknown(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}
std::string EncodeFood(const Food& food);

// The record's fields in their stored order, for the screens that show a food as one row per
// field (the food form): 1 the name, 2 ounces, 3 grams, 4 to 20 the nutrients, 21 units, 22
// the serving code.
inline constexpr int kFoodFields = 22;
inline constexpr int kNameField = 1;
inline constexpr int kOuncesField = 2;
inline constexpr int kGramsField = 3;
inline constexpr int kFirstNutrientField = 4;
inline constexpr int kLastNutrientField = kFirstNutrientField + kNutrientCount - 1;
inline constexpr int kUnitsField = 21;
inline constexpr int kServingCodeField = 22;
size_t FoodFieldWidth(int field);   // 0 outside 1 to 22
size_t FoodFieldOffset(int field);  // where the field starts in the record
std::string& FoodField(Food& food, int field);
const std::string& FoodField(const Food& food, int field);
// The field of a nutrient, and the nutrient of a field (false for the other fields).
constexpr int FieldOfNutrient(Nutrient n) {
  return kFirstNutrientField + NutrientIndex(n);
}
bool NutrientOfField(int field, Nutrient& out);

// The last record in use and the version, 14 characters as stored.
using FoodHeader = CountHeader;
FoodHeader DecodeFoodHeader(std::string_view record);
// A food file's header: the last record and a version text (a new file: 1 and the suite's).
std::string EncodeFoodHeader(int lastRecord, std::string_view version = kSuiteVersion);
// The stored header with its count set to lastRecord; every other byte is kept.
std::string FoodHeaderWithLast(std::string_view header, int lastRecord);
// The same with the count field holding a text as it stands (for files made by hand).
std::string FoodHeaderWithCount(std::string_view header, std::string_view countText);
// The foods a header's count lets be read: records 2 to bounds.usable, never beyond the
// records held nor beyond kMaxFoodRecords.
RecordBounds FoodBounds(double claimedLast, long recordsHeld);

struct FoodFileCheck {
  FoodHeader header;
  RecordBounds bounds;                        // when the header is of this version
  int last() const { return bounds.usable; }  // the last food record that may be read
};
// Reads and tests the header of the food file open in the slot: ok when it is of this version
// and its count matches the records held; kOtherVersion when the header is missing (an empty
// file) or of another version; kDamaged when the count is not what the file holds (or beyond the
// limit: the foods up to out.last() may still be read); a fault when the read failed.
Status CheckFoodFile(FileSystem& files, int slot, FoodFileCheck& out);

// Food record n (2 to the last); a record not wholly in the file is kPastEnd.
Status ReadFood(FileSystem& files, int slot, int record, Food& out);
// The names of records 2 to last (names[r], 30 characters; names[0] and [1] blank): stops at
// the first record not wholly in the file, leaving the rest blank.
Status ReadFoodNames(FileSystem& files, int slot, int last, std::vector<std::string>& names);
// Foods 2 to last with one read: out holds those the file holds whole, in record order.
Status ReadFoods(FileSystem& files, int slot, int last, std::vector<Food>& out);
// The same records undecoded, one after the other (kFoodRecordLength bytes each), for a reader
// that decodes only the foods it uses (DecodeFood) and their names (FoodNameOfRecord).
Status ReadFoodRecords(FileSystem& files, int slot, int last, std::string& out);
// The name field of an undecoded food record, as stored (30 characters).
std::string_view FoodNameOfRecord(std::string_view record);

// The write operations. Each one takes the file's lock for the operation, reads the header
// again where it rewrites it and keeps every byte of it but the count; a food record is always
// written before the header that counts it. Where the caller says what it saw (the last record,
// the food it changes), that is checked under the lock: when another program changed it,
// nothing is written and the result is kChanged (the user repeats the step).
// A new empty food file's header (record 1). Create the file with OpenMode::kCreateNew.
Status CreateFoodFile(FileSystem& files, int slot);
// A food file that holds no food (empty, or the header alone, as a stop while a category was
// added leaves it): one that no category lists may be taken for a new category.
bool FoodFileIsLeftOver(FileSystem& files, int slot);
// Writes the food as record last + 1, then the header counting it (kChanged when the header no
// longer counts last).
Status AppendFood(FileSystem& files, int slot, int last, const Food& food);
// Writes the foods as records last + 1 on with one write, then the header counting them all
// (kChanged when the header no longer counts last); a full disk that stops the write leaves
// the file as it was.
Status AppendFoods(FileSystem& files, int slot, int last, const std::vector<Food>& foods);
// The same with the records already encoded, one after the other (kFoodRecordLength bytes
// each; kPastEnd, nothing written, for bytes that are no whole number of records).
Status AppendFoodRecords(FileSystem& files, int slot, int last, std::string_view records);
// Writes the food over record n; with seen, only while record n still holds that food and, with
// expectedLast, while the header still counts it.
Status ReplaceFood(FileSystem& files, int slot, int record, const Food& food,
                   const Food* seen = nullptr, int expectedLast = 0);
// Deletes record n by moving the last food into it: the last food is written to record n, the
// header then counts last - 1, then the old last record is marked by the name "zzzzz". A stop
// between two writes leaves at worst the last food twice, never a food lost. kChanged when the
// header no longer counts last, or (with seen) record n no longer holds that food.
Status DeleteFoodByMovingLast(FileSystem& files, int slot, int record, int last,
                              const Food* seen = nullptr);

// The changes made against the last food the file holds now, each under one hold of the lock,
// with the header checked under it.
struct FoodChange {
  Status result;  // kChanged: see each operation; kFull: nothing was written, the file holds its
                  // most foods
  bool lockFailed = false;  // the failure was taking the lock
  int last = 0;             // the header's count after the change
  bool ok() const { return result.ok(); }
};
// Appends the food behind the last one, unless the file already holds lastLimit records
// (kFull). kChanged when the header is not that of a usable food file.
FoodChange AppendFoodBehindLast(FileSystem& files, int slot, int lastLimit, const Food& food);
// Appends the foods in order behind record expectedLast (their records in one write, then the
// count). kChanged when the header is not that of a usable food file or no longer counts
// expectedLast: then nothing is written.
FoodChange AppendFoodsBehind(FileSystem& files, int slot, int expectedLast,
                             const std::vector<Food>& foods);
// The same with the records encoded (as AppendFoodRecords).
FoodChange AppendFoodRecordsBehind(FileSystem& files, int slot, int expectedLast,
                                   std::string_view records);
// Deletes record n by moving the last food the file holds now into it (as
// DeleteFoodByMovingLast). kChanged when the header is not that of a usable food file or record
// n no longer holds seen.
FoodChange DeleteFoodMovingLastNow(FileSystem& files, int slot, int record, const Food& seen);

}  // namespace nutra::records
