#include "platform/ncurses_replay.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <ncursesw/curses.h>

#include <clocale>

#include "platform/cp437.h"

namespace nutra {
namespace {

short AnsiColor(uint8_t dos) {
  uint8_t low = dos & 7;
  return static_cast<short>(((low & 1) << 2) | (low & 2) | ((low & 4) >> 2));
}

}  // namespace

bool NcursesReplay::Start(std::FILE* out, std::FILE* in, const char* term, bool defaultColors,
                          std::string& why) {
  std::setlocale(LC_ALL, "");
  SCREEN* s = newterm(term, out, in);
  if (s == nullptr) {
    why = "the terminal type is not known";
    return false;
  }
  screen_ = s;
  set_term(s);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  set_escdelay(25);
  if (has_colors()) {
    start_color();
    manyColors_ = COLORS >= 16;
    defaultColors_ = defaultColors && use_default_colors() == OK;
  }
  curs_set(1);
  return true;
}

short NcursesReplay::PairFor(uint8_t fg, uint8_t bg) {
  if (!has_colors()) return 0;
  if (defaultColors_ && fg == 7 && bg == 0) return 0;
  int index = (fg & 15) * 16 + (bg & 15);
  if (pairs_[static_cast<size_t>(index)] != 0) return pairs_[static_cast<size_t>(index)];
  short f = AnsiColor(fg), b = AnsiColor(bg);
  if (manyColors_) {
    if (fg & 8) f = static_cast<short>(f + 8);
    if (bg & 8) b = static_cast<short>(b + 8);
  }
  if (defaultColors_ && bg == 0) b = -1;  // black is the terminal's own background
  if (nextPair_ >= COLOR_PAIRS) return 0;
  init_pair(nextPair_, f, b);
  pairs_[static_cast<size_t>(index)] = nextPair_;
  return nextPair_++;
}

void NcursesReplay::Fill(const Screen& screen) {
  set_term(static_cast<SCREEN*>(screen_));
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      const Cell& cell = screen.At(r, c);
      wchar_t wc[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
      attr_t attrs = A_NORMAL;
      if (!manyColors_ && (cell.fg & 8)) attrs |= A_BOLD;
      cchar_t cc;
      setcchar(&cc, wc, attrs, PairFor(cell.fg, cell.bg), nullptr);
      mvadd_wchnstr(r - 1, c - 1, &cc, 1);
    }
  }
  move(screen.row() - 1, screen.col() - 1);
}

void NcursesReplay::Update() {
  set_term(static_cast<SCREEN*>(screen_));
  wnoutrefresh(stdscr);
  doupdate();
}

int NcursesReplay::ReadKey() {
  set_term(static_cast<SCREEN*>(screen_));
  wint_t wch = 0;
  return get_wch(&wch) == ERR ? -1 : static_cast<int>(wch);
}

void NcursesReplay::End() {
  if (screen_ == nullptr) return;
  set_term(static_cast<SCREEN*>(screen_));
  endwin();
  delscreen(static_cast<SCREEN*>(screen_));
  screen_ = nullptr;
}

}  // namespace nutra
