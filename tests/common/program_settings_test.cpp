// The shared routines follow the settings they are given, also a mix that neither program uses:
// a third program only builds its own ProgramSettings.
#include "common/program_settings.h"

#include <gtest/gtest.h>

#include "common/hand_off.h"
#include "common/line_input.h"
#include "tests/common/common_harness.h"

namespace nutra {
namespace {

using test::CommonHarness;

ProgramSettings ThirdProgramSettings() {
  ProgramSettings s;
  s.titles.productName = "NUTRALOG DIARY ";
  s.entry = EntryRules{.blanksTyped = false,
                       .numbersTakeSignAndPoint = true,
                       .hotKeys = true,
                       .fullEntryEnds = false};
  s.anyKey = AnyKeyPrompt{"HIT A KEY", 20};
  s.handOff.unavailableBelowReturning = false;
  s.handOff.unavailableLines = {"No central menu here."};
  return s;
}

TEST(ProgramSettingsTest, BannerAndPromptComeFromTheSettings) {
  CommonHarness h(ThirdProgramSettings(), "x");
  h.Run([&](CommonRunState& s) {
    ShowBanner(s, 15);
    Locate(s, 5, 30);
    PressAnyKey(s);
  });
  EXPECT_EQ(h.Text(1, 15, 27), "NUTRALOG DIARY VERSION 1.1A");
  EXPECT_EQ(h.Row(6), std::string(19, ' ') + "HIT A KEY");
}

TEST(ProgramSettingsTest, EntryRulesCombineAsGiven) {
  struct Case {
    bool numeric;
    const char* keys;
    const char* text;
  } cases[] = {
      {true, "-1 .5{ENTER}", "-1."},    // sign and point typed, the blank refused, full at three
      {true, "a9{ENTER}", "A"},         // a hot key ends at once
      {false, "ab c d{ENTER}", "ABC"},  // a full entry refuses further keys
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    CommonHarness h(ThirdProgramSettings(), c.keys);
    LineInputState& li = h.state().lineInput;
    li.numeric = c.numeric;
    li.maxLength = 3;
    li.hotKeys = "A";
    h.Run([&](CommonRunState& s) { LineInput(s); });
    EXPECT_EQ(li.text, c.text);
  }
}

TEST(ProgramSettingsTest, HandOffWordingComesFromTheSettings) {
  CommonHarness h(ThirdProgramSettings(), "{ESC}");
  auto& r = h.Run([&](CommonRunState& s) { return ReturnToCentralMenu(s); });
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(r.end.status, kExitGaveUp);
  EXPECT_EQ(h.Row(1), "No central menu here.");
  EXPECT_EQ(h.FindRow("Returning to Central Menu"), 0);
}

}  // namespace
}  // namespace nutra
