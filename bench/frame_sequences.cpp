#include "bench/frame_sequences.h"

#include "bench/limits_installation.h"
#include "pantry/pantry_program.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::bench {
namespace {

// The screens at the key waits after the setup keys.
std::vector<Screen> Record(const std::string& dir, const std::string& setup,
                           const std::string& measured) {
  test::HeadlessRun run(dir, "");
  std::vector<Key> setupKeys = ParseKeys(setup), keys = ParseKeys(measured);
  run.console.AddKeys(setupKeys);
  run.console.AddKeys(keys);
  run.console.recordFrames = true;
  run.Run(RunPantry);
  const auto& all = run.console.frames();
  size_t from = setupKeys.size(), to = std::min(all.size(), from + keys.size() + 1);
  return std::vector<Screen>(all.begin() + static_cast<long>(std::min(from, to)),
                             all.begin() + static_cast<long>(to));
}

// Two screens of text on every row, different everywhere.
std::vector<Screen> WholeScreens() {
  std::vector<Screen> frames(2);
  for (int r = 1; r <= kScreenRows; ++r) {
    frames[0].Locate(r, 1);
    frames[0].Write("Label of row " + std::to_string(r) + " ------------|    0|  and more text");
    frames[1].Locate(r, 1);
    frames[1].Write("Another text on row " + std::to_string(r) + " of the next screen, longer");
  }
  return frames;
}

}  // namespace

const std::vector<FrameSequence>& RecordedSequences() {
  static const std::vector<FrameSequence> sequences = [] {
    test::TempDir standard;
    test::WriteStandardInstallation(standard.path());
    test::TempDir limits;
    WriteLimitsInstallation(limits.path(), CategoryNames::kDistinct);
    return std::vector<FrameSequence>{
        {"one cell (a digit typed into the food form)",
         Record(standard.path(), "21{ENTER}{DOWN}", "1234")},
        {"one row (the food form's cursor row moved)",
         Record(standard.path(), "21{ENTER}", "{DOWN}{DOWN}{DOWN}{UP}")},
        {"a page (the category list paged)", Record(limits.path(), "1", "NNP")},
        {"full repaint (every row new)", WholeScreens()},
    };
  }();
  return sequences;
}

}  // namespace nutra::bench
