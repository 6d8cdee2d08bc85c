#include "suite/tool_installation.h"

#include <filesystem>

#include "base/text.h"
#include "records/category_file.h"
#include "records/fixed_text.h"

namespace nutra::suite {
namespace {

std::string Words(FileError e) {
  return std::string(FileErrorWords(e)) + " (error " + std::to_string(FileErrorNumber(e)) + ")";
}

// Opens an existing file of the installation, or says why not.
bool OpenExisting(ToolInstallation& inst, int slot, const std::string& path, int recordLength,
                  std::string& why) {
  FileError e = inst.files.Open(slot, path, recordLength, OpenMode::kExisting);
  if (e == FileError::kNone) return true;
  why = path + (e == FileError::kNotFound || e == FileError::kPathNotFound ? " is missing"
                                                                           : ": " + Words(e));
  return false;
}

// The category's food file read whole into the snapshot, or the reason it cannot be.
void ReadCategoryFoods(ToolInstallation& inst, CategorySnapshot& c) {
  if (c.fileName == records::kNoFileName) {
    c.unreadable = "it has no food file (NO-FILE)";
    return;
  }
  std::string path = FoodPath(inst, c.fileName + ".DAT");
  if (!OpenExisting(inst, kDataSlot, path, records::kFoodRecordLength, c.unreadable)) return;
  records::FoodFileCheck check;
  records::FileResult r = records::CheckFoodFile(inst.files, kDataSlot, check);
  if (r.ok() && check.state == records::FoodFileState::kIncompatible) {
    c.unreadable = path + " is not a food file of this version";
  } else if (r.ok() && check.state == records::FoodFileState::kDamaged) {
    c.unreadable = path + " is damaged: its header counts records the file does not hold";
  }
  for (int n = 2; r.ok() && c.unreadable.empty() && n <= check.last(); ++n) {
    records::Food food;
    r = records::ReadFood(inst.files, kDataSlot, n, food);
    if (r.ok()) c.foods.push_back(FieldsOfFood(food));
  }
  if (!r.ok()) c.unreadable = path + ": " + Words(r.error);
  c.readable = c.unreadable.empty();
  if (!c.readable) c.foods.clear();
  inst.files.Close(kDataSlot);
}

}  // namespace

bool OpenInstallation(ToolInstallation& inst, std::string& why) {
  std::error_code ec;
  if (!std::filesystem::is_directory(inst.dir, ec)) {
    why = inst.dir + ": no such directory";
    return false;
  }
  if (!OpenExisting(inst, kListSlot, records::kConfigFileName, records::kConfigRecordLength, why)) {
    why = inst.dir + ": no installation here (" + why + ")";
    return false;
  }
  bool whole = false;
  records::FileResult r = records::ReadConfig(inst.files, kListSlot, inst.config, whole);
  inst.files.Close(kListSlot);
  if (!r.ok()) {
    why = std::string(records::kConfigFileName) + ": " + Words(r.error);
  } else if (!whole) {
    why = std::string(records::kConfigFileName) + " is shorter than its four records";
  } else if (!inst.config.current()) {
    why = std::string(records::kConfigFileName) + " is of another version (" +
          TrimRight(inst.config.setup.textB) + ")";
  }
  if (!why.empty()) return false;
  // PANTRY's rule for the food directory, NEEDCALC's for the person directory.
  inst.foodDir = TrimRight(inst.config.foodDir.directory);
  inst.personDir = records::UpToFirstBlank(inst.config.personDir.directory);
  return true;
}

bool AmongDataFiles(const ToolInstallation& inst, const std::string& hostPath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  auto canonical = [&](const std::string& p) {
    fs::path c = fs::weakly_canonical(fs::absolute(p), ec);
    return c.has_filename() ? c : c.parent_path();  // "FOOD/" names the directory FOOD
  };
  fs::path target = canonical(hostPath);
  if (target == canonical(inst.files.HostPath(records::kConfigFileName))) return true;
  for (const std::string& dir : {inst.foodDir, inst.personDir})
    if (target.parent_path() == canonical(inst.files.HostPath(dir.empty() ? "." : dir)))
      return true;
  return false;
}

std::string FoodPath(const ToolInstallation& inst, const std::string& name) {
  return inst.foodDir + name;
}

std::string PersonPath(const ToolInstallation& inst, const std::string& name) {
  return inst.personDir + name;
}

bool ReadFoodDatabase(ToolInstallation& inst, std::vector<CategorySnapshot>& out,
                      std::string& why) {
  out.clear();
  std::string path = FoodPath(inst, records::kCategoryFileName);
  if (!OpenExisting(inst, kListSlot, path, records::kCategoryRecordLength, why)) return false;
  records::CategoryDirectoryRead dir;
  records::FileResult r = records::ReadCategoryDirectory(inst.files, kListSlot, dir);
  inst.files.Close(kListSlot);
  if (!r.ok()) {
    why = path + ": " + Words(r.error);
  } else if (!dir.usable()) {
    why = path + " is not a category directory of this version";
  } else if (dir.bounds.beyondLimit(records::kMaxCategories)) {
    why = path + " lists more than " + std::to_string(records::kMaxCategories) +
          " categories, more than the programs work with";
  } else if (!dir.bounds.matches()) {
    why = path + " is damaged: its header counts categories the file does not hold";
  }
  if (!why.empty()) return false;
  for (const records::Category& c : dir.categories) {
    CategorySnapshot s;
    s.fileName = TrimRight(c.fileName);
    s.displayName = TrimRight(c.displayName);
    ReadCategoryFoods(inst, s);
    out.push_back(std::move(s));
  }
  return true;
}

FoodFields FieldsOfFood(const records::Food& food) {
  FoodFields f;
  for (int i = 1; i <= records::kFoodFields; ++i)
    f[static_cast<size_t>(i)] = records::FoodField(food, i);
  return f;
}

records::Food FoodOfFields(const FoodFields& fields) {
  records::Food food;
  for (int i = 1; i <= records::kFoodFields; ++i)
    records::FoodField(food, i) = fields[static_cast<size_t>(i)];
  return food;
}

bool ReadPersons(ToolInstallation& inst, std::vector<PersonEntry>& out, std::string& why) {
  out.clear();
  std::string path = PersonPath(inst, records::kPersonnelFileName);
  if (!OpenExisting(inst, kListSlot, path, records::kPersonnelRecordLength, why)) return false;
  records::PersonnelHeader header;
  bool headerRead = false;
  records::FileResult r = records::ReadPersonnelHeader(inst.files, kListSlot, header, headerRead);
  if (r.ok() && (!headerRead || !header.compatible())) {
    why = path + " is not a personnel file of this version";
  } else if (r.ok()) {
    records::RecordBounds b =
        records::PersonnelBounds(header.claimedLast, inst.files.RecordCount(kListSlot));
    if (!b.matches()) why = path + " is damaged: its header counts persons it does not hold";
    for (int n = 2; r.ok() && why.empty() && n <= b.usable; ++n) {
      PersonEntry e{n, {}};
      r = records::ReadPerson(inst.files, kListSlot, n, e.person);
      if (r.ok()) out.push_back(e);
    }
  }
  if (!r.ok()) why = path + ": " + Words(r.error);
  inst.files.Close(kListSlot);
  return why.empty();
}

bool ReadRequirements(ToolInstallation& inst, const std::string& fileId,
                      records::RequirementSet& out, std::string& why) {
  std::string path = PersonPath(inst, records::RequirementFileName(fileId));
  if (!records::IsFileNameSafe(TrimRight(fileId))) {
    why = "the identifier \"" + fileId + "\" cannot name a file";
    return false;
  }
  if (!OpenExisting(inst, kDataSlot, path, records::kRequirementRecordLength, why)) return false;
  records::RequirementRecord version;
  records::FileResult r =
      records::ReadRequirementRecord(inst.files, kDataSlot, records::kVersionRecord, version);
  if (r.pastEnd() || (r.ok() && !records::RequirementVersionMatches(version.bytes()))) {
    why = path + " is not a requirement file of this version";
  } else if (r.ok()) {
    r = records::ReadRequirementSet(inst.files, kDataSlot, out);
  }
  if (!r.ok() && why.empty()) why = path + ": " + Words(r.error);
  inst.files.Close(kDataSlot);
  return why.empty();
}

}  // namespace nutra::suite
