/*
 * Wraps Linux process and terminal calls for the programs. The functions stand alone, except that
 * the secret-line reader asks StandardInputIsTerminal whether there is an echo to turn off. It
 * shares the saved terminal settings with its signal handler, so both ways out restore the same
 * state.
 */
#include "platform/process.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

namespace nutra {

std::string ExecutableDir() {
  char buf[PATH_MAX];
  // readlink adds no terminating zero, so the string below is built from the returned length.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  std::string p(buf, static_cast<size_t>(n));
  size_t slash = p.find_last_of('/');
  return slash == std::string::npos ? "" : p.substr(0, slash);
}

bool RunningAsRoot() {
  return ::geteuid() == 0;
}

bool StandardInputIsTerminal() {
  return ::isatty(STDIN_FILENO) == 1;
}

namespace {

// At file level because a signal handler receives only the signal number; filled before the
// handler is installed.
struct termios savedTerminal;

// Ctrl-C while the echo is off: the terminal as it was, then the signal's own ending.
void RestoreAndEnd(int signal) {
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
  [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, "\n", 1);
  // The signal stays blocked while its handler runs, so the raised one ends the process on return.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

bool ReadSecretLine(const std::string& prompt, std::string& line) {
  line.clear();
  if (::write(STDERR_FILENO, prompt.data(), prompt.size()) < 0) return false;
  const bool terminal = StandardInputIsTerminal() && ::tcgetattr(STDIN_FILENO, &savedTerminal) == 0;
  struct sigaction restore {
  }, oldInt{}, oldTerm{}, oldHup{};
  if (terminal) {
    restore.sa_handler = RestoreAndEnd;
    ::sigaction(SIGINT, &restore, &oldInt);
    ::sigaction(SIGTERM, &restore, &oldTerm);
    ::sigaction(SIGHUP, &restore, &oldHup);
    struct termios quiet = savedTerminal;
    quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
    // Still echoes the Enter, so later output starts on a fresh line.
    quiet.c_lflag |= ECHONL;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  bool any = false;
  for (char c;;) {
    ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // Set even by a bare line end: an empty line returns true, immediate end of input false.
    any = true;
    if (c == '\n') break;
    line.push_back(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (terminal) {
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    ::sigaction(SIGINT, &oldInt, nullptr);
    ::sigaction(SIGTERM, &oldTerm, nullptr);
    ::sigaction(SIGHUP, &oldHup, nullptr);
  }
  return any;
}

void IgnoreFileSizeSignal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

std::string ReplaceProcess(const std::string& hostPath, const std::string& name) {
  char* argv[] = {const_cast<char*>(name.c_str()), nullptr};
  ::execv(hostPath.c_str(), argv);
  // Reached only if execv failed, as success never returns.
  return std::strerror(errno);
}

}  // namespace nutra
