// Texts between the suite's files (code page 437 bytes) and the UTF-8 of exported and imported
// tables: a UTF-8 text becomes code page 437 bytes only when every character has one; for one
// that has none, the character is named and the nearest text the code page holds is offered
// ("Losos" for "Łosoś"), which an import may take instead.
#pragma once

#include <string>
#include <string_view>

namespace nutra {

struct Cp437Text {
  bool ok = false;
  std::string bytes;  // the code page 437 bytes (when ok)
  std::string fault;  // why not: not UTF-8, a control character, a character without a byte
  // When every character without a byte has a near one: the text with those in their place
  // (UTF-8), else "".
  std::string nearest;
};

// With takeNearest, a character without a byte is replaced by its nearest (ok then, unless one
// has none).
Cp437Text Utf8ToCp437(std::string_view utf8, bool takeNearest = false);

// The nearest text of code page 437 characters for a character it lacks, as UTF-8 ("L" for
// "Ł", "o" for "ø", "OE" for "Œ", "'" for a typographic apostrophe); "" when there is none.
std::string NearestCp437(char32_t cp);

}  // namespace nutra
