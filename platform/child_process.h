// Another program run to its end with arguments, for the tests of command-line tools: its
// standard input from a text, its standard output and error collected, its exit status.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nutra {

struct ChildRun {
  int status = -1;  // the exit status, 128 + the signal when one ended it, -1 when not started
  std::string out;
  std::string err;
};

// What the child may do at most: the size of the files it writes (as `ulimit -f` sets it; the
// file size signal has its default action, as in a shell) and the seconds it may run before an
// alarm ends it (status 128 + SIGALRM). 0: no limit.
struct ChildLimits {
  long fileSizeBytes = 0;
  unsigned timeoutSeconds = 0;
};

// Runs argv[0] (a host path) with the arguments in the directory cwd ("" for this one).
ChildRun RunChild(const std::vector<std::string>& argv, const std::string& cwd,
                  std::string_view input, ChildLimits limits = {});

}  // namespace nutra
