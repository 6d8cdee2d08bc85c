/*
 * ConfigCheck locates the configuration file, opens it in slot 1, reads it and copies its contents
 * into s.config; AbortUnlessConfigCurrent afterwards turns an unfit result into a program end.
 * Both give nothing when the program may carry on. An empty result from ConfigCheck does not mean
 * that the file was current, so a program that depends on it has to call the second function too.
 */
#include "common/config_file.h"

#include "base/text.h"
#include "common/console.h"
#include "common/file_locator.h"
#include "common/hand_off.h"
#include "platform/program_end.h"
#include "records/fixed_text.h"

namespace nutra {
namespace {

// The red warning when the configuration file stays missing; the program ends without the
// central menu.
ProgramEnd EndWithoutConfiguration(CommonRunState& s) {
  Cls(s);
  SetColor(s, kWarning);
  PrintLine(s);
  PrintLine(s, " Without a configuration file, nothing will work");
  PrintLine(s);
  PrintLine(s, " Please find the configuration file and try again");
  PressAnyKey(s);
  SetColor(s, kNormal);
  return ProgramEnd{kExitGaveUp, "", "", true};
}

}  // namespace

std::optional<ProgramEnd> ConfigCheck(CommonRunState& s) {
  const ConfigCheckSettings& settings = s.settings.configCheck;
  if (!settings.statusText.empty()) WorkingStatus(s, settings.statusText);
  // Cleared first, so that giving up or an incomplete file leaves it false; the other fields are
  // filled only once it is set.
  s.config.current = false;
  FileOutcome found = FileLocator(s, s.locator.prefix, kConfigFileName, settings.purpose);
  // The file can still vanish between the test and the open; the user then gives up the same way.
  if (found == FileOutcome::kDone) {
    // FileLocator has already switched the recovery on, so a missing file here still leads to a
    // dialogue instead of ending the run at once.
    found = OpenRecordFile(s, 1, "", kConfigFileName, kConfigRecordLength, OpenMode::kExisting,
                           "ConfigCheck");
  }
  if (found != FileOutcome::kDone) return EndWithoutConfiguration(s);
  records::ConfigFile file;
  bool whole = false;
  Status read = records::ReadConfig(s.files(), 1, file, whole);
  // FailureReport does not return, so the code below works with a read that succeeded.
  if (!read.ok())
    FailureReport(s, read.fault(),
                  FileContext{"", s.files().SlotPath(1), "reading", read.record()});
  if (!whole || !file.current()) return std::nullopt;
  s.config.current = true;
  s.config.defaultPersonId = file.defaultPersonId();
  s.config.masterPassword = file.masterPassword();
  s.config.printerCodePage437 = file.printerCodePage437();
  s.config.dateForm = file.monthFirstDates() ? DateForm::kMonthFirst : DateForm::kIso;
  const std::string& food = file.foodDir.directory;
  const std::string& person = file.personDir.directory;
  if (settings.directoryEndsAtFirstBlank) {
    s.config.foodDataDir = records::UpToFirstBlank(food);
    s.config.personDataDir = records::UpToFirstBlank(person);
  } else {
    s.config.foodDataDir = TrimRight(food);
    s.config.personDataDir = TrimRight(person);
  }
  // Clears the same 79 columns of row 24 that WorkingStatus wrote to.
  if (!settings.statusText.empty()) Blanks(s, 24, 1, 79);
  return std::nullopt;
}

std::optional<ProgramEnd> AbortUnlessConfigCurrent(CommonRunState& s) {
  if (s.config.current) return std::nullopt;
  Cls(s);
  PrintLine(s, "The configuration file is not the current version");
  PrintLine(s);
  PrintLine(s, "ABORTING TO CENTRAL MENU");
  PressAnyKey(s);
  return ReturnToCentralMenu(s);
}

}  // namespace nutra
