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

  // Before Start, for the tests of hostile terminals: an environment variable for the program
  // (an empty value unsets it); SIGHUP held off, so that a terminal closed under the program
  // reaches it only as the end of its input; a file size limit, as `ulimit -f` sets one.
  void SetEnv(const std::string& name, const std::string& value) { env_.emplace_back(name, value); }
  void HoldHangUp() { holdHangUp_ = true; }
  void LimitFileSize(long bytes) { fileSizeLimit_ = bytes; }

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
  // Closes this end of the terminal, as a terminal emulator that goes away does.
  void CloseTerminal();
  // Sends the program a signal.
  void Signal(int sig);
  // The program's process id (-1 before Start), for reading its CPU clock and memory.
  int pid() const { return pid_; }

 private:
  std::vector<std::pair<std::string, std::string>> env_;
  bool holdHangUp_ = false;
  long fileSizeLimit_ = -1;
  int master_ = -1;
  int pid_ = -1;
  bool reaped_ = false;
  int status_ = 0;
};

}  // namespace nutra
