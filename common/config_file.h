// The suite's configuration file DIETFIG.DAT (68-byte records, read only here): the version
// test shared by every data file of the suite, ConfigCheck with the program's trimming of the
// directory texts, and the password scrambling shared with the central menu and person files.
#pragma once

#include <string>
#include <string_view>

#include "common/common_state.h"

namespace nutra {

inline constexpr int kConfigRecordLength = 68;
inline constexpr const char* kConfigFileName = "DIETFIG.DAT";

// The suite's password scrambling offset: every character code of a stored password is raised
// by it (modulo 256, so scrambling and unscrambling stay inverse for every byte). It is part of
// the file format shared with the central menu; it is not a secret.
inline constexpr int kPasswordShift = 100;

std::string ScramblePassword(std::string_view plain);
std::string UnscramblePassword(std::string_view scrambled);

// A stored version text is compatible when its part before the first "." equals as many
// leading characters of "VERSION 1.1A". A text without "." is not compatible.
bool VersionMatches(std::string_view text);

// Finds DIETFIG.DAT (with the missing-file dialogue), ends the program with the red warning
// when it stays missing, and fills s.config. A file shorter than four records is not current.
void ConfigCheck(CommonRunState& s);

}  // namespace nutra
