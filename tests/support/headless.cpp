/*
 * Provides the scripted run of a program and the file helpers that fixtures and checks are built
 * on. RunProgram turns the ways a run can stop into a RunResult, catching ProgramEnd and
 * KeyScriptExhausted so that a test can inspect the screen and files afterwards. Other exceptions
 * pass through to the test.
 */
#include "tests/support/headless.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "records/config_file.h"

namespace nutra::test {

TempDir::TempDir() {
  static std::mt19937_64 rng(std::random_device{}());
  std::filesystem::path base = std::filesystem::temp_directory_path();
  for (;;) {
    std::filesystem::path p = base / ("nutralog-test-" + std::to_string(rng()));
    // create_directory returns false when the name is already there, so another number is tried
    // and an existing directory is never taken over; other errors throw.
    if (std::filesystem::create_directory(p)) {
      path_ = p.string();
      return;
    }
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  // Gives the owner full access again in case a test took it away, since removal needs it. Errors
  // go to ec because a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

HeadlessRun::HeadlessRun(const std::string& dir, std::string_view keys)
    : console(ParseKeys(keys)), files(dir) {}

RunResult& HeadlessRun::RunProgram(
    const std::function<std::optional<ProgramEnd>(Platform&)>& program) {
  // Clears only the result; the console and files carry over from an earlier run of this object.
  result = RunResult{};
  try {
    // A program that returns without an end leaves both ended and exhausted false.
    if (std::optional<ProgramEnd> end = program(platform)) {
      result.ended = true;
      result.end = *end;
    }
  } catch (const ProgramEnd& e) {
    result.ended = true;
    result.end = e;
  } catch (const KeyScriptExhausted& e) {
    result.exhausted = true;
    result.screenAtExhaustion = e.screenText;
  }
  return result;
}

std::string HeadlessRun::Text(int row, int col, int length) const {
  // Columns count from 1, so column 1 is offset 0.
  return console.screen().RowText(row).substr(static_cast<size_t>(col - 1),
                                              static_cast<size_t>(length));
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file and an empty one both give "", so callers cannot tell them apart by the result.
  if (!in) return "";
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string RecordOf(const std::string& fileBytes, int recordLength, int n) {
  // With length 68, record 3 starts at offset 136. A start past the end gives "", and a cut last
  // record comes back short.
  size_t off = static_cast<size_t>(n - 1) * static_cast<size_t>(recordLength);
  if (off >= fileBytes.size()) return "";
  return fileBytes.substr(off, static_cast<size_t>(recordLength));
}

std::string Pad(std::string_view text, size_t width) {
  std::string s(text.substr(0, width));
  s.resize(width, ' ');
  return s;
}

std::string ConfigFileBytes(std::string_view version, std::string_view foodDir,
                            std::string_view personDir, std::string_view defaultPersonId,
                            std::string_view masterPassword) {
  using records::ConfigRecord;
  records::ConfigFile c = records::NewConfig(masterPassword, foodDir, personDir, version);
  c.names.codeD = std::string(defaultPersonId);
  // The order is the file's layout: CheckInstallation reads the food directory from record 3 and
  // the person directory from record 4.
  return c.Encode(ConfigRecord::kNames) + c.Encode(ConfigRecord::kSetup) +
         c.Encode(ConfigRecord::kFoodDirectory) + c.Encode(ConfigRecord::kPersonDirectory);
}

}  // namespace nutra::test
