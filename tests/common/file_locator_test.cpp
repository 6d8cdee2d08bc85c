/*
 * Follows the search for a needed file through its possible outcomes: found, missing, in a missing
 * directory, too many files open, or a failure that ends the program. A LocatorRun makes one call
 * under scripted keys and keeps the screen of each wait, so the tests can check what the user was
 * shown before every answer. The recovery tests then go on to opening, reading and writing
 * records, which use the same dialogue once a FileLocator call has installed it. The last tests
 * cover the helpers that split a prefix and list a directory.
 */
#include "common/file_locator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "tests/common/common_harness.h"
#include "tests/support/file_faults.h"

namespace nutra {
namespace {

using test::CommonHarness;
using test::Conventions;
using test::RunResult;
using test::WriteFile;

constexpr Conventions P = Conventions::kPantry;
constexpr Conventions N = Conventions::kNeedcalc;

// These three lines close the missing-file dialogue in both programs. They stand on rows 5 to 7 at
// first and on rows 4 to 6 below a one-row listing.
const char* const kMissingFileChoice[] = {
    "                OR",
    "Press   F   to see the files on the disk",
    "Press       any other key to exit this segment",
};

// The screens at every key wait, and the result of one FileLocator call.
struct LocatorRun {
  CommonHarness h;
  std::vector<Screen> seen;
  // Stays empty when the call never returns, as when a failure ends the program inside it.
  std::optional<FileOutcome> result;

