// The real terminal as the console, through ncurses (wide): raw keys mapped to the console's
// key texts, the screen model sent as a diff of changed cells at each key wait (on ANSI
// terminals as one frame of our own, see ansi_frame.h), code page 437 shown as Unicode, the DOS
// palette mapped to terminal colours, and the terminal restored on every way out, signals
// included.
#pragma once

#include <optional>
#include <string>

#include "platform/ansi_frame.h"
#include "platform/curses_cells.h"
#include "platform/text_console.h"
#include "platform/utf8_decoder.h"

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
  // Gives the terminal back for the program this one hands off to, leaving the screen on it
  // (and, in the environment, what it shows) for that program to take over; HandOffFailed
  // gives the screen back too when that program could not be started.
  void RestoreForHandOff();
  void HandOffFailed();

  // A signal that ends the program has arrived and waits for the next key wait.
  static bool TerminationPending();

  Key ReadKey() override;
  void Beep() override;
  void Pause(int milliseconds) override;
  void Show() override { Flush(); }

 private:
  void Flush();
  bool TooSmall() const;
  void ShowSizeNotice();
  void CheckSignals();
  void Suspend();
  void Resume();
  void SetUpAnsiFrames();
  void FlushAnsi();

  Screen shown_;
  bool repaintAll_ = true;
  bool started_ = false;
  CursesCellWriter cells_;
  // Set when the terminal speaks ANSI: frames are then built here and written in one write,
  // and ncurses only reads keys and sets the terminal up and back.
  std::optional<AnsiFrameEncoder> ansi_;
  bool handedIn_ = false;   // started on the screen the program before this one left
  bool handedOut_ = false;  // left the screen for the next program
  std::string savedRmcup_;  // how the terminal leaves its alternate screen, kept at a hand-off
  Utf8Decoder decoder_;
};

}  // namespace nutra
