// NEEDCALC's start and main menu through the whole program: the default person, the menu's
// texts, colours and key rules, and the hand-off.
#include <gtest/gtest.h>

#include "tests/needcalc/needcalc_fixture.h"

namespace nutra::test {
namespace {

const FixturePerson kAnn{"SMITH", "ANN", "", "SMIT2"};

bool IsMenu(const NeedcalcRun& r) {
  return r.Row(4).find("REQUIREMENTS DETERMINATION/MODIFICATION") != std::string::npos &&
         r.AtMenu();
}

bool Colours(const Cell& c, int fg, int bg) {
  return c.fg == fg && c.bg == bg;
}

TEST(NeedcalcMenu, ShowsTheDefaultPersonAndTheMenuInItsColours) {
  NeedcalcInstallation inst({kAnn}, "SMIT2");
  inst.WriteRequirements("SMIT2");
  NeedcalcRun r(inst, "");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Text(1, 15, 22), "NUTRALOG  VERSION 1.1A");
  EXPECT_TRUE(Colours(r.At(1, 15), 7, 1));
  EXPECT_EQ(r.Text(4, 8, 39), "REQUIREMENTS DETERMINATION/MODIFICATION");
  EXPECT_TRUE(Colours(r.At(4, 8), 7, 1));
  // The first name loses its padding and gets one blank; the last name keeps its 25.
  EXPECT_EQ(r.Text(8, 1, 50), "Working files for  -ANN " + Pad("SMITH", 25) + " ");
  EXPECT_TRUE(Colours(r.At(8, 20), 7, 0));
  EXPECT_TRUE(Colours(r.At(8, 21), 0, 7));
  EXPECT_TRUE(Colours(r.At(8, 48), 0, 7));
  const char* lines[] = {"  1  Work A Different Person",
                         "  2  Introduce A New Person to the System",
                         "  3  Calculate Your Daily Requirements",
                         "  4  Manual Input of Requirements",
                         "  5  Save Your New Requirements",
                         "  6  Display Your Requirements",
                         "  7  Return to Central Menu"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(r.Row(10 + i), lines[i]);
    EXPECT_TRUE(Colours(r.At(10 + i, 3), 2, 0)) << "digit " << i + 1;
    EXPECT_TRUE(Colours(r.At(10 + i, 6), 7, 0)) << "line " << i + 1;
  }
  EXPECT_EQ(r.Row(20), "RED indicates a warning");
  EXPECT_EQ(r.Row(21), "GREEN indicates a Hot Key.  No Return required");
}

TEST(NeedcalcMenu, WithNobodyCurrentOnlyChoicesOneTwoAndSevenAct) {
  NeedcalcInstallation inst({kAnn});  // no default person
  // 3, 4, 5, 6 and 8 redraw; 9, 0, a letter and an arrow are ignored; 7 hands over.
  NeedcalcRun r(inst, "345689 0X{UP}{ESC}{ENTER}7");
  std::vector<bool> menuAtEachKey;
  r.run.console.onKeyWait = [&](const Screen&, size_t) { menuAtEachKey.push_back(IsMenu(r)); };
  RunResult& res = r.Go();
  ASSERT_TRUE(res.ended);
  EXPECT_EQ(res.end.handOff, "HUBMENU.EXE");
  EXPECT_EQ(res.end.status, kExitNormal);
  for (size_t i = 0; i < menuAtEachKey.size(); ++i) EXPECT_TRUE(menuAtEachKey[i]) << "key " << i;
  EXPECT_EQ(menuAtEachKey.size(), 13u);
  EXPECT_EQ(r.Row(10), "         Returning to Central Menu");
}

TEST(NeedcalcMenu, NobodyCurrentShowsTheMarkerAndLineOneInRed) {
  NeedcalcInstallation inst({kAnn});
  NeedcalcRun r(inst, "");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Row(8), "Working files for  -NO ONE SELECTED");
  EXPECT_TRUE(Colours(r.At(10, 6), 4, 0));
  EXPECT_TRUE(Colours(r.At(10, 3), 2, 0));  // the digit stays green
  EXPECT_TRUE(Colours(r.At(14, 6), 7, 0));
}

TEST(NeedcalcMenu, ChoiceEightWithAPersonOnlyRedraws) {
  NeedcalcInstallation inst({kAnn}, "SMIT2");
  inst.WriteRequirements("SMIT2");
  NeedcalcRun r(inst, "8");
  int waits = 0;
  r.run.console.onKeyWait = [&](const Screen&, size_t) {
    ++waits;
    EXPECT_TRUE(IsMenu(r));
  };
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(waits, 2);
  EXPECT_TRUE(IsMenu(r));
}

TEST(NeedcalcMenu, CtrlCEndsTheProgramAtOnce) {
  NeedcalcInstallation inst({kAnn});
  NeedcalcRun r(inst, "{^C}");
  RunResult& res = r.Go();
  ASSERT_TRUE(res.ended);
  EXPECT_EQ(res.end.status, kExitBreak);
  EXPECT_EQ(res.end.handOff, "");
}

