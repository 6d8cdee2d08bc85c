/*
 * Runs a program as the child of a pseudo-terminal and talks to it through the master end. Start
 * forks; Send and ReadUntilQuiet then work on master_, while Ended, Signal and Kill work on pid_.
 * The child is waited for once, by Ended or Kill, and reaped_ records that so its number is not
 * used again. Settings made before Start are applied in the child, between fork and exec.
 */
#include "platform/pty_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace nutra {

std::string TerminalKeyBytes(const Key& k, const std::string& term) {
  if (IsExtended(k)) {
    // ESC O and the letter for the arrows on xterm, tmux and screen; ESC [ on the Linux console.
    const std::string arrow = term.rfind("linux", 0) == 0 ? "\033[" : "\033O";
    switch (static_cast<unsigned char>(k[1])) {
      case scan::kUp:
        return arrow + "A";
      case scan::kDown:
        return arrow + "B";
      case scan::kRight:
        return arrow + "C";
      case scan::kLeft:
        return arrow + "D";
      case scan::kHome:
        return "\033OH";
      case scan::kEnd:
        return "\033OF";
      case scan::kPgUp:
        return "\033[5~";
      case scan::kPgDn:
        return "\033[6~";
      default:
        return "";
    }
  }
  if (k == CharKey(code::kBackspace)) return "\177";
  return k;
}

PtyProcess::~PtyProcess() {
  Kill();
  if (master_ >= 0) ::close(master_);
}

bool PtyProcess::Start(const std::string& hostPath, const std::string& cwd, int rows, int cols,
                       const std::string& term, std::string& why,
                       const std::vector<std::string>& args) {
  // The array only borrows the strings' characters; they stay alive through the exec because the
  // caller's arguments outlast this call.
  std::vector<char*> argv = {const_cast<char*>(hostPath.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  struct winsize ws {};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  int master = -1;
  pid_t pid = ::forkpty(&master, nullptr, nullptr, &ws);
  if (pid < 0) {
    why = std::strerror(errno);
    return false;
  }
  if (pid == 0) {
    // A relative hostPath is looked up from cwd, because this comes before the exec. _exit leaves
    // the parent's copied stdio buffers unflushed and its exit handlers unrun.
    if (::chdir(cwd.c_str()) != 0) ::_exit(126);
    ::setenv("TERM", term.c_str(), 1);
    ::setenv("LANG", "C.UTF-8", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    // Applied after the defaults above, so an entry here can replace or unset even TERM and LANG.
    for (const auto& [name, value] : env_) {
      if (value.empty()) {
        ::unsetenv(name.c_str());
      } else {
        ::setenv(name.c_str(), value.c_str(), 1);
      }
    }
    // A blocked signal mask survives exec, so the new program starts with SIGHUP already held.
    if (holdHangUp_) {
      sigset_t hup;
      sigemptyset(&hup);
      sigaddset(&hup, SIGHUP);
      ::sigprocmask(SIG_BLOCK, &hup, nullptr);
    }
    // Zero is a real limit; only a negative value means none was set.
    if (fileSizeLimit_ >= 0) {
      rlimit lim{static_cast<rlim_t>(fileSizeLimit_), static_cast<rlim_t>(fileSizeLimit_)};
      ::setrlimit(RLIMIT_FSIZE, &lim);
    }
    ::execv(hostPath.c_str(), argv.data());
    ::_exit(127);
  }
  master_ = master;
  pid_ = pid;
  return true;
}

void PtyProcess::Send(std::string_view bytes) {
  size_t put = 0;
  // One write may take only part of the bytes, so the loop goes on from what was accepted.
  while (master_ >= 0 && put < bytes.size()) {
    ssize_t n = ::write(master_, bytes.data() + put, bytes.size() - put);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    put += static_cast<size_t>(n);
  }
}

std::string PtyProcess::ReadUntilQuiet(int quietMs, int timeoutMs) {
  std::string out;
  auto start = std::chrono::steady_clock::now();
  char buf[4096];
  while (master_ >= 0) {
    int elapsed = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::steady_clock::now() - start)
                                       .count());
    if (elapsed >= timeoutMs) break;
    struct pollfd p {
      master_, POLLIN, 0
    };
    // Waits for the quiet time or what is left of the total, whichever is shorter: with quietMs
    // 50, timeoutMs 1000 and 980 elapsed, it waits 20 ms.
    int r = ::poll(&p, 1, std::min(quietMs, timeoutMs - elapsed));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;  // quiet long enough
    ssize_t n = ::read(master_, buf, sizeof buf);
    if (n <= 0) break;  // the program closed the terminal
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

// Polls without blocking and keeps the result, so later calls give the same answer. With nothing
// started it returns true and leaves status alone.
bool PtyProcess::Ended(int& status) {
  if (pid_ < 0) return true;
  if (!reaped_) {
    int st = 0;
    pid_t r = ::waitpid(pid_, &st, WNOHANG);
    if (r == pid_) {
      reaped_ = true;
      // A program killed by signal 9 gives 137.
      status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    }
  }
  status = status_;
  return reaped_;
}

// The kernel counts only children already waited for, so call this after Ended has returned true
// or after Kill.
double PtyProcess::ChildCpuSeconds() {
  struct rusage ru {};
  ::getrusage(RUSAGE_CHILDREN, &ru);
  return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
         static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

void PtyProcess::CloseTerminal() {
  if (master_ >= 0) ::close(master_);
  // The -1 makes Send and ReadUntilQuiet do nothing and keeps the destructor from closing the
  // descriptor twice.
  master_ = -1;
}

void PtyProcess::Signal(int sig) {
  // Once reaped, the process number may belong to another process, so nothing is sent.
  if (pid_ >= 0 && !reaped_) ::kill(pid_, sig);
}

void PtyProcess::Kill() {
  if (pid_ < 0 || reaped_) return;
  ::kill(pid_, SIGKILL);
  // This wait blocks, but SIGKILL can be neither caught nor held off.
  int st = 0;
  ::waitpid(pid_, &st, 0);
  reaped_ = true;
  status_ = 128 + SIGKILL;
}

}  // namespace nutra
