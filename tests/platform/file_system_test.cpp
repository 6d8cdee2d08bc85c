#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/process.h"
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
  EXPECT_EQ(fs.HostPath("C:\\tmp"), "/tmp");
  EXPECT_EQ(fs.Probe("FOOD\\Catty.Dat"), FileError::kNone);
}

TEST(FileSystemTest, MissingFileAndMissingDirectoryAreToldApart) {
  TempDir d;
  FileSystem fs(d.path());
  EXPECT_EQ(fs.Probe("NONE.DAT"), FileError::kNotFound);
  EXPECT_EQ(fs.Probe("NODIR\\NONE.DAT"), FileError::kPathNotFound);
  EXPECT_EQ(fs.Open(1, "NODIR\\X.DAT", 10, OpenMode::kCreate), FileError::kPathNotFound);
  std::filesystem::create_directory(d / "ADIR");
  EXPECT_EQ(fs.Open(1, "ADIR", 10, OpenMode::kExisting), FileError::kAccessError);
}

TEST(FileSystemTest, RecordsAreWrittenInPlaceAndReadsNeverRunPastTheEnd) {
  TempDir d;
  FileSystem fs(d.path());
  ASSERT_EQ(fs.Open(2, "R.DAT", 4, OpenMode::kCreate), FileError::kNone);
  EXPECT_EQ(fs.Write(2, 2, "BBBB"), FileError::kNone);
  EXPECT_EQ(fs.Write(2, 1, "AA"), FileError::kNone);  // padded with blanks
  EXPECT_EQ(fs.RecordCount(2), 2);
  std::string rec;
  EXPECT_EQ(fs.Read(2, 1, rec), FileError::kNone);
  EXPECT_EQ(rec, "AA  ");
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
  EXPECT_EQ(fs.Read(1, 2, rec), FileError::kPastEnd);
  EXPECT_EQ(fs.RecordCount(1), 1);
}

TEST(FileSystemTest, InjectedFaultsHitTheKthWriteOrOpen) {
  TempDir d;
  FileSystem fs(d.path());
  ASSERT_EQ(fs.Open(1, "F.DAT", 2, OpenMode::kCreate), FileError::kNone);
  fs.InjectFault(FileSystem::FaultOp::kWrite, 2, FileError::kDiskFull, true);
  EXPECT_EQ(fs.Write(1, 1, "AA"), FileError::kNone);
  EXPECT_EQ(fs.Write(1, 2, "BB"), FileError::kDiskFull);
  EXPECT_EQ(fs.Write(1, 3, "CC"), FileError::kDiskFull);
  EXPECT_EQ(ReadFile(d / "F.DAT"), "AA");
  fs.ClearFaults();
  fs.InjectFault(FileSystem::FaultOp::kOpen, 1, FileError::kTooManyFiles);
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
  EXPECT_EQ(e[0].name, "Adir");
  EXPECT_TRUE(e[0].isDirectory);
  EXPECT_FALSE(e[1].isDirectory);
  EXPECT_EQ(fs.List("NOPE\\", e), FileError::kPathNotFound);
}

TEST(FileSystemTest, ReadOnlyFileCanBeReadButNotWritten) {
  TempDir d;
  WriteFile(d / "RO.DAT", "ABCD");
  std::filesystem::permissions(d / "RO.DAT", std::filesystem::perms::owner_read);
  FileSystem fs(d.path());
  ASSERT_EQ(fs.Open(1, "RO.DAT", 4, OpenMode::kExisting), FileError::kNone);
  std::string rec;
  EXPECT_EQ(fs.Read(1, 1, rec), FileError::kNone);
  // root ignores file permissions; the write only fails for an ordinary user.
  if (!RunningAsRoot()) {
    EXPECT_EQ(fs.Write(1, 1, "XXXX"), FileError::kPermissionDenied);
  }
}

}  // namespace
}  // namespace nutra
