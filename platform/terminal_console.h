// The real terminal as the console, through ncurses (wide): raw keys mapped to the console's
// key texts, the screen model sent as a diff of changed cells at each key wait, code page 437
// shown as Unicode, the DOS palette mapped to terminal colours, and the terminal restored on
// every way out, signals included.
#pragma once

#include <array>

#include "platform/text_console.h"

namespace nutra {

class TerminalConsole : public TextConsole {
 public:
  TerminalConsole() = default;
  ~TerminalConsole() override { Restore(); }
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Takes over the terminal; false (with the reason) when there is none to take.
  bool Start(std::string& why);
  // Gives the terminal back as it was; safe to call more than once.
  void Restore();

  Key ReadKey() override;
  void Beep() override;
  void Pause(int milliseconds) override;

 private:
  void Flush();
  bool TooSmall() const;
  void ShowSizeNotice();
  short PairFor(uint8_t fg, uint8_t bg);
  void CheckSignals();

  Screen shown_;
  bool repaintAll_ = true;
  bool started_ = false;
  bool manyColors_ = false;
  std::array<short, 256> pairs_{};
  short nextPair_ = 1;
};

}  // namespace nutra
