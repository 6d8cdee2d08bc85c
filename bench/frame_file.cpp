/*
 * Turns screens into fixed-size records and back, so that a screen's place in the file follows
 * from its index alone. Both directions must walk the cells in the same order.
 */
#include "bench/frame_file.h"

namespace nutra::bench {
namespace {
// For 2,000 cells this is 6,002 bytes.
constexpr size_t kFrameBytes = kScreenRows * kScreenCols * 3 + 2;
}

std::string EncodeFrames(const std::vector<Screen>& frames) {
  std::string out;
  out.reserve(frames.size() * kFrameBytes);
  for (const Screen& s : frames) {
    for (int r = 1; r <= kScreenRows; ++r) {
      for (int c = 1; c <= kScreenCols; ++c) {
        const Cell& cell = s.At(r, c);
        out += static_cast<char>(cell.ch);
        out += static_cast<char>(cell.fg);
        out += static_cast<char>(cell.bg);
      }
    }
    out += static_cast<char>(s.row());
    out += static_cast<char>(s.col());
  }
  return out;
}

std::vector<Screen> DecodeFrames(const std::string& bytes) {
  std::vector<Screen> frames;
  auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  for (size_t at = 0; at + kFrameBytes <= bytes.size(); at += kFrameBytes) {
    Screen s;
    size_t i = at;
    for (int r = 1; r <= kScreenRows; ++r) {
      // The masks hold both colours within 0 to 15 whatever the file contains: a byte of 31
      // becomes 15.
      for (int c = 1; c <= kScreenCols; ++c, i += 3)
        s.Put(r, c,
              Cell{byte(i), static_cast<uint8_t>(byte(i + 1) & 15),
                   static_cast<uint8_t>(byte(i + 2) & 15)});
    }
    s.Locate(byte(i), byte(i + 1));
    frames.push_back(s);
  }
  return frames;
}

}  // namespace nutra::bench
