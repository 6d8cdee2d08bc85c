// Code page 437, the console's 8-bit character set, against Unicode: how a screen byte is shown
// on a UTF-8 terminal and which byte a typed Unicode character stands for.
#pragma once

#include <cstdint>

namespace nutra {

// The Unicode code point shown for a screen byte (0 shows as a blank).
char32_t Cp437ToUnicode(uint8_t byte);
// The byte for a typed code point, or -1 when code page 437 has no such character.
int UnicodeToCp437(char32_t cp);
// The capital of a letter as the code page can write it: a to z, and the accented small letters
// whose capitals it holds (\x81 u-umlaut to \x9A, \x82 e-acute to \x90, \x84, \x86, \x87,
// \x91, \x94, \xA4); every other byte is its own capital.
uint8_t Cp437Capital(uint8_t byte);

}  // namespace nutra

#include <string>
#include <string_view>

namespace nutra {

// The bytes as UTF-8 text, each through the code page 437 table.
std::string Cp437ToUtf8(std::string_view bytes);
// The code page 437 bytes of a UTF-8 text; false when it is no UTF-8 or holds a character the
// code page lacks (out is then left as it was).
bool Utf8ToCp437Bytes(std::string_view utf8, std::string& out);

}  // namespace nutra
