/*
 * Reads the suite's record files into plain structures, using one file slot the caller provides.
 * Each reader closes its file before the next is opened in the same slot. LoadFoodCatalog reads
 * the category directory, then the foods and descriptions of the categories, and builds the name
 * search over them. The raw food records stay in memory, so CatalogFoodItem can decode a food
 * later without opening a file. RefreshFoodCatalog compares file stamps to decide whether to load
 * again, while the readers of persons and requirements stand apart and report a status.
 */
#include "dietlog/suite_data.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "base/numbers.h"
#include "base/text.h"
#include "records/category_file.h"
#include "records/config_file.h"
#include "records/description_file.h"
#include "records/fixed_text.h"
#include "records/food_file.h"
#include "records/personnel_file.h"
#include "records/requirement_file.h"

namespace nutra {
namespace {

// A category's file name that names a file inside the food directory.
bool SafeFileName(std::string_view name) {
  if (name.empty()) return false;
  // Refuses blanks and control characters, path separators, wildcards and the dot, since callers
  // put the directory in front and the extension behind. "MY FOOD" fails for its blank, "..\X" for
  // its dots and backslash.
  for (char c : name)
    if (static_cast<unsigned char>(c) < 33 ||
        std::string_view("\\/:*?\"<>|.").find(c) != std::string_view::npos)
      return false;
  return true;
}

// The descriptions kept beside a category's food file; none when the file is not there.
std::vector<records::FoodDescription> ReadDescriptionFile(FileSystem& fs, int slot,
                                                          const std::string& dosPath) {
  std::vector<records::FoodDescription> descriptions;
  // Descriptions are optional: a file that cannot be opened leaves them empty and is not listed
  // among the catalogue's problems.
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
    if (at >= descriptions.size() || descriptions[at].name != foods[i].name) {
      // The index by name is built at the first food that is out of place, so a file in the food
      // file's order costs no map. Where a name occurs twice in the descriptions, the later one is
      // found.
      if (byName.empty())
        for (size_t k = 0; k < descriptions.size(); ++k) byName[descriptions[k].name] = k;
      auto it = byName.find(foods[i].name);
      if (it == byName.end()) continue;
      at = it->second;
    }
    // The text alone is moved out; the names must stay, as later foods are still compared with
    // them.
    foods[i].description = std::move(descriptions[at].text);
  }
}

// Adds the foods of category k to the catalogue. A file that cannot be used leaves a line in
// out.problems and its category not usable, and the caller goes on with the next category.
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
  cat.usable = true;  // a damaged count: the foods that are there are offered
  records::ReadFoodRecords(fs, slot, check.last(), cat.foodRecords);  // the whole file, one read
  // Whole records only: the division drops an incomplete one at the end.
  const size_t count = cat.foodRecords.size() / records::kFoodRecordLength;
  for (size_t n = 0; n < count; ++n) {
    const std::string_view record(cat.foodRecords.data() + n * records::kFoodRecordLength,
                                  records::kFoodRecordLength);
    // Foods start at record 2, so the first one read (n = 0) is given record number 2.
    // CatalogFoodItem takes the same 2 off again.
    out.foods.push_back(
        CatalogFood{k, static_cast<int>(n) + 2, TrimRight(records::FoodNameOfRecord(record)), {}});
  }
  // Closed here because the description file is opened in the same slot.
  fs.Close(slot);
  std::vector<records::FoodDescription> descriptions = ReadDescriptionFile(
      fs, slot, std::string(foodDir) + records::DescriptionFileName(cat.fileName));
  // The foods just added are the last count of out.foods. The pointer to them is good because
  // nothing is appended while the descriptions are handed out.
  if (!descriptions.empty())
    TakeDescriptions(descriptions, out.foods.data() + (out.foods.size() - count), count);
}

// The files the catalogue is read from: CATTY.DAT, then each category's food and description
// files.
std::vector<FileStamp> CatalogStamps(const FileSystem& fs, std::string_view foodDir,
                                     const std::vector<FoodCategory>& categories) {
  // The order of the stamps is part of the comparison in RefreshFoodCatalog: the directory first,
  // then two per category. Names that LoadFoodFile would refuse as file names are passed over.
  std::vector<FileStamp> stamps{fs.Stamp(std::string(foodDir) + records::kCategoryFileName)};
  for (const FoodCategory& k : categories) {
    if (!SafeFileName(k.fileName)) continue;
    stamps.push_back(fs.Stamp(std::string(foodDir) + k.fileName + ".DAT"));
    stamps.push_back(fs.Stamp(std::string(foodDir) + records::DescriptionFileName(k.fileName)));
  }
  return stamps;
}

}  // namespace

