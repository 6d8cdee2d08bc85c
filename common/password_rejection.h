// The screen that turns a wrong password away: "Invalid Password.  Request rejected." between
// two red bars, five short beeps and a pause long enough to read it. The programs differ only in
// where it stands and in the colour of the message, which they pass in.
#pragma once

#include <optional>

#include "common/common_state.h"
#include "common/console.h"

namespace nutra {

struct ScreenPlace {
  int row = 1;
  int col = 1;
};

// How long the message stands after the beeps.
inline constexpr int kPasswordRejectedReadingMs = 2500;

// Draws the three lines from `at` down (the bars 50 columns wide), or, without a place, line
// by line from the cursor; then beeps five times and pauses. Normal colours in force after it.
void ShowPasswordRejected(CommonRunState& c, std::optional<ScreenPlace> at, ColorPair messageColor);

}  // namespace nutra
