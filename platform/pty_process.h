// A program run under a pseudo-terminal of a given size, for measuring what it sends to a
// terminal: start it, type bytes (TerminalKeyBytes gives those of a key), and collect the output
// until it has been quiet for a while.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace nutra {

// The bytes a terminal in keypad-transmit mode (as ncurses sets it) sends for a key: the arrow,
// Home, End and page keys as escape sequences, Backspace as DEL, a character key as itself, and
// nothing for another extended key.
std::string TerminalKeyBytes(const Key& k, const std::string& term = "xterm");

class PtyProcess {
 public:
  PtyProcess() = default;
  ~PtyProcess();
  PtyProcess(const PtyProcess&) = delete;
  PtyProcess& operator=(const PtyProcess&) = delete;

  // Starts hostPath with the arguments in directory cwd with TERM set to term.
  bool Start(const std::string& hostPath, const std::string& cwd, int rows, int cols,
             const std::string& term, std::string& why, const std::vector<std::string>& args = {});
  void Send(std::string_view bytes);
  // Collects output until none has arrived for quietMs, or timeoutMs have passed in all.
  std::string ReadUntilQuiet(int quietMs, int timeoutMs);
  // True when the program has ended (status set to its exit status or 128 + signal).
  bool Ended(int& status);
  // CPU time (user + system, seconds) of ended children of this process.
  static double ChildCpuSeconds();
  void Kill();

 private:
  int master_ = -1;
  int pid_ = -1;
  bool reaped_ = false;
  int status_ = 0;
};

}  // namespace nutra
