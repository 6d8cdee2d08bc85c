/*
 * Turns the results of the installation layer's readers into data for the tool or a sentence
 * saying why a file cannot be used. Each reader goes through the possible failures in the order
 * the file is read, from opening it to its last records, and words the first that applies. A fault
 * in the category directory fails the whole call, while a fault in one category's food file only
 * marks that category's snapshot unreadable. The calls share the Installation's file slots: one
 * for the directory or personnel file, another for the files read one at a time.
 */
#include "suite/tool_installation.h"

#include "base/text.h"
#include "installation/food_catalogue.h"
#include "installation/requirements.h"
#include "platform/cp437.h"
#include "records/category_file.h"
#include "records/fixed_text.h"
#include "records/vitamin_a_file.h"

namespace nutra::suite {
namespace {

std::string Words(FileError e) {
  return std::string(FileErrorWords(e)) + " (error " + std::to_string(FileErrorNumber(e)) + ")";
}

// Why an existing file of the installation could not be opened.
std::string OpenFailure(const std::string& path, FileError e) {
  // Both not-found errors get the same plain words; other errors keep their description and
  // number.
  return path + (e == FileError::kNotFound || e == FileError::kPathNotFound ? " is missing"
                                                                            : ": " + Words(e));
}

// The category as the import and the export take it: its foods, or why it cannot be read.
CategorySnapshot SnapshotOf(const Installation& inst, const CategoryRead& k) {
  // The tests run from the file's name to its foods, so the reason given is the earliest failure.
  // File names are held in code page 437 and converted to UTF-8 only for the messages; the
  // snapshot keeps them as read.
  CategorySnapshot c;
  c.fileName = k.fileName;
  c.displayName = k.displayName;
  const std::string path = FoodPath(inst, k.fileName + ".DAT");
  if (!k.hasFile) {
    c.unreadable =
        k.fileName == records::kNoFileName
            ? "it has no food file (NO-FILE)"
            : "its file name \"" + Cp437ToUtf8(k.fileName) + "\" names no file the suite can use";
  } else if (!k.opened()) {
    c.unreadable = OpenFailure(Cp437ToUtf8(path), k.open.fault());
  } else if (k.check.is(Status::Code::kFileFault)) {
    c.unreadable = Cp437ToUtf8(path) + ": " + Words(k.check.fault());
  } else if (k.check.is(Status::Code::kOtherVersion)) {
    c.unreadable = Cp437ToUtf8(path) + " is not a food file of this version";
  } else if (k.check.is(Status::Code::kDamaged)) {
    c.unreadable =
        Cp437ToUtf8(path) + " is damaged: its header counts records the file does not hold";
  } else if (!k.foodsRead.ok()) {
    c.unreadable = Cp437ToUtf8(path) + ": " + Words(k.foodsRead.fault());
  }
  // An empty reason is what marks the category as readable, so each failure above must set a text.
  // Foods are copied only then, so an unreadable category never carries part of its foods.
  c.readable = c.unreadable.empty();
  if (c.readable)
    for (const records::Food& food : k.foods) c.foods.push_back(FieldsOfFood(food));
  return c;
}

// The category's vitamin A companion, when it has one that can be read (a food without its
// record is one whose vitamin A in µg is not known).
void ReadVitaminAOf(Installation& inst, CategorySnapshot& c) {
  // Uses the data slot, which must be free again after the food file was read.
  if (!c.readable) return;
  const std::string path = FoodPath(inst, records::VitaminAFileName(c.fileName));
  // A companion that cannot be opened is no error: the category stays readable and its vitaminA
  // stays empty.
  if (inst.files.Open(kDataSlot, path, records::kVitaminARecordLength, OpenMode::kExisting) !=
      FileError::kNone)
    return;
  // A read that fails midway drops the records already taken, so the list is either whole or
  // empty. The slot is closed in both cases, ready for the next category.
  if (!records::ReadVitaminATable(inst.files, kDataSlot, c.vitaminA).ok()) c.vitaminA.clear();
  inst.files.Close(kDataSlot);
}

}  // namespace

bool OpenInstallation(Installation& inst, std::string& why) {
  const InstallationRead read = ReadInstallation(inst, kListSlot);
  const std::string config = records::kConfigFileName;
  // Only kOk returns from inside the switch; the other cases set the reason and leave through the
  // return false at the end.
  switch (read.found) {
    case InstallationFound::kOk:
      return true;
    case InstallationFound::kNoDirectory:
      why = inst.dir + ": no such directory";
      break;
    case InstallationFound::kNoConfig:
      // With the file absent this reads "<dir>: no installation here (DIETFIG.DAT is missing)".
      why = inst.dir + ": no installation here (" + OpenFailure(config, read.status.fault()) + ")";
      break;
    case InstallationFound::kUnreadable:
      why = config + ": " + Words(read.status.fault());
      break;
    case InstallationFound::kShort:
      why = config + " is shorter than its four records";
      break;
    case InstallationFound::kOtherVersion:
      why = config + " is of another version (" + TrimRight(inst.config.setup.textB) + ")";
      break;
  }
  return false;
}

namespace {

bool ReadDatabase(Installation& inst, std::vector<CategorySnapshot>& out, bool withFoods,
                  std::string& why) {
  out.clear();
  const std::string path = FoodPath(inst, records::kCategoryFileName);
  // The qualifier picks the installation layer's function; the one of the same name in this
  // namespace is a caller of ReadDatabase.
  const FoodDatabaseRead read =
      nutra::ReadFoodDatabase(inst.files, kListSlot, inst.foodDir,
                              withFoods ? FoodsRead::kDecoded : FoodsRead::kHeaderOnly);
  if (!read.opened()) {
    why = OpenFailure(Cp437ToUtf8(path), read.open.fault());
  } else if (!read.directory.ok()) {
    why = Cp437ToUtf8(path) + ": " + Words(read.directory.fault());
  } else if (!read.list.usable()) {
    why = Cp437ToUtf8(path) + " is not a category directory of this version";
  } else if (records::ListsTooManyCategories(read.list.bounds)) {
    why = Cp437ToUtf8(path) + " lists more than " + std::to_string(records::kMaxCategories) +
          " categories, more than the programs work with";
  } else if (!read.list.bounds.matches()) {
    why = Cp437ToUtf8(path) + " is damaged: its header counts categories the file does not hold";
  }
  // The reason doubles as the failure flag, so why must be empty when the call is made.
  // ReadPersons and ReadRequirements work the same way.
  if (!why.empty()) return false;
  for (const CategoryRead& k : read.categories) {
    out.push_back(SnapshotOf(inst, k));
    // The companion is read only along with the foods; a plain category list leaves vitaminA empty
    // until ReadCategoryFoods is called.
    if (withFoods) ReadVitaminAOf(inst, out.back());
  }
  return true;
}

}  // namespace

bool ReadFoodDatabase(Installation& inst, std::vector<CategorySnapshot>& out, std::string& why) {
  return ReadDatabase(inst, out, true, why);
}

bool ReadCategoryList(Installation& inst, std::vector<CategorySnapshot>& out, std::string& why) {
  return ReadDatabase(inst, out, false, why);
}

// Only the file name and display name of c need to be set. They are handed to the reader before c
// is replaced as a whole, so foods, vitamin A and reason from an earlier read are gone. On false,
// c.unreadable holds the reason.
bool ReadCategoryFoods(Installation& inst, CategorySnapshot& c) {
  c = SnapshotOf(inst,
                 ReadCategory(inst.files, kDataSlot, inst.foodDir, c.fileName, c.displayName));
  ReadVitaminAOf(inst, c);
  return c.readable;
}

FoodFields FieldsOfFood(const records::Food& food) {
  FoodFields f;
  // Fields are numbered from 1 as in the food record, so the loop includes kFoodFields and element
  // 0 is not set.
  for (int i = 1; i <= records::kFoodFields; ++i)
    f[static_cast<size_t>(i)] = records::FoodField(food, i);
  return f;
}

bool ReadPersons(Installation& inst, std::vector<PersonRecord>& out, std::string& why) {
  out.clear();
  const std::string path = PersonPath(inst, records::kPersonnelFileName);
  const PersonnelRead read = ReadPersonnel(inst.files, kListSlot, path);
  if (!read.opened()) {
    why = OpenFailure(Cp437ToUtf8(path), read.open.fault());
  } else if (!read.header.ok()) {
    why = Cp437ToUtf8(path) + ": " + Words(read.header.fault());
  } else if (!read.compatible()) {
    why = Cp437ToUtf8(path) + " is not a personnel file of this version";
  } else if (!read.bounds.matches()) {
    why = Cp437ToUtf8(path) + " is damaged: its header counts persons it does not hold";
  } else if (!read.personFailure.ok()) {
    why = Cp437ToUtf8(path) + ": " + Words(read.personFailure.fault());
  }
  if (!why.empty()) return false;
  // Reached only when every check passed, so after a failure the list is empty rather than cut
  // short.
  out = read.persons;
  return true;
}

bool ReadRequirements(Installation& inst, const std::string& fileId, records::RequirementSet& out,
                      std::string& why) {
  std::string path = PersonPath(inst, records::RequirementFileName(fileId));
  // Tested before the file system is touched; the path built above is not used for an identifier
  // that cannot name a file.
  if (!records::IsFileNameSafe(TrimRight(fileId))) {
    why = "the identifier \"" + Cp437ToUtf8(fileId) + "\" cannot name a file";
    return false;
  }
  const RequirementFileRead read = ReadRequirementFile(inst.files, kDataSlot, path);
  if (!read.opened()) {
    // A file that ends before its version record is worded as another version, not as a read
    // error, which is why pastEnd is tested ahead of the general version fault.
    why = OpenFailure(Cp437ToUtf8(path), read.open.fault());
  } else if (read.version.pastEnd() || (read.version.ok() && !read.versionMatches)) {
    why = Cp437ToUtf8(path) + " is not a requirement file of this version";
  } else if (!read.version.ok()) {
    why = Cp437ToUtf8(path) + ": " + Words(read.version.fault());
  } else if (!read.set.ok()) {
    why = Cp437ToUtf8(path) + ": " + Words(read.set.fault());
  }
  if (!why.empty()) return false;
  // On failure out keeps what it held before, since it is assigned only here.
  out = read.values;
  return true;
}

}  // namespace nutra::suite
