#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "platform/process.h"
#include "tests/support/file_faults.h"
#include "tests/support/headless.h"

namespace nutra {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

TEST(FileSystemTest, DosPathsFindFilesWhateverTheirCase) {
  TempDir d;
  WriteFile(d / "food/catty.dat", "x");
  FileSystem fs(d.path());
  EXPECT_EQ(fs.HostPath("FOOD\\CATTY.DAT"), d / "food/catty.dat");
  EXPECT_EQ(fs.HostPath("food\\NEW.DAT"), d / "food/NEW.DAT");  // a new file keeps its name
  // A path with a drive and a leading backslash is taken from the host's root, not from the
  // directory the FileSystem was given.
  EXPECT_EQ(fs.HostPath("C:\\tmp"), "/tmp");
  EXPECT_EQ(fs.Probe("FOOD\\Catty.Dat"), FileError::kNone);
}

// A directory's listing is kept between look-ups of names in another case (or missing ones)
// while no name came or went: names that come, go or change case right after a look-up of a
// directory that has long been quiet are found as they are.
TEST(FileSystemTest, NamesInAnotherCaseAreFoundAsTheyComeAndGo) {
  TempDir d;
  WriteFile(d / "FOOD/catty.dat", "x");
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // the directory quiet
  FileSystem fs(d.path());
  EXPECT_EQ(fs.HostPath("FOOD\\CATTY.RAE"), d / "FOOD/CATTY.RAE");
  EXPECT_EQ(fs.HostPath("FOOD\\CATTY.DAT"), d / "FOOD/catty.dat");
  WriteFile(d / "FOOD/catty.rae", "y");
  EXPECT_EQ(fs.HostPath("FOOD\\CATTY.RAE"), d / "FOOD/catty.rae");
  std::filesystem::rename(d / "FOOD/catty.rae", d / "FOOD/Catty.Rae");
  EXPECT_EQ(fs.HostPath("FOOD\\CATTY.RAE"), d / "FOOD/Catty.Rae");
  EXPECT_EQ(fs.Probe("FOOD\\CATTY.RAE"), FileError::kNone);
  std::filesystem::remove(d / "FOOD/Catty.Rae");
  EXPECT_EQ(fs.HostPath("FOOD\\CATTY.RAE"), d / "FOOD/CATTY.RAE");
  EXPECT_EQ(fs.Probe("FOOD\\CATTY.RAE"), FileError::kNotFound);
  EXPECT_EQ(fs.HostPath("FOOD\\CATTY.DAT"), d / "FOOD/catty.dat");
}

TEST(FileSystemTest, MissingFileAndMissingDirectoryAreToldApart) {
  TempDir d;
  FileSystem fs(d.path());
  EXPECT_EQ(fs.Probe("NONE.DAT"), FileError::kNotFound);
  EXPECT_EQ(fs.Probe("NODIR\\NONE.DAT"), FileError::kPathNotFound);
  // Creating applies to the file alone: a missing directory on the way is reported, not made.
  EXPECT_EQ(fs.Open(1, "NODIR\\X.DAT", 10, OpenMode::kCreate), FileError::kPathNotFound);
  std::filesystem::create_directory(d / "ADIR");
  // A directory standing under the name is neither a missing file nor a missing path, so it gets a
  // third error.
  EXPECT_EQ(fs.Open(1, "ADIR", 10, OpenMode::kExisting), FileError::kAccessError);
}

TEST(FileSystemTest, RecordsAreWrittenInPlaceAndReadsNeverRunPastTheEnd) {
  TempDir d;
  FileSystem fs(d.path());
  ASSERT_EQ(fs.Open(2, "R.DAT", 4, OpenMode::kCreate), FileError::kNone);
  // Record n starts at (n - 1) * 4, so this lands at offset 4 and leaves bytes 0 to 3 as a gap
  // until record 1 is written.
  EXPECT_EQ(fs.Write(2, 2, "BBBB"), FileError::kNone);
  EXPECT_EQ(fs.Write(2, 1, "AA"), FileError::kNone);  // padded with blanks
  EXPECT_EQ(fs.RecordCount(2), 2);
  std::string rec;
  EXPECT_EQ(fs.Read(2, 1, rec), FileError::kNone);
  EXPECT_EQ(rec, "AA  ");
  // Record 3 would start at offset 8, which is exactly the file's length, so there is not one byte
  // to read.
  EXPECT_EQ(fs.Read(2, 3, rec), FileError::kPastEnd);
  EXPECT_EQ(ReadFile(d / "R.DAT"), "AA  BBBB");
  // Opening a slot again closes what it held; nothing shortens the file.
  ASSERT_EQ(fs.Open(2, "R.DAT", 4, OpenMode::kCreate), FileError::kNone);
  EXPECT_EQ(fs.RecordCount(2), 2);
}

TEST(FileSystemTest, HalfRecordAtTheEndIsPastEnd) {
  TempDir d;
  WriteFile(d / "S.DAT", "ABCDEF");
  FileSystem fs(d.path());
  ASSERT_EQ(fs.Open(1, "S.DAT", 4, OpenMode::kExisting), FileError::kNone);
  std::string rec;
  // Record 2 starts at offset 4 and finds only EF, two of its four bytes. The count agrees with
  // this by rounding down: 6 / 4 gives 1.
  EXPECT_EQ(fs.Read(1, 2, rec), FileError::kPastEnd);
  EXPECT_EQ(fs.RecordCount(1), 1);
}

// Many records in one read and one write: the same bytes as record by record, counted once.
TEST(FileSystemTest, RangesOfRecordsTakeOneReadAndOneWrite) {
  TempDir d;
  WriteFile(d / "R.DAT", "AAAABBBBCCCCDD");  // three records and a part one
  FileSystem fs(d.path());
  ASSERT_EQ(fs.Open(1, "R.DAT", 4, OpenMode::kExisting), FileError::kNone);
  struct Case {
    long first, count;
    FileError error;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {1, 3, FileError::kNone, "AAAABBBBCCCC"},
      {2, 10, FileError::kNone, "BBBBCCCC"},  // the end of the file; the part record left out
      {4, 2, FileError::kPastEnd, ""},        // only the part record
      {0, 2, FileError::kPastEnd, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    long reads = fs.reads();
    std::string got = "old";
    EXPECT_EQ(fs.ReadRecords(1, c.first, c.count, got), c.error);
    EXPECT_EQ(got, c.bytes);
    EXPECT_EQ(fs.reads(), reads + 1);
  }
  ASSERT_EQ(fs.Open(2, "W.DAT", 4, OpenMode::kCreate), FileError::kNone);
  EXPECT_EQ(fs.WriteRecords(2, 2, "BBBBCCCCD"), FileError::kNone);  // the last padded
  EXPECT_EQ(fs.writes(), 1);
  EXPECT_EQ(fs.Write(2, 1, "AAAA"), FileError::kNone);
  EXPECT_EQ(ReadFile(d / "W.DAT"), "AAAABBBBCCCCD   ");
  // A failed write of a range writes none of it.
  test::InjectFault(fs, FileSystem::FaultOp::kWrite, 1, FileError::kDiskFull);
  EXPECT_EQ(fs.WriteRecords(2, 5, "EEEEFFFF"), FileError::kDiskFull);
  EXPECT_EQ(fs.RecordCount(2), 4);
  EXPECT_EQ(fs.WriteRecords(2, 5, "EEEEFFFF"), FileError::kNone);
  EXPECT_EQ(fs.RecordCount(2), 6);
}

TEST(FileSystemTest, InjectedFaultsHitTheKthWriteOrOpen) {
  TempDir d;
  FileSystem fs(d.path());
  ASSERT_EQ(fs.Open(1, "F.DAT", 2, OpenMode::kCreate), FileError::kNone);
  test::InjectFault(fs, FileSystem::FaultOp::kWrite, 2, FileError::kDiskFull, true);
  EXPECT_EQ(fs.Write(1, 1, "AA"), FileError::kNone);
  EXPECT_EQ(fs.Write(1, 2, "BB"), FileError::kDiskFull);
  EXPECT_EQ(fs.Write(1, 3, "CC"), FileError::kDiskFull);
  EXPECT_EQ(ReadFile(d / "F.DAT"), "AA");
  test::ClearFaults(fs);
  test::InjectFault(fs, FileSystem::FaultOp::kOpen, 1, FileError::kTooManyFiles);
  EXPECT_EQ(fs.Probe("F.DAT"), FileError::kTooManyFiles);
  EXPECT_EQ(fs.Probe("F.DAT"), FileError::kNone);
}

TEST(FileSystemTest, ListingMarksDirectories) {
  TempDir d;
  WriteFile(d / "b.txt", "");
  std::filesystem::create_directory(d / "Adir");
  FileSystem fs(d.path());
  std::vector<DirEntry> e;
  ASSERT_EQ(fs.List("", e), FileError::kNone);
  ASSERT_EQ(e.size(), 2u);
  // Entries are checked by position, so the listing must put Adir ahead of b.txt although b.txt
  // was made first.
  EXPECT_EQ(e[0].name, "Adir");
  EXPECT_TRUE(e[0].isDirectory);
  EXPECT_FALSE(e[1].isDirectory);
  // The trailing backslash marks NOPE as a directory to look into, hence a missing path and not a
  // missing file.
  EXPECT_EQ(fs.List("NOPE\\", e), FileError::kPathNotFound);
}

// A DOS name holds code page 437 bytes; the host name of a file the suite makes is UTF-8
// ("MÜLL2.LOG" for M, 0x9A, LL2.LOG), which ls shows as it is. A file an older version wrote
// under the bare bytes is still found, whatever the case of its letters, and a listing gives
// the DOS names back.
TEST(FileSystemTest, NamesWithCodePageLettersAreUtf8OnTheHost) {
  struct Case {
    const char* dosName;
    const char* hostName;  // the file that is there, or "" when the suite makes it
    const char* made;      // the host name the suite makes or finds
  };
  const Case cases[] = {
      {"M\x9ALL2.LOG", "", "M\xC3\x9CLL2.LOG"},                  // Ü
      {"\x8EKER3.PRS", "", "\xC3\x84KER3.PRS"},                  // Ä
      {"M\x81LL2.LOG", "M\x81LL2.LOG", "M\x81LL2.LOG"},          // an old byte name
      {"M\x9ALL2.LOG", "M\x81LL2.LOG", "M\x81LL2.LOG"},          // ü and Ü are one to DOS
      {"m\x81ll4.log", "M\xC3\x9CLL4.LOG", "M\xC3\x9CLL4.LOG"},  // found in another case
      {"PLAIN.DAT", "", "PLAIN.DAT"},
  };
  for (const Case& c : cases) {
    TempDir d;
    if (*c.hostName) WriteFile(d / c.hostName, "AB");
    FileSystem fs(d.path());
    ASSERT_EQ(fs.Open(1, c.dosName, 2, OpenMode::kCreate), FileError::kNone) << c.dosName;
    ASSERT_EQ(fs.Write(1, 2, "CD"), FileError::kNone);
    fs.Close(1);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(d.path()))
      names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{c.made}) << c.dosName;
    EXPECT_EQ(ReadFile(d / c.made).size(), 4u);
    std::vector<DirEntry> listed;
    ASSERT_EQ(fs.List("", listed), FileError::kNone);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(fs.Exists(listed[0].name)) << listed[0].name;
  }
  TempDir d;
  WriteFile(d / "M\xC3\x9CLL2.LOG", "");
  FileSystem fs(d.path());
  std::vector<DirEntry> listed;
  ASSERT_EQ(fs.List("", listed), FileError::kNone);
  EXPECT_EQ(listed[0].name, "M\x9ALL2.LOG");  // shown on the screen as code page 437
}

