#include "common/hand_off.h"

#include "common/console.h"
#include "common/file_locator.h"
#include "platform/program_end.h"

namespace nutra {

void ReturnToCentralMenu(CommonRunState& s) {
  const std::string& menu = s.identity.centralMenuFile;
  if (s.pantry()) {
    int result = FileLocator(s, "", menu, "the Central Menu ");
    Cls(s);
    Locate(s, 10, 10);
    PrintLine(s, "Returning to Central Menu");
    if (result != 0) {
      PrintLine(s);
      PrintLine(s, "The Central Menu is not available.  Aborting to system level");
      EndProgram(ProgramEnd{kExitGaveUp, "", "", true});
    }
  } else {
    int result = FileLocator(s, "", menu, "");
    if (result != 0) {
      Cls(s);
      PrintLine(s, "Unable to find Central Menu.  Aborting to 'SYSTEM' level.");
      PrintLine(s);
      PrintLine(s, "Please find HUBMENU, the Central Menu, and try again.");
      EndProgram(ProgramEnd{kExitGaveUp, "", "", true});
    }
    Cls(s);
    Locate(s, 10, 10);
    PrintLine(s, "Returning to Central Menu");
  }
  s.files().CloseAll();
  EndProgram(ProgramEnd{kExitNormal, "", menu, false});
}

}  // namespace nutra
