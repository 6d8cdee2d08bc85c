// Texts between the suite's files (code page 437 bytes) and the UTF-8 of exported and imported
// tables: a UTF-8 text becomes code page 437 bytes only when every character has one.
#pragma once

#include <string>
#include <string_view>

namespace nutra {

struct Cp437Text {
  bool ok = false;
  std::string bytes;  // the code page 437 bytes (when ok)
  std::string fault;  // why not: not UTF-8, a control character, a character without a byte
};

Cp437Text Utf8ToCp437(std::string_view utf8);

}  // namespace nutra
