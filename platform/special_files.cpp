/*
 * Puts FIFOs and listening sockets at host paths, and runs callbacks in forked children whose exit
 * statuses carry the results back. Changes a child makes to memory or limits stay out of the
 * caller. The interrupt helper instead works inside the calling process, through a detached
 * thread.
 */
#include "platform/special_files.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>
#include <vector>

namespace nutra {

bool MakeFifo(const std::string& hostPath) {
  return ::mkfifo(hostPath.c_str(), 0644) == 0;
}

bool MakeSocket(const std::string& hostPath) {
  sockaddr_un addr{};
  // The path needs room for its terminating NUL: with a 108-byte sun_path, 107 characters fit and
  // 108 are refused.
  if (hostPath.size() >= sizeof(addr.sun_path)) return false;
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, hostPath.c_str(), hostPath.size() + 1);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(fd, 1) != 0) {
    ::close(fd);
    return false;
  }
  return true;
}

int RunUnderFileSizeLimit(long limitBytes, const std::function<int()>& body) {
  pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim{static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
    ::setrlimit(RLIMIT_FSIZE, &lim);
    ::_exit(body());
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  // Exit statuses keep eight bits, so a body returning -1 arrives as 255, distinct from the -1
  // here.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {
void IgnoreInterrupt(int) {}
}  // namespace

void InterruptThisThreadAfter(int milliseconds) {
  struct sigaction sa {};
  sa.sa_handler = IgnoreInterrupt;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGURG, &sa, nullptr);
  // Taken before the thread starts; inside the lambda pthread_self would name the helper.
  pthread_t target = ::pthread_self();
  std::thread([target, milliseconds] {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    ::pthread_kill(target, SIGURG);
  }).detach();
}

bool RunInChildProcesses(int count, const std::function<int(int)>& body) {
  std::vector<pid_t> children;
  for (int i = 0; i < count; ++i) {
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(body(i));
    if (pid > 0) children.push_back(pid);
  }
  // A failed fork leaves the list short, making the result false, yet the children that did start
  // are still waited for.
  bool allPassed = static_cast<int>(children.size()) == count;
  for (pid_t pid : children) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    allPassed = allPassed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return allPassed;
}

}  // namespace nutra
