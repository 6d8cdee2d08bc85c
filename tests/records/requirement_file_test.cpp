/*
 * Checks the 372-record requirement file, from single two-byte fields up to a locked save of a
 * whole set. Records 1 to 366 hold days, 367 to 371 hold the requirement set, and 372 holds the
 * version text. The RequirementFileOps fixture only creates an empty file, so each test must
 * initialise it before reading or writing records. Results are compared with the bytes on disk as
 * well as with what the read functions return.
 */
#include "records/requirement_file.h"

#include <gtest/gtest.h>

#include "tests/support/file_faults.h"
#include "tests/support/headless.h"

namespace nutra::records {
namespace {

using test::ReadFile;
using test::RecordOf;
using test::TempDir;
using test::WriteFile;

TEST(RequirementFileTest, RecordFieldsAreTwoBytesEachAndOutsideFieldsAreIgnored) {
  RequirementRecord r;
  EXPECT_EQ(r.bytes(), std::string(40, '\0'));
  r.SetInt(1, 2243);
  r.SetField(20, "M");
  // Twenty fields of two bytes fill the record, so fields 21 and 0 do not exist; setting them must
  // neither lengthen the record nor alter a neighbour.
  r.SetField(21, "XX");
  r.SetInt(0, 7);
  // Integers are stored low byte first: 2243 is 8 * 256 + 195, giving C3 then 08.
  EXPECT_EQ(r.bytes().substr(0, 2), "\xC3\x08");
  EXPECT_EQ(r.bytes().substr(38, 2), "M ");
  EXPECT_EQ(r.bytes().size(), 40u);
  EXPECT_EQ(r.Int(1), 2243);
  EXPECT_EQ(r.Field(21), std::string(2, '\0'));
  EXPECT_TRUE(r.IsZero(2));
  EXPECT_FALSE(r.IsZero(20));
  RequirementRecord shortOne = RequirementRecord::FromBytes("AB");
  EXPECT_EQ(shortOne.Field(1), "AB");
  EXPECT_TRUE(shortOne.IsZero(2));
  EXPECT_EQ(RequirementRecord::FromBytes(std::string(50, 'x')).bytes(), std::string(40, 'x'));
}

TEST(RequirementFileTest, VersionRuleAndFileNames) {
  EXPECT_EQ(RequirementVersionRecord(), "VERSION 1.1A" + std::string(28, ' '));
  // Any version starting with 1 is accepted, whatever follows the point, while a zeroed record is
  // refused.
  EXPECT_TRUE(RequirementVersionMatches("VERSION 1.9Z"));
  EXPECT_FALSE(RequirementVersionMatches("VERSION 2.1A"));
  EXPECT_FALSE(RequirementVersionMatches(std::string(40, '\0')));
  // The identifier's padding blanks must go, or they would end up inside the file name.
  EXPECT_EQ(RequirementFileName("SMIT2   "), "SMIT2.PRS");
  EXPECT_TRUE(IsFileNameSafe("SMIT"));
  for (const char* bad : {"A/B", "A\\B", "C:", "A*", "\x01", "A|B"})
    EXPECT_FALSE(IsFileNameSafe(bad)) << bad;
}

class RequirementFileOps : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(fs.Open(1, "SMIT2.PRS", kRequirementRecordLength, OpenMode::kCreate),
              FileError::kNone);
  }
  std::string Bytes() { return ReadFile(dir / "SMIT2.PRS"); }
  TempDir dir;
  FileSystem fs{dir.path()};
};

TEST_F(RequirementFileOps, ANewFileIsZerosAndTheVersionRecord) {
  ASSERT_TRUE(StartRequirementFile(fs, 1).ok());
  // Starting the file writes a single blank record; InitRequirementFile then overwrites it and
  // extends the file to its full length.
  EXPECT_EQ(Bytes(), std::string(40, ' '));
  ASSERT_TRUE(InitRequirementFile(fs, 1).ok());
  std::string bytes = Bytes();
  ASSERT_EQ(bytes.size(), 372u * 40);
  EXPECT_EQ(bytes.substr(0, 369 * 40), std::string(369 * 40, '\0'));
  EXPECT_EQ(RecordOf(bytes, 40, 372), RequirementVersionRecord());
}

