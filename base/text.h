// The string helpers every layer shares: a text without its trailing blanks, and a text with
// its letters in capitals as typed letters become capitals (a to z, and the code page's small
// accented letters whose capitals it holds, u-umlaut to U-umlaut); the suite's names and
// passwords compare that way.
#pragma once

#include <string>
#include <string_view>

namespace nutra {

std::string TrimRight(std::string_view text);
std::string Upper(std::string_view text);

}  // namespace nutra
