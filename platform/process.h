// Processes: the directory of the running executable (for the installer), a secret line read
// from the terminal without echo, and the start of another program of the suite in place of
// this process.
#pragma once

#include <string>

namespace nutra {

// The host directory that holds the running executable ("" when it cannot be told).
std::string ExecutableDir();
// True for the superuser, whom file permissions do not stop.
bool RunningAsRoot();
// Whether standard input is a terminal.
bool StandardInputIsTerminal();
// Reads one line from standard input (without its line end), after writing the prompt to
// standard error; on a terminal what is typed is not shown, and the terminal is left as it was
// also when the line is given up with Ctrl-C. False at the end of the input before a line.
bool ReadSecretLine(const std::string& prompt, std::string& line);
// A write beyond the file size limit (`ulimit -f`) then fails as on a full disk, and the
// program says so and keeps its files whole, instead of being killed by SIGXFSZ part-way.
void IgnoreFileSizeSignal();
// Replaces this process with the program at hostPath, started without arguments (argv[0] is
// its name). Returns only when the start failed, with the reason in words.
std::string ReplaceProcess(const std::string& hostPath, const std::string& name);

}  // namespace nutra
