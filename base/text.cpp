/*
 * Trims trailing blanks, but not tabs or line ends, and capitalises byte by byte, so Upper keeps a
 * text's length.
 */
#include "base/text.h"

#include <cstdint>

#include "platform/cp437.h"

namespace nutra {

std::string TrimRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(Cp437Capital(static_cast<uint8_t>(c)));
  return out;
}

}  // namespace nutra
