// DIETLOG's person: the installation's default person at start, the person list, the password
// rule (the person's own or the master password, typed as "*"), also for a default person, and
// persons whose requirement file is missing or of another version, for whom nothing is created.
#include <gtest/gtest.h>

#include <sstream>

#include "dietlog/person_choice.h"
#include "needcalc/needcalc_program.h"
#include "suite/nutralog_tool.h"
#include "tests/dietlog/dietlog_fixture.h"

namespace nutra::test {
namespace {

// The list's pages of 15: N turns to the next page while there is one, P back to the first.
TEST(DietlogPersonPages, NAndPTurnThePagesWithinTheList) {
  struct Case {
    int first, persons;
    bool next;
    int turned;
  };
  const Case cases[] = {
      {0, 31, true, 15}, {15, 31, true, 30},  {30, 31, true, 30}, {0, 15, true, 0},
      {0, 0, true, 0},   {30, 31, false, 15}, {15, 31, false, 0}, {0, 31, false, 0},
  };
  for (const Case& k : cases)
    EXPECT_EQ(TurnPersonPage(k.first, k.persons, k.next), k.turned)
        << k.first << " of " << k.persons << (k.next ? " N" : " P");
}

// Persons: ANN SMITH (SMIT2, password "ROSE" when asked for), BOB JONES (JONE3).
void WritePersons(const DietlogInstallation& inst, const std::string& annPassword,
                  const std::string& defaultId) {
  WriteFile(inst.Person("DIETPRS.PRS"), PersonnelFileBytes({{"SMITH", "ANN", annPassword, "SMIT2"},
                                                            {"JONES", "BOB", "", "JONE3"}}));
  WriteFile(inst.dir / "DIETFIG.DAT",
            ConfigFileBytes("VERSION 1.1A", "FOOD\\", "PERSONS\\", defaultId, "MASTER"));
}

TEST(DietlogPerson, WithoutADefaultPersonTheListIsShown) {
  DietlogInstallation inst;
  WritePersons(inst, "", "");
  DietlogRun r(inst, "");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.run.Text(1, 25, 15), "CHOOSE A PERSON");
  // Numbered by their records in the personnel file, as everywhere in the suite.
  EXPECT_EQ(r.Row(5), "  2  ANN                       SMITH");
  EXPECT_EQ(r.Row(6), "  3  BOB                       JONES");
  EXPECT_EQ(r.run.screen().At(5, 3).fg, 2);

  DietlogRun bob(inst, "3{ENTER}");
  ASSERT_TRUE(bob.Go().exhausted);
  EXPECT_EQ(bob.run.Text(2, 70, 9), "BOB JONES");

