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
  TableOutput out(io, command, path);
  if (!out.Open()) return ExitStatus::kFailure;
  out.Write(data);
  return out.Finish();
}

TableOutput::TableOutput(ToolStreams io, std::string_view command, std::string path)
    : io_(io), command_(command), path_(std::move(path)) {
  toFile_ = !path_.empty() && path_ != "-";
  buffer_.reserve(kBufferBytes + kBufferBytes / 4);
}

bool TableOutput::Open() {
  if (!toFile_) return true;
  WholeFileWrite w = file_.Open(path_);
  if (w.error == FileError::kNone) return true;
  Failed(w);
  return false;
}

void TableOutput::Flush() {
  if (!toFile_) {
    io_.out.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  } else if (error_ == FileError::kNone && !buffer_.empty()) {
    error_ = file_.Write(buffer_);
  }
  buffer_.clear();
}

ExitStatus TableOutput::Failed(const WholeFileWrite& w) {
  file_.Abandon();
  return Fail(io_, command_,
              (w.atPartFile ? path_ + ".part" : path_) + ": cannot write: " + OutputFault(w) +
                  "; nothing was written");
}

ExitStatus TableOutput::Finish() {
  Flush();
  if (!toFile_) {
    io_.out.flush();
    if (!io_.out)
      return Fail(io_, command_,
                  "cannot write standard output (a full disk, the file size limit or a closed "
                  "pipe)");
    return ExitStatus::kOk;
  }
  if (error_ != FileError::kNone) return Failed({error_, false});
  WholeFileWrite w = file_.Commit();
  if (w.error != FileError::kNone) return Failed(w);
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
  if (std::filesystem::is_directory(path, ec)) {
    why = path + ": is a directory";
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    why = path + ": " + std::strerror(errno);
    return false;
  }
  // Read whole into the string, sized once when the file tells its size.
  const std::streamoff size = file.seekg(0, std::ios::end).tellg();
  file.seekg(0, std::ios::beg);
  if (size > 0) {
    out.resize(static_cast<size_t>(size));
    file.read(out.data(), size);
    out.resize(static_cast<size_t>(file.gcount()));
    file.clear(file.rdstate() & ~(std::ios::failbit | std::ios::eofbit));
  }
  if (!file.bad()) {
    text << file.rdbuf();  // whatever came after the size was taken (or a file without one)
    out += text.str();
  }
  if (file.bad()) {
    why = path + ": cannot be read";
    return false;
  }
  return true;
}

}  // namespace nutra::suite
