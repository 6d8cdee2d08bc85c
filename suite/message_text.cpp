/*
 * Makes values fit for a message: walks them one UTF-8 sequence at a time, replaces control
 * characters and stray bytes with escapes, and cuts by characters rather than bytes.
 */
#include "suite/message_text.h"

#include <cstdint>
#include <cstdio>

namespace nutra::suite {
namespace {

// The length of the UTF-8 sequence that starts at pos, or 0 when none does.
size_t SequenceLength(std::string_view s, size_t pos) {
  // 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 upwards lies beyond Unicode, so none
  // of them starts a sequence.
  const auto b = static_cast<uint8_t>(s[pos]);
  size_t n = b < 0x80                ? 1
             : b >= 0xC2 && b < 0xE0 ? 2
             : b >= 0xE0 && b < 0xF0 ? 3
             : b >= 0xF0 && b < 0xF5 ? 4
                                     : 0;
  if (n == 0 || pos + n > s.size()) return 0;
  for (size_t i = 1; i < n; ++i)
    if ((static_cast<uint8_t>(s[pos + i]) & 0xC0) != 0x80) return 0;
  return n;
}

// One character of the value as a message shows it.
std::string Shown(std::string_view s, size_t pos, size_t length) {
  const auto b = static_cast<uint8_t>(s[pos]);
  if (length == 1 && b >= 0x20 && b < 0x7F) return std::string(1, s[pos]);
  if (b == '\r') return "\\r";
  if (b == '\n') return "\\n";
  if (b == '\t') return "\\t";
  // The C1 controls (U+0080 to U+009F) act on some terminals too.
  char escape[8];
  if (length == 2 && b == 0xC2 && static_cast<uint8_t>(s[pos + 1]) < 0xA0) {
    std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<uint8_t>(s[pos + 1]));
    return escape;
  }
  if (length > 1) return std::string(s.substr(pos, length));
  std::snprintf(escape, sizeof escape, "\\x%02X", b);
  return escape;
}

}  // namespace

std::string Quoted(std::string_view value) {
  std::string out = "\"";
  size_t characters = 0, pos = 0;
  while (pos < value.size()) {
    size_t length = SequenceLength(value, pos);
    if (characters < kQuotedCharacters) out += Shown(value, pos, length == 0 ? 1 : length);
    // The walk continues past the limit to count the whole value, and a stray byte counts as one
    // character. A value of 41 characters shows 40, then the count.
    pos += length == 0 ? 1 : length;
    ++characters;
  }
  if (characters <= kQuotedCharacters) return out + "\"";
  return out + "…\" (" + WithThousands(characters) + " characters)";
}

std::string Piece(std::string_view value) {
  // Measured in bytes, which is enough: whatever passes the loop below is plain ASCII.
  if (value.size() > kQuotedCharacters) return Quoted(value);
  for (char c : value)
    if (static_cast<uint8_t>(c) < 0x20 || static_cast<uint8_t>(c) >= 0x7F) return Quoted(value);
  return std::string(value);
}

std::string WithThousands(size_t n) {
  std::string digits = std::to_string(n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where a multiple of three digits remains: for 999650 at i = 3, giving
    // 999,650.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

}  // namespace nutra::suite