  // 0 (or Escape, or a number no person has, such as 1, the personnel file's header, and then
  // 0) leaves nobody chosen: the menu says so and only the choice of a person and the way back
  // work.
  for (const char* keys :
       {"0{ENTER}", "{ESC}", "7{ENTER}0{ENTER}", "1{ENTER}0{ENTER}", "4{ENTER}0{ENTER}"}) {
    DietlogRun none(inst, std::string(keys) + "1");
    ASSERT_TRUE(none.Go().exhausted) << keys;
    EXPECT_EQ(none.Row(6), "Diary of  NO ONE SELECTED") << keys;
    EXPECT_EQ(none.run.screen().At(6, 11).fg, 4);
    EXPECT_EQ(none.Row(24),
              "Choose a person first (2): the diary is kept for one person at a time.");
  }
  DietlogRun later(inst, "0{ENTER}23{ENTER}");
  ASSERT_TRUE(later.Go().exhausted);
  EXPECT_EQ(later.run.Text(2, 70, 9), "BOB JONES");
}

// The number a person has in DIETLOG's list is the one NEEDCALC's list and the nutralog tool
// give the same person, and typing it opens that person.
TEST(DietlogPerson, APersonHasTheSameNumberInDietlogNeedcalcAndTheTool) {
  DietlogInstallation inst;
  WritePersons(inst, "", "");
  DietlogRun list(inst, "");
  ASSERT_TRUE(list.Go().exhausted);
  HeadlessRun needcalc(inst.dir.path(), "1");  // Work A Different Person
  ASSERT_TRUE(needcalc.Run(RunNeedcalc).exhausted);
  std::istringstream in;
  std::ostringstream out, err;
  ASSERT_EQ(suite::RunNutralogTool({"nutralog", "persons", inst.dir.path()}, {in, out, err}),
            suite::ExitStatus::kOk)
      << err.str();
  const std::string tool = out.str();

  auto screenText = [](const HeadlessRun& run) {
    std::string text;
    for (int r = 1; r <= kScreenRows; ++r) text += run.Row(r) + "\n";
    return text;
  };
  // The number at the start of the first line of the text that names the person.
  auto numberOf = [](const std::string& text, const std::string& name) {
    const size_t at = text.find(name);
    if (at == std::string::npos) return -1;
    const size_t line = text.rfind('\n', at);
    return std::stoi(text.substr(line == std::string::npos ? 0 : line + 1));
  };
  struct Case {
    const char* name;  // as DIETLOG's list shows it
    const char* needcalcName;
    const char* toolName;
  };
  const Case cases[] = {{"ANN                       SMITH", "ANN", "ANN SMITH"},
                        {"BOB                       JONES", "BOB", "BOB JONES"}};
  for (const Case& c : cases) {
    const int shown = numberOf(screenText(list.run), c.name);
    EXPECT_EQ(numberOf(screenText(needcalc), c.needcalcName), shown) << c.toolName;
    EXPECT_EQ(numberOf(tool, c.toolName), shown) << c.toolName;
    DietlogRun open(inst, std::to_string(shown) + "{ENTER}");
    ASSERT_TRUE(open.Go().exhausted);
    EXPECT_EQ(open.run.Text(2, 70, 9), c.toolName);
  }
}

// Past the first page the numbers go on with the records: N shows the sixteenth person as 17,
// P goes back, and 17 opens that person from either page.
TEST(DietlogPerson, TheNextPageGoesOnWithTheRecordNumbers) {
  DietlogInstallation inst;
  std::vector<FixturePerson> persons;
  for (int i = 1; i <= 16; ++i)
    persons.push_back(
        {"LAST" + std::to_string(i), "FIRST" + std::to_string(i), "", "P" + std::to_string(i)});
  WriteFile(inst.Person("DIETPRS.PRS"), PersonnelFileBytes(persons));
  WriteFile(inst.dir / "DIETFIG.DAT",
            ConfigFileBytes("VERSION 1.1A", "FOOD\\", "PERSONS\\", "", ""));
  inst.WriteRequirements("P16", RequirementFixture());
  DietlogRun next(inst, "N");  // N and P need no Enter
  ASSERT_TRUE(next.Go().exhausted);
  EXPECT_EQ(next.Row(5), " 17  FIRST16                   LAST16");
  EXPECT_EQ(next.Row(6), "");
  DietlogRun back(inst, "NP");
  ASSERT_TRUE(back.Go().exhausted);
  EXPECT_EQ(back.Row(19), " 16  FIRST15                   LAST15");
  for (const char* keys : {"17{ENTER}", "N17{ENTER}"}) {
    DietlogRun open(inst, keys);
    ASSERT_TRUE(open.Go().exhausted) << keys;
    EXPECT_EQ(open.run.Text(2, 65, 14), "FIRST16 LAST16") << keys;
  }
}

TEST(DietlogPerson, APasswordIsAskedTypedAsStarsAndTheMasterPasswordOpensToo) {
  struct Case {
    const char* keys;
    bool opened;
  };
  const Case cases[] = {
      {"2{ENTER}rose{ENTER}", true},    // the person's own, in small letters
      {"2{ENTER}MASTER{ENTER}", true},  // the suite's master password
      {"2{ENTER}ROSA{ENTER}", false},     {"2{ENTER}{ENTER}", false},
      {"2{ENTER}ROSEX{BS}{ENTER}", true},
  };
  for (const Case& c : cases) {
    DietlogInstallation inst;
    WritePersons(inst, "ROSE", "");
    DietlogRun r(inst, c.keys);
    ASSERT_TRUE(r.Go().exhausted) << c.keys;
    if (c.opened) {
      EXPECT_EQ(r.run.Text(2, 70, 9), "ANN SMITH") << c.keys;
    } else {
      EXPECT_EQ(r.run.Text(1, 25, 15), "CHOOSE A PERSON") << c.keys;  // back at the list
    }
  }
  DietlogInstallation inst;
  WritePersons(inst, "ROSE", "");
  DietlogRun typing(inst, "2{ENTER}ROS");
  ASSERT_TRUE(typing.Go().exhausted);
  EXPECT_EQ(typing.Row(6), "    ANN SMITH is protected by a password.");
  EXPECT_EQ(typing.run.Text(8, 34, 8), "***     ");
  EXPECT_EQ(typing.run.screen().At(8, 34).bg, 7);
  EXPECT_EQ(typing.run.Dump().find("ROS"), std::string::npos);

  DietlogRun wrong(inst, "2{ENTER}ROSA{ENTER}");
  wrong.run.console.onBeep = [&](const Screen& screen) {
    EXPECT_EQ(screen.RowTrimmed(12), "    Invalid Password.  Request rejected.");
  };
  ASSERT_TRUE(wrong.Go().exhausted);
  EXPECT_EQ(wrong.run.console.beeps(), 5);
}

TEST(DietlogPerson, ADefaultPersonWithAPasswordIsAskedForItAtStart) {
  DietlogInstallation inst;
  WritePersons(inst, "ROSE", "SMIT2");
  DietlogRun r(inst, "");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Row(6), "    ANN SMITH is protected by a password.");
  DietlogRun right(inst, "ROSE{ENTER}");
  ASSERT_TRUE(right.Go().exhausted);
  EXPECT_EQ(right.run.Text(1, 25, 16), "DAILY FOOD DIARY");
  DietlogRun wrong(inst, "X{ENTER}");
  ASSERT_TRUE(wrong.Go().exhausted);
  EXPECT_EQ(wrong.run.Text(1, 25, 15), "CHOOSE A PERSON");
}

