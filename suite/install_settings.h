// The central menu's installation settings: reading DIETFIG.DAT as the programs do, showing its
// food data directory, person data directory and default person, and changing them, each change
// written back as the whole record it belongs to with every other byte kept.
#pragma once

#include <string>
#include <string_view>

#include "common/common_state.h"
#include "records/config_file.h"

namespace nutra::suite {

// DIETFIG.DAT as read by the central menu.
struct InstallConfig {
  bool present = false;                 // the file is in the current directory
  bool whole = false;                   // it holds four records
  bool current = false;                 // whole, and its version text passes the version test
  records::ConfigFile file;             // its records when whole
  std::string foodDir() const;          // the food directory without trailing blanks
  std::string personDir() const;        // the person directory up to its first blank, as
                                        // NEEDCALC reads it
  std::string defaultPersonId() const;  // 8 characters
};

InstallConfig ReadInstallConfig(CommonRunState& s);

// A directory as shown in a message of at most a screen row: as it is when it has at most
// width characters, else its start and its end with "..." between them in place of the middle
// (code page 437 has no ellipsis character).
std::string ShortenedPath(std::string_view path, size_t width);

// The settings screen: choices 1 to 4 change a setting (4 the printer file's character set),
// 5 returns to the central menu.
void InstallationSettings(CommonRunState& s);

}  // namespace nutra::suite
