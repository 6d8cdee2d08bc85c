#include "needcalc/needcalc_program.h"

#include "common/config_file.h"
#include "common/console.h"
#include "common/hand_off.h"

namespace nutra {

void RunNeedcalc(Platform& platform) {
  CommonRunState s(platform, Variant::kNeedcalc);
  Cls(s);
  PrintAt(s, 1, 15, s.identity.productName + "  " + s.identity.versionText, kBanner);
  PrintAt(s, 2, 8, s.identity.noticeLine, kBanner);
  ConfigCheck(s);
  ReturnToCentralMenu(s);
}

}  // namespace nutra
