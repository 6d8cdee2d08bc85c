// Code page 437, the console's 8-bit character set, against Unicode: how a screen byte is shown
// on a UTF-8 terminal and which byte a typed Unicode character stands for.
#pragma once

#include <cstdint>

namespace nutra {

// The Unicode code point shown for a screen byte (0 shows as a blank).
char32_t Cp437ToUnicode(uint8_t byte);
// The byte for a typed code point, or -1 when code page 437 has no such character.
int UnicodeToCp437(char32_t cp);

}  // namespace nutra

#include <string>
#include <string_view>

namespace nutra {

// The bytes as UTF-8 text, each through the code page 437 table.
std::string Cp437ToUtf8(std::string_view bytes);

}  // namespace nutra
