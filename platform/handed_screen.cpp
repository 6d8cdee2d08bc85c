/*
 * Turns a Screen into text and back, the two functions sharing one layout of four hexadecimal
 * digits a cell, row by row. Decoding fills a local Screen and assigns it only once every digit
 * has proved valid. The cursor and the colour pair in force are not in the text, so a decoded
 * screen has those of a new Screen.
 */
#include "platform/handed_screen.h"

namespace nutra {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string EncodeHandedScreen(const Screen& screen, std::string_view term) {
  std::string out(term);
  out += ':';
  for (int r = 1; r <= kScreenRows; ++r) {
    for (const Cell& c : screen.RowCells(r)) {
      // An "A" (0x41) in grey on black, 7 on 0, becomes 4170.
      out += kHex[c.ch >> 4];
      out += kHex[c.ch & 15];
      out += kHex[c.fg & 15];
      out += kHex[c.bg & 15];
    }
  }
  return out;
}

bool DecodeHandedScreen(std::string_view text, std::string_view term, Screen& screen) {
  const size_t cells = kScreenRows * kScreenCols;
  // The length is tested first, which keeps the colon's index in range: for "xterm" it must be 5 +
  // 1 + 2000 * 4 = 8006.
  if (text.size() != term.size() + 1 + cells * 4 || text.substr(0, term.size()) != term ||
      text[term.size()] != ':')
    return false;
  std::string_view hex = text.substr(term.size() + 1);
  Screen decoded;
  for (size_t i = 0; i < cells; ++i) {
    int v[4];
    for (int k = 0; k < 4; ++k)
      if ((v[k] = HexValue(hex[i * 4 + static_cast<size_t>(k)])) < 0) return false;
    decoded.Put(static_cast<int>(i / kScreenCols) + 1, static_cast<int>(i % kScreenCols) + 1,
                Cell{static_cast<uint8_t>(v[0] * 16 + v[1]), static_cast<uint8_t>(v[2]),
                     static_cast<uint8_t>(v[3])});
  }
  screen = decoded;
  return true;
}

}  // namespace nutra
