// The suite's files as the food diary reads them: the persons of the personnel file, a
// person's saved requirements and questionnaire answers from the requirement file, and the
// food database (categories and every food) for search and browsing. Read-only; each reader
// reports what it found instead of showing anything.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/name_search.h"
#include "platform/file_system.h"
#include "records/diary_file.h"

namespace nutra {

struct PersonEntry {
  int record = 0;         // the person's record number in the personnel file
  std::string lastName;   // trailing blanks removed
  std::string firstName;  // trailing blanks removed
  std::string password;   // 8 characters, scrambled as stored
  std::string fileId;     // 8 characters as stored
};

enum class PersonsStatus { kOk, kMissing, kOtherVersion, kDamaged, kUnreadable };
struct PersonList {
  PersonsStatus status = PersonsStatus::kOk;
  FileError error = FileError::kNone;  // kUnreadable: why the file could not be opened
  std::vector<PersonEntry> persons;
};
PersonList ReadPersons(FileSystem& fs, int slot, std::string_view personDir);


// What a person's requirement file holds that the diary uses: the 20 manual values (record
// 367), the 20 allowances (record 371), and the answers of record 369 the needs are worked from.
struct SavedRequirements {
  std::array<int, 21> manual{};     // entries 1 to 20 (index 0 unused)
  std::array<int, 21> allowance{};  // entries 1 to 20
  char sex = 'M';
  int age = 0;
  bool metric = false;
  char frame = 'M';        // answer 2: S, M, L or blank
  int height = 0;          // answer 3: inches, or centimetres when metric
  int weight = 0;          // answer 4: pounds, or kilograms when metric
  bool exercises = false;  // answer 7
  bool saltsFood = false;  // answer 6
};
enum class RequirementsStatus { kOk, kMissing, kOtherVersion, kDamaged, kUnreadable };
// error: for kUnreadable, why the file could not be opened.
RequirementsStatus ReadSavedRequirements(FileSystem& fs, int slot, std::string_view dosPath,
                                         SavedRequirements& out, FileError& error);
std::string RequirementFileName(const PersonEntry& p);  // "SMIT2.PRS"
// No character a file name cannot hold, so that the identifier stays in the person directory.
bool FileIdIsSafe(std::string_view fileId);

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
  std::string vitaminAText;                        // the vitamin A field as stored (5)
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
// (<file>.DSC), and builds the search over them.
void LoadFoodCatalog(FileSystem& fs, int slot, std::string_view foodDir, FoodCatalog& out);
// Food index of the catalogue with its stored values, decoded from the records as read.
FoodItem CatalogFoodItem(const FoodCatalog& c, int index);
// Reads the catalogue again when a file it came from has changed since (a food another program
// or an import added, changed or deleted); true when it did.
bool RefreshFoodCatalog(FileSystem& fs, int slot, std::string_view foodDir, FoodCatalog& c);

}  // namespace nutra
