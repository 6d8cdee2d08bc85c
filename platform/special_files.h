// Host-side helpers for the tests of hostile installations: the things other than a plain file
// that can stand under a data file's name (a FIFO, a socket), and a function run in a child
// process under a file size limit, as `ulimit -f` sets one.
#pragma once

#include <functional>
#include <string>

namespace nutra {

bool MakeFifo(const std::string& hostPath);
// A listening Unix socket bound to the path; it stays until the process ends.
bool MakeSocket(const std::string& hostPath);
// Runs body in a child process whose files may not grow past limitBytes (SIGXFSZ ignored, as
// the programs ignore it) and returns its exit status, or -1 when it did not exit normally.
int RunUnderFileSizeLimit(long limitBytes, const std::function<int()>& body);
// Runs body(0) .. body(count - 1) at once, each in a child process; true when every child
// exited with status 0.
bool RunInChildProcesses(int count, const std::function<int(int)>& body);
// After the pause, interrupts a blocking call of the calling thread with a signal whose handler
// does nothing (as the programs' handlers only note a signal), without restarting the call.
void InterruptThisThreadAfter(int milliseconds);

}  // namespace nutra
