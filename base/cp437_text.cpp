#include "base/cp437_text.h"

#include <cstdint>

#include "platform/cp437.h"

namespace nutra {
namespace {

// Decodes one character at pos (advancing pos); -1 for a byte sequence that is not UTF-8.
long NextCodePoint(std::string_view s, size_t& pos) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
  uint8_t b = byte(pos++);
  if (b < 0x80) return b;
  int extra = b >= 0xF5 ? -1 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : -1;
  if (extra < 0 || pos + static_cast<size_t>(extra) > s.size()) return -1;
  long cp = b & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    uint8_t c = byte(pos++);
    if ((c & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr long kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return cp;
}

}  // namespace

Cp437Text Utf8ToCp437(std::string_view utf8) {
  Cp437Text out;
  size_t pos = 0;
  while (pos < utf8.size()) {
    long cp = NextCodePoint(utf8, pos);
    if (cp < 0) {
      out.fault = "is not UTF-8 text";
      return out;
    }
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
      out.fault = "holds a control character";
      return out;
    }
    int b = UnicodeToCp437(static_cast<char32_t>(cp));
    if (b < 0) {
      out.fault = "holds a character the suite's character set does not have";
      return out;
    }
    out.bytes.push_back(static_cast<char>(b));
  }
  out.ok = true;
  return out;
}

}  // namespace nutra
