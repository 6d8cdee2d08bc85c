#include "platform/utf8_decoder.h"

namespace nutra {

bool Utf8Decoder::Start(uint8_t byte, char32_t& cp) {
  if (byte < 0x80) {
    cp = byte;
    return true;
  }
  if (byte >= 0xC2 && byte <= 0xDF) {
    partial_ = byte & 0x1F;
    needed_ = 1;
    least_ = 0x80;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    partial_ = byte & 0x0F;
    needed_ = 2;
    least_ = 0x800;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    partial_ = byte & 0x07;
    needed_ = 3;
    least_ = 0x10000;
  }
  return false;  // a continuation byte or an invalid one alone is dropped
}

bool Utf8Decoder::Feed(uint8_t byte, char32_t& cp) {
  if (needed_ == 0) return Start(byte, cp);
  if ((byte & 0xC0) != 0x80) {
    // The character was cut short: drop what was begun and read this byte afresh.
    needed_ = 0;
    return Start(byte, cp);
  }
  partial_ = (partial_ << 6) | (byte & 0x3F);
  if (--needed_ > 0) return false;
  if (partial_ < least_ || partial_ > 0x10FFFF || (partial_ >= 0xD800 && partial_ <= 0xDFFF))
    return false;
  cp = partial_;
  return true;
}

}  // namespace nutra
