// How our cells reach an ncurses window, for the two users of ncurses' own drawing (the
// terminal console and the measuring tool's replay): the keyboard modes they set, and a writer
// that owns the colour pairs allocated for the DOS colours and puts one cell with its character.
#pragma once

#include <array>
#include <cstdint>

#include "platform/screen.h"

namespace nutra {

// The keyboard modes on the current ncurses screen: raw (Ctrl-C arrives as a key), no echo,
// Enter as 13, function keys decoded, no flush on interrupt, Escape alone after 25 ms.
void SetCursesKeyModes();

class CursesCellWriter {
 public:
  // Starts colours when the terminal has them. With defaultColors, grey on black is drawn in
  // the terminal's own colours where the terminal allows it.
  void StartColors(bool defaultColors);
  // Puts the cell at row, column (from 1) of the current screen's window.
  void Put(int row, int col, const Cell& cell);

 private:
  short PairFor(uint8_t fg, uint8_t bg);

  bool defaultColors_ = false;
  bool manyColors_ = false;
  std::array<short, 256> pairs_{};
  short nextPair_ = 1;
};

}  // namespace nutra
