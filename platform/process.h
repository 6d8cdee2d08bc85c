// Processes: the directory of the running executable (for the installer) and the start of
// another program of the suite in place of this process.
#pragma once

#include <string>

namespace nutra {

// The host directory that holds the running executable ("" when it cannot be told).
std::string ExecutableDir();
// True for the superuser, whom file permissions do not stop.
bool RunningAsRoot();
// Replaces this process with the program at hostPath, started without arguments (argv[0] is
// its name). Returns only when the start failed, with the reason in words.
std::string ReplaceProcess(const std::string& hostPath, const std::string& name);

}  // namespace nutra
