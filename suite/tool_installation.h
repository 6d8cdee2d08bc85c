// An installation as the nutralog tool reads it, every file through the records layer:
// DIETFIG.DAT and the food and person directories it names, the food database (CATTY.DAT and
// each category's food file), the persons of DIETPRS.PRS and a person's requirement file.
#pragma once

#include <string>
#include <vector>

#include "installation/persons.h"
#include "platform/file_system.h"
#include "records/config_file.h"
#include "records/food_file.h"
#include "records/personnel_file.h"
#include "records/requirement_file.h"
#include "suite/food_import_plan.h"

namespace nutra::suite {

// File slots the tool uses: the directory or personnel file, a food or person's file.
inline constexpr int kListSlot = 1;
inline constexpr int kDataSlot = 2;

struct ToolInstallation {
  explicit ToolInstallation(const std::string& hostDir) : dir(hostDir), files(hostDir) {}
  std::string dir;   // the host directory
  FileSystem files;  // relative DOS paths start at dir
  records::ConfigFile config;
  std::string foodDir;  // a DOS path prefix: "" or ending in "\"
  std::string personDir;
};

// Reads DIETFIG.DAT; false with the reason when dir is no directory, the file is missing,
// short or of another version.
bool OpenInstallation(ToolInstallation& inst, std::string& why);

// True when the host path names a place among the installation's data: DIETFIG.DAT or a file
// in the food or person directory. The tool writes no exported table there.
bool AmongDataFiles(const ToolInstallation& inst, const std::string& hostPath);

// The food directory's path of a file ("FOOD\CATTY.DAT").
std::string FoodPath(const ToolInstallation& inst, const std::string& name);
std::string PersonPath(const ToolInstallation& inst, const std::string& name);

// Every category of CATTY.DAT with its foods. A category whose food file cannot be used is
// in the list, not readable, with the reason. False with the reason when CATTY.DAT itself
// cannot be used (missing, of another version, counting records it does not hold).
bool ReadFoodDatabase(ToolInstallation& inst, std::vector<CategorySnapshot>& out, std::string& why);

FoodFields FieldsOfFood(const records::Food& food);
records::Food FoodOfFields(const FoodFields& fields);

// The persons of DIETPRS.PRS, in record order; false with the reason when the file cannot be
// read whole.
bool ReadPersons(ToolInstallation& inst, std::vector<PersonRecord>& out, std::string& why);

// The requirement file of the identifier: its records 367 to 371; false with the reason when
// it is missing or of another version.
bool ReadRequirements(ToolInstallation& inst, const std::string& fileId,
                      records::RequirementSet& out, std::string& why);

}  // namespace nutra::suite
