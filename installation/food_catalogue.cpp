/*
 * Reads the category list and the food files it names, and builds from them a searchable catalogue
 * that keeps the foods as raw records. LoadFoodCatalog reads everything undecoded, then goes
 * category by category, taking stamps, moving the records into the catalogue and matching
 * descriptions to foods by name. A food's numbers are decoded only when CatalogFoodItem takes it.
 * RefreshFoodCatalog compares fresh stamps with the kept ones, so both places that list stamps
 * must use the same files in the same order.
 */
#include "installation/food_catalogue.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "records/description_file.h"
#include "records/file_names.h"

namespace nutra {
namespace {

// The descriptions kept beside a category's food file; none when the file is not there.
std::vector<records::FoodDescription> ReadDescriptionFile(FileSystem& fs, int slot,
                                                          const std::string& dosPath) {
  std::vector<records::FoodDescription> descriptions;
  // A file that does not open, for whatever reason, gives an empty list, and the foods simply keep
  // empty descriptions.
  if (fs.Open(slot, dosPath, records::kDescriptionRecordLength, OpenMode::kExisting) !=
      FileError::kNone)
    return descriptions;
  records::ReadDescriptions(fs, slot, descriptions);
  fs.Close(slot);
  return descriptions;
}

// Gives each of the foods its description, found by name: in the same place when the file
// keeps the food file's order, as the installer writes it, else wherever it is.
void TakeDescriptions(std::vector<records::FoodDescription>& descriptions, CatalogFood* foods,
                      size_t count) {
  std::unordered_map<std::string, size_t> byName;
  for (size_t i = 0; i < count; ++i) {
    size_t at = i;
    // The name is checked even in the expected place, so a shifted file cannot give a food its
    // neighbour's text. With foods A, B, C and descriptions A, C: A matches in place, B is found
    // nowhere and is skipped, and C, past the end at 2, is found at 1.
    if (at >= descriptions.size() || descriptions[at].name != foods[i].name) {
      // The map is built at the first mismatch only, so a file in food order never pays for it.
      // Where a name occurs twice, the later description is the one kept.
      if (byName.empty())
        for (size_t k = 0; k < descriptions.size(); ++k) byName[descriptions[k].name] = k;
      auto it = byName.find(foods[i].name);
      if (it == byName.end()) continue;
      at = it->second;
    }
    // Only the text is moved out; the names stay, since later foods are still compared with them.
    foods[i].description = std::move(descriptions[at].text);
  }
}

// The files the catalogue is read from: CATTY.DAT, then each category's food and description
// files.
std::vector<FileStamp> CatalogStamps(const FileSystem& fs, std::string_view foodDir,
                                     const std::vector<FoodCategory>& categories) {
  // The result is compared element by element with the stamps LoadFoodCatalog keeps, so a change
  // of order or of the skipping rule here must be made there too, or the catalogue would be read
  // again at every refresh.
  std::vector<FileStamp> stamps{fs.Stamp(std::string(foodDir) + records::kCategoryFileName)};
  for (const FoodCategory& k : categories) {
    if (!records::IsCategoryFileName(k.fileName)) continue;
    stamps.push_back(fs.Stamp(std::string(foodDir) + k.fileName + ".DAT"));
    stamps.push_back(fs.Stamp(std::string(foodDir) + records::DescriptionFileName(k.fileName)));
  }
  return stamps;
}

// The catalogue's part of one category: its foods, or the line that says why there are none.
void AddCategory(FileSystem& fs, int slot, std::string_view foodDir, CategoryRead& read, int k,
                 FoodCatalog& out) {
  const std::string file = read.fileName + ".DAT";
  const std::string& name = read.displayName;
  if (!read.hasFile) {
    out.problems.push_back(name + ": no food file");
  } else if (!read.opened()) {
    out.problems.push_back(name + ": " + file + " is not there");
  } else if (!read.compatible()) {
    out.problems.push_back(name + ": " + file + " is not of this version");
  } else {
    // Relies on out.categories already holding an element for every category read, in the same
    // order.
    FoodCategory& cat = out.categories[static_cast<size_t>(k)];
    cat.usable = true;  // a damaged count: what is there
    cat.foodRecords = std::move(read.foodRecords);
    // The division drops an incomplete record at the end.
    const size_t count = cat.foodRecords.size() / records::kFoodRecordLength;
    for (size_t n = 0; n < count; ++n) {
      const std::string_view record(cat.foodRecords.data() + n * records::kFoodRecordLength,
                                    records::kFoodRecordLength);
      // Foods start at record 2 of the file, so the first one (n = 0) gets number 2;
      // CatalogFoodItem takes the 2 off again.
      out.foods.push_back(CatalogFood{
          k, static_cast<int>(n) + 2, TrimRight(records::FoodNameOfRecord(record)), {}});
    }
    std::vector<records::FoodDescription> descriptions = ReadDescriptionFile(
        fs, slot, std::string(foodDir) + records::DescriptionFileName(cat.fileName));
    // This category's foods are the last count of out.foods: with 100 there before and 30 added,
    // they start at 100. The pointer is taken after the last push_back, which could have moved the
    // array.
    if (!descriptions.empty())
      TakeDescriptions(descriptions, out.foods.data() + (out.foods.size() - count), count);
  }
}

}  // namespace

CategoryRead ReadCategory(FileSystem& fs, int slot, std::string_view foodDir,
                          std::string_view fileName, std::string_view displayName, FoodsRead as) {
  CategoryRead r;
  r.fileName = TrimRight(fileName);
  r.displayName = TrimRight(displayName);
  r.hasFile = records::IsCategoryFileName(r.fileName) && r.fileName != records::kNoFileName;
  if (!r.hasFile) return r;
  // Stamped before the file is opened: if it changes during the read, the kept stamp is the older
  // one and the next refresh reads again.
  r.stamp = fs.Stamp(std::string(foodDir) + r.fileName + ".DAT");
  const records::RecordFile file(fs, slot, std::string(foodDir) + r.fileName + ".DAT",
                                 records::kFoodRecordLength, OpenMode::kExisting);
  r.open = file.status();
  if (!r.open.ok()) return r;
  r.check = records::CheckFoodFile(fs, slot, r.header);
  // A damaged count passes this test, and the foods are then read as far as header.last() allows.
  // With kHeaderOnly neither branch below runs and foodsRead keeps its default.
  if (!r.compatible()) return r;
  if (as == FoodsRead::kDecoded)
    r.foodsRead = records::ReadFoods(fs, slot, r.header.last(), r.foods);
  else if (as == FoodsRead::kUndecoded)
    r.foodsRead = records::ReadFoodRecords(fs, slot, r.header.last(), r.foodRecords);
  return r;
}

FoodDatabaseRead ReadCategoryList(FileSystem& fs, int slot, std::string_view foodDir) {
  FoodDatabaseRead r;
  const records::RecordFile list(fs, slot, std::string(foodDir) + records::kCategoryFileName,
                                 records::kCategoryRecordLength, OpenMode::kExisting);
  r.open = list.status();
  if (r.opened()) r.directory = records::ReadCategoryDirectory(fs, slot, r.list);
  return r;
}

FoodDatabaseRead ReadFoodDatabase(FileSystem& fs, int slot, std::string_view foodDir,
                                  FoodsRead as) {
  // CATTY.DAT is closed again first: the slot serves each food file in turn.
  FoodDatabaseRead r = ReadCategoryList(fs, slot, foodDir);
  // An unusable list leaves categories empty, even if some of its entries were read.
  if (!r.usable()) return r;
  for (const records::Category& k : r.list.categories)
    r.categories.push_back(ReadCategory(fs, slot, foodDir, k.fileName, k.displayName, as));
  return r;
}

void LoadFoodCatalog(FileSystem& fs, int slot, std::string_view foodDir, FoodCatalog& out) {
  // Stamped before reading: a change while it reads is seen at the next search.
  const FileStamp directoryStamp = fs.Stamp(std::string(foodDir) + records::kCategoryFileName);
  FoodDatabaseRead read = ReadFoodDatabase(fs, slot, foodDir, FoodsRead::kUndecoded);
  FoodCatalog c;
  // Set even when CATTY.DAT was not found, so that RefreshFoodCatalog goes by the stamps instead
  // of loading again at each call.
  c.loaded = true;
  c.directoryFound = read.opened();
  c.directoryValid = read.usable();
  bool personal = false;
  for (const CategoryRead& k : read.categories)
    personal = personal || Upper(k.fileName) == records::kPersonalFileName;
  // Without a usable directory the personal category is not added either, and the catalogue stays
  // empty.
  if (c.directoryValid && !personal)
    read.categories.push_back(ReadCategory(fs, slot, foodDir, records::kPersonalFileName,
                                           records::kPersonalDisplayName, FoodsRead::kUndecoded));
  // All categories are made before the loop below, because AddCategory reaches them by index.
  for (const CategoryRead& k : read.categories)
    c.categories.push_back(FoodCategory{k.fileName, k.displayName});
  // The limit bounds only the memory set aside, at most 51 * 399 = 20349 foods; a longer list
  // still grows the vector.
  c.foods.reserve(std::min<size_t>(c.categories.size(), kMaxCatalogCategories + 1) *
                  kMaxFoodsPerFile);
  // Each file stamped before it is read, in the order CatalogStamps gives.
  c.stamps = {directoryStamp};
  for (size_t k = 0; k < read.categories.size(); ++k) {
    const CategoryRead& r = read.categories[k];
    const std::string& file = c.categories[k].fileName;
    const bool stamped = records::IsCategoryFileName(file);
    // A category without a food file has no stamp from ReadCategory, yet CatalogStamps counts any
    // name that passes this test, so one is taken here to keep the two lists equal in length.
    if (stamped)
      c.stamps.push_back(r.hasFile ? r.stamp : fs.Stamp(std::string(foodDir) + file + ".DAT"));
    if (stamped)
      c.stamps.push_back(fs.Stamp(std::string(foodDir) + records::DescriptionFileName(file)));
    AddCategory(fs, slot, foodDir, read.categories[k], static_cast<int>(k), c);
  }
  // Entries go in the order of c.foods, and only now that the descriptions are in place.
  std::vector<NameSearch::Entry> entries;
  entries.reserve(c.foods.size());
  for (const CatalogFood& f : c.foods) entries.push_back({f.name, f.description});
  c.search.Build(entries);
  // The caller's catalogue is replaced in one step, after the new one is complete.
  out = std::move(c);
}

FoodItem CatalogFoodItem(const FoodCatalog& c, int index) {
  const CatalogFood& entry = c.foods[static_cast<size_t>(index)];
  const std::string& records = c.categories[static_cast<size_t>(entry.category)].foodRecords;
  // Record 5 starts 3 record lengths into the text. The index is not checked, so it must be one of
  // c.foods.
  const records::Food food = records::DecodeFood(std::string_view(records).substr(
      static_cast<size_t>(entry.record - 2) * records::kFoodRecordLength,
      records::kFoodRecordLength));
  FoodItem f;
  f.category = entry.category;
  f.record = entry.record;
  f.name = entry.name;
  f.perServing[0] = static_cast<float>(ReadNumber(food.ounces));
  f.perServing[1] = static_cast<float>(ReadNumber(food.grams));
  // Ounces and grams take the first two places, so nutrient i is perServing[i + 2] but unknown[i].
  for (int i = 0; i < kNutrientCount; ++i) {
    const std::string& text = food.nutrients[static_cast<size_t>(i)];
    f.perServing[static_cast<size_t>(i + 2)] = static_cast<float>(ReadNumber(text));
    if (records::ValueTextIsUnknown(text)) f.unknown.set(static_cast<size_t>(i));
  }
  f.unitsPerServing = food.units;
  f.servingCode = food.servingCode;
  return f;
}

std::vector<FoodItem> CatalogFoodItems(const FoodCatalog& c) {
  std::vector<FoodItem> out;
  out.reserve(c.foods.size());
  for (size_t i = 0; i < c.foods.size(); ++i)
    out.push_back(CatalogFoodItem(c, static_cast<int>(i)));
  return out;
}

bool RefreshFoodCatalog(FileSystem& fs, int slot, std::string_view foodDir, FoodCatalog& c) {
  // The categories are those of the last load; one listed since then shows through the stamp of
  // CATTY.DAT itself.
  if (c.loaded && CatalogStamps(fs, foodDir, c.categories) == c.stamps) return false;
  LoadFoodCatalog(fs, slot, foodDir, c);
  return true;
}

}  // namespace nutra