// Menu line 5 is green from the moment a requirements form is opened until the figures are
// saved or choice 1 is taken.
struct LineFiveCase {
  const char* name;
  const char* keys;
  bool green;
};

const LineFiveCase kLineFive[] = {
    {"AtStart", "", false},
    {"AfterTheManualInputForm", "4{ENTER}", true},
    {"AfterTheQuestionnaireForm", "3{ENTER}", true},
    {"AfterSaving", "4{ENTER}5", false},
    {"AfterChoosingNobodyFromTheList", "4{ENTER}10{ENTER}", false},
};

class LineFive : public testing::TestWithParam<LineFiveCase> {};

TEST_P(LineFive, IsGreenOnlyWhileFiguresAreUnsaved) {
  NeedcalcInstallation inst({kAnn}, "SMIT2");
  inst.WriteRequirements("SMIT2");
  NeedcalcRun r(inst, GetParam().keys);
  ASSERT_TRUE(r.Go().exhausted);
  ASSERT_TRUE(IsMenu(r)) << r.run.Dump();
  EXPECT_EQ(r.Row(14), "  5  Save Your New Requirements");
  EXPECT_TRUE(Colours(r.At(14, 6), GetParam().green ? 2 : 7, 0));
  EXPECT_TRUE(Colours(r.At(14, 3), 2, 0));
}

INSTANTIATE_TEST_SUITE_P(Menu, LineFive, testing::ValuesIn(kLineFive),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(NeedcalcMenu, SavingWithTheFileMissingStillTurnsLineFiveGrey) {
  NeedcalcInstallation inst({kAnn}, "SMIT2");
  inst.WriteRequirements("SMIT2");
  NeedcalcRun r(inst, "4{ENTER}5{ESC}X");
  r.run.console.onKeyWait = [&](const Screen&, size_t i) {
    if (i == 2) std::filesystem::remove(inst.Person("SMIT2.PRS"));  // before the save
  };
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_FALSE(std::filesystem::exists(inst.Person("SMIT2.PRS")));
  ASSERT_TRUE(IsMenu(r)) << r.run.Dump();
  EXPECT_TRUE(Colours(r.At(14, 6), 7, 0));
}

TEST(NeedcalcStart, DefaultPersonWithoutRequirementFileLeavesNobodyCurrent) {
  NeedcalcInstallation inst({kAnn}, "SMIT2");
  // The missing-file dialogue (Escape gives up), the message and a key, then the menu.
  NeedcalcRun r(inst, "{ESC}X3456");
  std::vector<std::string> screens;
  r.run.console.onKeyWait = [&](const Screen&, size_t) { screens.push_back(r.run.Dump()); };
  ASSERT_TRUE(r.Go().exhausted);
  ASSERT_GE(screens.size(), 2u);
  EXPECT_NE(screens[0].find(" 2|SMIT2.PRS is not on this disk"), std::string::npos) << screens[0];
  EXPECT_NE(screens[1].find(" 1|Unable to find file.  Data not read"), std::string::npos)
      << screens[1];
  EXPECT_NE(screens[1].find("PRESS ANY KEY"), std::string::npos);
  ASSERT_TRUE(IsMenu(r)) << r.run.Dump();
  EXPECT_EQ(screens.size(), 7u);  // 3 to 6 only redraw the menu
  EXPECT_EQ(r.Text(8, 1, 36), "Working files for  -NO ONE SELECTED ");
  EXPECT_TRUE(Colours(r.At(8, 36), 0, 7));
  EXPECT_TRUE(Colours(r.At(10, 6), 4, 0));
}

// The requirement file's version record is compared in its first nine characters.
struct VersionCase {
  const char* version;
  bool accepted;
};

class RequirementFileVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(RequirementFileVersion, DecidesWhetherTheDefaultPersonIsCurrent) {
  NeedcalcInstallation inst({kAnn}, "SMIT2");
  RequirementFixture f;
  f.version = GetParam().version;
  inst.WriteRequirements("SMIT2", f);
  NeedcalcRun r(inst, GetParam().accepted ? "" : "3");
  int waits = 0;
  r.run.console.onKeyWait = [&](const Screen&, size_t) { ++waits; };
  ASSERT_TRUE(r.Go().exhausted);
  if (GetParam().accepted) {
    EXPECT_EQ(r.Text(8, 1, 24), "Working files for  -ANN ");
  } else {
    EXPECT_EQ(r.Row(8), "Working files for  -NO ONE SELECTED  Bad Version for selected name");
    EXPECT_TRUE(Colours(r.At(8, 40), 0, 7));
    EXPECT_TRUE(IsMenu(r));  // choice 3 does nothing
    EXPECT_EQ(waits, 2);     // no message of its own before the menu
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, RequirementFileVersion,
                         testing::Values(VersionCase{"VERSION 1.1A", true},
                                         VersionCase{"VERSION 1.0", true},
                                         VersionCase{"VERSION 2.0", false},
                                         VersionCase{"VERSION 10.1", true},
                                         VersionCase{"version 1.1A", false}));

TEST(NeedcalcStart, ARequirementFileCutShortLeavesNobodyCurrent) {
  NeedcalcInstallation inst({kAnn}, "SMIT2");
  WriteFile(inst.Person("SMIT2.PRS"), std::string(371 * kReqRecord, '\0'));
  NeedcalcRun r(inst, "");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Row(8), "Working files for  -NO ONE SELECTED  Damaged file for selected name");
}

TEST(NeedcalcStart, TheDefaultPersonIsTheLastRecordWithTheIdentifier) {
  NeedcalcInstallation inst({kAnn, {"JONES", "BOB", "", "SMIT2"}, {"BROWN", "CAL", "", "BROW4"}},
                            "SMIT2");
  inst.WriteRequirements("SMIT2");
  NeedcalcRun r(inst, "");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Row(8), "Working files for  -BOB JONES");
}

