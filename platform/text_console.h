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
  // Sends the screen as it stands (only the cells that changed) without waiting for a key: for
  // a screen that stays while the program works, or the last one before it hands off or ends.
  virtual void Show() {}

 protected:
  Screen screen_;
};

}  // namespace nutra
