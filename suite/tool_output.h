// Where the tool's data goes and how its messages read: standard output or a file written
// whole (a failed write leaves no part of a file behind), a table written as it is made, and
// messages on standard error prefixed by the program and command names.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "suite/nutralog_tool.h"

namespace nutra::suite {

// "nutralog: export-foods: <what>" on standard error; returns kFailure.
ExitStatus Fail(ToolStreams io, std::string_view command, std::string_view what);

// The same for a command line that does not make sense, with the hint to the help; returns
// kUsage.
ExitStatus UsageError(ToolStreams io, std::string_view command, std::string_view what);

// Writes the data to standard output (path "" or "-") or to the file: first into
// "<path>.part", made new and never through a link, then renamed over it. Anything but a plain
// file at either name is refused and left as it is; on a failure nothing is written.
ExitStatus WriteOutput(ToolStreams io, std::string_view command, const std::string& path,
                       const std::string& data);

// A table written as its rows are made, a buffer at a time: to standard output (path "" or
// "-"), or into "<path>.part" by the rules of WriteOutput, renamed over the path once the table
// is whole. A table not finished (a failure on the way) leaves no file behind.
class TableOutput {
 public:
  TableOutput(ToolStreams io, std::string_view command, std::string path);
  TableOutput(const TableOutput&) = delete;
  TableOutput& operator=(const TableOutput&) = delete;
  // Opens the file beside the target; false (with the message given) when it cannot be made.
  bool Open();
  // Appends to the table; the buffer goes out whenever it holds enough.
  void Write(std::string_view bytes) {
    buffer_.append(bytes);
    if (buffer_.size() >= kBufferBytes) Flush();
  }
  std::string& buffer() { return buffer_; }  // to append to in place; Write("") sends it on
  // Sends the rest and puts the file in the target's place: kOk, or kFailure with the message.
  ExitStatus Finish();

 private:
  static constexpr size_t kBufferBytes = 64 * 1024;
  void Flush();
  ExitStatus Failed(const WholeFileWrite& w);
  ToolStreams io_;
  std::string command_;
  std::string path_;
  bool toFile_ = false;
  HostFileWriter file_;                 // the part file, given up unless the table is finished
  FileError error_ = FileError::kNone;  // the first failed write
  std::string buffer_;
};

// Reads the whole input: standard input for "-", else the file.
bool ReadInput(ToolStreams io, const std::string& path, std::string& out, std::string& why);

}  // namespace nutra::suite
