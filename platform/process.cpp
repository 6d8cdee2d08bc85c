#include "platform/process.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

namespace nutra {

std::string ExecutableDir() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  std::string p(buf, static_cast<size_t>(n));
  size_t slash = p.find_last_of('/');
  return slash == std::string::npos ? "" : p.substr(0, slash);
}

bool RunningAsRoot() {
  return ::geteuid() == 0;
}

void IgnoreFileSizeSignal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

std::string ReplaceProcess(const std::string& hostPath, const std::string& name) {
  char* argv[] = {const_cast<char*>(name.c_str()), nullptr};
  ::execv(hostPath.c_str(), argv);
  return std::strerror(errno);
}

}  // namespace nutra