  LocatorRun(Conventions v, std::string_view keys) : h(v, keys) {
    // The hook holds the address of this object, so a LocatorRun must stay where it was built and
    // not be copied or moved. A test that sets its own hook replaces this one and has to record
    // the screens itself if it wants them.
    h.console().onKeyWait = [this](const Screen& s, size_t) { seen.push_back(s); };
  }
  // Two results come out of this: the returned one says how the run went, while the member holds
  // what FileLocator told its caller. Giving up at a dialogue is an outcome for the caller and
  // does not end the run.
  RunResult& Locate(std::string_view prefix, std::string_view name, std::string_view title) {
    return h.Run([&](CommonRunState& s) { result = FileLocator(s, prefix, name, title); });
  }
};

TEST(FileLocatorTest, FoundFileShowsNothingAndClosesSlot1) {
  LocatorRun run(P, "");
  // The file is stored in lower case and asked for in capitals with a backslash, so finding it
  // also shows that case and separator do not matter.
  WriteFile(run.h.dir() / "food/catty.dat", "x");
  WriteFile(run.h.dir() / "OTHER.DAT", "y");
  // Slot 1 is taken by another file beforehand; otherwise finding it closed afterwards would prove
  // nothing.
  ASSERT_EQ(run.h.files().Open(1, "OTHER.DAT", 1, OpenMode::kExisting), FileError::kNone);
  RunResult& r = run.h.Run([&](CommonRunState& s) {
    // Something already on the screen shows that a successful search neither clears nor prints.
    PrintAt(s, 4, 14, "TITLE");
    run.result = FileLocator(s, "FOOD\\", "CATTY.DAT", "Modify a food ");
  });
  ASSERT_FALSE(r.ended);
  ASSERT_FALSE(r.exhausted);
  EXPECT_EQ(run.result, FileOutcome::kDone);
  EXPECT_TRUE(run.seen.empty());
  EXPECT_EQ(run.h.Row(4), "             TITLE");
  EXPECT_FALSE(run.h.files().IsOpen(1));
  EXPECT_TRUE(run.h.state().locator.handlerInstalled);
  EXPECT_EQ(run.h.state().locator.prefix, "FOOD\\");
  EXPECT_EQ(run.h.state().locator.fileName, "CATTY.DAT");
  EXPECT_EQ(run.h.state().locator.operationTitle, "Modify a food ");
}

TEST(FileLocatorTest, MissingFileDialogueInBothWordingsAndGivingUp) {
  for (Conventions v : {P, N}) {
    // Any key but F and Enter gives up, so the list mixes a control key, a letter, an arrow key
    // and a blank.
    for (const char* giveUpKey : {"{ESC}", "x", "{UP}", " "}) {
      SCOPED_TRACE(giveUpKey);
      LocatorRun run(v, giveUpKey);
      RunResult& r = run.Locate("", "CATTY.DAT", "Modify a food ");
      ASSERT_FALSE(r.ended);
      ASSERT_FALSE(r.exhausted);
      EXPECT_EQ(run.result, FileOutcome::kFileMissing);
      ASSERT_EQ(run.seen.size(), 1u);
      const Screen& s = run.seen[0];
      EXPECT_EQ(s.RowTrimmed(1), "");
      // Only PANTRY works the title into the sentence. The two blanks before "is" are the one that
      // ends the title and the one that starts the rest.
      EXPECT_EQ(s.RowTrimmed(2),
                v == P ? "CATTY.DAT, the program to Modify a food  is not on this disk"
                       : "CATTY.DAT is not on this disk");
      EXPECT_EQ(s.RowTrimmed(3), "");
      EXPECT_EQ(s.RowTrimmed(4), "Please put in the disk with CATTY.DAT and press RETURN");
      for (int i = 0; i < 3; ++i) EXPECT_EQ(s.RowTrimmed(5 + i), kMissingFileChoice[i]);
      // The cursor waits at the start of the row below the choices, which end on row 7.
      EXPECT_EQ(s.row(), 8);
      EXPECT_EQ(s.col(), 1);
      // NEEDCALC keeps no operation title.
      EXPECT_EQ(run.h.state().locator.operationTitle, v == P ? "Modify a food " : "");
    }
  }
}

TEST(FileLocatorTest, FListsTheDirectoryAndOffersTheChoiceAgain) {
  for (const char* f : {"F", "f"}) {
    LocatorRun run(P, std::string(f) + "{ESC}");
    // The listing must show names as they are stored, so one file is in lower case and one in
    // capitals.
    WriteFile(run.h.dir() / "FOOD/apple.dat", "");
    WriteFile(run.h.dir() / "FOOD/BREAD.DAT", "");
    std::filesystem::create_directory(run.h.dir() / "FOOD/OLD");
    RunResult& r = run.Locate("FOOD\\", "CATTY.DAT", "Add a food ");
    ASSERT_FALSE(r.exhausted);
    EXPECT_EQ(run.result, FileOutcome::kFileMissing);
    // F does not settle the dialogue: it leads to a second wait, and Escape is the answer to that
    // one.
    ASSERT_EQ(run.seen.size(), 2u);
    const Screen& s = run.seen[1];
    // The three entries fit on one row, so the listing takes row 1, a blank row follows and the
    // question moves to row 3.
    std::string listing = s.RowText(1);
    EXPECT_NE(listing.find("apple.dat"), std::string::npos) << ScreenDump(s);
    EXPECT_NE(listing.find("BREAD.DAT"), std::string::npos);
    EXPECT_NE(listing.find("OLD <DIR>"), std::string::npos);
    EXPECT_EQ(s.RowTrimmed(2), "");
    EXPECT_EQ(s.RowTrimmed(3), "You are looking for CATTY.DAT.  If it is here press RETURN");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.RowTrimmed(4 + i), kMissingFileChoice[i]);
  }
}

TEST(FileLocatorTest, EnterRetriesAndFindsTheFileThatAppeared) {
  for (Conventions v : {P, N}) {
    // The first Enter finds nothing and the dialogue returns; the file is there for the second.
    LocatorRun run(v, "{ENTER}{ENTER}");
    run.h.console().onKeyWait = [&](const Screen& s, size_t key) {
      run.seen.push_back(s);
      // Waits are counted from 0, so the file is made at the second one. The first Enter therefore
      // searches in vain and must bring the dialogue back.
      if (key == 1) WriteFile(run.h.dir() / "hubmenu.exe", "");
    };
    RunResult& r = run.Locate("", "HUBMENU.EXE", "the Central Menu ");
    ASSERT_FALSE(r.exhausted);
    EXPECT_EQ(run.result, FileOutcome::kDone);
    // Exactly two waits: the second Enter finds the file and nothing more is asked.
    ASSERT_EQ(run.seen.size(), 2u);
    EXPECT_EQ(run.seen[1].RowTrimmed(4),
              "Please put in the disk with HUBMENU.EXE and press RETURN");
  }
}

TEST(FileLocatorTest, MissingDirectoryPantryNamesTheSubdirectoryAndListsTheParent) {
  LocatorRun run(P, "f{ESC}");
  WriteFile(run.h.dir() / "DIET/notes.txt", "");
  // The parent directory exists and only FOOD below it is missing, which gives the listing
  // something to show. This call makes a single level, so it relies on the line before it having
  // made DIET.
  std::filesystem::create_directory(run.h.dir() / "DIET/PERSONS");
  RunResult& r = run.Locate("DIET\\FOOD\\", "CATTY.DAT", "Modify a food ");
  ASSERT_FALSE(r.exhausted);
  EXPECT_EQ(run.result, FileOutcome::kDirectoryMissing);
  ASSERT_EQ(run.seen.size(), 2u);
  // The message begins with an empty row and ends with the error number, here 76 for a path that
  // does not exist. PANTRY names only the last part of the prefix, FOOD, and not the way to it.
  const char* const message[] = {
      "",
      "According to the configuration data, you are looking for",
      "a file on subdirectory FOOD  <DIR>, which I can't find.",
      "Please press  F  to see the files and the subdirectories.",
      "  Press anything else to continue, after you have swapped disks",
      " 76 error",
  };
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(run.seen[0].RowTrimmed(1 + i), message[i]) << ScreenDump(run.seen[0]);
  // F: the parent DIET\ is listed, the message follows below the listing.
  const Screen& listed = run.seen[1];
  EXPECT_NE(listed.RowText(1).find("PERSONS <DIR>"), std::string::npos) << ScreenDump(listed);
  EXPECT_NE(listed.RowText(1).find("notes.txt"), std::string::npos);
  // The listing takes one row, so the whole message sits one row lower than before, on rows 2 to
  // 7.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(listed.RowTrimmed(2 + i), message[i]) << ScreenDump(listed);
}

TEST(FileLocatorTest, MissingDirectoryWordingForADrivePrefix) {
  LocatorRun run(P, "{ESC}");
  // A prefix with a drive is shortened in the same way: the drive and the directories above are
  // left out and FOOD remains.
  RunResult& r = run.Locate("C:\\NUTRALOG-NO-SUCH-DIR\\FOOD\\", "CATTY.DAT", "Modify a food ");
  ASSERT_FALSE(r.exhausted);
  EXPECT_EQ(run.result, FileOutcome::kDirectoryMissing);
  EXPECT_EQ(run.seen[0].RowTrimmed(3), "a file on subdirectory FOOD  <DIR>, which I can't find.");
}

TEST(FileLocatorTest, MissingDirectoryNeedcalcNamesThePrefixAndListsTheCurrentDirectory) {
  LocatorRun run(N, "F{ESC}");
  // This file lies in the current directory, so seeing it in the listing tells that directory
  // apart from the parent of the missing one.
  WriteFile(run.h.dir() / "DIETFIG.DAT", "");
  RunResult& r = run.Locate("DIET\\PERSONS\\", "DIETPRS.PRS", "");
  ASSERT_FALSE(r.exhausted);
  EXPECT_EQ(run.result, FileOutcome::kDirectoryMissing);
  // NEEDCALC prints the prefix as a whole, with its closing backslash, and shows no error number.
  // Its row 5 offers the retry by Enter that the PANTRY text leaves out.
  const char* const message[] = {
      "",
      "According to the configuration data, you are looking for",
      "a file on subdirectory DIET\\PERSONS\\  <DIR>, which I can't find.",
      "Please press  F  to see the files and the subdirectories.",
      "  If it is here press RETURN.  Else swap disks and press F.",
      "  Press anything else to end this segment.",
  };
  ASSERT_EQ(run.seen.size(), 2u);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(run.seen[0].RowTrimmed(1 + i), message[i]) << ScreenDump(run.seen[0]);
  EXPECT_NE(run.seen[1].RowText(1).find("DIETFIG.DAT"), std::string::npos)
      << ScreenDump(run.seen[1]);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(run.seen[1].RowTrimmed(2 + i), message[i]);
}

TEST(FileLocatorTest, EnterAfterTheDirectoryAppearsRetries) {
  LocatorRun run(P, "{ENTER}");
  run.h.console().onKeyWait = [&](const Screen&, size_t key) {
    // Writing the file makes the directories on its way too, so the one Enter gets past both the
    // missing directory and the missing file.
    if (key == 0) WriteFile(run.h.dir() / "DIET/FOOD/CATTY.DAT", "");
  };
  RunResult& r = run.Locate("DIET\\FOOD\\", "CATTY.DAT", "Modify a food ");
  ASSERT_FALSE(r.exhausted);
  EXPECT_EQ(run.result, FileOutcome::kDone);
}

TEST(FileLocatorTest, TooManyFilesUsesTheDirectoryMessage) {
  struct Case {
    const char* keys;
    FileOutcome result;
  };
  for (Case c : {Case{"{ESC}", FileOutcome::kTooManyFiles}, Case{"{ENTER}", FileOutcome::kDone}}) {
    LocatorRun run(P, c.keys);
    WriteFile(run.h.dir() / "FOOD/CATTY.DAT", "");
    // The fault strikes the first open only. After Enter the second open goes through, and since
    // the file is really there the outcome is kDone; with Escape the outcome names the shortage of
    // files.
    test::InjectFault(run.h.files(), FileSystem::FaultOp::kOpen, 1, FileError::kTooManyFiles);
    RunResult& r = run.Locate("FOOD\\", "CATTY.DAT", "Modify a food ");
    ASSERT_FALSE(r.exhausted) << c.keys;
    EXPECT_EQ(run.result, c.result) << c.keys;  // Enter retries; the handle is free again
    ASSERT_EQ(run.seen.size(), 1u);
    EXPECT_EQ(run.seen[0].RowTrimmed(3), "a file on subdirectory FOOD  <DIR>, which I can't find.");
    // The wording is that of a missing directory, so the number on the last row is what tells the
    // two cases apart: 67 here, 76 there.
    EXPECT_EQ(run.seen[0].RowTrimmed(6), " 67 error");
  }
}

// Any other kind of failure ends the program with a report naming number, words and place; the
// line of print zones stays on the screen.
TEST(FileLocatorTest, OtherFailuresEndTheProgramWithAReport) {
  struct Case {
    FileError kind;
    const char* number;
    const char* words;
  };
  const Case cases[] = {
      {FileError::kDiskFull, "61", "Disk full"},
      {FileError::kPermissionDenied, "70", "Permission denied"},
      {FileError::kDeviceIo, "57", "Device I/O error"},
  };
  for (Conventions v : {P, N}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.words);
      LocatorRun run(v, "");
      test::InjectFault(run.h.files(), FileSystem::FaultOp::kOpen, 1, c.kind);
      RunResult& r = run.h.Run([&](CommonRunState& s) {
        // The cursor is put at a known place first, because the failure line is printed wherever
        // it stands.
        Locate(s, 10, 1);
        FileLocator(s, "FOOD\\", "CATTY.DAT", "");
      });
      ASSERT_TRUE(r.ended);
      EXPECT_EQ(r.end.status, kExitFailure);
      EXPECT_TRUE(r.end.keepScreen);
      EXPECT_TRUE(r.end.handOff.empty());
      EXPECT_NE(r.end.report.find(c.number), std::string::npos) << r.end.report;
      EXPECT_NE(r.end.report.find(c.words), std::string::npos) << r.end.report;
      EXPECT_NE(r.end.report.find("FileLocator"), std::string::npos) << r.end.report;
      EXPECT_NE(r.end.report.find("FOOD\\CATTY.DAT"), std::string::npos) << r.end.report;
      EXPECT_TRUE(run.seen.empty());
      // A number prints with a blank before and after it, so 61 fills columns 1 to 4 as " 61 ".
      EXPECT_EQ(run.h.Text(10, 1, 4), std::string(" ") + c.number + " ");
      // Zones start at columns 1, 15 and 29, which puts the third item of the line at column 29.
      EXPECT_EQ(run.h.Text(10, 29, 5), "error");
      // The recovery counts as installed only after a search has got through, and this one ended
      // at its first open.
      EXPECT_FALSE(run.h.state().locator.handlerInstalled);
    }
  }
}