TEST(FileSystemTest, ReadOnlyFileCanBeReadButNotWritten) {
  TempDir d;
  WriteFile(d / "RO.DAT", "ABCD");
  std::filesystem::permissions(d / "RO.DAT", std::filesystem::perms::owner_read);
  FileSystem fs(d.path());
  // root ignores file modes; the file layer then answers as the kernel answers other users.
  if (RunningAsRoot()) fs.EmulateMode(d / "RO.DAT", true, false);
  // Opening succeeds without the right to write. The refusal comes only with the first Write, so a
  // caller can't take a good Open as proof that it may change the file.
  ASSERT_EQ(fs.Open(1, "RO.DAT", 4, OpenMode::kExisting), FileError::kNone);
  std::string rec;
  EXPECT_EQ(fs.Read(1, 1, rec), FileError::kNone);
  EXPECT_EQ(fs.Write(1, 1, "XXXX"), FileError::kPermissionDenied);
  EXPECT_EQ(ReadFile(d / "RO.DAT"), "ABCD");
}

TEST(FileSystemTest, AnUnreadableFileIsAPermissionFailure) {
  TempDir d;
  WriteFile(d / "NO.DAT", "ABCD");
  std::filesystem::permissions(d / "NO.DAT", std::filesystem::perms::none);
  FileSystem fs(d.path());
  if (RunningAsRoot()) fs.EmulateMode(d / "NO.DAT", false, false);
  // Finding the name in another case needs rights on the directory only, so the lookup succeeds
  // and the refusal comes from the file itself.
  EXPECT_EQ(fs.Open(1, "no.dat", 4, OpenMode::kExisting), FileError::kPermissionDenied);
  EXPECT_EQ(fs.Probe("NO.DAT"), FileError::kPermissionDenied);
  EXPECT_EQ(fs.Append("NO.DAT", "x"), FileError::kPermissionDenied);
}

