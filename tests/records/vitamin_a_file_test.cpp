// The vitamin A companion of a food file: its record bytes, the look-up that refuses a food
// changed since, and the write that creates or completes the file and never repeats a food.
#include "records/vitamin_a_file.h"

#include <gtest/gtest.h>

#include "tests/support/headless.h"

namespace nutra::records {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

const VitaminARecord kLiver{"BEEF LIVER, PAN-FRIED", "22175", 6420.9, 6369.6};
const VitaminARecord kCarrot{"CARROTS, RAW", "21383", 1068.5, std::nullopt};

TEST(VitaminAFile, RecordIsItsFieldsAndBlankForUnknown) {
  std::string bytes;
  ASSERT_TRUE(EncodeVitaminARecord(kCarrot, bytes));
  EXPECT_EQ(bytes,
            test::Pad("CARROTS, RAW", 30) + "21383" + " 1068.5 " + std::string(8, ' ') + "\r\n");
  VitaminARecord back;
  ASSERT_TRUE(DecodeVitaminARecord(bytes, back));
  EXPECT_EQ(back, kCarrot);
  EXPECT_FALSE(back.retinolUg.has_value());  // unknown, not 0

  VitaminARecord zero{"WATER", "    0", 0.0, 0.0};
  ASSERT_TRUE(EncodeVitaminARecord(zero, bytes));
  ASSERT_TRUE(DecodeVitaminARecord(bytes, back));
  EXPECT_EQ(back.raeUg, 0.0);  // a real zero stays a zero

  VitaminARecord tooBig{"X", "1", 123456789.0, std::nullopt};
  EXPECT_FALSE(EncodeVitaminARecord(tooBig, bytes));
  EXPECT_FALSE(DecodeVitaminARecord(bytes.substr(1), back));
  EXPECT_EQ(VitaminAFileName("DAIRY   "), "DAIRY.RAE");
}

TEST(VitaminAFile, WriteCreatesThenCompletesAndTheLookUpChecksTheFoodsIu) {
  TempDir t;
  FileSystem fs(t.path());
  int written = 0;
  ASSERT_TRUE(WriteVitaminARecords(fs, 1, "BEEF.RAE", {kLiver}, written).ok());
  EXPECT_EQ(written, 1);
  // A second run with more foods appends only the new one.
  ASSERT_TRUE(WriteVitaminARecords(fs, 1, "BEEF.RAE", {kLiver, kCarrot}, written).ok());
  EXPECT_EQ(written, 1);
  ASSERT_TRUE(WriteVitaminARecords(fs, 1, "BEEF.RAE", {kLiver, kCarrot}, written).ok());
  EXPECT_EQ(written, 0);
  EXPECT_EQ(ReadFile(t / "BEEF.RAE").size(), 2u * kVitaminARecordLength);

  ASSERT_EQ(fs.Open(1, "BEEF.RAE", kVitaminARecordLength, OpenMode::kExisting), FileError::kNone);
  VitaminATable table;
  ASSERT_TRUE(ReadVitaminATable(fs, 1, table).ok());
  fs.Close(1);
  ASSERT_NE(VitaminAOf(table, "BEEF LIVER, PAN-FRIED         ", "22175"), nullptr);
  EXPECT_EQ(*VitaminAOf(table, "BEEF LIVER, PAN-FRIED", "22175"), kLiver);
  // The food's vitamin A was changed in PANTRY since: the record no longer describes it.
  EXPECT_EQ(VitaminAOf(table, "BEEF LIVER, PAN-FRIED", "100  "), nullptr);
  EXPECT_EQ(VitaminAOf(table, "BEEF, GROUND", "0"), nullptr);
}

// The import's appends: a record of a name the file holds with other values (a new food of an
// old food's name, or other IU) is appended and is the one read; the very record, never twice.
// The installer keeps what is there.
TEST(VitaminAFile, AppendsAddWhatDiffersAndTheLastRecordOfANameIsRead) {
  TempDir t;
  FileSystem fs(t.path());
  const VitaminARecord newLiver{"BEEF LIVER, PAN-FRIED", "21392", 6350.1, 6337.0};
  int written = 0;
  ASSERT_TRUE(WriteVitaminARecords(fs, 1, "BEEF.RAE", {kLiver, kCarrot}, written).ok());
  const struct {
    const char* what;
    bool installer;
    std::vector<VitaminARecord> records;
    int written;
    const VitaminARecord& liverRead;
  } steps[] = {
      {"the same records", false, {kLiver, kCarrot}, 0, kLiver},
      {"the installer keeps a name held", true, {newLiver}, 0, kLiver},
      {"another liver", false, {newLiver, kCarrot}, 1, newLiver},
      {"that liver again", false, {newLiver}, 0, newLiver},
      {"the first one back", false, {kLiver}, 1, kLiver},
  };
  size_t records = 2;
  for (const auto& s : steps) {
    ASSERT_TRUE((s.installer ? WriteVitaminARecords : AppendVitaminARecords)(fs, 1, "BEEF.RAE",
                                                                             s.records, written)
                    .ok());
    EXPECT_EQ(written, s.written) << s.what;
    records += static_cast<size_t>(written);
    EXPECT_EQ(ReadFile(t / "BEEF.RAE").size(), records * kVitaminARecordLength) << s.what;
    ASSERT_EQ(fs.Open(1, "BEEF.RAE", kVitaminARecordLength, OpenMode::kExisting), FileError::kNone);
    VitaminATable table;
    ASSERT_TRUE(ReadVitaminATable(fs, 1, table).ok());
    fs.Close(1);
    EXPECT_EQ(table.at("BEEF LIVER, PAN-FRIED"), s.liverRead) << s.what;
  }
}

TEST(VitaminAFile, APartRecordLeftAtTheEndIsPassedOverAndWrittenOver) {
  TempDir t;
  std::string one;
  ASSERT_TRUE(EncodeVitaminARecord(kLiver, one));
  WriteFile(t / "BEEF.RAE", one + one.substr(0, 20));
  FileSystem fs(t.path());
  int written = 0;
  ASSERT_TRUE(WriteVitaminARecords(fs, 1, "BEEF.RAE", {kLiver, kCarrot}, written).ok());
  EXPECT_EQ(written, 1);
  std::string two;
  ASSERT_TRUE(EncodeVitaminARecord(kCarrot, two));
  EXPECT_EQ(ReadFile(t / "BEEF.RAE"), one + two);
}

}  // namespace
}  // namespace nutra::records