// The failure line starts at the cursor; its items stand at the starts of 14-column zones.
TEST(FileLocatorTest, FailureLineUsesTheScreensPrintZones) {
  CommonHarness h(P, "");
  test::InjectFault(h.files(), FileSystem::FaultOp::kOpen, 1, FileError::kAccessError);
  auto& r = h.Run([](CommonRunState& s) {
    StatusLine(s, "Checking for valid Configuration file");
    // Zones are counted from the left edge of the screen and not from the cursor: starting at
    // column 38, the next ones begin at 43 and 57.
    Locate(s, 20, 38);
    FileLocator(s, "", "DIETFIG.DAT", " configure NUTRALOG, ");
  });
  ASSERT_TRUE(r.ended);
  // " 75 " fills columns 38 to 41 and one blank leads to the zone at 43. " 0 " fills 43 to 45, and
  // eleven blanks reach column 57, where "error" begins.
  EXPECT_EQ(h.Row(20), std::string(37, ' ') + " 75  " + " 0 " + std::string(11, ' ') + "error");
  EXPECT_EQ(h.Text(20, 43, 3), " 0 ");
  EXPECT_EQ(h.Text(20, 57, 5), "error");
}

TEST(FileLocatorTest, FailureLineOnTheLastRowStopsAtColumn80) {
  CommonHarness h(N, "");
  test::InjectFault(h.files(), FileSystem::FaultOp::kOpen, 1, FileError::kDiskFull);
  auto& r = h.Run([](CommonRunState& s) {
    Locate(s, 25, 70);
    FileLocator(s, "", "X.DAT", "");
  });
  ASSERT_TRUE(r.ended);
  // The number ends at column 73 and the next zone would start at 85, beyond the edge. Finding the
  // number still on row 25 shows that the screen did not scroll.
  EXPECT_EQ(h.Text(25, 70, 4), " 61 ");
  EXPECT_EQ(r.end.status, kExitFailure);
}

