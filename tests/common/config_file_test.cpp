/*
 * Checks how DIETFIG.DAT is judged and read: which version texts count as current, how password
 * bytes are shifted, and what the check leaves in the settings and on the screen. The tests of the
 * check build a ConfigRun, put a file into its directory or leave it out, run the check under
 * scripted keys and then read the state, which outlives the run. Files that come or go midway are
 * imitated by a hook at a key wait or by a fault set on a numbered open. Most behaviour is shared
 * by both programs, and the rows or branches marked P and N hold the differences.
 */
#include "common/config_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/common/common_harness.h"
#include "tests/support/file_faults.h"

namespace nutra {
namespace {

using test::CommonHarness;
using test::ConfigFileBytes;
using test::Conventions;
using test::RangeHasColors;
using test::RunResult;
using test::WriteFile;

constexpr Conventions P = Conventions::kPantry;
constexpr Conventions N = Conventions::kNeedcalc;

// The text must start with exactly "VERSION 1." and whatever follows the point is free. "VERSION
// 10.1" fails because a 0 stands where the point is due, and a leading blank or lower case fails
// because nothing is trimmed or folded first.
TEST(VersionMatchesTest, OnlyThePartBeforeTheFirstPointCounts) {
  struct Case {
    const char* text;
    bool current;
  };
  const Case cases[] = {
      {"VERSION 1.1A", true},
      {"VERSION 1.0", true},
      {"VERSION 1.1B", true},
      {"VERSION 1.", true},
      {"VERSION 1.9Z             ", true},  // as stored, blanks and all
      {"VERSION 2.0", false},
      {"VERSION 10.1", false},
      {"VERSION 0.9", false},
      {"VERSION 1                ", false},  // no point: not current
      {"VERSION 1", false},
      {"", false},
      {"version 1.1A", false},
      {" VERSION 1.1A", false},
      {"VERSION 1,1A", false},
      {"VERSION 1.1A.2", true},
  };
  for (const Case& c : cases) EXPECT_EQ(VersionMatches(c.text), c.current) << '"' << c.text << '"';
}

TEST(PasswordShiftTest, ScramblingRaisesEveryCodeAndUnscramblingUndoesIt) {
  EXPECT_EQ(ScramblePassword("AB"), std::string({static_cast<char>('A' + kPasswordShift),
                                                 static_cast<char>('B' + kPasswordShift)}));
  // Every byte value goes through, zero included, so codes that the shift carries past the end of
  // the byte must wrap round and still come back.
  std::string every;
  for (int b = 0; b < 256; ++b) every.push_back(static_cast<char>(b));
  EXPECT_EQ(UnscramblePassword(ScramblePassword(every)), every);
}

// One check with its own directory, console and state. The members of the harness stay readable
// after the run, so a test keeps the ConfigRun alive until its last expectation.
struct ConfigRun {
  CommonHarness h;
  RunResult* result = nullptr;
  // With no keys given, a check that unexpectedly waits for one runs dry, which the tests see as
  // an exhausted run.
  ConfigRun(Conventions v, std::string_view keys = "") : h(v, keys) {}
  void WriteConfig(const std::string& bytes) { WriteFile(h.dir() / "DIETFIG.DAT", bytes); }
  RunResult& Run() {
    // The body passes on what ConfigCheck returns, so an end chosen by the check becomes the end
    // of the run.
    result = &h.Run([](CommonRunState& s) { return ConfigCheck(s); });
    return *result;
  }
  const ConfigResults& config() { return h.state().config; }
};

TEST(ConfigCheckTest, CurrentFileGivesTheSettingsInBothTrimmingStyles) {
  struct Case {
    Conventions variant;
    const char* foodDir;    // record 3 as stored (blank-padded by the fixture)
    const char* personDir;  // record 4
    const char* food;       // as kept
    const char* person;
  };
  // PANTRY drops only the padding at the end, so blanks inside a directory name survive. NEEDCALC
  // stops at the first blank: "my food\" is kept as "my". Names without blanks come out alike in
  // both.
  const Case cases[] = {
      {P, "C:\\DIET\\FOOD\\", "", "C:\\DIET\\FOOD\\", ""},
      {N, "C:\\DIET\\FOOD\\", "", "C:\\DIET\\FOOD\\", ""},
      {P, "my food\\", "c:\\diet persons\\", "my food\\", "c:\\diet persons\\"},  // lower case kept
      {N, "my food\\", "c:\\diet persons\\", "my", "c:\\diet"},  // cut at the first blank
      {P, "", "persons\\", "", "persons\\"},
      {N, "", "persons\\", "", "persons\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.foodDir) + " / " + c.personDir);
    ConfigRun run(c.variant);
    run.WriteConfig(ConfigFileBytes("VERSION 1.1A", c.foodDir, c.personDir, "smitjo02", "Secret"));
    RunResult& r = run.Run();
    ASSERT_FALSE(r.ended);
    ASSERT_FALSE(r.exhausted) << r.screenAtExhaustion;
    EXPECT_TRUE(run.config().current);
    EXPECT_EQ(run.config().foodDataDir, c.food);
    EXPECT_EQ(run.config().personDataDir, c.person);
    EXPECT_EQ(run.config().defaultPersonId, "smitjo02");
    // The password keeps its padding, unlike the person id and the directories: the six letters of
    // Secret are followed by two blanks. A comparison with typed text has to allow for that.
    EXPECT_EQ(run.config().masterPassword, "Secret  ");
    // The file stays open as file number 1; nothing was asked, nothing was shown.
    EXPECT_TRUE(run.h.files().IsOpen(1));
    EXPECT_EQ(run.h.files().SlotPath(1), "DIETFIG.DAT");
    // Zero keys read shows that a file in good order is accepted without any dialogue.
    EXPECT_EQ(run.h.console().keysRead(), 0u);
    EXPECT_EQ(run.h.Row(24), "");  // NEEDCALC clears its status line again
    EXPECT_TRUE(run.h.state().locator.handlerInstalled);
  }
}

TEST(ConfigCheckTest, NeedcalcWritesItsStatusLineAndPantryLeavesItToTheCaller) {
  for (Conventions v : {P, N}) {
    ConfigRun run(v);
    run.WriteConfig(ConfigFileBytes("VERSION 2.0", "", ""));
    run.h.Run([&](CommonRunState& s) {
      // The marker makes the difference visible. On an empty row, a program that never touched the
      // line would look the same as one that wrote and cleared it.
      StatusLine(s, "BEFORE");
      return ConfigCheck(s);
    });
    // Not current: NEEDCALC returns at once, leaving its status line.
    EXPECT_EQ(run.h.Row(24), v == N ? "Checking Configuration File" : "BEFORE");
  }
}

TEST(ConfigCheckTest, NotCurrentVersionsAndShortFilesReadNothingElse) {
  // The version in this file is current, so the rows cut from it below fail by their length alone.
  std::string good = ConfigFileBytes("VERSION 1.1A", "FOOD\\", "PERSONS\\", "SMITJO02", "PW");
  struct Case {
    const char* name;
    std::string bytes;
  };
  // A short file counts as not current even under a good version. With three records the food
  // directory in record 3 is complete, yet it must stay empty: the settings are taken together or
  // not at all.
  const Case cases[] = {
      {"version 2.0", ConfigFileBytes("VERSION 2.0", "FOOD\\", "PERSONS\\", "SMITJO02", "PW")},
      {"version 10.1", ConfigFileBytes("VERSION 10.1", "FOOD\\", "PERSONS\\", "SMITJO02", "PW")},
      {"no point", ConfigFileBytes("VERSION 1", "FOOD\\", "PERSONS\\", "SMITJO02", "PW")},
      {"three records", good.substr(0, 3 * kConfigRecordLength)},
      {"three and a half records", good.substr(0, 3 * kConfigRecordLength + 34)},
      {"one record", good.substr(0, kConfigRecordLength)},
      {"empty file", ""},
  };
  for (Conventions v : {P, N}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      ConfigRun run(v);
      run.WriteConfig(c.bytes);
      RunResult& r = run.Run();
      ASSERT_FALSE(r.ended);
      ASSERT_FALSE(r.exhausted);
      EXPECT_FALSE(run.config().current);
      // The settings of a fresh state are expected to be empty still, so a caller can't pick up
      // half of a rejected file.
      EXPECT_EQ(run.config().foodDataDir, "");
      EXPECT_EQ(run.config().personDataDir, "");
      EXPECT_EQ(run.config().defaultPersonId, "");
      EXPECT_EQ(run.config().masterPassword, "");
    }
  }
}

// With the file missing and the user giving up at the dialogue, the red warning is shown, a key
// is awaited and the program ends without the central menu, leaving the warning on the screen.
TEST(ConfigCheckTest, MissingFileEndsWithTheRedWarning) {
  for (Conventions v : {P, N}) {
    // The two keys answer two different waits: x gives up at the missing-file dialogue, and Escape
    // acknowledges the warning that follows.
    ConfigRun run(v, "x{ESC}");
    std::vector<Screen> seen;
    // The dialogue is gone from the screen by the end of the run, so each screen is copied while
    // its key is awaited.
    run.h.console().onKeyWait = [&](const Screen& s, size_t) { seen.push_back(s); };
    RunResult& r = run.Run();
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(r.end.status, kExitGaveUp);
    EXPECT_TRUE(r.end.handOff.empty());
    EXPECT_TRUE(r.end.keepScreen);
    EXPECT_FALSE(run.config().current);
    ASSERT_EQ(seen.size(), 2u);
    // The doubled blanks in the PANTRY wording belong to the text: the title carries a blank at
    // either end, and the sentence around it adds its own.
    EXPECT_EQ(seen[0].RowTrimmed(2),
              v == P ? "DIETFIG.DAT, the program to  configure NUTRALOG,  is not on this disk"
                     : "DIETFIG.DAT is not on this disk");
    const Screen& s = run.h.screen();
    EXPECT_EQ(s.RowTrimmed(1), "");
    EXPECT_EQ(s.RowTrimmed(2), " Without a configuration file, nothing will work");
    EXPECT_EQ(s.RowTrimmed(3), "");
    EXPECT_EQ(s.RowTrimmed(4), " Please find the configuration file and try again");
    // The coloured stretch includes the blank at the start of the line, which makes 48 cells here
    // and 49 on row 4.
    EXPECT_TRUE(RangeHasColors(s, 2, 1, 48, kWarning));
    EXPECT_TRUE(RangeHasColors(s, 4, 1, 49, kWarning));
    if (v == P) {
      EXPECT_EQ(s.RowTrimmed(5), "Press any key");
      EXPECT_TRUE(RangeHasColors(s, 5, 1, 13, kWarning));
    } else {
      EXPECT_EQ(s.RowTrimmed(5), std::string(12, ' ') + "PRESS ANY KEY");
      // The twelve blanks put the text at column 13, and the colour is checked from there for its
      // thirteen letters.
      EXPECT_TRUE(RangeHasColors(s, 5, 13, 13, kWarning));
    }
    // The warning colour must not stay set, or later output would be printed in it.
    EXPECT_EQ(s.fg(), kNormal.fg);
    EXPECT_EQ(run.h.console().keysLeft(), 0u);
  }
}

TEST(ConfigCheckTest, FileThatAppearsBeforeEnterIsRead) {
  ConfigRun run(P, "{ENTER}");
  run.h.console().onKeyWait = [&](const Screen&, size_t key) {
    // The hook acts at the first wait, so the file already exists when Enter is handled and the
    // retry finds it.
    if (key == 0) run.WriteConfig(ConfigFileBytes("VERSION 1.0", "FOOD\\", ""));
  };
  RunResult& r = run.Run();
  ASSERT_FALSE(r.ended);
  ASSERT_FALSE(r.exhausted);
  EXPECT_TRUE(run.config().current);
  EXPECT_EQ(run.config().foodDataDir, "FOOD\\");
}

TEST(ConfigCheckTest, FileThatVanishesBeforeTheOpenIsAMissingFile) {
  // Escape gives up at the dialogue and k answers the warning, the same two waits as for a file
  // that was never there.
  ConfigRun run(P, "{ESC}k");
  // The file really is on the disk; only the second open is told otherwise, which separates this
  // path from a failed first search.
  run.WriteConfig(ConfigFileBytes("VERSION 1.1A", "", ""));
  // The test finds the file (open 1); the open (open 2) does not.
  test::InjectFault(run.h.files(), FileSystem::FaultOp::kOpen, 2, FileError::kNotFound);
  RunResult& r = run.Run();
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(r.end.status, kExitGaveUp);
  EXPECT_EQ(run.h.Row(2), " Without a configuration file, nothing will work");
}

TEST(ConfigCheckTest, OtherFailuresEndWithTheFailureReport) {
  {
    ConfigRun run(N);
    // Opening a directory as a file gives error 75, which is neither a missing file nor a missing
    // directory, so no dialogue is offered.
    std::filesystem::create_directory(run.h.dir() / "DIETFIG.DAT");  // a directory, not a file
    RunResult& r = run.Run();
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(r.end.status, kExitFailure);
    EXPECT_NE(r.end.report.find("75"), std::string::npos) << r.end.report;
    EXPECT_NE(r.end.report.find(FileErrorWords(FileError::kAccessError)), std::string::npos);
    EXPECT_NE(r.end.report.find("ConfigCheck"), std::string::npos);
    EXPECT_NE(r.end.report.find("DIETFIG.DAT"), std::string::npos);
  }
  {
    ConfigRun run(P);
    run.WriteConfig(ConfigFileBytes("VERSION 1.1A", "", ""));
    // The first open succeeds, so the error comes from the check's own open after the search. No
    // keys are scripted: a dialogue here would leave the run exhausted instead of ended.
    test::InjectFault(run.h.files(), FileSystem::FaultOp::kOpen, 2, FileError::kDeviceIo);
    RunResult& r = run.Run();
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(r.end.status, kExitFailure);
    EXPECT_NE(r.end.report.find("57"), std::string::npos) << r.end.report;
    EXPECT_NE(r.end.report.find("Device I/O error"), std::string::npos);
  }
}

}  // namespace
}  // namespace nutra
