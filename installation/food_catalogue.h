// The food database as DIETLOG and the nutralog tool read it: CATTY.DAT and each category's
// food file read once into a typed result (what was found at each step, the foods), and
// DIETLOG's catalogue of every food for search and browsing made from it, with the USDA
// descriptions kept beside the food files, the search over both, and the files' stamps that
// tell when it must be read again.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "base/name_search.h"
#include "platform/file_system.h"
#include "records/category_file.h"
#include "records/diary_file.h"
#include "records/food_file.h"

namespace nutra {

// One category and its food file as read.
struct CategoryRead {
  std::string fileName;     // as stored, trailing blanks removed
  std::string displayName;  // as stored, trailing blanks removed
  // The name is a category file name (records/file_names), not NO-FILE: its food file is read.
  bool hasFile = false;
  FileStamp stamp;  // the food file's, taken just before it was opened (when hasFile)
  Status open;      // opening the food file
  Status check;     // reading the food file's header (records::CheckFoodFile)
  records::FoodFileCheck header;
  // The foods the header's count lets be read (also for a damaged count), when the header is
  // of this version.
  Status foodsRead;
  std::vector<records::Food> foods;
  std::string foodRecords;  // instead of foods, when read undecoded: the records one after another
  bool opened() const { return hasFile && open.ok(); }
  // Of this version, its foods readable (a damaged count too).
  bool compatible() const { return opened() && (check.ok() || check.is(Status::Code::kDamaged)); }
};
// The foods decoded, kept as their records (decoded when one is taken), or only the header
// read, to know whether the foods can be read.
enum class FoodsRead { kDecoded, kUndecoded, kHeaderOnly };
// Reads the food file `fileName`.DAT of the food directory (opened in the slot and closed).
CategoryRead ReadCategory(FileSystem& fs, int slot, std::string_view foodDir,
                          std::string_view fileName, std::string_view displayName,
                          FoodsRead as = FoodsRead::kDecoded);

struct FoodDatabaseRead {
  Status open;       // opening CATTY.DAT
  Status directory;  // reading it
  records::CategoryDirectoryRead list;
  std::vector<CategoryRead> categories;  // each listed category, when the list is usable
  bool opened() const { return open.ok(); }
  bool usable() const { return opened() && directory.ok() && list.usable(); }
};
// Reads CATTY.DAT of the food directory alone (categories stays empty).
FoodDatabaseRead ReadCategoryList(FileSystem& fs, int slot, std::string_view foodDir);
// Reads CATTY.DAT of the food directory and every category's food file.
FoodDatabaseRead ReadFoodDatabase(FileSystem& fs, int slot, std::string_view foodDir,
                                  FoodsRead as = FoodsRead::kDecoded);

struct FoodCategory {
  std::string fileName;     // trailing blanks removed
  std::string displayName;  // trailing blanks removed
  bool usable = false;      // its food file was there and of our version
  std::string foodRecords;  // its foods' records as read, decoded when a food is taken
};

// One food as the diary takes it: where it comes from and its stored values of one serving.
struct FoodItem {
  int category = 0;                                // index into categories
  int record = 0;                                  // record number in the category's file
  std::string name;                                // trailing blanks removed
  std::array<float, kServingValues> perServing{};  // ounces, grams, 17 nutrients
  std::bitset<kNutrientCount> unknown;             // nutrients the food file leaves blank
  std::string unitsPerServing;                     // 3 characters
  std::string servingCode;                         // 2 characters
};

// A food of the catalogue: where it is and what the search reads.
struct CatalogFood {
  int category = 0;         // index into categories
  int record = 0;           // record number in the category's file
  std::string name;         // trailing blanks removed
  std::string description;  // the longer description kept beside the food file, or empty
};

struct FoodCatalog {
  bool loaded = false;
  bool directoryFound = false;
  bool directoryValid = false;
  std::vector<FoodCategory> categories;
  std::vector<CatalogFood> foods;     // grouped by category, in record order
  std::vector<std::string> problems;  // a line per category file that could not be used
  NameSearch search;                  // over the foods' names and descriptions, in their order
  // The stamps of CATTY.DAT and of each category's food and description files when read.
  std::vector<FileStamp> stamps;
};
inline constexpr int kMaxCatalogCategories = 50;
inline constexpr int kMaxFoodsPerFile = 399;
// Reads CATTY.DAT, every category's food file and the descriptions kept beside them
// (<file>.DSC) once, and builds the search over them; the personal category belongs to the
// catalogue whether CATTY.DAT lists it or not.
void LoadFoodCatalog(FileSystem& fs, int slot, std::string_view foodDir, FoodCatalog& out);
// Food index of the catalogue with its stored values, decoded from the records as read.
FoodItem CatalogFoodItem(const FoodCatalog& c, int index);
// Every food of the catalogue so, in its order.
std::vector<FoodItem> CatalogFoodItems(const FoodCatalog& c);
// Reads the catalogue again when a file it came from has changed since (a food another program
// or an import added, changed or deleted); true when it did.
bool RefreshFoodCatalog(FileSystem& fs, int slot, std::string_view foodDir, FoodCatalog& c);

}  // namespace nutra
