// The personnel file through the whole program: the person list and choosing a person (with
// the password check), adding a person with the person's requirement file, the refusals, and
// a break at every write of adding a person.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/needcalc/needcalc_fixture.h"
#include "tests/support/data_invariants.h"

namespace nutra::test {
namespace {

namespace fs = std::filesystem;

const FixturePerson kAnn{"SMITH", "ANN", "", "SMIT2"};
const FixturePerson kBob{"JONES", "BOB", "", "JONE3"};

// The names of the files in the person directory.
std::set<std::string> PersonFiles(const NeedcalcInstallation& inst) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(inst.Person("")))
    names.insert(e.path().filename().string());
  return names;
}

// A line of the person list, without its trailing blanks.
std::string ListLine(int r, std::string_view first, std::string_view last) {
  std::string line = PrintedNumber(r) + "  " + Pad(first, 25) + Pad(last, 25);
  while (line.back() == ' ') line.pop_back();
  return line;
}

std::vector<FixturePerson> ManyPersons(int n) {
  std::vector<FixturePerson> v;
  for (int r = 2; r <= n + 1; ++r) {
    std::string k = std::to_string(r);
    v.push_back({"L" + k, "F" + k, "", "L" + k + std::to_string(r)});
  }
  return v;
}

TEST(PersonList, PausesAfterTheTwentiethAndFortiethPerson) {
  NeedcalcInstallation inst(ManyPersons(45));
  // X is not an answer to the pause; Y, Enter and N continue.
  NeedcalcRun r(inst, "1XY{ENTER}0{ENTER}");
  std::vector<Screen> at;
  r.run.console.onKeyWait = [&](const Screen& s, size_t) { at.push_back(s); };
  ASSERT_TRUE(r.Go().exhausted);
  ASSERT_EQ(at.size(), 7u);
  // First pause: records 2 to 21 on rows 1 to 20, then an empty line.
  EXPECT_EQ(at[1].RowText(1), Pad(ListLine(2, "F2", "L2"), 80));
  EXPECT_EQ(at[1].RowTrimmed(20), ListLine(21, "F21", "L21"));
  EXPECT_EQ(at[1].RowTrimmed(21), "");
  EXPECT_EQ(at[1].RowTrimmed(22), "");
  EXPECT_EQ(at[2], at[1]);  // X was ignored
  // Second pause: record 41 is the last line, an empty line under it.
  int row41 = 0;
  for (int row = 1; row <= 24; ++row)
    if (at[3].RowTrimmed(row) == ListLine(41, "F41", "L41")) row41 = row;
  ASSERT_GT(row41, 0) << ScreenDump(at[3]);
  EXPECT_EQ(at[3].RowTrimmed(row41 + 1), "");
  for (int row = 1; row <= 24; ++row) EXPECT_NE(at[3].RowTrimmed(row).rfind(" 42 ", 0), 0u);
  // The prompt after the last person and an empty line.
  EXPECT_EQ(at[4].RowTrimmed(24), "Who would you like to work ? <CR>?");
  EXPECT_EQ(at[4].RowTrimmed(23), "");
  EXPECT_EQ(at[4].RowTrimmed(22), ListLine(46, "F46", "L46"));
  EXPECT_TRUE(r.AtMenu());
}

struct ChoiceCase {
  const char* name;
  const char* entries;  // typed at the prompt, each with Enter
  int listsShown;
  const char* menuName;  // the person line of the menu afterwards
};

const ChoiceCase kChoices[] = {
    {"ZeroKeepsThePerson", "0", 1, "ANN SMITH"},
    {"EmptyEntryIsZero", "", 1, "ANN SMITH"},
    {"OneIsBelowTheList", "1{ENTER}0", 2, "ANN SMITH"},
    {"LastRecordPlusOneIsBeyond", "4{ENTER}0", 2, "ANN SMITH"},
    {"NotANumberIsAskedAgain", "ABC{ENTER}0", 1, "ANN SMITH"},
    {"ChoosesARecord", "3", 1, "BOB JONES"},
    {"HalfRoundsToEven", "2.5", 1, "ANN SMITH"},
    {"RoundsToTheNearest", "2.6", 1, "BOB JONES"},
};

class PersonChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(PersonChoice, FollowsTheEntry) {
  NeedcalcInstallation inst({kAnn, kBob}, "SMIT2");
  inst.WriteRequirements("SMIT2");
  inst.WriteRequirements("JONE3");
  NeedcalcRun r(inst, "1" + std::string(GetParam().entries) + "{ENTER}");
  // A list freshly shown: the two persons, an empty line and the prompt with nothing typed.
  int lists = 0;
  r.run.console.onKeyWait = [&](const Screen& s, size_t) {
    lists += s.RowTrimmed(1) == ListLine(2, "ANN", "SMITH") && s.RowTrimmed(3).empty() &&
             s.RowTrimmed(4) == "Who would you like to work ? <CR>?" && s.RowTrimmed(5).empty();
  };
  ASSERT_TRUE(r.Go().exhausted);
  ASSERT_TRUE(r.AtMenu()) << r.run.Dump();
  EXPECT_EQ(r.Row(8), "Working files for  -" + std::string(GetParam().menuName));
  EXPECT_EQ(lists, GetParam().listsShown);
}

INSTANTIATE_TEST_SUITE_P(Entries, PersonChoice, testing::ValuesIn(kChoices),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PersonList, AnEntryThatIsNotANumberIsRedone) {
  NeedcalcInstallation inst({kAnn});
  NeedcalcRun r(inst, "1ABC{ENTER}");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Row(4), "?Redo from start");
  EXPECT_EQ(r.Row(5), "Who would you like to work ? <CR>?");
}

TEST(PersonList, AnInvalidPersonnelFileAsksForReturnOnly) {
  NeedcalcInstallation inst;
  inst.WritePersonnel(PersonnelFileBytes({kAnn}, "VERSION 2.0"));
  NeedcalcRun r(inst, "1X");
  ASSERT_TRUE(r.Go().exhausted);
  // Written at the cursor under the menu.
  EXPECT_EQ(r.Row(22), "INVALID PERSONNEL FILE.Press RETURN ? X");
  EXPECT_EQ(r.Row(10), "  1  Work A Different Person");
}

struct PasswordCase {
  const char* name;
  const char* stored;  // the person's password
  const char* master;  // the suite's master password
  const char* typed;   // nullptr: the question must not come
  bool accepted;
};

const PasswordCase kPasswords[] = {
    {"OwnPassword", "SECRET", "MASTER", "SECRET", true},
    {"TypedInLowerCase", "SECRET", "MASTER", "secret", true},
    {"MasterPassword", "SECRET", "MASTER", "MASTER", true},
    {"WrongPassword", "SECRET", "MASTER", "SECRE", false},
    {"EmptyEntryWithBlankMaster", "SECRET", "", "", false},
    {"NoPasswordIsNotAsked", "", "MASTER", nullptr, true},
};

class PasswordCheck : public testing::TestWithParam<PasswordCase> {};

