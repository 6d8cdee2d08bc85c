// The file layer against hostile installations: whatever stands under a data file's name (a
// link, a dangling link, a FIFO, a socket, a device) is refused at once, never written through
// and never waited on; a record that does not fit leaves the file as it was; and two programs'
// locks exclude each other while readers go on.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/file_system.h"
#include "platform/special_files.h"
#include "tests/support/headless.h"

namespace nutra {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// What is put under the name X.DAT before the file layer is asked to open it.
enum class Thing { kDanglingLink, kLinkToFileInside, kLinkToFileOutside, kFifo, kSocket };

void Make(Thing t, const TempDir& d) {
  const std::string x = d / "X.DAT";
  switch (t) {
    case Thing::kDanglingLink:
      fs::create_symlink(d / "outside/TARGET.DAT", x);
      break;
    case Thing::kLinkToFileInside:
      WriteFile(d / "REAL.DAT", "RRRR");
      fs::create_symlink("REAL.DAT", x);
      break;
    case Thing::kLinkToFileOutside:
      WriteFile(d / "outside/TARGET.DAT", "TTTT");
      fs::create_symlink(d / "outside/TARGET.DAT", x);
      break;
    case Thing::kFifo:
      ASSERT_TRUE(MakeFifo(x));
      break;
    case Thing::kSocket:
      ASSERT_TRUE(MakeSocket(x));
      break;
  }
}

struct HostileCase {
  const char* name;
  Thing thing;
  FileError open;       // Open in either mode, and the printer's Append
  FileError createNew;  // Open with kCreateNew
  FileError probe;
};

class HostileNameTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileNameTest, IsRefusedAtOnceAndNothingIsWrittenThroughIt) {
  const HostileCase& c = GetParam();
  TempDir d;
  fs::create_directory(d / "outside");
  Make(c.thing, d);
  const std::string before =
      fs::exists(d / "outside/TARGET.DAT") ? ReadFile(d / "outside/TARGET.DAT") : "";
  FileSystem files(d.path());
  // Each of these would block for ever on a FIFO nobody writes to; the test's time-out catches it.
  EXPECT_TRUE(files.Exists("X.DAT")) << "a dangling link counts as a file that exists";
  EXPECT_EQ(files.Probe("x.dat"), c.probe);
  EXPECT_EQ(files.Open(1, "X.DAT", 4, OpenMode::kExisting), c.open);
  EXPECT_EQ(files.Open(1, "X.DAT", 4, OpenMode::kCreate), c.open);
  EXPECT_EQ(files.Open(1, "X.DAT", 4, OpenMode::kCreateNew), c.createNew);
  EXPECT_EQ(files.Append("X.DAT", "PRINTED\r\n"), c.open);
  EXPECT_FALSE(files.IsOpen(1));
  // Nothing was created or changed behind a link.
  if (c.thing == Thing::kDanglingLink) {
    EXPECT_FALSE(fs::exists(d / "outside/TARGET.DAT"));
  } else if (c.thing == Thing::kLinkToFileOutside) {
    EXPECT_EQ(ReadFile(d / "outside/TARGET.DAT"), before);
  } else if (c.thing == Thing::kLinkToFileInside) {
    EXPECT_EQ(ReadFile(d / "REAL.DAT"), "RRRR");
  }
}

