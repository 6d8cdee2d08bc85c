/*
 * Paints Screen cells into ncurses' standard window and has ncurses work out what to send. Start
 * must succeed before Fill, Update or ReadKey. Since ncurses keeps one current screen for the
 * whole process, each method selects its own with set_term before drawing, reading or ending.
 */
#include "platform/ncurses_replay.h"

#ifndef _XOPEN_SOURCE_EXTENDED
// Must come before the curses header, which declares the wide-character calls such as get_wch only
// under it.
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <ncursesw/curses.h>

#include <clocale>

#include "platform/curses_cells.h"

namespace nutra {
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
  SetCursesKeyModes();
  cells_.StartColors(defaultColors);
  curs_set(1);
  return true;
}

void NcursesReplay::Fill(const Screen& screen) {
  set_term(static_cast<SCREEN*>(screen_));
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      cells_.Put(r, c, screen.At(r, c));
    }
  }
  // Filling moved the window's cursor, so it is put back last; ncurses counts from 0, Screen from
  // 1.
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