TEST_P(PasswordCheck, AcceptsOnlyTheRightPasswords) {
  const PasswordCase& c = GetParam();
  NeedcalcInstallation inst({kAnn, {"JONES", "BOB", c.stored, "JONE3"}}, "SMIT2", c.master);
  inst.WriteRequirements("SMIT2");
  inst.WriteRequirements("JONE3");
  std::string keys = "13{ENTER}";
  if (c.typed) keys += std::string(c.typed) + "{ENTER}";
  if (!c.accepted) keys += "0{ENTER}";  // the list again; leave it
  NeedcalcRun r(inst, keys);
  std::vector<std::string> screens;
  r.run.console.onKeyWait = [&](const Screen&, size_t) { screens.push_back(r.run.Dump()); };
  ASSERT_TRUE(r.Go().exhausted);
  bool asked = false;
  for (const std::string& s : screens)
    asked |= s.find(" 1|Password protection implemented.  Please put in your password\n 2|\n") !=
             std::string::npos;
  EXPECT_EQ(asked, c.typed != nullptr);
  ASSERT_TRUE(r.AtMenu()) << r.run.Dump();
  EXPECT_EQ(r.Row(8),
            c.accepted ? "Working files for  -BOB JONES" : "Working files for  -ANN SMITH");
  EXPECT_EQ(r.run.console.beeps(), c.accepted ? 0 : 5);
  if (!c.accepted) {
    // After the rejection the list is shown again before the menu.
    ASSERT_GE(screens.size(), 3u);
    EXPECT_NE(screens[screens.size() - 3].find(" 1|" + ListLine(2, "ANN", "SMITH")),
              std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Passwords, PasswordCheck, testing::ValuesIn(kPasswords),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PasswordCheck, TheRejectionShowsRedBarsAroundItsText) {
  NeedcalcInstallation inst({{"JONES", "BOB", "SECRET", "JONE2"}});
  inst.WriteRequirements("JONE2");
  NeedcalcRun r(inst, "12{ENTER}NO{ENTER}0{ENTER}");
  std::vector<Screen> atBeep;
  r.run.console.onBeep = [&](const Screen& s) { atBeep.push_back(s); };
  ASSERT_TRUE(r.Go().exhausted);
  ASSERT_EQ(atBeep.size(), 5u);
  const Screen& s = atBeep[0];
  EXPECT_EQ(s.RowTrimmed(1), "Password protection implemented.  Please put in your password");
  EXPECT_EQ(s.RowTrimmed(3), "**");  // the password as typed is never shown
  for (int row : {5, 7}) {
    EXPECT_EQ(s.At(row, 1).fg, 0);
    EXPECT_EQ(s.At(row, 1).bg, 4);
    EXPECT_EQ(s.At(row, 50).bg, 4);
    EXPECT_EQ(s.At(row, 51).bg, 0);
  }
  EXPECT_EQ(s.RowTrimmed(6), "Invalid Password.  Request rejected.");
  EXPECT_EQ(s.At(6, 1).bg, 0);
  EXPECT_EQ(s.At(6, 1).fg, 7);
}

// Adding SMITH ANN while the header says 7 gives the identifier SMIT8, record 8, the file
// SMIT8.PRS of 372 records and the header 8.
TEST(AddPerson, WritesTheRecordTheRequirementFileAndTheHeader) {
  std::vector<FixturePerson> six = ManyPersons(6);
  NeedcalcInstallation inst(six);
  const std::string before = inst.Personnel();
  ASSERT_EQ(before.size(), 7u * kPrsRecord);
  NeedcalcRun r(inst, AddPersonKeys("SMITH", "ANN", "AB") + "{ENTER}");
  ASSERT_TRUE(r.Go().exhausted);
  ASSERT_TRUE(r.AtMenu()) << r.run.Dump();

  const std::string after = inst.Personnel();
  ASSERT_EQ(after.size(), 8u * kPrsRecord);
  EXPECT_EQ(RecordOf(after, kPrsRecord, 1),
            Pad(" 8", 25) + RecordOf(before, kPrsRecord, 1).substr(25));
  EXPECT_EQ(after.substr(kPrsRecord, 6 * kPrsRecord), before.substr(kPrsRecord));
  // Two letters of password: their scrambled forms and six scrambled blanks.
  EXPECT_EQ(RecordOf(after, kPrsRecord, 8),
            Pad("SMITH", 25) + Pad("ANN", 25) + ScramblePassword("AB      ") + "SMIT8   \r\n");

  const std::string req = inst.Requirements("SMIT8");
  ASSERT_EQ(req.size(), 372u * kReqRecord);
  EXPECT_EQ(req.substr(0, 366 * kReqRecord), std::string(366 * kReqRecord, '\0'));
  EXPECT_EQ(RecordOf(req, kReqRecord, 372), Pad("VERSION 1.1A", kReqRecord));
  // The default answers' figures, the protein to Vit. D values from the allowances and the
  // sodium lowered by 25 for the salt answer Y.
  const int manual[5] = {0, 2243, 1726, 119, 151};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(FieldInt(req, 367, i), manual[i]) << "entry " << i;
  EXPECT_EQ(FieldInt(req, 371, 1), 2700);
  for (int i = 7; i <= 20; ++i) {
    if (i == 9) continue;
    EXPECT_EQ(FieldInt(req, 367, i), FieldInt(req, 371, i)) << "entry " << i;
  }
  EXPECT_EQ(FieldInt(req, 367, 9), FieldInt(req, 371, 9) - 25);

  // The new person is current with the first name kept 25 wide; nothing is unsaved.
  EXPECT_EQ(r.Row(8), "Working files for  -" + Pad("ANN", 25) + "SMITH");
  EXPECT_EQ(r.At(14, 6).fg, 7);
  EXPECT_EQ(PersonFiles(inst), (std::set<std::string>{"DIETPRS.PRS", "SMIT8.PRS"}));
}

TEST(AddPerson, ShowsTheNoticeWhileTheFileIsFilled) {
  NeedcalcInstallation inst({kAnn});
  NeedcalcRun r(inst, AddPersonKeys("JONES", "BOB", "") + "{ENTER}");
  // The second write is the first of the filling: a failure there ends the program on the
  // notice.
  r.run.files.InjectFault(FileSystem::FaultOp::kWrite, 2, FileError::kDiskFull);
  RunResult& res = r.Go();
  ASSERT_TRUE(res.ended);
  ASSERT_EQ(res.end.status, kExitFailure);
  // The failure report's line under the notice has scrolled the screen up by one row.
  const std::string title = "               [                  N O T I C E                   ]";
  EXPECT_EQ(r.Row(1), "                                   DISCLAIMER");
  for (int row = 2; row <= 21; ++row) {
    EXPECT_FALSE(r.Row(row).empty()) << "row " << row;
    EXPECT_LE(r.Row(row).size(), 79u) << "row " << row;
  }
  EXPECT_EQ(r.Row(22), title);
  EXPECT_EQ(r.Text(23, 1, 4), " 61 ");
}

// The notice is sent to the terminal before the new file is filled, and stands while it is.
TEST(AddPerson, TheNoticeIsShownBeforeTheFileIsFilled) {
  NeedcalcInstallation inst({kAnn});
  NeedcalcRun r(inst, AddPersonKeys("JONES", "BOB", "") + "{ENTER}");
  std::vector<std::string> shown;
  std::vector<size_t> fileBytes;
  r.run.console.onShow = [&](const Screen& s) {
    shown.push_back(s.RowTrimmed(2));
    fileBytes.push_back(ReadFile(inst.Person("JONE3.PRS")).size());
  };
  ASSERT_TRUE(r.Go().exhausted);
  ASSERT_TRUE(r.AtMenu()) << r.run.Dump();
  // The start's screens come first; the notice is the last screen sent without a key wait.
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "                                   DISCLAIMER");
  EXPECT_LT(fileBytes.back(), 372u * kReqRecord);
  EXPECT_EQ(inst.Requirements("JONE3").size(), 372u * kReqRecord);
}

TEST(AddPerson, TheNameScreenAsksForTheThreeEntriesInBoxes) {
  NeedcalcInstallation inst({kAnn});
  NeedcalcRun r(inst, "2SMITH{ENTER}");
  std::vector<Screen> at;
  r.run.console.onKeyWait = [&](const Screen& s, size_t) { at.push_back(s); };
  ASSERT_TRUE(r.Go().exhausted);
  ASSERT_GE(at.size(), 3u);
  const Screen& first = at[1];
  EXPECT_EQ(first.RowTrimmed(3), "ADD A NEW PERSON TO THE FILE");
  EXPECT_EQ(first.RowTrimmed(5), "Last Name");
  EXPECT_EQ(first.At(6, 1).bg, 7);
  EXPECT_EQ(first.At(6, 25).bg, 7);
  EXPECT_EQ(first.At(6, 26).bg, 0);
  const Screen& second = at.back();
  EXPECT_EQ(second.RowTrimmed(6), "SMITH");
  EXPECT_EQ(second.RowTrimmed(8), "First Name");
  EXPECT_EQ(second.At(9, 25).bg, 7);
}

// The password box shows one "*" per character typed; the file keeps the password scrambled.
TEST(AddPerson, ThePasswordIsShownAsStars) {
  NeedcalcInstallation inst({kAnn});
  NeedcalcRun r(inst, AddPersonKeys("JONES", "BOB", "ab{BS}c") + "{ENTER}");
  std::vector<Screen> at;
  r.run.console.onKeyWait = [&](const Screen& s, size_t) { at.push_back(s); };
  ASSERT_TRUE(r.Go().exhausted);
  const size_t passwordEnter = ParseKeys("2JONES{ENTER}BOB{ENTER}ab{BS}c").size();
  ASSERT_GT(at.size(), passwordEnter);
  EXPECT_EQ(at[passwordEnter].RowText(12).substr(0, 8), "**      ");
  EXPECT_EQ(at[passwordEnter].At(12, 3).bg, 7);  // the rest of the box stays
  EXPECT_EQ(RecordOf(inst.Personnel(), kPrsRecord, 3).substr(50, 8), ScramblePassword("AC      "));
}

struct RefusalCase {
  const char* name;
  std::vector<FixturePerson> persons;
  const char* last;
  const char* first;
  const char* message;
};

const RefusalCase kRefusals[] = {
    {"SameNames", {kAnn, kBob}, "JONES", "BOB", "name already in file"},
    {"SameIdentifier",
     {kAnn, {"BROWN", "CAL", "", "JONE4"}},
     "JONES",
     "DAN",
     "name already in file"},
    {"SlashInTheIdentifier", {kAnn}, "A/B", "X", "cannot be part of a file name"},
    {"BackslashInTheIdentifier", {kAnn}, "..\\X", "X", "cannot be part of a file name"},
    {"ColonInTheIdentifier", {kAnn}, "C:", "X", "cannot be part of a file name"},
    {"StarInTheIdentifier", {kAnn}, "A*", "X", "cannot be part of a file name"},
    {"QuestionMarkInTheIdentifier", {kAnn}, "WHO?", "X", "cannot be part of a file name"},
    {"QuoteInTheIdentifier", {kAnn}, "O\"K", "X", "cannot be part of a file name"},
    {"AngleInTheIdentifier", {kAnn}, "<A>", "X", "cannot be part of a file name"},
    {"BarInTheIdentifier", {kAnn}, "A|B", "X", "cannot be part of a file name"},
    {"EmptyLastName", {kAnn}, "", "BOB", "needs a last name and a first name"},
    {"EmptyFirstName", {kAnn}, "JONES", "", "needs a last name and a first name"},
    {"BothNamesEmpty", {kAnn}, "", "", "needs a last name and a first name"},
};

class AddPersonRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(AddPersonRefusal, WritesNothingAndKeepsThePersonAndFigures) {
  const RefusalCase& c = GetParam();
  NeedcalcInstallation inst(c.persons, "SMIT2");
  inst.WriteRequirements("SMIT2");
  const std::string personnel = inst.Personnel();
  const std::string annFile = inst.Requirements("SMIT2");
  const std::set<std::string> files = PersonFiles(inst);
  // Refused, a key, then save: the person still current must get back what was read.
  NeedcalcRun r(inst, AddPersonKeys(c.last, c.first, "") + "X5");
  std::vector<std::string> screens;
  r.run.console.onKeyWait = [&](const Screen&, size_t) { screens.push_back(r.run.Dump()); };
  ASSERT_TRUE(r.Go().exhausted);
  ASSERT_GE(screens.size(), 3u);
  const std::string& refusal = screens[screens.size() - 3];
  EXPECT_NE(refusal.find(c.message), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("PRESS ANY KEY"), std::string::npos);
  ASSERT_TRUE(r.AtMenu()) << r.run.Dump();
  EXPECT_EQ(r.Row(8), "Working files for  -ANN SMITH");
  EXPECT_EQ(inst.Personnel(), personnel);
  EXPECT_EQ(PersonFiles(inst), files);
  EXPECT_EQ(inst.Requirements("SMIT2"), annFile);
}

INSTANTIATE_TEST_SUITE_P(Refusals, AddPersonRefusal, testing::ValuesIn(kRefusals),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(AddPerson, TheNameMessageStandsInReverseColours) {
  NeedcalcInstallation inst({kAnn});
  NeedcalcRun r(inst, AddPersonKeys("SMITH", "ANN", ""));
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Row(14), "name already in file");
  EXPECT_EQ(r.At(14, 1).bg, 7);
  EXPECT_EQ(r.At(14, 1).fg, 0);
  EXPECT_EQ(r.Text(15, 13, 13), "PRESS ANY KEY");
}

TEST(AddPerson, TheSameNamesInTheOtherOrderAreAnotherPerson) {
  NeedcalcInstallation inst({kAnn});
  NeedcalcRun r(inst, AddPersonKeys("ANN", "SMITH", "") + "{ENTER}");
  ASSERT_TRUE(r.Go().exhausted);
  ASSERT_TRUE(r.AtMenu()) << r.run.Dump();
  EXPECT_EQ(RecordOf(inst.Personnel(), kPrsRecord, 3).substr(50),
            ScramblePassword("        ") + "ANN 3   \r\n");
  EXPECT_EQ(inst.Requirements("ANN 3").size(), 372u * kReqRecord);
}

TEST(AddPerson, TheIdentifierIsTheLastNamesFirstFourCharactersAndTheRecord) {
  struct Case {
    const char* last;
    const char* id;      // names the requirement file
    const char* stored;  // the identifier field of the record
  };
  const Case cases[] = {
      {"ABCD/E", "ABCD3", "ABCD3   "},  // only the first four characters count
      {"LI", "LI  3", "LI  3   "},      // a short last name keeps its blanks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    NeedcalcInstallation inst({kAnn});
    NeedcalcRun r(inst, AddPersonKeys(c.last, "X", "") + "{ENTER}");
    ASSERT_TRUE(r.Go().exhausted);
    EXPECT_EQ(RecordOf(inst.Personnel(), kPrsRecord, 3).substr(58, 8), c.stored);
    EXPECT_EQ(inst.Requirements(c.id).size(), 372u * kReqRecord);
  }
}

struct UnusableFileCase {
  const char* name;
  std::string personnel;
  const char* message;
};

std::string FullPersonnelFile() {
  std::string bytes = PersonnelFileBytes({}, "VERSION 1.1A", 9999);
  for (int r = 2; r <= 9999; ++r)
    bytes += PersonRecordBytes({"P" + std::to_string(r), "Q", "", "P" + std::to_string(r)});
  return bytes;
}

const UnusableFileCase kUnusable[] = {
    {"OtherVersion", PersonnelFileBytes({kAnn}, "VERSION 2.0"), "INVALID PERSONNEL FILE"},
    {"CountBeyondTheRecords", PersonnelFileBytes({kAnn}, "VERSION 1.1A", 5),
     "INVALID PERSONNEL FILE"},
    {"CountZero", PersonnelFileBytes({kAnn}, "VERSION 1.1A", 0), "INVALID PERSONNEL FILE"},
    {"Full", FullPersonnelFile(), "The personnel file is full"},
};

class AddPersonUnusableFile : public testing::TestWithParam<UnusableFileCase> {};

TEST_P(AddPersonUnusableFile, RefusesWithAMessageAndWritesNothing) {
  NeedcalcInstallation inst;
  inst.WritePersonnel(GetParam().personnel);
  NeedcalcRun r(inst, AddPersonKeys("NEW", "PERSON", "") + "X");
  std::vector<std::string> screens;
  r.run.console.onKeyWait = [&](const Screen&, size_t) { screens.push_back(r.run.Dump()); };
  ASSERT_TRUE(r.Go().exhausted);
  ASSERT_GE(screens.size(), 2u);
  EXPECT_NE(screens[screens.size() - 2].find(GetParam().message), std::string::npos)
      << screens[screens.size() - 2];
  ASSERT_TRUE(r.AtMenu()) << r.run.Dump();
  EXPECT_EQ(inst.Personnel(), GetParam().personnel);
  EXPECT_EQ(PersonFiles(inst), (std::set<std::string>{"DIETPRS.PRS"}));
}

INSTANTIATE_TEST_SUITE_P(Files, AddPersonUnusableFile, testing::ValuesIn(kUnusable),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(AddPerson, AMissingPersonnelFileReturnsToTheMenu) {
  NeedcalcInstallation inst;
  fs::remove(inst.Person("DIETPRS.PRS"));
  // At start: the dialogue and the message; at choice 2 the same again.
  NeedcalcRun r(inst, "{ESC}X" + AddPersonKeys("NEW", "PERSON", "") + "{ESC}X");
  ASSERT_TRUE(r.Go().exhausted);
  ASSERT_TRUE(r.AtMenu()) << r.run.Dump();
  EXPECT_EQ(r.Row(8), "Working files for  -NO ONE SELECTED");
  EXPECT_TRUE(PersonFiles(inst).empty());
}

TEST(AddPerson, ARequirementFileOfAnotherVersionIsNotOverwritten) {
  NeedcalcInstallation inst({kAnn});
  RequirementFixture other;
  other.version = "VERSION 2.0";
  inst.WriteRequirements("JONE3", other);
  const std::string bytes = inst.Requirements("JONE3");
  NeedcalcRun r(inst, AddPersonKeys("JONES", "BOB", "") + "X");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(inst.Requirements("JONE3"), bytes);
  EXPECT_EQ(inst.Personnel().size(), 2u * kPrsRecord);
}

TEST(AddPerson, AnUnfinishedFileOfTheNewNameIsReused) {
  NeedcalcInstallation inst({kAnn});
  WriteFile(inst.Person("JONE3.PRS"), std::string(100 * kReqRecord, 'x'));
  NeedcalcRun r(inst, AddPersonKeys("JONES", "BOB", "") + "{ENTER}");
  ASSERT_TRUE(r.Go().exhausted);
  const std::string req = inst.Requirements("JONE3");
  ASSERT_EQ(req.size(), 372u * kReqRecord);
  EXPECT_EQ(req.substr(0, 366 * kReqRecord), std::string(366 * kReqRecord, '\0'));
  EXPECT_EQ(inst.Personnel().size(), 3u * kPrsRecord);
}

// A break at any write of adding a person (the program ends there and writes nothing more)
// leaves every file readable, loses no person, and lists the new person only with a complete
// requirement file; adding the person again afterwards succeeds.
TEST(AddPersonBreak, AtEveryWriteLosesNothing) {
  auto install = [](NeedcalcInstallation& inst) {
    WriteFile(inst.Path("FOOD/CATTY.DAT"), Pad(" 1", 8) + Pad("VERSION 1.1A", 26) + "\r\n");
    inst.WriteRequirements("SMIT2");
    inst.WriteRequirements("JONE3");
  };
  const std::string keys = AddPersonKeys("BROWN", "CAL", "PW") + "{ENTER}";
  long total = 0;
  {
    NeedcalcInstallation inst({kAnn, kBob}, "SMIT2");
    install(inst);
    NeedcalcRun r(inst, keys);
    ASSERT_TRUE(r.Go().exhausted);
    total = r.run.files.writes();
    ASSERT_EQ(inst.Personnel().size(), 4u * kPrsRecord);
  }
  // At least the new requirement file (its start, its records, its version record), the
  // person's record and the header that lists it.
  ASSERT_GE(total, 5);
  for (long k = 1; k <= total; ++k) {
    NeedcalcInstallation inst({kAnn, kBob}, "SMIT2");
    install(inst);
    const InstallationContents before = CheckInstallation(inst.dir.path());
    ASSERT_TRUE(before.ok());
    const std::string ann = inst.Requirements("SMIT2"), bob = inst.Requirements("JONE3");
    {
      NeedcalcRun r(inst, keys);
      r.run.files.InjectFault(FileSystem::FaultOp::kWrite, k, FileError::kDiskFull, true);
      RunResult& res = r.Go();
      ASSERT_TRUE(res.ended) << "write " << k;
      ASSERT_EQ(res.end.status, kExitFailure) << "write " << k;
    }
    const InstallationContents after = CheckInstallation(inst.dir.path());
    EXPECT_TRUE(after.ok()) << "write " << k << ": " << (after.ok() ? "" : after.problems[0]);
    EXPECT_TRUE(MissingItems(before, after).empty()) << "write " << k;
    EXPECT_EQ(inst.Requirements("SMIT2"), ann);
    EXPECT_EQ(inst.Requirements("JONE3"), bob);
    // The last write raises the header: before it the new person is not listed.
    EXPECT_EQ(after.persons.count("BROW4   "), 0u) << "write " << k;
    NeedcalcRun again(inst, keys);
    ASSERT_TRUE(again.Go().exhausted) << "write " << k;
    const InstallationContents done = CheckInstallation(inst.dir.path());
    EXPECT_TRUE(done.ok()) << "write " << k;
    EXPECT_EQ(done.persons.count("BROW4   "), 1u) << "write " << k;
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace nutra::test
