#include "suite/hubmenu_program.h"

#include "common/console.h"
#include "platform/program_end.h"

namespace nutra {

void RunHubMenu(Platform& platform) {
  CommonRunState s(platform, Variant::kPantry);
  s.identity.programName = "HUBMENU";
  Cls(s);
  ShowBanner(s, 15);
  PrintAt(s, 4, 14, "CENTRAL MENU", kBanner);
  PrintAt(s, 8, 1, "The central menu arrives with the suite's installer.");
  Locate(s, 10, 1);
  PressAnyKey(s);
  EndProgram(ProgramEnd{kExitNormal, "", "", false});
}

}  // namespace nutra
