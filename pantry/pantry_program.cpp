#include "pantry/pantry_program.h"

#include "common/config_file.h"
#include "common/console.h"
#include "common/hand_off.h"

namespace nutra {

void RunPantry(Platform& platform) {
  CommonRunState s(platform, Variant::kPantry);
  Cls(s);
  PrintAt(s, 1, 18, s.identity.productName + s.identity.versionText, kBanner);
  PrintAt(s, 2, 8, s.identity.noticeLine, kBanner);
  PrintAt(s, 4, 14, "ADD/MODIFY A FOOD ITEM", kBanner);
  StatusLine(s, "Checking for valid Configuration file");
  ConfigCheck(s);
  ReturnToCentralMenu(s);
}

}  // namespace nutra
