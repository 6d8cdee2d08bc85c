#include "common/config_file.h"

#include "common/console.h"
#include "common/file_locator.h"
#include "platform/program_end.h"
#include "records/fixed_text.h"

namespace nutra {
namespace {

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

void ConfigCheck(CommonRunState& s) {
  if (!s.pantry()) {
    WorkingStatus(s, "Checking Configuration File");
    s.config.current = false;
    s.locator.handlerInstalled = false;
    s.files().Close(1);
  }
  int found = FileLocator(s, s.locator.prefix, kConfigFileName,
                          s.pantry() ? " configure NUTRALOG, " : s.locator.operationTitle);
  // The file can still vanish between the test and the open; the user then gives up the same way.
  if (found == 0) {
    found = OpenRecordFile(s, 1, "", kConfigFileName, kConfigRecordLength, OpenMode::kExisting,
                           "ConfigCheck");
  }
  if (found != 0) EndWithoutConfiguration(s);
  records::ConfigFile file;
  bool whole = false;
  records::FileResult read = records::ReadConfig(s.files(), 1, file, whole);
  if (!read.ok())
    FailureReport(s, read.error, FileContext{"", s.files().SlotPath(1), "reading", read.record});
  if (!whole || !file.current()) {
    s.config.current = false;
    return;
  }
  s.config.current = true;
  s.config.defaultPersonId = file.defaultPersonId();
  s.config.masterPassword = file.masterPassword();
  const std::string& food = file.foodDir.directory;
  const std::string& person = file.personDir.directory;
  if (s.pantry()) {
    s.config.foodDataDir = records::TrimTrailingBlanks(food);
    s.config.personDataDir = records::TrimTrailingBlanks(person);
  } else {
    s.config.foodDataDir = records::UpToFirstBlank(food);
    s.config.personDataDir = records::UpToFirstBlank(person);
    Blanks(s, 24, 1, 79);
  }
}

}  // namespace nutra
