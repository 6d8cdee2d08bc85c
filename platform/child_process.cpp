/*
 * Runs a program to its end with fork and exec, its three standard streams redirected to unlinked
 * temporary files. Since these are files and not pipes, the parent can write all input before the
 * fork and read the output only after the wait, without either side blocking on a full pipe.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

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

// The child's writes moved the file offset it shares with this descriptor, so reading starts with
// a rewind.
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
    // A failed chdir ends with 127, as a failed exec does, so the caller cannot tell the two
    // apart.
    if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(127);
    if (limits.fileSizeBytes > 0) {
      rlimit lim{static_cast<rlim_t>(limits.fileSizeBytes),
                 static_cast<rlim_t>(limits.fileSizeBytes)};
      ::setrlimit(RLIMIT_FSIZE, &lim);
      // An ignored signal stays ignored across exec, and the child would then see EFBIG instead of
      // being ended.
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
    // An exit code of 3 gives 3; an end by SIGALRM (14) gives 142.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadAll(out);
    run.err = ReadAll(err);
  }
  ::close(in);
  ::close(out);
  ::close(err);
  return run;
}

}  // namespace nutra
