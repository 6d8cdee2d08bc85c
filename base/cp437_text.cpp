#include "base/cp437_text.h"

#include <cstdint>

#include "platform/cp437.h"
#include "platform/utf8_decoder.h"

namespace nutra {
Cp437Text Utf8ToCp437(std::string_view utf8) {
  Cp437Text out;
  // The terminal's decoder drops a byte that is no UTF-8 and reads on; here such a byte, or a
  // character cut short, makes the whole text unusable.
  Utf8Decoder decoder;
  for (char ch : utf8) {
    const uint8_t byte = static_cast<uint8_t>(ch);
    const bool cutShort = decoder.pending() && (byte & 0xC0) != 0x80;
    char32_t cp = 0;
    const bool complete = decoder.Feed(byte, cp);
    if (cutShort || (!complete && !decoder.pending())) {
      out.fault = "is not UTF-8 text";
      return out;
    }
    if (!complete) continue;
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
      out.fault = "holds a control character";
      return out;
    }
    int b = UnicodeToCp437(cp);
    if (b < 0) {
      out.fault = "holds a character the suite's character set does not have";
      return out;
    }
    out.bytes.push_back(static_cast<char>(b));
  }
  if (decoder.pending()) {
    out.fault = "is not UTF-8 text";
    return out;
  }
  out.ok = true;
  return out;
}

}  // namespace nutra