TEST(RecoveryTest, BeforeTheFirstFileLocatorAMissingFileIsAFailure) {
  CommonHarness h(P, "");
  auto& r = h.Run([](CommonRunState& s) {
    // No FileLocator call comes first, so there is no dialogue to fall back on: error 53 ends the
    // program, and the report names the routine passed as the last argument.
    OpenRecordFile(s, 2, "", "NONE.DAT", 10, OpenMode::kExisting, "LoadCategoryDirectory");
  });
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(r.end.status, kExitFailure);
  EXPECT_NE(r.end.report.find("53"), std::string::npos);
  EXPECT_NE(r.end.report.find("File not found"), std::string::npos);
  EXPECT_NE(r.end.report.find("LoadCategoryDirectory"), std::string::npos);
}

// Once installed, the recovery serves every later file operation: the dialogue names the file
// of the operation, Enter repeats the operation, giving up leaves the result for the caller.
TEST(RecoveryTest, LaterOperationsGetTheSameDialogue) {
  CommonHarness h(P, "{ENTER}{ESC}");
  // This file has to exist, or the search that installs the recovery would itself use up the first
  // scripted key.
  WriteFile(h.dir() / "DIETFIG.DAT", "");
  std::filesystem::create_directory(h.dir() / "FOOD");
  std::vector<Screen> seen;
  h.console().onKeyWait = [&](const Screen& s, size_t key) {
    seen.push_back(s);
    // The missing file appears at the first wait, so Enter opens it. Nothing is made at the second
    // wait, where Escape gives up on GONE.DAT.
    if (key == 0) WriteFile(h.dir() / "FOOD/FRUIT.DAT", std::string(20, 'F'));
  };
  std::optional<FileOutcome> opened, missing;
  auto& r = h.Run([&](CommonRunState& s) {
    // A failed ASSERT leaves only this body. The outcomes below would then stay empty and fail
    // their own checks.
    ASSERT_EQ(FileLocator(s, "", "DIETFIG.DAT", " configure NUTRALOG, "), FileOutcome::kDone);
    opened = OpenRecordFile(s, 2, "FOOD\\", "FRUIT.DAT", 10, OpenMode::kExisting, "OpenFoodFile");
    missing = OpenRecordFile(s, 3, "FOOD\\", "GONE.DAT", 10, OpenMode::kExisting, "OpenFoodFile");
  });
  ASSERT_FALSE(r.ended);
  ASSERT_FALSE(r.exhausted);
  EXPECT_EQ(opened, FileOutcome::kDone);
  EXPECT_TRUE(h.files().IsOpen(2));
  EXPECT_EQ(missing, FileOutcome::kFileMissing);
  // Enter after an earlier give-up repeats the operation, which now succeeds.
  h.AddKeys("{ENTER}");
  // The new hook makes the file and records nothing, so the count of two screens checked below
  // still refers to the first run.
  h.console().onKeyWait = [&](const Screen&, size_t) { WriteFile(h.dir() / "FOOD/GONE.DAT", ""); };
  std::optional<FileOutcome> again;
  // A second run on the same harness keeps the state of the first, so the recovery is still
  // installed and FileLocator need not be called again.
  h.Run([&](CommonRunState& s) {
    again = OpenRecordFile(s, 3, "FOOD\\", "GONE.DAT", 10, OpenMode::kExisting, "OpenFoodFile");
  });
  EXPECT_EQ(again, FileOutcome::kDone);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].RowTrimmed(3), "");
  EXPECT_EQ(seen[0].RowTrimmed(4), "Please put in the disk with FRUIT.DAT and press RETURN");
  EXPECT_EQ(seen[1].RowTrimmed(4), "Please put in the disk with GONE.DAT and press RETURN");
}