TEST(FileSystemTest, PathsAcrossSeveralLevelsAndMissingParts) {
  TempDir d;
  WriteFile(d / "food/Sub/FILE.dat", "x");
  WriteFile(d / "plain.txt", "p");
  FileSystem fs(d.path());
  EXPECT_EQ(fs.HostPath("FOOD\\SUB\\file.DAT"), d / "food/Sub/FILE.dat");
  EXPECT_EQ(fs.HostPath("FOOD\\NEW\\X.DAT"), d / "food/NEW/X.DAT");  // the rest as given
  EXPECT_TRUE(fs.Exists(".\\PLAIN.TXT"));
  EXPECT_TRUE(fs.IsDirectory("FOOD\\"));
  EXPECT_EQ(fs.HostPath("C:\\"), "/");
  // A drive with no backslash after it has no current directory of its own here: the rest is taken
  // from the host's root.
  EXPECT_EQ(fs.HostPath("D:ABC"), "/ABC");
  // A file where a directory should be is a missing path, not a missing file.
  EXPECT_EQ(fs.Probe("PLAIN.TXT\\X.DAT"), FileError::kPathNotFound);
  // The missing part is NEW, in the middle of the path. In the next check only the last part is
  // missing, which makes it a missing file.
  EXPECT_EQ(fs.Probe("FOOD\\NEW\\X.DAT"), FileError::kPathNotFound);
  EXPECT_EQ(fs.Probe("FOOD\\X.DAT"), FileError::kNotFound);
}

