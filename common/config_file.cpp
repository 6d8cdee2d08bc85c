#include "common/config_file.h"

#include "common/console.h"
#include "common/file_locator.h"
#include "platform/program_end.h"

namespace nutra {
namespace {

constexpr const char* kOwnVersion = "VERSION 1.1A";

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string CutAtFirstBlank(const std::string& s) {
  return s.substr(0, s.find(' '));
}

// The red warning when the configuration file stays missing; the program ends without the
// central menu.
[[noreturn]] void EndWithoutConfiguration(CommonRunState& s) {
  Cls(s);
  SetColor(s, kWarning);
  PrintLine(s);
  PrintLine(s, " Without a configuration file, nothing will work");
  PrintLine(s);
  PrintLine(s, " Please find the configuration file and try again");
  PressAnyKey(s);
  SetColor(s, kNormal);
  EndProgram(ProgramEnd{kExitGaveUp, "", "", true});
}

}  // namespace

std::string ScramblePassword(std::string_view plain) {
  std::string out(plain);
  for (char& c : out)
    c = static_cast<char>((static_cast<unsigned char>(c) + kPasswordShift) & 0xFF);
  return out;
}

std::string UnscramblePassword(std::string_view scrambled) {
  std::string out(scrambled);
  for (char& c : out)
    c = static_cast<char>((static_cast<unsigned char>(c) - kPasswordShift) & 0xFF);
  return out;
}

bool VersionMatches(std::string_view text) {
  size_t dot = text.find('.');
  if (dot == std::string_view::npos) return false;
  std::string_view own(kOwnVersion);
  return text.substr(0, dot) == own.substr(0, dot);
}

void ConfigCheck(CommonRunState& s) {
  const ConfigCheckSettings& settings = s.settings.configCheck;
  if (!settings.statusText.empty()) StatusLine(s, settings.statusText);
  s.config.current = false;
  FileOutcome found = FileLocator(s, s.locator.prefix, kConfigFileName, settings.purpose);
  // The file can still vanish between the test and the open; the user then gives up the same way.
  if (found == FileOutcome::kDone) {
    found = OpenRecordFile(s, 1, "", kConfigFileName, kConfigRecordLength, OpenMode::kExisting,
                           "ConfigCheck");
  }
  if (found != FileOutcome::kDone) EndWithoutConfiguration(s);
  std::string rec[5];
  bool complete = s.files().RecordCount(1) >= 4;
  for (int r = 1; r <= 4 && complete; ++r) complete = TryReadRecord(s, 1, r, rec[r]);
  if (!complete || !VersionMatches(rec[2].substr(25, 25))) return;
  s.config.current = true;
  s.config.defaultPersonId = rec[1].substr(58, 8);
  s.config.masterPassword = UnscramblePassword(rec[2].substr(50, 8));
  std::string food = rec[3].substr(0, 62), person = rec[4].substr(0, 62);
  if (settings.directoryEndsAtFirstBlank) {
    s.config.foodDataDir = CutAtFirstBlank(food);
    s.config.personDataDir = CutAtFirstBlank(person);
  } else {
    s.config.foodDataDir = TrimRight(food);
    s.config.personDataDir = TrimRight(person);
  }
  if (!settings.statusText.empty()) Blanks(s, 24, 1, 79);
}

}  // namespace nutra
