// The text console the programs draw on and read keys from: the screen model plus a key source.
// Two backends implement it: the ncurses terminal and the scripted console of the tests.
#pragma once

#include "platform/keys.h"
#include "platform/screen.h"

namespace nutra {

class TextConsole {
 public:
  virtual ~TextConsole() = default;
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // Shows the screen (only the cells that changed) with the cursor on the entry point and
  // waits for one key; no time-out.
  virtual Key ReadKey() = 0;
  virtual void Beep() = 0;
  // A short real pause on the terminal; no time in tests.
  virtual void Pause(int milliseconds) = 0;

 protected:
  Screen screen_;
};

}  // namespace nutra
