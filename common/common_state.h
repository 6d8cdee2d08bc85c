// The foundation's program-wide state, one instance per program run: the program identity, the
// shared entry settings and results of LineInput, the form table of FieldEditor, the file
// locator's settings and result, and the results of the configuration check. The per-program
// differences of the foundation are the variant and the identity texts.
#pragma once

#include <array>
#include <string>

#include "platform/keys.h"
#include "platform/platform.h"
#include "records/version.h"

namespace nutra {

enum class Variant { kPantry, kNeedcalc };

struct ProgramIdentity {
  std::string productName;  // "NUTRALOG " in PANTRY, "NUTRALOG  " in NEEDCALC
  std::string versionText = std::string(records::kSuiteVersion);
  std::string centralMenuFile = "HUBMENU.EXE";
  std::string noticeLine = "Your personal diet and nutrition suite";
  std::string programName;  // for failure reports: "PANTRY", "NEEDCALC", "HUBMENU"
};

// Settings persist between calls; a caller sets what it needs before each call.
struct LineInputState {
  int maxLength = 0;
  bool numeric = false;
  bool endWhenFull = false;  // PANTRY only
  std::string hotKeys;       // PANTRY only: upper-case letters that end a numeric entry
  bool concealed = false;    // a password: each character typed is shown as "*"
  // Results of the last call.
  std::string text;
  int count = 0;
  Key endingKey;
  bool badNumber = false;
};

struct FormRow {
  std::string label;
  std::string value;  // fixed width, at least one character
};

// Rows 1 to 23 (index 0 unused). In NEEDCALC the label of row 23 holds the instructions.
struct FormTable {
  std::array<FormRow, 24> rows;
  int count = 22;  // the row count N shown and edited
  FormRow& operator[](int i) { return rows.at(static_cast<size_t>(i)); }
  const FormRow& operator[](int i) const { return rows.at(static_cast<size_t>(i)); }
};

struct LocatorState {
  std::string prefix;  // directory text before the file name: "" or ends in "\"
  std::string fileName;
  std::string operationTitle;  // PANTRY: the purpose named by the missing-file dialogue
  int result = 0;              // 0 found, 1 file missing, 2 too many files, 3 directory missing
  bool handlerInstalled = false;
};

struct ConfigResults {
  bool current = false;  // DIETFIG.DAT is whole and of a compatible version
  std::string foodDataDir;
  std::string personDataDir;
  std::string defaultPersonId;
  std::string masterPassword;
};

struct CommonRunState {
  CommonRunState(Platform& p, Variant v);

  Platform& platform;
  Variant variant;
  ProgramIdentity identity;
  LineInputState lineInput;
  FormTable form;
  LocatorState locator;
  ConfigResults config;

  bool pantry() const { return variant == Variant::kPantry; }
  Screen& screen() { return platform.console.screen(); }
  TextConsole& console() { return platform.console; }
  FileSystem& files() { return platform.files; }
};

}  // namespace nutra
