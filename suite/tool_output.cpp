/*
 * Carries the tool's data and messages between the caller's streams, files and exit statuses. The
 * two message functions print and return the status, so a caller can report and leave in one
 * statement. WriteOutput reports its own failures through Fail, while ReadInput only hands back a
 * reason for the caller to report.
 */
#include "suite/tool_output.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace nutra::suite {

ExitStatus Fail(ToolStreams io, std::string_view command, std::string_view what) {
  io.err << "nutralog: " << command << ": " << what << "\n";
  return ExitStatus::kFailure;
}

ExitStatus UsageError(ToolStreams io, std::string_view command, std::string_view what) {
  // Without a command the hint reads "Try 'nutralog --help'"; with one, the name goes into both
  // the message and the hint.
  std::string where = command.empty() ? "" : std::string(command);
  io.err << "nutralog" << (where.empty() ? "" : ": " + where) << ": " << what << "\n"
         << "Try 'nutralog" << (where.empty() ? "" : " " + where)
         << " --help' for more information.\n";
  return ExitStatus::kUsage;
}

ExitStatus WriteOutput(ToolStreams io, std::string_view command, const std::string& path,
                       const std::string& data) {
  if (path.empty() || path == "-") {
    io.out << data;
    // Flushing brings a buffered write error to light before the stream is tested.
    io.out.flush();
    if (!io.out) return Fail(io, command, "cannot write standard output");
    return ExitStatus::kOk;
  }
  std::string part = path + ".part";
  {
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    if (file) file.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing writes out what is still buffered and marks the stream on failure; leaving it to the
    // destructor would hide that.
    if (file) file.close();
    if (!file) {
      std::string reason = std::strerror(errno);
      std::error_code ignored;
      std::filesystem::remove(part, ignored);
      return Fail(io, command, path + ": cannot write: " + reason);
    }
  }
  std::error_code ec;
  std::filesystem::rename(part, path, ec);
  if (ec) {
    std::filesystem::remove(part, ec);
    return Fail(io, command, path + ": cannot write: " + ec.message());
  }
  return ExitStatus::kOk;
}

bool ReadInput(ToolStreams io, const std::string& path, std::string& out, std::string& why) {
  std::ostringstream text;
  if (path == "-") {
    text << io.in.rdbuf();
    out = text.str();
    return true;
  }
  std::error_code ec;
  // On some platforms a directory opens like a file and fails only when it is read.
  if (std::filesystem::is_directory(path, ec)) {
    why = path + ": is a directory";
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    why = path + ": " + std::strerror(errno);
    return false;
  }
  text << file.rdbuf();
  out = text.str();
  if (file.bad()) {
    why = path + ": cannot be read";
    return false;
  }
  return true;
}

}  // namespace nutra::suite
