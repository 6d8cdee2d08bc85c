#include "platform/child_process.h"

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace nutra {
namespace {

// A temporary file, unlinked at once; its descriptor stays open for the child and for us.
int TempFile() {
  char name[] = "/tmp/nutralog-child-XXXXXX";
  int fd = ::mkstemp(name);
  if (fd >= 0) ::unlink(name);
  return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string ReadAll(int fd) {
  std::string out;
  ::lseek(fd, 0, SEEK_SET);
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

}  // namespace

ChildRun RunChild(const std::vector<std::string>& argv, const std::string& cwd,
                  std::string_view input, ChildLimits limits) {
  ChildRun run;
  int in = TempFile(), out = TempFile(), err = TempFile();
  if (in < 0 || out < 0 || err < 0 || !WriteAll(in, input) || argv.empty()) return run;
  ::lseek(in, 0, SEEK_SET);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(127);
    if (limits.fileSizeBytes > 0) {
      rlimit lim{static_cast<rlim_t>(limits.fileSizeBytes),
                 static_cast<rlim_t>(limits.fileSizeBytes)};
      ::setrlimit(RLIMIT_FSIZE, &lim);
      std::signal(SIGXFSZ, SIG_DFL);
    }
    if (limits.timeoutSeconds > 0) ::alarm(limits.timeoutSeconds);  // kept across the exec
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  if (pid > 0) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadAll(out);
    run.err = ReadAll(err);
  }
  ::close(in);
  ::close(out);
  ::close(err);
  return run;
}

namespace {

double SecondsNow() {
  timespec t{};
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void RedirectOrExit(const std::string& path, int target, int flags) {
  int fd = ::open(path.empty() ? "/dev/null" : path.c_str(), flags, 0644);
  if (fd < 0 || ::dup2(fd, target) < 0) ::_exit(127);
  ::close(fd);
}

}  // namespace

// The program runs traced, stopped once at its exec and once at its exit: its largest resident
// set is read there, from its own memory's mark (the rusage figure would also count the memory
// this process had when it forked).
ChildCost MeasureChild(const std::vector<std::string>& argv, const std::string& inPath,
                       const std::string& outPath) {
  ChildCost cost;
  if (argv.empty()) return cost;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const double start = SecondsNow();
  pid_t pid = ::fork();
  if (pid < 0) return cost;
  if (pid == 0) {
    RedirectOrExit(inPath, 0, O_RDONLY);
    RedirectOrExit(outPath, 1, O_WRONLY | O_CREAT | O_TRUNC);
    RedirectOrExit("", 2, O_WRONLY);
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  int st = 0;
  struct rusage ru {};
  bool optionsSet = false;
  for (;;) {
    if (::wait4(pid, &st, 0, &ru) < 0) {
      if (errno == EINTR) continue;
      return cost;
    }
    if (!WIFSTOPPED(st)) break;
    int deliver = 0;
    if (!optionsSet && WSTOPSIG(st) == SIGTRAP) {
      ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT);
      optionsSet = true;
    } else if (st >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      cost.peakRssKb = ProcessPeakRssKb(pid);
    } else {
      deliver = WSTOPSIG(st);
    }
    ::ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(deliver)));
  }
  cost.wallMs = (SecondsNow() - start) * 1000.0;
  cost.cpuMs = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000.0 +
               static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1000.0;
  cost.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  return cost;
}

double ProcessCpuSeconds(int pid) {
  clockid_t clock{};
  timespec t{};
  if (::clock_getcpuclockid(pid, &clock) != 0 || ::clock_gettime(clock, &t) != 0) return -1;
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

long ProcessPeakRssKb(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

}  // namespace nutra
