// The suite's files as the food diary reads them: the persons of the personnel file, a
// person's saved requirements and questionnaire answers from the requirement file, and the
// food database (categories and every food) for search and browsing. Read-only; each reader
// reports what it found instead of showing anything.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "installation/persons.h"
#include "installation/requirements.h"
#include "platform/file_system.h"
#include "records/diary_file.h"

namespace nutra {

struct FoodCategory {
  std::string fileName;     // trailing blanks removed
  std::string displayName;  // trailing blanks removed
  bool usable = false;      // its food file was there and of our version
};

// One food as the diary takes it: where it comes from and its stored values of one serving.
struct FoodItem {
  int category = 0;  // index into categories
  int record = 0;    // record number in the category's file
  std::string name;  // trailing blanks removed
  std::string upperName;
  std::array<float, kServingValues> perServing{};  // ounces, grams, 17 nutrients
  std::string unitsPerServing;                     // 3 characters
  std::string servingCode;                         // 2 characters
};

struct FoodCatalog {
  bool loaded = false;
  bool directoryFound = false;
  bool directoryValid = false;
  std::vector<FoodCategory> categories;
  std::vector<FoodItem> foods;        // grouped by category, in record order
  std::vector<std::string> problems;  // a line per category file that could not be used
};
inline constexpr int kMaxCatalogCategories = 50;
inline constexpr int kMaxFoodsPerFile = 399;
// Reads CATTY.DAT and every category's food file once.
void LoadFoodCatalog(FileSystem& fs, int slot, std::string_view foodDir, FoodCatalog& out);

}  // namespace nutra
