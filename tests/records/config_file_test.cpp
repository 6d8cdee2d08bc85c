/*
 * Checks the four 68-byte records of the configuration file: how they are built, read back and
 * rewritten one at a time, and how password bytes are shifted. The file tests write whole images
 * made by AllRecords, open them on slot 1 and compare bytes, so that a rewrite that touched a
 * neighbouring field would show.
 */
#include "records/config_file.h"

#include <gtest/gtest.h>

#include "tests/support/headless.h"

namespace nutra::records {
namespace {

using test::ReadFile;
using test::RecordOf;
using test::TempDir;
using test::WriteFile;

std::string AllRecords(const ConfigFile& c) {
  return c.Encode(ConfigRecord::kNames) + c.Encode(ConfigRecord::kSetup) +
         c.Encode(ConfigRecord::kFoodDirectory) + c.Encode(ConfigRecord::kPersonDirectory);
}

TEST(ConfigFileTest, ANewConfigurationIsItsFourRecordsByteForByte) {
  ConfigFile c = NewConfig("MASTER", "FOOD\\", "PERSONS\\");
  const std::string blankPassword = ScramblePassword("        ");
  EXPECT_EQ(c.Encode(ConfigRecord::kNames), "NUTRALOG" + std::string(17, ' ') +
                                                std::string(25, ' ') + blankPassword +
                                                std::string(8, ' ') + "\r\n");
  EXPECT_EQ(c.Encode(ConfigRecord::kSetup),
            "CONFIGURED" + std::string(15, ' ') + "VERSION 1.1A" + std::string(13, ' ') +
                ScramblePassword("MASTER  ") + std::string(8, ' ') + "\r\n");
  EXPECT_EQ(c.Encode(ConfigRecord::kFoodDirectory), "FOOD\\" + std::string(57, ' ') + "    \r\n");
  EXPECT_EQ(c.Encode(ConfigRecord::kPersonDirectory).size(), 68u);
  EXPECT_TRUE(c.current());
  EXPECT_EQ(c.masterPassword(), "MASTER  ");
  EXPECT_EQ(c.defaultPersonId(), std::string(8, ' '));
}

TEST(ConfigFileTest, DecodingKeepsEveryByteSoThatARewriteChangesOnlyItsField) {
  std::string odd = AllRecords(NewConfig("M", "A\\", "B\\"));
  odd[66] = 'x';   // record 1's line end
  // Record 3 starts at 2 * 68 = 136, so byte 200 is its byte 64, among the four blanks between the
  // 62-byte directory and the line end.
  odd[200] = '!';  // record 3 past its directory text
  TempDir dir;
  WriteFile(dir / "DIETFIG.DAT", odd);
  FileSystem fs(dir.path());
  ASSERT_EQ(fs.Open(1, "DIETFIG.DAT", kConfigRecordLength, OpenMode::kExisting), FileError::kNone);
  ConfigFile c;
  bool whole = false;
  ASSERT_TRUE(ReadConfig(fs, 1, c, whole).ok());
  ASSERT_TRUE(whole);
  EXPECT_EQ(AllRecords(c), odd);
  // codeD takes bytes 58 to 65 of record 1, behind 8 + 17 + 25 + 8 bytes, which is where the
  // comparisons below cut the file.
  c.names.codeD = "SMIT2   ";
  EXPECT_TRUE(RewriteConfigRecord(fs, 1, c, ConfigRecord::kNames).ok());
  std::string after = ReadFile(dir / "DIETFIG.DAT");
  EXPECT_EQ(after.substr(58, 8), "SMIT2   ");
  EXPECT_EQ(after.substr(0, 58), odd.substr(0, 58));
  EXPECT_EQ(after.substr(66), odd.substr(66));
}

TEST(ConfigFileTest, AShortFileIsNotWholeAndAnotherVersionIsNeverRewritten) {
  TempDir dir;
  ConfigFile other = NewConfig("M", "A\\", "B\\");
  other.setup.textB = "VERSION 2.0";
  WriteFile(dir / "DIETFIG.DAT", AllRecords(other));
  // Three whole records and 10 bytes of the fourth. This still reads with an ok status, so a
  // caller has to look at whole, which starts as true here to show that the read clears it.
  WriteFile(dir / "SHORT.DAT", AllRecords(other).substr(0, 3 * 68 + 10));
  FileSystem fs(dir.path());
  ConfigFile c;
  bool whole = true;
  ASSERT_EQ(fs.Open(1, "SHORT.DAT", kConfigRecordLength, OpenMode::kExisting), FileError::kNone);
  ASSERT_TRUE(ReadConfig(fs, 1, c, whole).ok());
  EXPECT_FALSE(whole);
  ASSERT_EQ(fs.Open(1, "DIETFIG.DAT", kConfigRecordLength, OpenMode::kExisting), FileError::kNone);
  ASSERT_TRUE(ReadConfig(fs, 1, c, whole).ok());
  EXPECT_TRUE(whole);
  EXPECT_FALSE(c.current());
  c.foodDir.directory = "NEW\\";
  EXPECT_EQ(RewriteConfigRecord(fs, 1, c, ConfigRecord::kFoodDirectory).code(),
            Status::Code::kOtherVersion);
  EXPECT_EQ(ReadFile(dir / "DIETFIG.DAT"), AllRecords(other));
}

TEST(ConfigFileTest, ScramblingIsInverseForEveryByte) {
  std::string all;
  // The counter is an int because a char could not reach 256 and end the loop. Taking all 256
  // values covers those that a shift carries past the end of a byte.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(UnscramblePassword(ScramblePassword(all)), all);
  EXPECT_EQ(ScramblePassword("A"), std::string(1, static_cast<char>('A' + kPasswordShift)));
}

}  // namespace
}  // namespace nutra::records
