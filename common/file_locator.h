// Finding files and recovering from failed file operations: FileLocator with its disk-swap
// dialogues (missing file, missing directory, out of file handles) in the program's wording,
// the retry loop that serves every file operation, and the failure report that ends the program
// on any other kind of failure.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/common_state.h"
#include "records/record_io.h"

namespace nutra {

// What a failed operation was doing, for the dialogues and the failure report.
struct FileContext {
  std::string prefix;    // directory text in front of the file name
  std::string fileName;  // the name the dialogues show
  std::string routine;   // where the operation stood, for the failure report
  long record = 0;       // the record number involved (0: none)
};

// How a file operation under the recovery ended: done, or given up by the user in the dialogue
// of the failure named.
enum class FileOutcome { kDone, kFileMissing, kTooManyFiles, kDirectoryMissing };

// Tests that prefix + fileName exists (file slot 1 is closed). Runs the dialogue while it is
// missing; kDone when the file is there. Installs the recovery for the rest of the run.
FileOutcome FileLocator(CommonRunState& s, std::string_view prefix, std::string_view fileName,
                        std::string_view operationTitle);

// Runs a file operation under the recovery. Missing files, directories and handles lead to the
// dialogue, whose Enter repeats the operation; when the user gives up, the outcome names the
// failure. Any other failure ends the program with the failure report.
FileOutcome RunFileOperation(CommonRunState& s, const std::function<FileError()>& op,
                             const FileContext& where);

// Ends the program with the failure report (the failure's number and words and where it
// occurred); the terminal is restored by main().
[[noreturn]] void FailureReport(CommonRunState& s, FileError e, const FileContext& where);

// Opens prefix + fileName in a slot under the recovery; the outcome as RunFileOperation's.
FileOutcome OpenRecordFile(CommonRunState& s, int slot, std::string_view prefix,
                           std::string_view fileName, int recordLength, OpenMode mode,
                           std::string_view routine);
// OpenRecordFile held by a handle, which closes the file however the caller's operation ends;
// it holds nothing when the user gave the file up (outcome, when given, says which failure).
records::RecordFile OpenUnderRecovery(CommonRunState& s, int slot, std::string_view prefix,
                                      std::string_view fileName, int recordLength, OpenMode mode,
                                      std::string_view routine, FileOutcome* outcome = nullptr);
// The file found first (FileLocator, with the operation's purpose), then opened so.
records::RecordFile LocateAndOpen(CommonRunState& s, int slot, std::string_view prefix,
                                  std::string_view fileName, int recordLength, OpenMode mode,
                                  std::string_view operationTitle, std::string_view routine);
// Runs a read of the installation layer (which opens and closes its own file; read() gives
// what the open gave) under the recovery: after the dialogue's Enter the whole read is repeated.
FileOutcome ReadUnderRecovery(CommonRunState& s, const std::function<FileError()>& read,
                              std::string_view prefix, std::string_view fileName,
                              std::string_view routine);
// Reads a record; false when it is not wholly in the file (the caller reports the short file).
// Any other failure ends the program with the failure report.
bool TryReadRecord(CommonRunState& s, int slot, long record, std::string& out);
// Writes a record; a failure ends the program with the failure report.
void WriteRecordOrFail(CommonRunState& s, int slot, long record, std::string_view bytes,
                       std::string_view routine);

// The split of a path prefix for the missing-directory dialogue: C:\DIET\FOOD\ gives the
// parent C:\DIET\ and the subdirectory FOOD. With one "\" the parent is empty.
struct PrefixSplit {
  std::string parent;
  std::string subdirectory;
};
PrefixSplit SplitPrefix(std::string_view prefix);

// Lists a directory on the screen, several names to a line, subdirectories marked <DIR>.
void ListDirectory(CommonRunState& s, std::string_view dosDir);

}  // namespace nutra
