// The food database as DIETLOG and the nutralog tool read it: CATTY.DAT and each category's
// food file read once into a typed result (what was found at each step, the foods), and
// DIETLOG's catalogue of every food for search and browsing made from it.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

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
  FileError openError = FileError::kNone;
  records::FileResult check;  // reading the food file's header
  records::FoodFileCheck header;
  // The foods the header's count lets be read (also for a damaged count), when the header is
  // of this version.
  records::FileResult foodsRead;
  std::vector<records::Food> foods;
  bool opened() const { return hasFile && openError == FileError::kNone; }
  bool compatible() const {
    return opened() && check.ok() && header.state != records::FoodFileState::kIncompatible;
  }
};
// Reads the food file `fileName`.DAT of the food directory (opened in the slot and closed).
CategoryRead ReadCategory(FileSystem& fs, int slot, std::string_view foodDir,
                          std::string_view fileName, std::string_view displayName);

struct FoodDatabaseRead {
  FileError openError = FileError::kNone;  // CATTY.DAT could not be opened
  records::FileResult directory;           // reading it
  records::CategoryDirectoryRead list;
  std::vector<CategoryRead> categories;  // each listed category, when the list is usable
  bool opened() const { return openError == FileError::kNone; }
  bool usable() const { return opened() && directory.ok() && list.usable(); }
};
// Reads CATTY.DAT of the food directory and every category's food file.
FoodDatabaseRead ReadFoodDatabase(FileSystem& fs, int slot, std::string_view foodDir);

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
  std::bitset<kNutrientCount> unknown;             // nutrients the food file leaves blank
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
// Reads CATTY.DAT and every category's food file once; the personal category belongs to the
// catalogue whether CATTY.DAT lists it or not.
void LoadFoodCatalog(FileSystem& fs, int slot, std::string_view foodDir, FoodCatalog& out);

}  // namespace nutra