INSTANTIATE_TEST_SUITE_P(
    HostileNames, HostileNameTest,
    ::testing::Values(HostileCase{"dangling_link", Thing::kDanglingLink, FileError::kSymbolicLink,
                                  FileError::kAlreadyExists, FileError::kNotFound},
                      HostileCase{"link_inside", Thing::kLinkToFileInside, FileError::kSymbolicLink,
                                  FileError::kAlreadyExists, FileError::kNone},
                      HostileCase{"link_outside", Thing::kLinkToFileOutside,
                                  FileError::kSymbolicLink, FileError::kAlreadyExists,
                                  FileError::kNone},
                      HostileCase{"fifo", Thing::kFifo, FileError::kNotRegularFile,
                                  FileError::kAlreadyExists, FileError::kNotRegularFile},
                      HostileCase{"socket", Thing::kSocket, FileError::kNotRegularFile,
                                  FileError::kAlreadyExists, FileError::kNotRegularFile}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(HostileFilesTest, ADeviceIsRefusedLikeAFifo) {
  TempDir d;
  FileSystem files(d.path());
  EXPECT_EQ(files.Open(1, "\\DEV\\NULL", 4, OpenMode::kExisting), FileError::kNotRegularFile);
  EXPECT_EQ(files.Append("\\DEV\\NULL", "x"), FileError::kNotRegularFile);
  EXPECT_EQ(files.Probe("\\DEV\\NULL"), FileError::kNotRegularFile);
}

TEST(HostileFilesTest, CreateNewTakesOnlyAFreeName) {
  TempDir d;
  WriteFile(d / "TAKEN.DAT", "1234");
  FileSystem files(d.path());
  EXPECT_EQ(files.Open(1, "taken.dat", 4, OpenMode::kCreateNew), FileError::kAlreadyExists);
  EXPECT_EQ(ReadFile(d / "TAKEN.DAT"), "1234");
  ASSERT_EQ(files.Open(1, "FREE.DAT", 4, OpenMode::kCreateNew), FileError::kNone);
  EXPECT_EQ(files.Write(1, 1, "ABCD"), FileError::kNone);
  EXPECT_EQ(ReadFile(d / "FREE.DAT"), "ABCD");
}

// A record that the file size limit (or a full disk) stops part-way is taken back: the file
// stays a whole number of records, as it was before the write.
TEST(HostileFilesTest, ARecordStoppedPartWayLeavesTheFileAsItWas) {
  TempDir d;
  WriteFile(d / "R.DAT", std::string(80, 'A'));  // two records of 40
  int status = RunUnderFileSizeLimit(100, [&] {
    FileSystem files(d.path());
    if (files.Open(1, "R.DAT", 40, OpenMode::kExisting) != FileError::kNone) return 10;
    if (files.Write(1, 2, std::string(40, 'B')) != FileError::kNone) return 11;  // in place
    if (files.Write(1, 3, std::string(40, 'C')) != FileError::kDiskFull) return 12;
    if (files.Append("LPT1.TXT", std::string(150, 'P')) != FileError::kDiskFull) return 13;
    return 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFile(d / "R.DAT"), std::string(40, 'A') + std::string(40, 'B'));
  EXPECT_EQ(ReadFile(d / "LPT1.TXT"), "");
}

// Two file systems of one process stand for two programs: the locks belong to the open file.
TEST(FileLockTest, ALockWaitsForTheOtherProgramsLockAndReadersNeverWait) {
  TempDir d;
  WriteFile(d / "L.DAT", "1111");
  FileSystem a(d.path()), b(d.path());
  ASSERT_EQ(a.Open(1, "L.DAT", 4, OpenMode::kExisting), FileError::kNone);
  ASSERT_EQ(b.Open(2, "L.DAT", 4, OpenMode::kExisting), FileError::kNone);
  ASSERT_EQ(a.Lock(1), FileError::kNone);
  std::string rec;
  EXPECT_EQ(b.Read(2, 1, rec), FileError::kNone);  // a reader is never blocked
  std::atomic<bool> bHasIt{false};
  std::thread other([&] {
    ScopedFileLock lock(b, 2);
    EXPECT_EQ(lock.error(), FileError::kNone);
    bHasIt = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_FALSE(bHasIt) << "the second program took the lock the first one holds";
  a.Unlock(1);
  other.join();
  EXPECT_TRUE(bHasIt);
  // Closing the slot gives the lock up too.
  ASSERT_EQ(a.Lock(1), FileError::kNone);
  a.Close(1);
  ScopedFileLock again(b, 2);
  EXPECT_EQ(again.error(), FileError::kNone);
}

// A program waiting for the lock of a program that was stopped (SIGSTOP) while it held it can
// still be ended: a signal gives the wait up, with nothing written.
TEST(FileLockTest, ASignalGivesUpTheWaitForALock) {
  TempDir d;
  WriteFile(d / "L.DAT", "1111");
  FileSystem a(d.path()), b(d.path());
  ASSERT_EQ(a.Open(1, "L.DAT", 4, OpenMode::kExisting), FileError::kNone);
  ASSERT_EQ(b.Open(1, "L.DAT", 4, OpenMode::kExisting), FileError::kNone);
  ASSERT_EQ(a.Lock(1), FileError::kNone);
  bool ending = false;
  b.SetLockWaitInterrupt([&] { return ending; });
  ending = true;
  InterruptThisThreadAfter(100);
  EXPECT_EQ(b.Lock(1), FileError::kLockInterrupted);
  a.Unlock(1);
  EXPECT_EQ(b.Lock(1), FileError::kNone);
}

}  // namespace
}  // namespace nutra
