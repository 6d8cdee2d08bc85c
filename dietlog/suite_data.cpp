#include "dietlog/suite_data.h"

#include <cctype>

#include "base/numbers.h"
#include "base/text.h"
#include "records/category_file.h"
#include "records/config_file.h"
#include "records/fixed_text.h"
#include "records/food_file.h"
#include "records/personnel_file.h"
#include "records/requirement_file.h"

namespace nutra {
namespace {

// A category's file name that names a file inside the food directory.
bool SafeFileName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (static_cast<unsigned char>(c) < 33 ||
        std::string_view("\\/:*?\"<>|.").find(c) != std::string_view::npos)
      return false;
  return true;
}

void LoadFoodFile(FileSystem& fs, int slot, std::string_view foodDir, int k, FoodCatalog& out) {
  FoodCategory& cat = out.categories[static_cast<size_t>(k)];
  const std::string file = cat.fileName + ".DAT";
  if (!SafeFileName(cat.fileName) || cat.fileName == records::kNoFileName) {
    out.problems.push_back(cat.displayName + ": no food file");
    return;
  }
  if (fs.Open(slot, std::string(foodDir) + file, records::kFoodRecordLength, OpenMode::kExisting) !=
      FileError::kNone) {
    out.problems.push_back(cat.displayName + ": " + file + " is not there");
    return;
  }
  records::FoodFileCheck check;
  if (!records::CheckFoodFile(fs, slot, check).ok() ||
      check.state == records::FoodFileState::kIncompatible) {
    out.problems.push_back(cat.displayName + ": " + file + " is not of this version");
    fs.Close(slot);
    return;
  }
  cat.usable = true;                 // a damaged count: the foods that are there are offered
  std::vector<records::Food> foods;  // the whole file in one read
  records::ReadFoods(fs, slot, check.last(), foods);
  for (size_t n = 0; n < foods.size(); ++n) {
    const records::Food& food = foods[n];
    FoodItem f;
    f.category = k;
    f.record = static_cast<int>(n) + 2;
    f.name = TrimRight(food.name);
    f.upperName = Upper(f.name);
    f.perServing[0] = static_cast<float>(ReadNumber(food.ounces));
    f.perServing[1] = static_cast<float>(ReadNumber(food.grams));
    for (int i = 0; i < kNutrientCount; ++i)
      f.perServing[static_cast<size_t>(i + 2)] =
          static_cast<float>(ReadNumber(food.nutrients[static_cast<size_t>(i)]));
    f.unitsPerServing = food.units;
    f.servingCode = food.servingCode;
    out.foods.push_back(std::move(f));
  }
  fs.Close(slot);
}

}  // namespace

void LoadFoodCatalog(FileSystem& fs, int slot, std::string_view foodDir, FoodCatalog& out) {
  FoodCatalog c;
  c.loaded = true;
  if (fs.Open(slot, std::string(foodDir) + records::kCategoryFileName,
              records::kCategoryRecordLength, OpenMode::kExisting) != FileError::kNone) {
    out = std::move(c);
    return;
  }
  c.directoryFound = true;
  records::CategoryDirectoryRead dir;
  if (records::ReadCategoryDirectory(fs, slot, dir).ok() && dir.usable()) {
    c.directoryValid = true;
    for (const records::Category& k : dir.categories)
      c.categories.push_back(FoodCategory{TrimRight(k.fileName), TrimRight(k.displayName)});
  }
  fs.Close(slot);
  // The personal category belongs to the catalogue whether CATTY.DAT lists it or not.
  bool personal = false;
  for (const FoodCategory& k : c.categories)
    personal = personal || Upper(k.fileName) == records::kPersonalFileName;
  if (c.directoryValid && !personal)
    c.categories.push_back(FoodCategory{records::kPersonalFileName, records::kPersonalDisplayName});
  for (size_t k = 0; k < c.categories.size(); ++k)
    LoadFoodFile(fs, slot, foodDir, static_cast<int>(k), c);
  out = std::move(c);
}

}  // namespace nutra
