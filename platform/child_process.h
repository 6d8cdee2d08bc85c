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

// Runs argv[0] (a host path) with the arguments in the directory cwd ("" for this one).
ChildRun RunChild(const std::vector<std::string>& argv, const std::string& cwd,
                  std::string_view input);

}  // namespace nutra
