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

// What a program run cost, for the measuring tool.
struct ChildCost {
  int status = -1;     // as ChildRun's
  double wallMs = 0;   // from the start to the end
  double cpuMs = 0;    // user + system time of the program
  long peakRssKb = 0;  // its largest resident set
};
// Runs argv[0] (found on PATH when it holds no "/") with standard input from the file inPath
// and standard output to the file outPath ("" for /dev/null both), standard error discarded.
ChildCost MeasureChild(const std::vector<std::string>& argv, const std::string& inPath,
                       const std::string& outPath);

// The CPU time (user + system, seconds) a running process of ours has used so far, read from
// its CPU clock (nanoseconds), and its largest resident set so far (kB); -1 when unknown.
double ProcessCpuSeconds(int pid);
long ProcessPeakRssKb(int pid);

}  // namespace nutra
