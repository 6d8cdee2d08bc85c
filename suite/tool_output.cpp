/*
 * Carries the tool's messages, results and input between its commands and the outside. Messages go
 * to the error stream and come back as an exit status, so a command can return the call itself.
 * WriteOutput sends data to standard output or to a file written whole, and words a failure
 * through OutputFault and Fail; ReadInput reports through why and leaves the message to its
 * caller.
 */
#include "suite/tool_output.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/file_system.h"

namespace nutra::suite {

ExitStatus Fail(ToolStreams io, std::string_view command, std::string_view what) {
  io.err << "nutralog: " << command << ": " << what << "\n";
  return ExitStatus::kFailure;
}

ExitStatus UsageError(ToolStreams io, std::string_view command, std::string_view what) {
  // The command is empty when none applies; the hint is then "Try 'nutralog --help'", and with
  // export-foods "Try 'nutralog export-foods --help'".
  std::string where = command.empty() ? "" : std::string(command);
  io.err << "nutralog" << (where.empty() ? "" : ": " + where) << ": " << what << "\n"
         << "Try 'nutralog" << (where.empty() ? "" : " " + where)
         << " --help' for more information.\n";
  return ExitStatus::kUsage;
}

namespace {

// Why the output file was not written, in the words of a user who gave -o.
std::string OutputFault(const WholeFileWrite& w) {
  switch (w.error) {
    case FileError::kSymbolicLink:
      return "a symbolic link is in its place (it is never written through)";
    case FileError::kAccessError:
      return "a directory is in its place";
    case FileError::kNotRegularFile:
      return "a FIFO, device or socket is in its place";
    case FileError::kAlreadyExists:
      return "another program made it while it was written";
    case FileError::kDiskFull:
      return "the disk is full or the file size limit is reached";
    case FileError::kPathNotFound:
      return "the directory it goes in is missing";
    default:
      return FileErrorWords(w.error);
  }
}

}  // namespace

ExitStatus WriteOutput(ToolStreams io, std::string_view command, const std::string& path,
                       const std::string& data) {
  if (path.empty() || path == "-") {
    io.out << data;
    // Flushed before the test, because buffered data may fail only when it is really written; a
    // full disk could otherwise pass as success.
    io.out.flush();
    if (!io.out)
      return Fail(io, command,
                  "cannot write standard output (a full disk, the file size limit or a closed "
                  "pipe)");
    return ExitStatus::kOk;
  }
  WholeFileWrite w = WriteHostFileWhole(path, data);
  if (w.error == FileError::kNone) return ExitStatus::kOk;
  // The message names the file the fault lies with, the ".part" file or the target itself.
  return Fail(io, command,
              (w.atPartFile ? path + ".part" : path) + ": cannot write: " + OutputFault(w) +
                  "; nothing was written");
}

bool ReadInput(ToolStreams io, const std::string& path, std::string& out, std::string& why) {
  std::ostringstream text;
  if (path == "-") {
    text << io.in.rdbuf();
    out = text.str();
    return true;
  }
  // Opening a directory as a file can succeed on some systems, so it is ruled out first. With ec
  // the call does not throw, and a missing path goes on to the open below.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    why = path + ": is a directory";
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    why = path + ": " + std::strerror(errno);
    return false;
  }
  // An empty file inserts no characters, which sets the fail bit of text but not of file, so it is
  // read as empty input and not as an error.
  text << file.rdbuf();
  out = text.str();
  if (file.bad()) {
    why = path + ": cannot be read";
    return false;
  }
  return true;
}

}  // namespace nutra::suite
