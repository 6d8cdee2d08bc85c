/*
 * Checks that the central menu's file can be found, then returns a ProgramEnd that names it as the
 * program to start, or one that gives up once the unavailable lines are written.
 */
#include "common/hand_off.h"

#include "common/console.h"
#include "common/file_locator.h"
#include "platform/program_end.h"

namespace nutra {

namespace {

void ShowReturning(CommonRunState& s) {
  Cls(s);
  Locate(s, 10, 10);
  PrintLine(s, "Returning to Central Menu");
}

}  // namespace

ProgramEnd ReturnToCentralMenu(CommonRunState& s) {
  const HandOffSettings& handOff = s.settings.handOff;
  const std::string& menu = s.settings.titles.centralMenuFile;
  const bool found = FileLocator(s, "", menu, handOff.purpose) == FileOutcome::kDone;
  // A found menu gets the notice whatever the setting says; the setting matters only when the menu
  // is missing.
  if (found || handOff.unavailableBelowReturning) {
    ShowReturning(s);
  } else {
    Cls(s);
  }
  if (!found) {
    for (const std::string& line : handOff.unavailableLines) PrintLine(s, line);
    return ProgramEnd{kExitGaveUp, "", "", true};
  }
  s.files().CloseAll();
  return ProgramEnd{kExitNormal, "", menu, false};
}

}  // namespace nutra