// A bounded wait for a lock: another program's lock is waited for up to the time given, then
// kLocked; once it is let go the lock is taken at once; taken again through the same slot it
// nests as Lock does.
TEST(FileSystemTest, ALockWaitedForABoundedTimeIsRefusedWhileAnotherHoldsIt) {
  TempDir d;
  WriteFile(d / "A.DAT", "AAAA");
  FileSystem holder(d.path()), waiter(d.path());
  ASSERT_EQ(holder.Open(1, "A.DAT", 4, OpenMode::kExisting), FileError::kNone);
  ASSERT_EQ(waiter.Open(5, "A.DAT", 4, OpenMode::kExisting), FileError::kNone);
  ASSERT_EQ(holder.Lock(1), FileError::kNone);
  EXPECT_EQ(waiter.LockWithin(5, 0), FileError::kLocked);
  EXPECT_EQ(waiter.LockWithin(5, 30), FileError::kLocked);
  EXPECT_STREQ(FileErrorWords(FileError::kLocked), "Locked by another program");
  holder.Unlock(1);
  EXPECT_EQ(waiter.LockWithin(5, 0), FileError::kNone);
  EXPECT_EQ(waiter.LockWithin(5, 0), FileError::kNone);
  waiter.Unlock(5);
  EXPECT_EQ(holder.LockWithin(1, 0), FileError::kLocked);  // still held once
  waiter.Unlock(5);
  EXPECT_EQ(holder.LockWithin(1, 0), FileError::kNone);
  EXPECT_EQ(waiter.LockWithin(6, 0), FileError::kBadFileName);  // a closed slot
}