TEST_F(RequirementFileOps, DayRecordsAreOneTo366AndNothingBeyondTheFileIsTouched) {
  ASSERT_TRUE(InitRequirementFile(fs, 1).ok());
  RequirementRecord day;
  day.SetInt(1, 1850);
  ASSERT_TRUE(WriteDayRecord(fs, 1, 366, day).ok());
  // Record 367 exists but holds the manual figures, so the day functions refuse it; the last check
  // shows it is still zero.
  EXPECT_TRUE(WriteDayRecord(fs, 1, 367, day).pastEnd());
  EXPECT_TRUE(WriteDayRecord(fs, 1, 0, day).pastEnd());
  // Writing record 373 would lengthen the file past its version record, so it is refused too.
  EXPECT_TRUE(WriteRequirementRecord(fs, 1, 373, day).pastEnd());
  EXPECT_EQ(Bytes().size(), 372u * 40);
  RequirementRecord back;
  ASSERT_TRUE(ReadDayRecord(fs, 1, 366, back).ok());
  EXPECT_EQ(back.Int(1), 1850);
  EXPECT_TRUE(ReadDayRecord(fs, 1, 367, back).pastEnd());
  EXPECT_EQ(RecordOf(Bytes(), 40, kManualRecord), std::string(40, '\0'));
}

TEST_F(RequirementFileOps, TheSetIsWrittenManualFiguresAllowanceAnswersInThatOrder) {
  ASSERT_TRUE(InitRequirementFile(fs, 1).ok());
  // Each record gets a different number in field 1, so a record written to the wrong place or too
  // early can be told from the others.
  RequirementSet set;
  set.manual.SetInt(1, 1);
  set.figures.SetInt(1, 2);
  set.allowance.SetInt(1, 3);
  set.answers.SetInt(1, 4);
  set.lastAnswers.SetInt(1, 5);
  // The third write (record 371) fails: 367 and 368 are written, 369 and 370 not.
  test::InjectFault(fs, FileSystem::FaultOp::kWrite, 3, FileError::kDiskFull);
  Status r = WriteRequirementSet(fs, 1, set);
  EXPECT_EQ(r.record(), kAllowanceRecord);
  RequirementSet back;
  ASSERT_TRUE(ReadRequirementSet(fs, 1, back).ok());
  EXPECT_EQ(back.manual.Int(1), 1);
  EXPECT_EQ(back.figures.Int(1), 2);
  // Zeros here are the initial contents, which shows that writing stopped at the failure and did
  // not go on to the answers.
  EXPECT_EQ(back.allowance.Int(1), 0);
  EXPECT_EQ(back.answers.Int(1), 0);
  test::ClearFaults(fs);
  ASSERT_TRUE(WriteRequirementSet(fs, 1, set).ok());
  ASSERT_TRUE(ReadRequirementSet(fs, 1, back).ok());
  EXPECT_EQ(back.lastAnswers.Int(1), 5);
  EXPECT_EQ(back.allowance.Int(1), 3);
}

// A save reads the version and record 368 under the lock first: a file cut short or of another
// version, or values that do not fit, leave every byte as it was; record 368 reaches the
// values as the file holds it.
TEST_F(RequirementFileOps, ASaveWritesOnlyAWholeFileOfThisVersionAndOnlyValuesThatFit) {
  ASSERT_TRUE(InitRequirementFile(fs, 1).ok());
  RequirementRecord figures;
  figures.SetInt(3, 77);
  ASSERT_TRUE(WriteRequirementRecord(fs, 1, kFiguresRecord, figures).ok());
  const std::string whole = Bytes();
  int seen = 0;
  // Stands in for the caller's step of filling in values. It changes the set even when it returns
  // false, so an unchanged file proves that the return value decides whether anything is written.
  auto fill = [&](bool fits) {
    return [&seen, fits](RequirementSet& set) {
      seen = set.figures.Int(3);
      set.manual.SetInt(1, 2100);
      return fits;
    };
  };
  RequirementSetUpdate u = UpdateRequirementSet(fs, 1, fill(false));
  EXPECT_EQ(u.result.code(), Status::Code::kInvalid);
  EXPECT_EQ(seen, 77);
  EXPECT_EQ(Bytes(), whole);
  u = UpdateRequirementSet(fs, 1, fill(true));
  EXPECT_TRUE(u.result.ok());
  // 2100 is 8 * 256 + 52, stored as 34 then 08.
  EXPECT_EQ(RecordOf(Bytes(), 40, kManualRecord).substr(0, 2), "\x34\x08");  // 2100
  // The first file ends at record 371 and so has no version record; the second has full length but
  // X's in place of the version.
  for (const std::string& other :
       {whole.substr(0, 371 * 40), whole.substr(0, 371 * 40) + std::string(40, 'X')}) {
    fs.Close(1);
    WriteFile(dir / "SMIT2.PRS", other);
    ASSERT_EQ(fs.Open(1, "SMIT2.PRS", kRequirementRecordLength, OpenMode::kExisting),
              FileError::kNone);
    // Record 368 holds 77 in field 3, so a value still at 0 afterwards proves that the fill step
    // was not called at all.
    seen = 0;
    u = UpdateRequirementSet(fs, 1, fill(true));
    EXPECT_EQ(u.result.code(), Status::Code::kOtherVersion) << other.size();
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(Bytes(), other);
  }
}

}  // namespace
}  // namespace nutra::records
