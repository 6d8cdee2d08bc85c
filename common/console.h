// The screen and keyboard conventions the programs share: colour pairs, writing at fixed
// places, the key routines WaitKey, PressAnyKey and YesNoKey, the status line, banner, colour
// legend and hot-key digits, pauses and the end of the program on Ctrl-C.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/common_state.h"

namespace nutra {

struct ColorPair {
  uint8_t fg;
  uint8_t bg;
};
inline constexpr ColorPair kNormal{7, 0};
inline constexpr ColorPair kBanner{7, 1};
inline constexpr ColorPair kReverse{0, 7};
inline constexpr ColorPair kWarning{4, 0};
inline constexpr ColorPair kHotKey{2, 0};

void SetColor(CommonRunState& s, ColorPair c);
// A new screen: all blank in Normal colours, cursor at row 1, column 1, Normal in force.
void Cls(CommonRunState& s);
void Locate(CommonRunState& s, int row, int col);
void Print(CommonRunState& s, std::string_view text);
void PrintLine(CommonRunState& s, std::string_view text = {});
// Writes the text at row, column in the colours, then restores Normal; no line break.
void PrintAt(CommonRunState& s, int row, int col, std::string_view text, ColorPair c = kNormal);
void Blanks(CommonRunState& s, int row, int col, int count, ColorPair c = kNormal);

// The code of a key's first character (0 for an extended key).
int KeyCode(const Key& k);
// The capital of a small letter's code as the code page writes it (u-umlaut to U-umlaut too);
// any other code as it is.
int CapitalCode(int c);
// The key with a small letter made its capital; extended keys and other characters unchanged.
Key CapitalKey(Key k);
// Reads a key; Ctrl-C ends the program at once.
Key ReadKeyOrBreak(CommonRunState& s);
// Ctrl-C: the program ends without any further screen.
[[noreturn]] void EndOnBreak(CommonRunState& s);

Key WaitKey(CommonRunState& s);
Key PressAnyKey(CommonRunState& s);
Key YesNoKey(CommonRunState& s);
void StatusLine(CommonRunState& s, std::string_view text);
// A status line for the work that follows at once (reading files at start-up): written and
// sent to the terminal straight away, so that it stands while the work runs.
void WorkingStatus(CommonRunState& s, std::string_view text);
// Sends the screen as it stands to the terminal without waiting for a key: for a screen that
// stays while the program works, such as the notice shown while a new file is filled.
void ShowNow(CommonRunState& s);
void ShowBanner(CommonRunState& s, int col);
void ShowLegend(CommonRunState& s);
void ShowHotKeyDigits(CommonRunState& s, int firstRow, int count);
void Beep(CommonRunState& s);
// The short pauses after messages, given as the steps of the counting loop they stand for
// (2000 steps is about half a second).
void ShortPause(CommonRunState& s, int steps = 2000);

}  // namespace nutra
