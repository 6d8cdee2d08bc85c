// Runs a program of the suite on the headless console against a fixture directory: scripted
// keys in; the screen model, the end of the run and the files' bytes out. Also the small file
// helpers the tests use to build fixtures and read back what the programs wrote.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/platform.h"
#include "platform/program_end.h"
#include "platform/scripted_console.h"

namespace nutra::test {

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(std::string_view rel) const { return path_ + "/" + std::string(rel); }

 private:
  std::string path_;
};

struct RunResult {
  bool ended = false;  // the program ended (ProgramEnd)
  ProgramEnd end;
  bool exhausted = false;  // the key script ran dry first
  std::string screenAtExhaustion;
};

class HeadlessRun {
 public:
  HeadlessRun(const std::string& dir, std::string_view keys);
  ScriptedConsole console;
  FileSystem files;
  FixedClock clock{"14:05:09", "12-22-2026"};
  Platform platform{console, files, clock};
  RunResult result;

  // Runs the program until it ends (returning its end, or by EndProgram from within) or the
  // keys run dry. A body that returns nothing ends only by EndProgram.
  template <typename Program>
  RunResult& Run(Program&& program) {
    return RunProgram([&](Platform& p) -> std::optional<ProgramEnd> {
      if constexpr (std::is_void_v<std::invoke_result_t<Program&, Platform&>>) {
        program(p);
        return std::nullopt;
      } else {
        return program(p);
      }
    });
  }
  RunResult& RunProgram(const std::function<std::optional<ProgramEnd>(Platform&)>& program);
  const Screen& screen() const { return console.screen(); }
  std::string Row(int row) const { return console.screen().RowTrimmed(row); }
  // The text at row, column for length characters.
  std::string Text(int row, int col, int length) const;
  std::string Dump() const { return ScreenDump(console.screen()); }
};

// Files.
void WriteFile(const std::string& path, std::string_view bytes);
std::string ReadFile(const std::string& path);
// Record n (from 1) of a file of fixed-length records.
std::string RecordOf(const std::string& fileBytes, int recordLength, int n);
// Blank-pads (or cuts) a text to the width.
std::string Pad(std::string_view text, size_t width);

// A DIETFIG.DAT of four 68-byte records.
std::string ConfigFileBytes(std::string_view version, std::string_view foodDir,
                            std::string_view personDir, std::string_view defaultPersonId = "",
                            std::string_view masterPassword = "");

}  // namespace nutra::test