TEST(DietlogPerson, WithoutAUsableRequirementFileNothingIsLoggedOrCreated) {
  struct Case {
    const char* what;
    std::string bytes;  // empty: no file
    const char* reason;
  };
  RequirementFixture other;
  other.version = "VERSION 2.0";
  const std::string good = RequirementFileBytes(RequirementFixture());
  const Case cases[] = {
      {"missing", "", "    BOB JONES has no requirement file (PERSONS\\JONE3.PRS)."},
      {"other version", RequirementFileBytes(other),
       "    BOB JONES's requirement file PERSONS\\JONE3.PRS is of another version."},
      {"short", good.substr(0, 371 * 40),
       "    BOB JONES's requirement file PERSONS\\JONE3.PRS is damaged (too short)."},
  };
  for (const Case& c : cases) {
    DietlogInstallation inst;
    WritePersons(inst, "", "JONE3");
    if (c.bytes.empty())
      std::filesystem::remove(inst.Person("JONE3.PRS"));
    else
      WriteFile(inst.Person("JONE3.PRS"), c.bytes);
    // A missing file: first the suite's disk-swap dialogue, given up with Escape.
    const std::string giveUp = c.bytes.empty() ? "{ESC}" : "";
    if (c.bytes.empty()) {
      DietlogRun dialogue(inst, "");
      ASSERT_TRUE(dialogue.Go().exhausted);
      EXPECT_EQ(dialogue.Row(2),
                "JONE3.PRS, the program to keep the food diary is not on this disk");
    }
    DietlogRun r(inst, giveUp);
    ASSERT_TRUE(r.Go().exhausted) << c.what;
    EXPECT_EQ(r.Row(8), c.reason) << c.what;
    EXPECT_EQ(r.run.screen().At(8, 5).fg, 4);
    DietlogRun after(inst, giveUp + "x");  // the key: the person list, nobody chosen
    ASSERT_TRUE(after.Go().exhausted);
    EXPECT_EQ(after.run.Text(1, 25, 15), "CHOOSE A PERSON") << c.what;
    EXPECT_FALSE(std::filesystem::exists(inst.Person("JONE3.LOG"))) << c.what;
    EXPECT_EQ(std::filesystem::exists(inst.Person("JONE3.PRS")), !c.bytes.empty()) << c.what;
    if (!c.bytes.empty()) {
      EXPECT_EQ(ReadFile(inst.Person("JONE3.PRS")), c.bytes) << c.what;
    }
  }
}

TEST(DietlogPerson, APersonnelFileThatCannotBeReadIsNamed) {
  DietlogInstallation inst;
  WriteFile(inst.dir / "DIETFIG.DAT",
            ConfigFileBytes("VERSION 1.1A", "FOOD\\", "PERSONS\\", "", ""));
  WriteFile(inst.Person("DIETPRS.PRS"), PersonnelFileBytes({}, "VERSION 2.0"));
  DietlogRun r(inst, "");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Row(8), "    The personnel file PERSONS\\DIETPRS.PRS is of another version.");
  std::filesystem::remove(inst.Person("DIETPRS.PRS"));
  DietlogRun missing(inst, "{ESC}");  // the disk-swap dialogue given up
  ASSERT_TRUE(missing.Go().exhausted);
  EXPECT_EQ(missing.Row(8), "    The personnel file PERSONS\\DIETPRS.PRS is not there.");
}

}  // namespace
}  // namespace nutra::test
