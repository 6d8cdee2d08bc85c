// A category's description file: <FILE>.DSC beside its food file <FILE>.DAT in the food data
// directory, holding USDA's full description of the foods the installer put there, for the
// search and the export. No header; 237-byte records, each the food's name exactly as its food
// record holds it (30), its USDA NDB number (5) and the description (200, code page 437),
// blank-padded and closed by carriage return and line feed. A food is found by its name (names
// are unique within a food file); a food renamed in PANTRY has no description any more.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/record_io.h"

namespace nutra::records {

inline constexpr int kDescriptionRecordLength = 237;
inline constexpr size_t kDescriptionNameWidth = 30;
inline constexpr size_t kDescriptionNdbWidth = 5;
inline constexpr size_t kDescriptionTextWidth = 200;
inline constexpr const char* kDescriptionExtension = ".DSC";

struct FoodDescription {
  std::string name;  // as the food record holds it, trailing blanks removed
  std::string ndb;   // "13023"
  std::string text;  // trailing blanks removed
};

// "BEEF" -> "BEEF.DSC".
std::string DescriptionFileName(std::string_view categoryFile);
std::string EncodeDescription(const FoodDescription& d);
FoodDescription DecodeDescription(std::string_view record);

// Every whole record of the description file open in the slot (opened with
// kDescriptionRecordLength); a blank record (an installation cut short) is left out.
Status ReadDescriptions(FileSystem& files, int slot, std::vector<FoodDescription>& out);

}  // namespace nutra::records
