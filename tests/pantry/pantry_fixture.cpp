/*
 * Builds food and category files as byte strings with the records encoders, writes them into a
 * temporary installation and runs the program on it. Single records feed the file builders, which
 * put a counting header in front. The installation owns the directory and the latest run, and a
 * run has to be prepared before it can be started. Files stay in place between runs, so a later
 * run sees what an earlier one wrote.
 */
#include "tests/pantry/pantry_fixture.h"

#include <filesystem>

#include "pantry/pantry_program.h"

namespace nutra::test {

std::string FoodBytes(std::string_view name, const std::vector<std::string>& fields) {
  records::Food food;
  food.name = name;
  for (int i = 2; i <= records::kFoodFields; ++i) {
    // The name is field 1, so fields[0] is field 2: {" 1", " 28.3", " 10"} sets fields 2, 3 and 4,
    // and 5 to 22 take the defaults. Texts past the last field are ignored.
    size_t k = static_cast<size_t>(i - 2);
    std::string text = k < fields.size() ? fields[k] : (i == 21 ? "001" : i == 22 ? "01" : "    1");
    records::FoodField(food, i) = text;
  }
  return records::EncodeFood(food);
}

std::string FoodHeader(std::string_view countText, std::string_view version) {
  // countText takes the place of the encoded 1, so a caller can give a count that does not match
  // the file.
  return records::FoodHeaderWithCount(records::EncodeFoodHeader(1, version), countText);
}

std::string FoodFileBytes(const std::vector<std::string>& foodRecords, std::string_view version) {
  // The header counts itself: three foods give " 4".
  std::string bytes = FoodHeader(" " + std::to_string(foodRecords.size() + 1), version);
  for (const std::string& r : foodRecords) bytes += r;
  return bytes;
}

std::vector<std::string> NumberedFoods(std::string_view prefix, int n) {
  std::vector<std::string> foods;
  for (int i = 1; i <= n; ++i) {
    // Pads to two digits up to 99. Food 7 of prefix F is F07, with " 70" in field 4.
    std::string num = (i < 10 ? "0" : "") + std::to_string(i);
    foods.push_back(
        FoodBytes(std::string(prefix) + num, {" 1", " 28.3", " " + std::to_string(i * 10)}));
  }
  return foods;
}

std::string CategoryRecord(std::string_view fileName, std::string_view displayName) {
  return records::EncodeCategory({std::string(fileName), std::string(displayName)});
}

std::string CategoryFileBytes(const std::vector<std::pair<std::string, std::string>>& categories,
                              std::string_view version) {
  std::string bytes =
      records::EncodeCategoryHeader(static_cast<int>(categories.size()) + 1, version);
  for (const auto& [file, display] : categories) bytes += CategoryRecord(file, display);
  return bytes;
}

PantryInstallation::PantryInstallation() {
  WriteConfig("VERSION 1.1A");
  WriteFile(dir_ / "HUBMENU.EXE", "MZ");
  // FOOD starts out empty, so a test that writes no categories runs without CATTY.DAT.
  std::filesystem::create_directories(dir_ / "FOOD");
}

void PantryInstallation::WriteConfig(std::string_view version) {
  WriteFile(dir_ / "DIETFIG.DAT", ConfigFileBytes(version, "FOOD\\", "PERSONS\\"));
}

void PantryInstallation::WriteCategories(
    const std::vector<std::pair<std::string, std::string>>& categories, std::string_view version) {
  WriteCategoryBytes(CategoryFileBytes(categories, version));
}

void PantryInstallation::WriteCategoryBytes(std::string_view bytes) {
  WriteFile(Food("CATTY.DAT"), bytes);
}

void PantryInstallation::WriteFoodFile(std::string_view file, std::string_view bytes) {
  WriteFile(Food(file), bytes);
}

HeadlessRun& PantryInstallation::Prepare(std::string_view keys) {
  // Destroys the previous run, so references returned by earlier calls must not be used
  // afterwards.
  run_ = std::make_unique<HeadlessRun>(dir_.path(), keys);
  return *run_;
}

RunResult& PantryInstallation::Start() {
  return run_->Run(RunPantry);
}

HeadlessRun& PantryInstallation::Run(std::string_view keys) {
  Prepare(keys);
  Start();
  return *run_;
}

std::string FoodRecordOf(const std::string& fileBytes, int n) {
  return RecordOf(fileBytes, kFoodRecordBytes, n);
}

std::string FoodNameOf(const std::string& fileBytes, int n) {
  return records::DecodeFood(FoodRecordOf(fileBytes, n)).name;
}

int FoodFieldWidth(int field) {
  return static_cast<int>(records::FoodFieldWidth(field));
}

std::string FieldOf(const std::string& record, int field) {
  return records::FoodField(records::DecodeFood(record), field);
}

}  // namespace nutra::test
