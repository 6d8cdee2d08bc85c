/*
 * Writes bar, message and bar, either at a given place or from the cursor, then holds the caller
 * through the beeps and the reading pause without reading a key.
 */
#include "common/password_rejection.h"

#include <string>

namespace nutra {

void ShowPasswordRejected(CommonRunState& c, std::optional<ScreenPlace> at,
                          ColorPair messageColor) {
  static constexpr ColorPair kRejectBar{0, 4};
  const std::string bar(50, ' ');
  const std::string message = "Invalid Password.  Request rejected.";
  const std::string* lines[] = {&bar, &message, &bar};
  for (int i = 0; i < 3; ++i) {
    SetColor(c, i == 1 ? messageColor : kRejectBar);
    if (at) {
      // Locating every line anew keeps the three left edges in the same column.
      Locate(c, at->row + i, at->col);
      Print(c, *lines[i]);
    } else {
      PrintLine(c, *lines[i]);
    }
    SetColor(c, kNormal);
  }
  for (int i = 0; i < 5; ++i) {
    ShortPause(c, 200);
    Beep(c);
  }
  c.console().Pause(kPasswordRejectedReadingMs);
}

}  // namespace nutra
