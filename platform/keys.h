// Keys as the programs see them: a text of one character, or two for extended keys (a zero
// character and the scan code). Named constants for the keys the programs test for.
#pragma once

#include <string>

namespace nutra {

using Key = std::string;

inline Key CharKey(int code) {
  return Key(1, static_cast<char>(code));
}
inline Key ExtendedKey(int scan) {
  return Key{'\0', static_cast<char>(scan)};
}
inline bool IsExtended(const Key& k) {
  return k.size() == 2 && k[0] == '\0';
}

namespace scan {
inline constexpr int kF1 = 59;  // F1 to F10 are 59 to 68
inline constexpr int kHome = 71;
inline constexpr int kUp = 72;
inline constexpr int kPgUp = 73;
inline constexpr int kLeft = 75;
inline constexpr int kRight = 77;
inline constexpr int kEnd = 79;
inline constexpr int kDown = 80;
inline constexpr int kPgDn = 81;
inline constexpr int kIns = 82;
inline constexpr int kDel = 83;
}  // namespace scan

namespace code {
inline constexpr int kCtrlC = 3;
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kCtrlK = 11;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
// The control characters 28 to 31 move the cursor in a form as the arrow keys do.
inline constexpr int kCursorRight = 28;
inline constexpr int kCursorLeft = 29;
inline constexpr int kCursorUp = 30;
inline constexpr int kCursorDown = 31;
}  // namespace code

}  // namespace nutra