PersonList ReadPersons(FileSystem& fs, int slot, std::string_view personDir) {
  PersonList list;
  const FileError e = fs.Open(slot, std::string(personDir) + records::kPersonnelFileName,
                              records::kPersonnelRecordLength, OpenMode::kExisting);
  if (e != FileError::kNone) {
    list.status = e == FileError::kNotFound ? PersonsStatus::kMissing : PersonsStatus::kUnreadable;
    list.error = e;
    return list;
  }
  records::PersonnelHeader header;
  bool headerRead = false;
  const bool read = records::ReadPersonnelHeader(fs, slot, header, headerRead).ok();
  // The last record the header claims is held against the number the file has; the loop below
  // reads no further than bounds.usable.
  const records::RecordBounds bounds =
      records::PersonnelBounds(header.claimedLast, fs.RecordCount(slot));
  if (!read || !headerRead) {
    list.status = PersonsStatus::kDamaged;
  } else if (!header.compatible()) {
    list.status = PersonsStatus::kOtherVersion;
  } else {
    if (!bounds.matches()) list.status = PersonsStatus::kDamaged;
    // Persons start at record 2, and r is kept as the person's record number. The first record
    // that cannot be read ends the list, and those before it stay.
    for (int r = 2; r <= bounds.usable; ++r) {
      records::Person p;
      if (!records::ReadPerson(fs, slot, r, p).ok()) break;
      list.persons.push_back(
          PersonEntry{r, TrimRight(p.lastName), TrimRight(p.firstName), p.password, p.fileId});
    }
    // One person read is enough for kOk, even when the header's count did not match. A mismatch is
    // reported as kDamaged only when nobody could be read.
    if (!list.persons.empty()) list.status = PersonsStatus::kOk;
  }
  fs.Close(slot);
  return list;
}

std::string RequirementFileName(const PersonEntry& p) {
  return records::RequirementFileName(p.fileId);
}

bool FileIdIsSafe(std::string_view fileId) {
  // Padding is trimmed before the characters are tested. A field of blanks is refused, as nothing
  // would be left to name a file.
  return !TrimRight(fileId).empty() && records::IsFileNameSafe(TrimRight(fileId));
}

// Fills out only when the result is kOk; otherwise the caller's values stay as they were. A file
// that opened but proved damaged or of another version leaves error at kNone.
RequirementsStatus ReadSavedRequirements(FileSystem& fs, int slot, std::string_view dosPath,
                                         SavedRequirements& out, FileError& error) {
  error = fs.Open(slot, dosPath, records::kRequirementRecordLength, OpenMode::kExisting);
  if (error == FileError::kNotFound) return RequirementsStatus::kMissing;
  if (error != FileError::kNone) return RequirementsStatus::kUnreadable;
  RequirementsStatus st = RequirementsStatus::kOk;
  records::RequirementRecord version;
  records::RequirementSet set;
  // The record count is checked before anything is read, and the version before the whole set, so
  // that a file of another version is reported as such and not as damaged.
  if (fs.RecordCount(slot) < records::kRequirementRecords ||
      !records::ReadRequirementRecord(fs, slot, records::kVersionRecord, version).ok()) {
    st = RequirementsStatus::kDamaged;
  } else if (!records::RequirementVersionMatches(version.bytes())) {
    st = RequirementsStatus::kOtherVersion;
  } else if (!records::ReadRequirementSet(fs, slot, set).ok()) {
    st = RequirementsStatus::kDamaged;
  } else {
    SavedRequirements r;
    for (int i = 1; i <= records::kRequirementFields; ++i) {
      r.manual[static_cast<size_t>(i)] = set.manual.Int(i);
      r.allowance[static_cast<size_t>(i)] = set.allowance.Int(i);
    }
    // Answers: 1 the sex (two characters), 5 the age, 9 the metric answer.
    r.sex = std::toupper(static_cast<unsigned char>(set.answers.Field(1)[0])) == 'F' ? 'F' : 'M';
    r.age = set.answers.Int(5);
    r.metric = std::toupper(static_cast<unsigned char>(set.answers.Field(9)[0])) == 'Y';
    // 2 the frame, 3 the height, 4 the weight, 7 the exercise answer.
    const char frame =
        static_cast<char>(std::toupper(static_cast<unsigned char>(set.answers.Field(2)[0])));
    // A letter other than S, M or L becomes a blank, so later code has four values to deal with.
    r.frame = frame == 'S' || frame == 'L' || frame == 'M' ? frame : ' ';
    r.height = set.answers.Int(3);
    r.weight = set.answers.Int(4);
    r.exercises = std::toupper(static_cast<unsigned char>(set.answers.Field(7)[0])) == 'Y';
    r.saltsFood = std::toupper(static_cast<unsigned char>(set.answers.Field(6)[0])) == 'Y';
    out = r;
  }
  fs.Close(slot);
  return st;
}

