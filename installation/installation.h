// An installation found from its directory, as the nutralog tool works with it: DIETFIG.DAT
// read through the records layer (what was found, typed), the food and person directories it
// names, and the paths of the files in them.
#pragma once

#include <string>

#include "platform/file_system.h"
#include "records/config_file.h"
#include "records/status.h"

namespace nutra {

struct Installation {
  explicit Installation(const std::string& hostDir) : dir(hostDir), files(hostDir) {}
  std::string dir;   // the host directory
  FileSystem files;  // relative DOS paths start at dir
  records::ConfigFile config;
  std::string foodDir;  // a DOS path prefix: "" or ending in "\"
  std::string personDir;
};

enum class InstallationFound { kOk, kNoDirectory, kNoConfig, kUnreadable, kShort, kOtherVersion };
struct InstallationRead {
  InstallationFound found = InstallationFound::kOk;
  Status status;  // kNoConfig: the open's; kUnreadable: the read's
};
// Reads DIETFIG.DAT (opened in the slot and closed again) and, when it is whole and current,
// the directories it names: the food directory by PANTRY's rule (without trailing blanks), the
// person directory by NEEDCALC's (up to the first blank).
InstallationRead ReadInstallation(Installation& inst, int slot);

// True when the host path names a place among the installation's data: DIETFIG.DAT or a file
// in the food or person directory.
bool AmongDataFiles(const Installation& inst, const std::string& hostPath);

// The food directory's path of a file ("FOOD\CATTY.DAT"), and the person directory's.
std::string FoodPath(const Installation& inst, const std::string& name);
std::string PersonPath(const Installation& inst, const std::string& name);

}  // namespace nutra
