// Processes: the directory of the running executable (for the installer) and the start of
// another program of the suite in place of this process.
#pragma once

#include <string>

namespace nutra {

// The host directory that holds the running executable ("" when it cannot be told).
std::string ExecutableDir();
// True for the superuser, whom file permissions do not stop.
bool RunningAsRoot();
// A write beyond the file size limit (`ulimit -f`) then fails as on a full disk, and the
// program says so and keeps its files whole, instead of being killed by SIGXFSZ part-way.
void IgnoreFileSizeSignal();
// Replaces this process with the program at hostPath, started without arguments (argv[0] is
// its name). Returns only when the start failed, with the reason in words.
std::string ReplaceProcess(const std::string& hostPath, const std::string& name);

}  // namespace nutra
