#include "installation/food_catalogue.h"

#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "records/file_names.h"

namespace nutra {
namespace {

FoodItem ItemOfFood(const records::Food& food, int category, int record) {
  FoodItem f;
  f.category = category;
  f.record = record;
  f.name = TrimRight(food.name);
  f.upperName = Upper(f.name);
  f.perServing[0] = static_cast<float>(ReadNumber(food.ounces));
  f.perServing[1] = static_cast<float>(ReadNumber(food.grams));
  for (int i = 0; i < kNutrientCount; ++i) {
    const std::string& text = food.nutrients[static_cast<size_t>(i)];
    f.perServing[static_cast<size_t>(i + 2)] = static_cast<float>(ReadNumber(text));
    if (records::ValueTextIsUnknown(text)) f.unknown.set(static_cast<size_t>(i));
  }
  f.unitsPerServing = food.units;
  f.servingCode = food.servingCode;
  return f;
}

// The catalogue's part of one category: its foods, or the line that says why there are none.
void AddCategory(const CategoryRead& read, int k, FoodCatalog& out) {
  const std::string file = read.fileName + ".DAT";
  const std::string& name = read.displayName;
  if (!read.hasFile) {
    out.problems.push_back(name + ": no food file");
  } else if (!read.opened()) {
    out.problems.push_back(name + ": " + file + " is not there");
  } else if (!read.compatible()) {
    out.problems.push_back(name + ": " + file + " is not of this version");
  } else {
    out.categories[static_cast<size_t>(k)].usable = true;  // a damaged count: what is there
    for (size_t n = 0; n < read.foods.size(); ++n)
      out.foods.push_back(ItemOfFood(read.foods[n], k, static_cast<int>(n) + 2));
  }
}

}  // namespace

CategoryRead ReadCategory(FileSystem& fs, int slot, std::string_view foodDir,
                          std::string_view fileName, std::string_view displayName) {
  CategoryRead r;
  r.fileName = TrimRight(fileName);
  r.displayName = TrimRight(displayName);
  r.hasFile = records::IsCategoryFileName(r.fileName) && r.fileName != records::kNoFileName;
  if (!r.hasFile) return r;
  const records::RecordFile file(fs, slot, std::string(foodDir) + r.fileName + ".DAT",
                                 records::kFoodRecordLength, OpenMode::kExisting);
  r.openError = file.error();
  if (r.openError != FileError::kNone) return r;
  r.check = records::CheckFoodFile(fs, slot, r.header);
  if (r.compatible()) r.foodsRead = records::ReadFoods(fs, slot, r.header.last(), r.foods);
  return r;
}

FoodDatabaseRead ReadFoodDatabase(FileSystem& fs, int slot, std::string_view foodDir) {
  FoodDatabaseRead r;
  {
    const records::RecordFile list(fs, slot, std::string(foodDir) + records::kCategoryFileName,
                                   records::kCategoryRecordLength, OpenMode::kExisting);
    r.openError = list.error();
    if (!r.opened()) return r;
    r.directory = records::ReadCategoryDirectory(fs, slot, r.list);
  }  // closed: the slot serves each food file in turn
  if (!r.usable()) return r;
  for (const records::Category& k : r.list.categories)
    r.categories.push_back(ReadCategory(fs, slot, foodDir, k.fileName, k.displayName));
  return r;
}

void LoadFoodCatalog(FileSystem& fs, int slot, std::string_view foodDir, FoodCatalog& out) {
  FoodDatabaseRead read = ReadFoodDatabase(fs, slot, foodDir);
  FoodCatalog c;
  c.loaded = true;
  c.directoryFound = read.opened();
  c.directoryValid = read.usable();
  bool personal = false;
  for (const CategoryRead& k : read.categories)
    personal = personal || Upper(k.fileName) == records::kPersonalFileName;
  if (c.directoryValid && !personal)
    read.categories.push_back(
        ReadCategory(fs, slot, foodDir, records::kPersonalFileName, records::kPersonalDisplayName));
  for (const CategoryRead& k : read.categories)
    c.categories.push_back(FoodCategory{k.fileName, k.displayName});
  for (size_t k = 0; k < read.categories.size(); ++k)
    AddCategory(read.categories[k], static_cast<int>(k), c);
  out = std::move(c);
}

}  // namespace nutra