// Each step of the start is sent to the terminal with its status line while it runs.
TEST(NeedcalcStart, EachStepIsShownWhileItRuns) {
  NeedcalcInstallation inst({kAnn}, "SMIT2");
  inst.WriteRequirements("SMIT2");
  NeedcalcRun r(inst, "");
  std::vector<std::string> statuses;
  r.run.console.onShow = [&](const Screen& s) {
    EXPECT_EQ(s.RowTrimmed(1), "              NUTRALOG    VERSION 1.1A");
    statuses.push_back(s.RowTrimmed(24));
  };
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(statuses, (std::vector<std::string>{"Reading variables", "Calculating",
                                                "Checking Configuration File",
                                                "Searching for default individual to work"}));
}

// Being the installation's default opens nobody's files without their password: a default
// person with a password is asked for it at start, as the selection asks, and the person's
// own password or the master password makes them current; anything else, nobody.
struct DefaultPasswordCase {
  const char* name;
  const char* typed;
  bool accepted;
};

const DefaultPasswordCase kDefaultPasswords[] = {
    {"OwnPassword", "secret", true},
    {"MasterPassword", "MASTER", true},
    {"WrongPassword", "SECRE", false},
    {"EmptyEntry", "", false},
};

class DefaultPersonPassword : public testing::TestWithParam<DefaultPasswordCase> {};

TEST_P(DefaultPersonPassword, OpensThePersonOnlyWithTheRightPassword) {
  const DefaultPasswordCase& c = GetParam();
  NeedcalcInstallation inst({{"SMITH", "ANN", "SECRET", "SMIT2"}}, "SMIT2", "MASTER");
  inst.WriteRequirements("SMIT2");
  NeedcalcRun r(inst, std::string(c.typed) + "{ENTER}3");
  std::vector<Screen> waits;
  r.run.console.onKeyWait = [&](const Screen& s, size_t) { waits.push_back(s); };
  ASSERT_TRUE(r.Go().exhausted);
  const size_t typed = std::string(c.typed).size();
  ASSERT_GT(waits.size(), typed);
  // At the Enter the entry shows one "*" per character typed.
  EXPECT_EQ(waits[typed].RowTrimmed(1),
            "Password protection implemented.  Please put in your password");
  EXPECT_EQ(waits[typed].RowTrimmed(3), std::string(typed, '*'));
  // Choice 3 opens the questionnaire only for a current person.
  if (c.accepted) {
    EXPECT_EQ(r.Row(1).find("Male / Female (M/F)"), 0u) << r.run.Dump();
  } else {
    ASSERT_TRUE(r.AtMenu()) << r.run.Dump();
    EXPECT_EQ(r.Row(8), "Working files for  -NO ONE SELECTED");
    EXPECT_EQ(r.run.console.beeps(), 5);
  }
}

INSTANTIATE_TEST_SUITE_P(Passwords, DefaultPersonPassword, testing::ValuesIn(kDefaultPasswords),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(NeedcalcStart, AnInvalidPersonnelFileLeavesNobodyCurrent) {
  NeedcalcInstallation inst;
  inst.WritePersonnel(PersonnelFileBytes({kAnn}, "VERSION 2.0"));
  inst.WriteRequirements("SMIT2");
  NeedcalcRun r(inst, "");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Row(8), "Working files for  -NO ONE SELECTED");
}

TEST(NeedcalcStart, AConfigurationOfAnotherVersionSearchesThenHandsOver) {
  NeedcalcInstallation inst({kAnn}, "SMIT2", "", "VERSION 2.0");
  inst.WriteRequirements("SMIT2");
  // With the configuration not current the personnel file is looked for in the current
  // directory: the dialogue names it; Escape gives up, a key passes the message.
  NeedcalcRun r(inst, "{ESC}X");
  std::vector<std::string> screens;
  r.run.console.onKeyWait = [&](const Screen&, size_t) { screens.push_back(r.run.Dump()); };
  RunResult& res = r.Go();
  ASSERT_TRUE(res.ended) << r.run.Dump();
  EXPECT_EQ(res.end.handOff, "HUBMENU.EXE");
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_NE(screens[0].find("DIETPRS.PRS is not on this disk"), std::string::npos);
  EXPECT_NE(screens[1].find("Unable to open personnel file. Aborting"), std::string::npos);
  EXPECT_GT(r.run.console.pausedMs(), 0);
}

}  // namespace
}  // namespace nutra::test
