// The records of the files an installation holds, built as PANTRY and NEEDCALC read them:
// DIETFIG.DAT's four 68-byte records, CATTY.DAT's 36-byte header and category entries, a food
// file's 132-byte header and food records, and DIETPRS.PRS's 68-byte header.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nutra::suite {

inline constexpr const char* kSuiteVersion = "VERSION 1.1A";
inline constexpr const char* kCrLf = "\r\n";

// DIETFIG.DAT: records 1 and 2 hold text A (25), text B (25), code C (8), code D (8) and the
// line end; records 3 and 4 a directory text in 62 bytes, 4 blanks and the line end.
inline constexpr size_t kConfigTextWidth = 25;
inline constexpr size_t kConfigCodeWidth = 8;
inline constexpr size_t kConfigDirWidth = 62;
inline constexpr size_t kConfigCodeDOffset = 58;
inline constexpr const char* kFoodDirectory = "FOOD\\";
inline constexpr const char* kPersonDirectory = "PERSONS\\";

// The texts are blank-padded or cut to their widths; codeC is stored as given (scrambled by
// the caller where the field holds a password).
std::string ConfigRecord(std::string_view textA, std::string_view textB, std::string_view codeC,
                         std::string_view codeD);
std::string ConfigDirectoryRecord(std::string_view directory);

// CATTY.DAT: the header holds the last record in use and the version; each category its file
// name (8) and display name (26). Both end in carriage return and line feed.
inline constexpr int kCategoryBytes = 36;
inline constexpr size_t kCategoryFileWidth = 8;
inline constexpr size_t kCategoryNameWidth = 26;
std::string CategoryHeaderRecord(int lastRecord);
std::string CategoryRecord(std::string_view fileName, std::string_view displayName);

// A food file: the header holds the last record in use (30), an unused byte, the version (14),
// 85 unused bytes and the line end; a food its 22 field texts and the line end.
inline constexpr int kFoodBytes = 132;
inline constexpr int kFoodFields = 22;
using FoodFields = std::array<std::string, kFoodFields + 1>;  // fields 1 to 22, index 0 unused
size_t FoodFieldWidth(int field);
std::string FoodHeaderRecord(int lastRecord);
std::string FoodRecordOf(const FoodFields& fields);

// DIETPRS.PRS: the header's field 1 holds the last person record, field 2 the version.
inline constexpr int kPersonnelBytes = 68;
std::string PersonnelHeaderRecord(int lastRecord);

// Blank-pads or cuts a text to the width.
std::string Fit(std::string_view text, size_t width);

}  // namespace nutra::suite
