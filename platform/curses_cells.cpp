/*
 * Draws cells through ncurses colour pairs, each made when its DOS colour combination first
 * appears and then reused. StartColors has to come after ncurses is initialised and before the
 * first Put, as it settles how colours map to pairs.
 */
#include "platform/curses_cells.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <ncursesw/curses.h>

#include "platform/cp437.h"

namespace nutra {
namespace {

// DOS numbers blue in bit 0 and red in bit 2, ANSI the other way round.
short AnsiColor(uint8_t dos) {
  uint8_t low = dos & 7;
  // Bits 0 and 2 swap: 1 becomes 4, 6 becomes 3. The bright bit is dropped here.
  return static_cast<short>(((low & 1) << 2) | (low & 2) | ((low & 4) >> 2));
}

}  // namespace

void SetCursesKeyModes() {
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  set_escdelay(25);
}

void CursesCellWriter::StartColors(bool defaultColors) {
  if (!has_colors()) return;
  start_color();
  manyColors_ = COLORS >= 16;
  defaultColors_ = defaultColors && use_default_colors() == OK;
}

void CursesCellWriter::Put(int row, int col, const Cell& cell) {
  wchar_t wc[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
  attr_t attrs = A_NORMAL;
  // Without 16 colours, bold stands in for a bright foreground; a bright background shows as its
  // dark colour.
  if (!manyColors_ && (cell.fg & 8)) attrs |= A_BOLD;
  cchar_t cc;
  setcchar(&cc, wc, attrs, PairFor(cell.fg, cell.bg), nullptr);
  mvadd_wchnstr(row - 1, col - 1, &cc, 1);
}

short CursesCellWriter::PairFor(uint8_t fg, uint8_t bg) {
  if (!has_colors()) return 0;
  if (defaultColors_ && fg == 7 && bg == 0) return 0;
  const auto index = static_cast<size_t>((fg & 15) * 16 + (bg & 15));
  if (pairs_[index] != 0) return pairs_[index];
  short f = AnsiColor(fg), b = AnsiColor(bg);
  if (manyColors_) {
    if (fg & 8) f = static_cast<short>(f + 8);
    if (bg & 8) b = static_cast<short>(b + 8);
  }
  if (defaultColors_ && bg == 0) b = -1;  // black is the terminal's own background
  // When the pairs run out, new combinations fall back to pair 0.
  if (nextPair_ >= COLOR_PAIRS) return 0;
  init_pair(nextPair_, f, b);
  pairs_[index] = nextPair_;
  return nextPair_++;
}

}  // namespace nutra
