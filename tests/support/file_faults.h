// The tests' fault injection, as a fault source on a FileSystem (the production file system
// only counts its opens and writes and asks the source): the nth open or write from now fails
// with a kind, with persistent every later one too (a process killed at that point writes
// nothing more); whether a fault fired; and the loop over every write point of an operation.
#pragma once

#include <functional>

#include "platform/file_system.h"
#include "tests/support/file_faults.h"

namespace nutra::test {

void InjectFault(FileSystem& files, FileSystem::FaultOp op, long nth, FileError kind,
                 bool persistent = false);
void ClearFaults(FileSystem& files);
// A fault injected into files since the last ClearFaults failed an open or a write.
bool FaultFired(const FileSystem& files);

// Runs attempt(k) for k = 1, 2, …: the attempt makes the k-th write and every later one fail
// (InjectFault(files, kWrite, k, kind, true)), runs the operation and checks what it left, and
// returns FaultFired. The loop ends after the first attempt in which no fault fired (the
// operation ran whole) or one that recorded a test failure. Returns the write points that
// failed (the last k - 1 when the operation ran whole).
long ForEachWritePoint(const std::function<bool(long k)>& attempt);

}  // namespace nutra::test
