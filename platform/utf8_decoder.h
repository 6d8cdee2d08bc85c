// Turns the bytes typed at a terminal into characters, as UTF-8, the same under every locale.
// A byte that cannot begin or continue a character is dropped on its own: what follows it (a
// digit, Enter) still arrives.
#pragma once

#include <cstdint>

namespace nutra {

class Utf8Decoder {
 public:
  // Feeds one byte; true with the character in cp when one is complete.
  bool Feed(uint8_t byte, char32_t& cp);
  // A character is begun and not yet complete.
  bool pending() const { return needed_ > 0; }
  void Reset() { needed_ = 0; }

 private:
  bool Start(uint8_t byte, char32_t& cp);
  char32_t partial_ = 0;
  char32_t least_ = 0;  // the smallest code point the sequence may stand for (no overlong forms)
  int needed_ = 0;      // continuation bytes still to come
};

}  // namespace nutra
