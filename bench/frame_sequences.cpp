/*
 * Records screens by running PANTRY on the headless console under scripted keys, adds one pair of
 * screens written by hand, and keeps all four sequences in a static that is filled on first use.
 * PlayOrder turns a sequence into a there-and-back list of pointers into that static, and
 * PlaySequence sends the list repeatedly to the frame encoder or to ncurses.
 */
#include "bench/frame_sequences.h"

#include "bench/limits_installation.h"
#include "pantry/pantry_program.h"
#include "platform/ansi_frame.h"
#include "platform/ncurses_replay.h"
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
  // Screen n is the one shown after n keys. With 4 setup and 4 measured keys this takes screens 4
  // to 8, five in all; a session that ended early gives fewer, or none.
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

std::vector<const Screen*> PlayOrder(const FrameSequence& seq) {
  std::vector<const Screen*> order;
  for (const Screen& s : seq.frames) order.push_back(&s);
  // The last screen is not repeated at the turn: five screens play as 0 1 2 3 4 3 2 1 0. The list
  // ends on screen 0, so the next round begins with a screen already shown.
  for (size_t i = seq.frames.size(); i-- > 1;) order.push_back(&seq.frames[i - 1]);
  return order;
}

long PlaySequence(size_t index, int times, bool throughNcurses) {
  std::vector<const Screen*> order = PlayOrder(RecordedSequences().at(index));
  long played = 0;
  if (throughNcurses) {
    std::FILE* out = std::fopen("/dev/null", "w");
    std::FILE* in = std::fopen("/dev/null", "r");
    NcursesReplay replay;
    std::string why;
    if (out && in && replay.Start(out, in, "xterm-256color", false, why)) {
      // Brings the terminal to the state each round ends in, so the first round costs the same as
      // later ones; this frame is not counted.
      replay.Draw(*order.back());
      for (int t = 0; t < times; ++t)
        for (const Screen* s : order) replay.Draw(*s), ++played;
      replay.End();
    }
    if (out) std::fclose(out);
    if (in) std::fclose(in);
    return played;
  }
  AnsiTerminalTraits traits;
  traits.sixteenColors = true;
  AnsiFrameEncoder encoder{traits};
  encoder.Frame(*order.back());
  size_t bytes = 0;
  for (int t = 0; t < times; ++t)
    for (const Screen* s : order) bytes += encoder.Frame(*s).size(), ++played;
  // Using the byte total keeps the encoder's results in use; the count turns negative if no frame
  // produced a byte.
  return bytes > 0 ? played : -played;
}

}  // namespace nutra::bench
