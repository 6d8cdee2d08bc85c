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
  std::string where = command.empty() ? "" : std::string(command);
  io.err << "nutralog" << (where.empty() ? "" : ": " + where) << ": " << what << "\n"
         << "Try 'nutralog" << (where.empty() ? "" : " " + where)
         << " --help' for more information.\n";
  return ExitStatus::kUsage;
}

ExitStatus WriteOutput(ToolStreams io, std::string_view command, const std::string& path,
                       const std::string& data) {
  TableOutput out(io, command, path);
  if (!out.Open()) return ExitStatus::kFailure;
  out.Write(data);
  return out.Finish();
}

TableOutput::TableOutput(ToolStreams io, std::string_view command, std::string path)
    : io_(io), command_(command), path_(std::move(path)) {
  if (!path_.empty() && path_ != "-") part_ = path_ + ".part";
  buffer_.reserve(kBufferBytes + kBufferBytes / 4);
}

TableOutput::~TableOutput() {
  if (finished_ || part_.empty()) return;
  file_.close();
  std::error_code ignored;
  std::filesystem::remove(part_, ignored);
}

bool TableOutput::Open() {
  if (part_.empty()) return true;
  file_.open(part_, std::ios::binary | std::ios::trunc);
  if (file_) return true;
  Failed(std::strerror(errno));
  return false;
}

void TableOutput::Flush() {
  if (part_.empty())
    io_.out.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  else if (file_)
    file_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  buffer_.clear();
}

ExitStatus TableOutput::Failed(const std::string& reason) {
  finished_ = true;
  file_.close();
  std::error_code ignored;
  if (!part_.empty()) std::filesystem::remove(part_, ignored);
  return Fail(io_, command_, path_ + ": cannot write: " + reason);
}

ExitStatus TableOutput::Finish() {
  Flush();
  if (part_.empty()) {
    finished_ = true;
    io_.out.flush();
    if (!io_.out) return Fail(io_, command_, "cannot write standard output");
    return ExitStatus::kOk;
  }
  if (file_) file_.close();
  if (!file_) return Failed(std::strerror(errno));
  std::error_code ec;
  std::filesystem::rename(part_, path_, ec);
  if (ec) return Failed(ec.message());
  finished_ = true;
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