TEST(FileSystemTest, SlotsAreIndependentAndReopeningCloses) {
  TempDir d;
  WriteFile(d / "A.DAT", "AAAA");
  WriteFile(d / "B.DAT", "BBBB");
  FileSystem fs(d.path());
  ASSERT_EQ(fs.Open(1, "A.DAT", 2, OpenMode::kExisting), FileError::kNone);
  ASSERT_EQ(fs.Open(3, "A.DAT", 4, OpenMode::kExisting), FileError::kNone);
  ASSERT_EQ(fs.Open(1, "B.DAT", 2, OpenMode::kExisting), FileError::kNone);
  EXPECT_EQ(fs.SlotPath(1), "B.DAT");
  EXPECT_EQ(fs.SlotPath(3), "A.DAT");
  std::string rec;
  EXPECT_EQ(fs.Read(1, 2, rec), FileError::kNone);
  EXPECT_EQ(rec, "BB");
  EXPECT_EQ(fs.Read(3, 1, rec), FileError::kNone);
  EXPECT_EQ(rec, "AAAA");
  // A failed open leaves the slot closed (it was closed first, as the console does).
  EXPECT_EQ(fs.Open(3, "NONE.DAT", 4, OpenMode::kExisting), FileError::kNotFound);
  EXPECT_FALSE(fs.IsOpen(3));
  // Slots outside 1 to kFileSlots, closed slots and record 0 are refused, never a crash.
  EXPECT_NE(fs.Open(0, "A.DAT", 2, OpenMode::kExisting), FileError::kNone);
  EXPECT_NE(fs.Open(kFileSlots + 1, "A.DAT", 2, OpenMode::kExisting), FileError::kNone);
  EXPECT_NE(fs.Read(2, 1, rec), FileError::kNone);
  EXPECT_NE(fs.Write(2, 1, "X"), FileError::kNone);
  EXPECT_NE(fs.Write(1, 0, "X"), FileError::kNone);
  EXPECT_NE(fs.Read(1, 0, rec), FileError::kNone);
  EXPECT_EQ(ReadFile(d / "B.DAT"), "BBBB");
}

TEST(FileSystemTest, WritesReachTheFileAtOnceAndCreateNeverShortens) {
  TempDir d;
  WriteFile(d / "W.DAT", "1111222233334444");
  FileSystem fs(d.path());
  ASSERT_EQ(fs.Open(2, "w.dat", 4, OpenMode::kCreate), FileError::kNone);
  // kCreate on a file that exists keeps its contents: 16 bytes in records of 4 are still four
  // records.
  EXPECT_EQ(fs.RecordCount(2), 4);
  ASSERT_EQ(fs.Write(2, 3, "XXXXYYYY"), FileError::kNone);  // cut to the record length
  EXPECT_EQ(ReadFile(d / "W.DAT"), "11112222XXXX4444");     // seen by another reader at once
  // Record 6 starts at offset 20 while the file ends at 16. The skipped record 5 becomes four zero
  // bytes, not blanks; blanks pad only the record that is written.
  ASSERT_EQ(fs.Write(2, 6, "6"), FileError::kNone);
  EXPECT_EQ(ReadFile(d / "W.DAT"), "11112222XXXX4444" + std::string(4, '\0') + "6   ");
}

