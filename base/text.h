// The string helpers every layer shares: a text without its trailing blanks, and a text with
// its letters a to z in capitals (the suite's names and passwords compare that way; bytes above
// 127, the code page's own letters, stay as they are).
#pragma once

#include <string>
#include <string_view>

namespace nutra {

std::string TrimRight(std::string_view text);
std::string Upper(std::string_view text);

}  // namespace nutra