TEST(RecoveryTest, ReadsAndWritesOfOpenFiles) {
  CommonHarness h(N, "");
  // With records of ten bytes, 25 bytes make two whole records and half of a third.
  WriteFile(h.dir() / "R.DAT", std::string(25, 'R'));
  // Both start as true, so the false expected for the third record has to come from the read
  // itself.
  bool second = true, third = true;
  auto& r = h.Run([&](CommonRunState& s) {
    ASSERT_EQ(FileLocator(s, "", "R.DAT", ""), FileOutcome::kDone);
    ASSERT_EQ(OpenRecordFile(s, 2, "", "R.DAT", 10, OpenMode::kExisting, "Test"),
              FileOutcome::kDone);
    std::string rec;
    second = TryReadRecord(s, 2, 2, rec);
    third = TryReadRecord(s, 2, 3, rec);  // half a record: the caller reports the short file
    // Set only after the reads, so that the write of record 3 is the one operation that fails.
    test::InjectFault(s.files(), FileSystem::FaultOp::kWrite, 1, FileError::kDiskFull);
    WriteRecordOrFail(s, 2, 3, "NEW", "StoreRecord");
  });
  EXPECT_TRUE(second);
  EXPECT_FALSE(third);
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(r.end.status, kExitFailure);
  EXPECT_NE(r.end.report.find("61"), std::string::npos) << r.end.report;
  EXPECT_NE(r.end.report.find("StoreRecord"), std::string::npos) << r.end.report;
  EXPECT_NE(r.end.report.find("R.DAT"), std::string::npos) << r.end.report;
  EXPECT_NE(r.end.report.find("record 3"), std::string::npos) << r.end.report;
  // Comparing the whole file shows that the failed write neither changed the half record nor made
  // the file longer.
  EXPECT_EQ(test::ReadFile(h.dir() / "R.DAT"), std::string(25, 'R'));  // nothing half-written
}

