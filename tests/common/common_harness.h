// The common routines run one at a time on the headless console: a fixture directory, a
// HeadlessRun over it with scripted keys, and the foundation's run state under the settings of
// either program (or any settings a test builds).
// The state lives outside the run so that tests read the settings and results afterwards.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/common_state.h"
#include "common/console.h"
#include "needcalc/needcalc_settings.h"
#include "pantry/pantry_settings.h"
#include "tests/support/headless.h"

namespace nutra::test {

// The programs whose settings the common routines are tested under.
enum class Conventions { kPantry, kNeedcalc };

inline ProgramSettings SettingsOf(Conventions c) {
  return c == Conventions::kPantry ? PantrySettings() : NeedcalcSettings();
}

class CommonHarness {
 public:
  explicit CommonHarness(Conventions c, std::string_view keys = "")
      : CommonHarness(SettingsOf(c), keys) {}
  explicit CommonHarness(ProgramSettings settings, std::string_view keys = "")
      : run_(std::make_unique<HeadlessRun>(dir_.path(), keys)),
        state_(run_->platform, std::move(settings)) {}

  CommonRunState& state() { return state_; }
  HeadlessRun& run() { return *run_; }
  ScriptedConsole& console() { return run_->console; }
  FileSystem& files() { return run_->files; }
  const Screen& screen() const { return run_->screen(); }
  const TempDir& dir() const { return dir_; }
  std::string Row(int row) const { return run_->Row(row); }
  std::string Text(int row, int col, int length) const { return run_->Text(row, col, length); }
  std::string Dump() const { return run_->Dump(); }
  void AddKeys(std::string_view keys) { run_->console.AddKeys(ParseKeys(keys)); }

  // Runs the body until it returns (an end it returns is the program's), the program ends or
  // the keys run dry.
  template <typename Body>
  RunResult& Run(Body&& body) {
    return run_->Run([&](Platform&) { return body(state_); });
  }

  // The first row (from `from`) whose trimmed text equals the text; 0 when there is none.
  int FindRow(std::string_view text, int from = 1) const {
    for (int r = from; r <= kScreenRows; ++r)
      if (Row(r) == text) return r;
    return 0;
  }

 private:
  TempDir dir_;
  std::unique_ptr<HeadlessRun> run_;
  CommonRunState state_;
};

inline bool SameColors(const Cell& c, ColorPair p) {
  return c.fg == p.fg && c.bg == p.bg;
}

// True when every cell of the row from col for length cells has the colours.
inline bool RangeHasColors(const Screen& s, int row, int col, int length, ColorPair p) {
  for (int c = col; c < col + length; ++c)
    if (!SameColors(s.At(row, c), p)) return false;
  return true;
}

}  // namespace nutra::test
