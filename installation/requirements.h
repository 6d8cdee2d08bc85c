// A person's requirement file as the programs and the tool read it: the file read once into a
// typed result (what was found, the version, records 367 to 371), and what the diary uses of
// it (the manual values, the allowances, the sex, age and unit answers).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "installation/persons.h"
#include "platform/file_system.h"
#include "records/requirement_file.h"

namespace nutra {

struct RequirementFileRead {
  Status open;       // the file could not be opened (nothing else read)
  long records = 0;  // the whole records the file holds
  Status version;    // reading the version record (372)
  bool versionMatches = false;
  Status set;  // reading records 367 to 371 (only when the version matches)
  records::RequirementSet values;
  bool opened() const { return open.ok(); }
};
// Reads the requirement file at dosPath (opened in the slot and closed again).
RequirementFileRead ReadRequirementFile(FileSystem& fs, int slot, std::string_view dosPath);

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
// kMissing (no requirement file), a fault (it could not be opened), kDamaged or kOtherVersion.
Status ReadSavedRequirements(FileSystem& fs, int slot, std::string_view dosPath,
                             SavedRequirements& out);
std::string RequirementFileName(const PersonEntry& p);  // "SMIT2.PRS"
// No character a file name cannot hold, so that the identifier stays in the person directory.
bool FileIdIsSafe(std::string_view fileId);

}  // namespace nutra