// Builds the new catalogue in a local and moves it over at the end, so that nothing of the old one
// is mixed in. Food indexes taken from the old catalogue may name other foods afterwards.
void LoadFoodCatalog(FileSystem& fs, int slot, std::string_view foodDir, FoodCatalog& out) {
  FoodCatalog c;
  c.loaded = true;
  if (fs.Open(slot, std::string(foodDir) + records::kCategoryFileName,
              records::kCategoryRecordLength, OpenMode::kExisting) != FileError::kNone) {
    // The stamps are still empty here, while CatalogStamps gives at least the directory's. The
    // next RefreshFoodCatalog therefore tries again, although loaded is set.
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
  // Added only to a valid directory; otherwise the category list stays empty and no food file is
  // opened.
  if (c.directoryValid && !personal)
    c.categories.push_back(FoodCategory{records::kPersonalFileName, records::kPersonalDisplayName});
  // Taken after the personal category is added, so that a refresh compares the same list of files,
  // and before the food files are read, so that a change made during the reading can still show up
  // as a difference.
  c.stamps = CatalogStamps(fs, foodDir, c.categories);
  // The cap bounds the memory set aside, at most 51 * 399 = 20349 foods; it does not limit how
  // many are loaded.
  c.foods.reserve(std::min<size_t>(c.categories.size(), kMaxCatalogCategories + 1) *
                  kMaxFoodsPerFile);
  for (size_t k = 0; k < c.categories.size(); ++k)
    LoadFoodFile(fs, slot, foodDir, static_cast<int>(k), c);
  std::vector<NameSearch::Entry> entries;
  entries.reserve(c.foods.size());
  // Entries go in in the order of c.foods, so a position in the search is also a food index.
  for (const CatalogFood& f : c.foods) entries.push_back({f.name, f.description});
  c.search.Build(entries);
  out = std::move(c);
}

FoodItem CatalogFoodItem(const FoodCatalog& c, int index) {
  const CatalogFood& entry = c.foods[static_cast<size_t>(index)];
  const std::string& records = c.categories[static_cast<size_t>(entry.category)].foodRecords;
  // Record 2 lies at the start of the text kept, record 5 three record lengths in. The index is
  // not checked, so it must come from this same catalogue.
  const records::Food food = records::DecodeFood(std::string_view(records).substr(
      static_cast<size_t>(entry.record - 2) * records::kFoodRecordLength,
      records::kFoodRecordLength));
  FoodItem f;
  f.category = entry.category;
  f.record = entry.record;
  f.name = entry.name;
  f.perServing[0] = static_cast<float>(ReadNumber(food.ounces));
  f.perServing[1] = static_cast<float>(ReadNumber(food.grams));
  for (int i = 0; i < kNutrientCount; ++i) {
    const std::string& text = food.nutrients[static_cast<size_t>(i)];
    // Ounces and grams take places 0 and 1, so nutrient 0 goes to place 2 and nutrient 16 to place
    // 18. The unknown flags count from 0 without that shift; they mark blank fields, which the
    // number alone does not show.
    f.perServing[static_cast<size_t>(i + 2)] = static_cast<float>(ReadNumber(text));
    if (records::ValueTextIsUnknown(text)) f.unknown.set(static_cast<size_t>(i));
  }
  f.vitaminAText = food.nutrient(records::Nutrient::kVitaminA);
  f.unitsPerServing = food.units;
  f.servingCode = food.servingCode;
  return f;
}

bool RefreshFoodCatalog(FileSystem& fs, int slot, std::string_view foodDir, FoodCatalog& c) {
  // The stamps are taken for the categories already loaded; a category added since shows through
  // the changed stamp of the directory itself. True means a new load was made, even if it found no
  // foods.
  if (c.loaded && CatalogStamps(fs, foodDir, c.categories) == c.stamps) return false;
  LoadFoodCatalog(fs, slot, foodDir, c);
  return true;
}

}  // namespace nutra
