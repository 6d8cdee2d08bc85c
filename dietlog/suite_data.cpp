#include "dietlog/suite_data.h"

#include <cctype>
#include <cmath>

#include "common/config_file.h"
#include "common/numbers.h"

namespace nutra {
namespace {

constexpr int kPersonnelRecord = 68;
constexpr int kRequirementRecord = 40;
constexpr int kCategoryRecord = 36;
constexpr int kFoodRecord = 132;

std::string TrimRight(std::string_view t) {
  while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.remove_suffix(1);
  return std::string(t);
}

std::string Upper(std::string_view t) {
  std::string u(t);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

int Int16At(std::string_view rec, int field) {
  const size_t at = static_cast<size_t>(2 * (field - 1));
  const unsigned lo = static_cast<unsigned char>(rec[at]);
  const unsigned hi = static_cast<unsigned char>(rec[at + 1]);
  return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}

// A header count read as a whole number within 0 and max; false when it is none.
bool HeaderCount(std::string_view text, long max, long& out) {
  const double v = ReadNumber(text);
  if (v < 0 || v > static_cast<double>(max) || v != std::floor(v)) return false;
  out = static_cast<long>(v);
  return true;
}

bool SafeName(std::string_view name) {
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
  if (!SafeName(cat.fileName)) {
    out.problems.push_back(cat.displayName + ": no food file");
    return;
  }
  if (fs.Open(slot, std::string(foodDir) + file, kFoodRecord, OpenMode::kExisting) !=
      FileError::kNone) {
    out.problems.push_back(cat.displayName + ": " + file + " is not there");
    return;
  }
  std::string rec;
  long last = 0;
  const long held = fs.RecordCount(slot);
  if (fs.Read(slot, 1, rec) != FileError::kNone || !VersionMatches(TrimRight(rec.substr(31, 14))) ||
      !HeaderCount(rec.substr(0, 30), kMaxFoodsPerFile + 1, last)) {
    out.problems.push_back(cat.displayName + ": " + file + " is not of this version");
    fs.Close(slot);
    return;
  }
  cat.usable = true;
  if (last > held) last = held;  // what is there is offered
  for (long r = 2; r <= last; ++r) {
    if (fs.Read(slot, r, rec) != FileError::kNone) break;
    FoodItem f;
    f.category = k;
    f.record = static_cast<int>(r);
    f.name = TrimRight(rec.substr(0, 30));
    f.upperName = Upper(f.name);
    for (int i = 0; i < kServingValues; ++i)
      f.perServing[static_cast<size_t>(i)] =
          static_cast<float>(ReadNumber(rec.substr(static_cast<size_t>(30 + 5 * i), 5)));
    f.unitsPerServing = rec.substr(125, 3);
    f.servingCode = rec.substr(128, 2);
    out.foods.push_back(std::move(f));
  }
  fs.Close(slot);
}

}  // namespace

PersonList ReadPersons(FileSystem& fs, int slot, std::string_view personDir) {
  PersonList list;
  FileError e =
      fs.Open(slot, std::string(personDir) + "DIETPRS.PRS", kPersonnelRecord, OpenMode::kExisting);
  if (e != FileError::kNone) {
    list.status = PersonsStatus::kMissing;
    return list;
  }
  std::string rec;
  long last = 0;
  if (fs.Read(slot, 1, rec) != FileError::kNone || !HeaderCount(rec.substr(0, 25), 9999, last) ||
      last > fs.RecordCount(slot)) {
    list.status = PersonsStatus::kDamaged;
  } else if (!VersionMatches(TrimRight(rec.substr(25, 25)))) {
    list.status = PersonsStatus::kOtherVersion;
  } else {
    for (long r = 2; r <= last; ++r) {
      if (fs.Read(slot, r, rec) != FileError::kNone) break;
      list.persons.push_back(PersonEntry{static_cast<int>(r), TrimRight(rec.substr(0, 25)),
                                         TrimRight(rec.substr(25, 25)), rec.substr(50, 8),
                                         rec.substr(58, 8)});
    }
  }
  fs.Close(slot);
  return list;
}

bool HasPassword(const PersonEntry& p) {
  return p.password != ScramblePassword(std::string(8, ' '));
}

bool PasswordOpens(const PersonEntry& p, std::string_view typed, std::string_view master) {
  std::string entry(typed.substr(0, 8));
  entry.resize(8, ' ');
  for (char& c : entry) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (ScramblePassword(entry) == p.password) return true;
  std::string m(master.substr(0, 8));
  m.resize(8, ' ');
  return m != std::string(8, ' ') && entry == m;
}

std::string RequirementFileName(const PersonEntry& p) {
  return TrimRight(p.fileId) + ".PRS";
}

bool FileIdIsSafe(std::string_view fileId) {
  return SafeName(TrimRight(fileId));
}

RequirementsStatus ReadSavedRequirements(FileSystem& fs, int slot, std::string_view dosPath,
                                         SavedRequirements& out) {
  if (fs.Open(slot, dosPath, kRequirementRecord, OpenMode::kExisting) != FileError::kNone)
    return RequirementsStatus::kMissing;
  RequirementsStatus st = RequirementsStatus::kOk;
  std::string manual, answers, allowance, version;
  if (fs.RecordCount(slot) < 372 || fs.Read(slot, 372, version) != FileError::kNone) {
    st = RequirementsStatus::kDamaged;
  } else if (version.substr(0, 9) != "VERSION 1") {
    st = RequirementsStatus::kOtherVersion;
  } else if (fs.Read(slot, 367, manual) != FileError::kNone ||
             fs.Read(slot, 369, answers) != FileError::kNone ||
             fs.Read(slot, 371, allowance) != FileError::kNone) {
    st = RequirementsStatus::kDamaged;
  } else {
    SavedRequirements r;
    for (int i = 1; i <= 20; ++i) {
      r.manual[static_cast<size_t>(i)] = Int16At(manual, i);
      r.allowance[static_cast<size_t>(i)] = Int16At(allowance, i);
    }
    r.sex = std::toupper(static_cast<unsigned char>(answers[0])) == 'F' ? 'F' : 'M';
    r.age = Int16At(answers, 5);
    r.metric = std::toupper(static_cast<unsigned char>(answers[16])) == 'Y';
    out = r;
  }
  fs.Close(slot);
  return st;
}

void LoadFoodCatalog(FileSystem& fs, int slot, std::string_view foodDir, FoodCatalog& out) {
  FoodCatalog c;
  c.loaded = true;
  if (fs.Open(slot, std::string(foodDir) + "CATTY.DAT", kCategoryRecord, OpenMode::kExisting) !=
      FileError::kNone) {
    out = std::move(c);
    return;
  }
  c.directoryFound = true;
  std::string rec;
  long last = 0;
  if (fs.Read(slot, 1, rec) == FileError::kNone && VersionMatches(TrimRight(rec.substr(8, 26))) &&
      HeaderCount(rec.substr(0, 8), 100000, last)) {
    c.directoryValid = true;
    const long held = fs.RecordCount(slot);
    for (long r = 2; r <= last && r <= held && r <= kMaxCatalogCategories + 1; ++r) {
      if (fs.Read(slot, r, rec) != FileError::kNone) break;
      c.categories.push_back(
          FoodCategory{TrimRight(rec.substr(0, 8)), TrimRight(rec.substr(8, 26))});
    }
  }
  fs.Close(slot);
  // The personal category is not listed in CATTY.DAT but belongs to the catalogue.
  bool personal = false;
  for (const FoodCategory& k : c.categories) personal = personal || Upper(k.fileName) == "PERSITM";
  if (c.directoryValid && !personal)
    c.categories.push_back(FoodCategory{"PERSITM", "PERSONAL ITEMS"});
  for (size_t k = 0; k < c.categories.size(); ++k)
    LoadFoodFile(fs, slot, foodDir, static_cast<int>(k), c);
  out = std::move(c);
}

}  // namespace nutra