TEST(FileSystemTest, PrinterFileIsAppendedToWhateverItsCase) {
  TempDir d;
  FileSystem fs(d.path());
  ASSERT_EQ(fs.Append("LPT1.TXT", "line 1\r\n"), FileError::kNone);
  // The existing name must be found in its other case first. On a host that tells cases apart, a
  // plain open would start a second file and LPT1.TXT would hold one line.
  ASSERT_EQ(fs.Append("lpt1.txt", "line 2\r\n"), FileError::kNone);
  EXPECT_EQ(ReadFile(d / "LPT1.TXT"), "line 1\r\nline 2\r\n");
}

TEST(FileSystemTest, FaultsCountFromWhenTheyAreSet) {
  TempDir d;
  WriteFile(d / "F.DAT", "FF");
  FileSystem fs(d.path());
  EXPECT_EQ(fs.Probe("F.DAT"), FileError::kNone);
  EXPECT_EQ(fs.Probe("F.DAT"), FileError::kNone);
  test::InjectFault(fs, FileSystem::FaultOp::kOpen, 2, FileError::kPathNotFound, true);
  EXPECT_EQ(fs.Open(1, "F.DAT", 2, OpenMode::kExisting), FileError::kNone);
  EXPECT_EQ(fs.Open(1, "F.DAT", 2, OpenMode::kExisting), FileError::kPathNotFound);
  EXPECT_EQ(fs.Probe("F.DAT"), FileError::kPathNotFound);
  test::ClearFaults(fs);
  EXPECT_EQ(fs.Probe("F.DAT"), FileError::kNone);
  // An injected write fault writes nothing.
  ASSERT_EQ(fs.Open(1, "F.DAT", 2, OpenMode::kExisting), FileError::kNone);
  test::InjectFault(fs, FileSystem::FaultOp::kWrite, 1, FileError::kDeviceIo);
  EXPECT_EQ(fs.Write(1, 1, "XX"), FileError::kDeviceIo);
  EXPECT_EQ(ReadFile(d / "F.DAT"), "FF");
}

TEST(FileErrorTest, KnownKindsKeepTheirNumbersAndEveryKindHasWords) {
  EXPECT_EQ(FileErrorNumber(FileError::kNotFound), 53);
  EXPECT_EQ(FileErrorNumber(FileError::kTooManyFiles), 67);
  EXPECT_EQ(FileErrorNumber(FileError::kPathNotFound), 76);
  const FileError kinds[] = {FileError::kNotFound,         FileError::kTooManyFiles,
                             FileError::kPathNotFound,     FileError::kDeviceFault,
                             FileError::kBadFileName,      FileError::kDeviceIo,
                             FileError::kDiskFull,         FileError::kPastEnd,
                             FileError::kPermissionDenied, FileError::kAccessError};
  std::set<std::string> words;
  std::set<int> numbers;
  for (FileError k : kinds) {
    words.insert(FileErrorWords(k));
    numbers.insert(FileErrorNumber(k));
  }
  // A set drops duplicates, so equal sizes prove that no two kinds share their words, and the next
  // check proves the same for their numbers. A new kind must be added to the list by hand to be
  // covered.
  EXPECT_EQ(words.size(), std::size(kinds));
  EXPECT_EQ(numbers.size(), std::size(kinds));
}

TEST(ProcessTest, AFailedStartSaysWhy) {
  TempDir d;
  // The directory is empty, so there is no such program to start, and the call must come back with
  // a message that is not empty.
  EXPECT_FALSE(ReplaceProcess(d / "HUBMENU.EXE", "HUBMENU.EXE").empty());
}

}  // namespace
}  // namespace nutra
