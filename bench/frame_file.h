// Recorded screens in a file, for handing them to the ncurses anchor program: each screen is
// its 2,000 cells (character, foreground, background: three bytes each, row by row) and then
// the cursor's row and column (one byte each).
#pragma once

#include <string>
#include <vector>

#include "platform/screen.h"

namespace nutra::bench {

std::string EncodeFrames(const std::vector<Screen>& frames);
// The screens of the bytes; a partial screen at the end is left out.
std::vector<Screen> DecodeFrames(const std::string& bytes);

}  // namespace nutra::bench
