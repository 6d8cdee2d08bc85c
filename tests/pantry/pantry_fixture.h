// Small PANTRY installations for the whole-program tests: DIETFIG.DAT naming the food data
// directory FOOD\, CATTY.DAT with the given categories, food files built record by record, a
// HUBMENU.EXE to hand over to, and a headless run of PANTRY against them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/category_file.h"
#include "records/food_file.h"
#include "tests/support/headless.h"

namespace nutra::test {

inline constexpr int kFoodRecordBytes = records::kFoodRecordLength;
inline constexpr int kCategoryRecordBytes = records::kCategoryRecordLength;

// One food record: the name, then the texts of fields 2 to 22 in order (missing ones are
// "    1" for the nutrients, "001" for the units and "01" for the code), blank-padded or cut to
// their widths, then carriage return and line feed.
std::string FoodBytes(std::string_view name, const std::vector<std::string>& fields = {});
// The header record of a food file: the count text in 30, a blank, the version in 14.
std::string FoodHeader(std::string_view countText, std::string_view version = "VERSION 1.1A");
// A food file whose header counts its foods (L = foods + 1).
std::string FoodFileBytes(const std::vector<std::string>& foodRecords,
                          std::string_view version = "VERSION 1.1A");
// Foods named <prefix>01, <prefix>02, ... (n of them), each with its own calories.
std::vector<std::string> NumberedFoods(std::string_view prefix, int n);

std::string CategoryRecord(std::string_view fileName, std::string_view displayName);
std::string CategoryFileBytes(const std::vector<std::pair<std::string, std::string>>& categories,
                              std::string_view version = "VERSION 1.1A");

class PantryInstallation {
 public:
  // DIETFIG.DAT (current version, food directory FOOD\) and HUBMENU.EXE.
  PantryInstallation();
  const std::string& path() const { return dir_.path(); }
  std::string Food(std::string_view file) const { return dir_ / ("FOOD/" + std::string(file)); }

  void WriteConfig(std::string_view version);
  void WriteCategories(const std::vector<std::pair<std::string, std::string>>& categories,
                       std::string_view version = "VERSION 1.1A");
  void WriteCategoryBytes(std::string_view bytes);
  void WriteFoodFile(std::string_view file, std::string_view bytes);
  std::string FoodFile(std::string_view file) const { return ReadFile(Food(file)); }
  std::string Catty() const { return ReadFile(Food("CATTY.DAT")); }

  // Runs PANTRY with the keys; the run is kept for its screen and results.
  HeadlessRun& Run(std::string_view keys);
  // Prepares a run without starting it (to inject faults first), then starts it.
  HeadlessRun& Prepare(std::string_view keys);
  RunResult& Start();
  HeadlessRun& last() { return *run_; }

 private:
  TempDir dir_;
  std::unique_ptr<HeadlessRun> run_;
};

// Record n (from 1) of a food file's bytes, and its name field.
std::string FoodRecordOf(const std::string& fileBytes, int n);
std::string FoodNameOf(const std::string& fileBytes, int n);
// The width of field i (1 to 22) of a food record, and that field of a record's bytes.
int FoodFieldWidth(int field);
std::string FieldOf(const std::string& record, int field);

}  // namespace nutra::test
