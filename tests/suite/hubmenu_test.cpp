// The central menu on the headless console: its screen, starting the programs (and the message
// when a program file is missing), the way out, and the installation settings screen with the
// records it writes into DIETFIG.DAT.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/config_file.h"
#include "suite/hubmenu_program.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra {
namespace {

using test::HeadlessRun;
using test::Pad;
using test::ReadFile;
using test::RecordOf;
using test::RunResult;
using test::TempDir;

// A central menu in an installation directory of its own, fed the scripted keys. The directory
// starts empty, so a test puts its files there between making the Hub and calling Run().
struct Hub {
  explicit Hub(const std::string& keys) : run(dir.path(), keys) {}
  // Members are initialised in the order they are declared, whatever the constructor's place, so
  // dir must stay ahead of run, which is built from its path.
  TempDir dir;
  HeadlessRun run;
  RunResult& Run() { return run.Run(RunHubMenu); }
  // Reads the file again at each call, so a test can hold a copy taken before Run() against what
  // the menu left on disk.
  std::string Config() const { return ReadFile(dir / "DIETFIG.DAT"); }
};

// One category and two persons. Persons are numbered from 2: ANN SMITH is person 2 with the code
// SMIT2, and is the default person; BOB JONES is person 3 with JONE3. The settings tests below
// count on these codes.
void Install(Hub& h) {
  test::WriteInstallation(h.dir.path(),
                          {{"DAIRY", "DAIRY AND EGG PRODUCTS", {{"MILK, WHOLE", 8.61, 244, 149}}}},
                          {{"SMITH", "ANN"}, {"JONES", "BOB"}});
}

// With no keys the run stops as soon as the menu waits for one. That is what exhausted tells,
// against ended for a program that finished by itself, so the screen checked is the menu as first
// drawn.
TEST(HubMenu, DrawsTheCentralMenuInTheSuitesLook) {
  Hub h("");
  Install(h);
  ASSERT_TRUE(h.Run().exhausted);
  EXPECT_EQ(h.run.Text(1, 15, 21), "NUTRALOG VERSION 1.1A");
  EXPECT_EQ(h.run.screen().At(1, 15).bg, 1);
  EXPECT_EQ(h.run.Text(4, 14, 12), "CENTRAL MENU");
  EXPECT_EQ(h.run.screen().At(4, 14).bg, 1);
  EXPECT_EQ(h.run.Row(7), "What do you want to do?");
  EXPECT_EQ(h.run.Row(8), "  1 - Food database, look-ups and recipes (PANTRY)");
  EXPECT_EQ(h.run.Row(9), "  2 - Persons and their daily requirements (NEEDCALC)");
  EXPECT_EQ(h.run.Row(10), "  3 - Daily food diary (DIETLOG)");
  EXPECT_EQ(h.run.Row(11), "  4 - Installation settings");
  EXPECT_EQ(h.run.Row(12), "  5 - Return to the system");
  // On each choice's row column 3 holds the digit, the hot key, in green (2), and column 5 the
  // dash, in the normal white (7).
  for (int row = 8; row <= 12; ++row) {
    EXPECT_EQ(h.run.screen().At(row, 3).fg, 2) << row;
    EXPECT_EQ(h.run.screen().At(row, 5).fg, 7) << row;
  }
  EXPECT_EQ(h.run.Row(20), "RED indicates a warning");
  EXPECT_EQ(h.run.Row(21), "GREEN indicates a Hot Key.  No Return required");
  EXPECT_EQ(h.run.Row(24), "Food data in FOOD\\   person data in PERSONS\\");
}

TEST(HubMenu, StatusLineTellsWhenThereIsNoUsableInstallation) {
  struct Case {
    std::string config;
    std::string status;
  };
  // The last case keeps 136 bytes, two of the file's 68-byte records, so the version is right but
  // the records of both directories, the third and the fourth, are cut off.
  const Case cases[] = {
      {"", "No DIETFIG.DAT here: make an installation with nutralog-install first"},
      {test::ConfigFileBytes("VERSION 2.0", "FOOD\\", "PERSONS\\"),
       "DIETFIG.DAT here is damaged or of another version"},
      {test::ConfigFileBytes("VERSION 1.1A", "FOOD\\", "PERSONS\\").substr(0, 136),
       "DIETFIG.DAT here is damaged or of another version"},
  };
  for (const Case& c : cases) {
    Hub h("");
    // An empty config stands for no file at all, not for a file of no bytes. In every case the
    // menu's choices must still be drawn.
    if (!c.config.empty()) test::WriteFile(h.dir / "DIETFIG.DAT", c.config);
    ASSERT_TRUE(h.Run().exhausted);
    EXPECT_EQ(h.run.Row(24), c.status);
    EXPECT_EQ(h.run.Row(8), "  1 - Food database, look-ups and recipes (PANTRY)");
  }
}

// The menu does not run the program itself: it ends normally and names the program file in
// handOff.
TEST(HubMenu, StartsAProgramInItsPlace) {
  struct Case {
    const char* key;
    const char* fileOnDisk;
    const char* handOff;
    const char* shown;
  };
  // In the last case x, 9 and the up arrow are no choices and must be passed over before the 1
  // counts. The name handed off is in capitals even when the file on disk is not.
  const Case cases[] = {
      {"1", "PANTRY.EXE", "PANTRY.EXE", "Starting PANTRY"},
      {"2", "NEEDCALC.EXE", "NEEDCALC.EXE", "Starting NEEDCALC"},
      {"3", "DIETLOG.EXE", "DIETLOG.EXE", "Starting DIETLOG"},
      {"x9{UP}1", "pantry.exe", "PANTRY.EXE", "Starting PANTRY"},  // found whatever its case
  };
  for (const Case& c : cases) {
    Hub h(c.key);
    Install(h);
    // An empty file is enough, since the menu only needs to find the program file there.
    test::WriteFile(h.dir / c.fileOnDisk, "");
    RunResult& r = h.Run();
    ASSERT_TRUE(r.ended) << c.key;
    EXPECT_EQ(r.end.status, kExitNormal);
    EXPECT_EQ(r.end.handOff, c.handOff);
    EXPECT_FALSE(r.end.keepScreen);
    EXPECT_EQ(h.run.Text(10, 10, 40), Pad(c.shown, 40));
  }
}

TEST(HubMenu, MissingProgramFileIsReportedAndTheMenuStays) {
  // Neither program file exists, so each key beeps once, two in all, and the message of the second
  // choice has replaced that of the first.
  Hub h("12");
  Install(h);
  ASSERT_TRUE(h.Run().exhausted);
  EXPECT_EQ(h.run.Row(17), "NEEDCALC.EXE is not in this directory, so NEEDCALC cannot be started.");
  EXPECT_EQ(h.run.screen().At(17, 1).fg, 4);
  EXPECT_EQ(h.run.console.beeps(), 2);
  EXPECT_EQ(h.run.Text(4, 14, 12), "CENTRAL MENU");

  Hub enter("1{ENTER}");
  Install(enter);
  ASSERT_TRUE(enter.Run().exhausted);
  EXPECT_EQ(enter.run.Row(17), "");  // Enter draws the menu afresh
}

TEST(HubMenu, ReturnToTheSystemAndCtrlC) {
  Hub leave("5");
  Install(leave);
  RunResult& r = leave.Run();
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(r.end.status, kExitNormal);
  EXPECT_EQ(r.end.handOff, "");
  // Leaving by choice 5 also clears the screen: the title row is blank.
  EXPECT_EQ(leave.run.Row(4), "");

  Hub brk("{^C}");
  Install(brk);
  ASSERT_TRUE(brk.Run().ended);
  EXPECT_EQ(brk.run.result.end.status, kExitBreak);

  // Ctrl-C within the settings ends the whole program with the break status; it does not just go
  // back to the central menu.
  Hub inSettings("4{^C}");
  Install(inSettings);
  ASSERT_TRUE(inSettings.Run().ended);
  EXPECT_EQ(inSettings.run.result.end.status, kExitBreak);
}

TEST(HubMenu, SettingsShowTheInstallation) {
  Hub h("4");
  Install(h);
  ASSERT_TRUE(h.Run().exhausted);
  EXPECT_EQ(h.run.Text(4, 14, 21), "INSTALLATION SETTINGS");
  EXPECT_EQ(h.run.Row(8), "  1 - Food data directory         FOOD\\");
  EXPECT_EQ(h.run.Row(9), "  2 - Person data directory       PERSONS\\");
  EXPECT_EQ(h.run.Row(10), "  3 - Default person              SMIT2  ANN SMITH");
  EXPECT_EQ(h.run.Row(11), "  4 - Printer file LPT1.TXT       UTF-8 text");
  EXPECT_EQ(h.run.Row(12), "  5 - Return to Central Menu");
  EXPECT_EQ(h.run.screen().At(12, 3).fg, 2);

  // The 4 opens the settings and the 5 leaves them. The run is exhausted and not ended, because 5
  // there goes back to the central menu and not to the system.
  Hub back("45");
  Install(back);
  ASSERT_TRUE(back.Run().exhausted);
  EXPECT_EQ(back.run.Text(4, 14, 12), "CENTRAL MENU");
}

// Choice 4 switches the printer file between UTF-8 and code page 437: "437" in the bytes after
// the food directory, which older versions never read; every other byte stays.
TEST(HubMenu, SettingsChooseThePrintersCharacterSet) {
  // The first 4 opens the settings and each further 4 switches once, so two of them bring back the
  // blanks the file began with.
  const std::pair<std::string, std::string> cases[] = {
      {"44", "437 "}, {"444", "    "}, {"4", "    "}};
  for (const auto& [keys, bytes] : cases) {
    Hub h(keys);
    Install(h);
    const std::string before = h.Config();
    ASSERT_TRUE(h.Run().exhausted) << keys;
    const std::string after = h.Config();
    // The food directory is the third record, from byte 2 * 68 = 136, and its text takes 62 bytes.
    // The character set is therefore bytes 198 to 201, and the comparison goes on from 202.
    EXPECT_EQ(after.substr(0, 2 * 68 + 62), before.substr(0, 2 * 68 + 62)) << keys;
    EXPECT_EQ(after.substr(2 * 68 + 62, 4), bytes) << keys;
    EXPECT_EQ(after.substr(2 * 68 + 66), before.substr(2 * 68 + 66)) << keys;
    EXPECT_EQ(h.run.Row(11).substr(34),
              bytes == "437 " ? "code page 437 (an old printer)" : "UTF-8 text")
        << keys;
  }
}

// Each change writes its whole record and leaves every other byte of the file as it was.
TEST(HubMenu, SettingsChangeTheDirectories) {
  struct Case {
    const char* name;
    std::string keys;
    int record;           // 0: nothing changes
    std::string newText;  // the record's first 62 bytes afterwards
    std::string message;  // row 17 afterwards, when the change is refused
  };
  // The first 4 opens the settings, then 1 is the food directory (record 3) and 2 the person
  // directory (record 4). What is typed is stored in capitals with one backslash at its end, a
  // slash counting as one.
  const Case cases[] = {
      {"food", "41newfood{ENTER}", 3, "NEWFOOD\\", ""},
      {"food with backslash", "41NEWFOOD\\{ENTER}", 3, "NEWFOOD\\", ""},
      {"person", "42newpers/{ENTER}", 4, "NEWPERS\\", ""},
      {"no catalog, confirmed", "42newfood{ENTER}y", 4, "NEWFOOD\\", ""},
      {"no catalog, declined", "42newfood{ENTER}n", 0, "", ""},
      {"missing directory", "41nothere{ENTER}", 0, "",
       "NOTHERE\\ is not a directory; nothing changed"},
      {"blank inside", "41new food{ENTER}", 0, "",
       "No spaces in a directory name; nothing changed"},
      {"escape", "41newfood{ESC}", 0, "", ""},
      {"empty", "41{ENTER}", 0, "", ""},
  };
  for (const Case& c : cases) {
    Hub h(c.keys);
    Install(h);
    // Each directory gets only its own kind of catalog. NEWFOOD given as the person directory thus
    // has no DIETPRS.PRS, which brings up the question that the "no catalog" cases answer with y
    // or n.
    test::WriteFile(h.dir / "NEWFOOD/CATTY.DAT", "");
    test::WriteFile(h.dir / "NEWPERS/DIETPRS.PRS", "");
    std::string before = h.Config();
    ASSERT_TRUE(h.Run().exhausted) << c.name;
    std::string after = h.Config();
    for (int r = 1; r <= 4; ++r) {
      std::string expected = RecordOf(before, 68, r);
      // Only the 62 bytes of the directory may differ; the record's last 6 bytes are expected as
      // they were.
      if (r == c.record) expected = Pad(c.newText, 62) + expected.substr(62);
      EXPECT_EQ(RecordOf(after, 68, r), expected) << c.name << " record " << r;
    }
    // The loop looks at four records only, so the size is compared too, to catch bytes added after
    // them.
    EXPECT_EQ(after.size(), before.size()) << c.name;
    if (!c.message.empty()) {
      EXPECT_EQ(h.run.Row(17), c.message) << c.name;
    }
  }
}

// A directory as long as the field holds (61 characters and the "\\") is shortened in the middle
// wherever it is shown, so that every message keeps its end on the row.
TEST(HubMenu, LongDirectoriesAreShortenedToFitTheirRow) {
  const std::string name = "FOODDATAKEPTINADIRECTORYWITHAVERYLONGNAMEINDEEDFORTHISSUITEXY";
  ASSERT_EQ(name.size(), 61u);
  // A shortened row has at most 79 characters, has "..." in it and still begins and ends with the
  // given words.
  auto fits = [](const std::string& row, std::string_view start, std::string_view end) {
    return row.size() <= 79 && row.rfind(start, 0) == 0 && row.find("...") != std::string::npos &&
           row.size() >= end.size() && row.substr(row.size() - end.size()) == end;
  };

  Hub missing("41" + name + "{ENTER}");
  Install(missing);
  ASSERT_TRUE(missing.Run().exhausted);
  EXPECT_TRUE(fits(missing.run.Row(17), "FOODDATA", "XY\\ is not a directory; nothing changed"))
      << missing.run.Dump();

  Hub taken("41" + name + "{ENTER}y5");
  Install(taken);
  // The directory exists but has no CATTY.DAT, so the menu asks before taking it. The y accepts
  // and the 5 goes back to the central menu.
  std::filesystem::create_directories(taken.dir / name);
  std::string question, setting;
  // The question and the settings row are gone from the screen by the end of the run, so they are
  // caught while the menu waits for a key. The settings row is taken afresh at each wait, so the
  // last one, with the new directory, is what remains.
  taken.run.console.onKeyWait = [&](const Screen& s, size_t) {
    if (s.RowTrimmed(16).rfind("There is no", 0) == 0) question = s.RowTrimmed(16);
    if (s.RowTrimmed(4) == "             INSTALLATION SETTINGS") setting = s.RowTrimmed(8);
  };
  ASSERT_TRUE(taken.Run().exhausted);
  EXPECT_TRUE(fits(question, "There is no CATTY.DAT in FOOD", "XY\\. Use it all the same? <Y/N>"))
      << question;
  // Only the display is shortened: the file holds all 61 characters and the backslash, which fill
  // the field's 62 bytes.
  EXPECT_EQ(RecordOf(taken.Config(), 68, 3).substr(0, 62), name + "\\");
  EXPECT_TRUE(fits(setting, "  1 - Food data directory         FOOD", "XY\\")) << setting;
  // Back at the central menu, the status line names both directories.
  EXPECT_TRUE(fits(taken.run.Row(24), "Food data in FOOD", "   person data in PERSONS\\"))
      << taken.run.Dump();
}

TEST(HubMenu, SettingsChooseTheDefaultPerson) {
  struct Case {
    const char* name;
    std::string keys;
    std::string codeD;
  };
  // After 43, which opens the list of persons, comes the person's number; 0 chooses no default
  // person and stores blanks. An entry that is refused, aborted or empty leaves SMIT2 in place.
  const Case cases[] = {
      {"second person", "433{ENTER}", "JONE3   "},
      {"none", "430{ENTER}", "        "},
      {"not a person, then abort", "439{ENTER}1{ENTER}A", "SMIT2   "},
      {"empty entry keeps it", "43{ENTER}", "SMIT2   "},
  };
  for (const Case& c : cases) {
    Hub h(c.keys);
    Install(h);
    std::string before = h.Config();
    ASSERT_TRUE(h.Run().exhausted) << c.name;
    std::string after = h.Config();
    // The code is the last field of the first record: 58 bytes before it, 8 for the code padded
    // with blanks, and 2 for the line end make 68.
    EXPECT_EQ(RecordOf(after, 68, 1), RecordOf(before, 68, 1).substr(0, 58) + c.codeD + "\r\n")
        << c.name;
    EXPECT_EQ(after.substr(68), before.substr(68)) << c.name;
    EXPECT_EQ(h.run.Text(4, 14, 21), "INSTALLATION SETTINGS") << c.name;
  }

  Hub list("43");
  Install(list);
  ASSERT_TRUE(list.Run().exhausted);
  EXPECT_EQ(list.run.Text(1, 25, 25), "Choose the default person");
  EXPECT_EQ(list.run.Row(10), "  2 ANN SMITH" + std::string(44, ' ') + "SMIT2");
  EXPECT_EQ(list.run.Row(11), "  3 BOB JONES" + std::string(44, ' ') + "JONE3");
}

TEST(HubMenu, SettingsNeverWriteIntoAFileOfAnotherVersion) {
  std::string other = test::ConfigFileBytes("VERSION 2.0", "FOOD\\", "PERSONS\\", "SMIT2");
  // The keys try to change the food directory and then the default person. The file names SMIT2,
  // so a choice of 0 that got through would show as a changed byte.
  Hub h("41x{ENTER}330{ENTER}");
  test::WriteFile(h.dir / "DIETFIG.DAT", other);
  ASSERT_TRUE(h.Run().exhausted);
  EXPECT_EQ(h.Config(), other);
  EXPECT_EQ(h.run.Row(13), "DIETFIG.DAT here is damaged or of another version; it is not changed.");
  EXPECT_GE(h.run.console.beeps(), 2);

  // With no file at all, opening the settings must not create one either.
  Hub none("4");
  ASSERT_TRUE(none.Run().exhausted);
  EXPECT_EQ(none.run.Row(13), "DIETFIG.DAT is not in this directory: make an installation with");
  EXPECT_FALSE(std::filesystem::exists(none.dir / "DIETFIG.DAT"));
}

TEST(HubMenu, SettingsReportAMissingPersonnelFile) {
  Hub h("43");
  Install(h);
  // The file is removed after Install and before Run, so DIETFIG.DAT still names a person
  // directory that exists but has no list of persons to choose from.
  std::filesystem::remove(h.dir / "PERSONS/DIETPRS.PRS");
  std::string before = h.Config();
  ASSERT_TRUE(h.Run().exhausted);
  EXPECT_EQ(h.run.Row(17), "There is no PERSONS\\DIETPRS.PRS: NEEDCALC's persons are kept there");
  EXPECT_EQ(h.Config(), before);
}

}  // namespace
}  // namespace nutra
