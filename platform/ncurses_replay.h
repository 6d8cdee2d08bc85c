// Screens drawn through ncurses' own update, cell for cell in the colours the terminal console
// uses: the yardstick the measuring tool holds the frame encoder against. Owns one ncurses
// screen (SCREEN) on the given streams and the colour pairs it allocated.
#pragma once

#include <cstdio>
#include <string>

#include "platform/curses_cells.h"
#include "platform/screen.h"

namespace nutra {

class NcursesReplay {
 public:
  NcursesReplay() = default;
  ~NcursesReplay() { End(); }
  NcursesReplay(const NcursesReplay&) = delete;
  NcursesReplay& operator=(const NcursesReplay&) = delete;

  // Sets the terminal up as the terminal console does (raw keys, no echo, colours). With
  // defaultColors black backgrounds are the terminal's own and grey on black its default
  // colours, as most ncurses programs run. term nullptr: TERM.
  bool Start(std::FILE* out, std::FILE* in, const char* term, bool defaultColors, std::string& why);
  // Writes every cell of the screen into ncurses' window and lets it update the terminal.
  void Draw(const Screen& screen) {
    Fill(screen);
    Update();
  }
  // The two halves of Draw: the window filled, then ncurses' update (doupdate) of the terminal.
  void Fill(const Screen& screen);
  void Update();
  // The next key (blocking); negative when input has ended.
  int ReadKey();
  void End();

 private:
  void* screen_ = nullptr;  // the SCREEN
  CursesCellWriter cells_;
};

}  // namespace nutra
