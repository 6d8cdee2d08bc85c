// The foundation's program-wide state, one instance per program run: the program's settings
// (its conventions, built by the program), the shared entry settings and results of LineInput,
// the file locator's settings and the results of the configuration check.
#pragma once

#include <string>
#include <utility>

#include "common/program_settings.h"
#include "platform/keys.h"
#include "platform/platform.h"

namespace nutra {

// Settings persist between calls; a caller sets what it needs before each call.
struct LineInputState {
  int maxLength = 0;
  bool numeric = false;
  bool endWhenFull = false;  // see EntryRules::fullEntryEnds
  std::string hotKeys;       // upper-case letters that end a numeric entry at once
  bool concealed = false;    // a password: each character typed is shown as "*"
  // Results of the last call.
  std::string text;
  Key endingKey;
  bool badNumber = false;
};

struct LocatorState {
  std::string prefix;  // directory text before the file name: "" or ends in "\"
  std::string fileName;
  std::string operationTitle;  // the purpose named by the missing-file dialogue
  bool handlerInstalled = false;
};

struct ConfigResults {
  bool current = false;  // DIETFIG.DAT is whole and of a compatible version
  std::string foodDataDir;
  std::string personDataDir;
  std::string defaultPersonId;
  std::string masterPassword;
  bool printerCodePage437 = false;  // LPT1.TXT gets code page 437 bytes, not UTF-8
};

struct CommonRunState {
  CommonRunState(Platform& p, ProgramSettings programSettings)
      : platform(p), settings(std::move(programSettings)) {}

  Platform& platform;
  const ProgramSettings settings;
  LineInputState lineInput;
  LocatorState locator;
  ConfigResults config;

  Screen& screen() { return platform.console.screen(); }
  TextConsole& console() { return platform.console; }
  FileSystem& files() { return platform.files; }
};

}  // namespace nutra