TEST(SplitPrefixTest, ParentAndSubdirectory) {
  struct Case {
    const char* prefix;
    const char* parent;
    const char* subdirectory;
  };
  // The closing backslash is set aside and the rest is cut after the last one left:
  // "C:\DIET\FOOD\" gives "C:\DIET\" and "FOOD". With no other backslash the parent is empty, so
  // "C:\" counts as a subdirectory named "C:".
  const Case cases[] = {
      {"C:\\DIET\\FOOD\\", "C:\\DIET\\", "FOOD"},
      {"A\\B\\C\\", "A\\B\\", "C"},
      {"FOOD\\", "", "FOOD"},
      {"C:\\", "", "C:"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    PrefixSplit split = SplitPrefix(c.prefix);
    EXPECT_EQ(split.parent, c.parent) << c.prefix;
    EXPECT_EQ(split.subdirectory, c.subdirectory) << c.prefix;
  }
}

TEST(ListDirectoryTest, SeveralNamesToALineDirectoriesMarked) {
  CommonHarness h(P, "");
  for (const char* name : {"A1.DAT", "A2.DAT", "A3.DAT", "A4.DAT", "A5.DAT", "A6.DAT"})
    WriteFile(h.dir() / ("D/" + std::string(name)), "");
  // The directory D must exist by now, since this call makes only the last level; writing the
  // files above has made it.
  std::filesystem::create_directory(h.dir() / "D/SUB");
  h.Run([](CommonRunState& s) { ListDirectory(s, "D\\"); });
  // Both rows are searched as one text, so the test does not depend on where the line breaks among
  // the seven entries. Row 3 being empty limits the listing to two rows.
  std::string all = h.Row(1) + "\n" + h.Row(2);
  for (const char* name : {"A1.DAT", "A6.DAT", "SUB <DIR>"})
    EXPECT_NE(all.find(name), std::string::npos) << all;
  EXPECT_NE(h.Row(1).find("A2.DAT"), std::string::npos);  // more than one name on a line
  EXPECT_EQ(h.Row(3), "");
}

}  // namespace
}  // namespace nutra
