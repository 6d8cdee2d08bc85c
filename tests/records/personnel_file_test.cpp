/*
 * Checks the personnel file's record layout, its count limits, the identifiers given to persons
 * and the order of an append. The first three tests work on values in memory; the last runs
 * against a real file in a temporary directory. Record 1 is a header whose count includes itself,
 * so the first person is record 2.
 */
#include "records/personnel_file.h"

#include <gtest/gtest.h>

#include "records/config_file.h"
#include "tests/support/file_faults.h"
#include "tests/support/headless.h"

namespace nutra::records {
namespace {

using test::ReadFile;
using test::RecordOf;
using test::TempDir;
using test::WriteFile;

TEST(PersonnelFileTest, PersonRecordsHoldNamesPasswordAndIdentifier) {
  Person p{"SMITH", "ANN", ScramblePassword("SECRET  "), "SMIT2"};
  std::string bytes = EncodePerson(p);
  ASSERT_EQ(bytes.size(), static_cast<size_t>(kPersonnelRecordLength));
  EXPECT_EQ(bytes.substr(0, 50), "SMITH" + std::string(20, ' ') + "ANN" + std::string(22, ' '));
  EXPECT_EQ(bytes.substr(50, 8), ScramblePassword("SECRET  "));
  // The five-character identifier is padded to eight, which with the line end brings the record to
  // 25 + 25 + 8 + 8 + 2 = 68 bytes.
  EXPECT_EQ(bytes.substr(58), "SMIT2   \r\n");
  Person back = DecodePerson(bytes);
  EXPECT_EQ(back.fileId, "SMIT2   ");
  EXPECT_EQ(UnscramblePassword(back.password), "SECRET  ");
  EXPECT_EQ(EncodePerson(back), bytes);
}

TEST(PersonnelFileTest, HeaderCountChangesKeepTheVersionAndTheRest) {
  std::string header = EncodePersonnelHeader(1);
  EXPECT_EQ(header, " 1" + std::string(23, ' ') + "VERSION 1.1A" + std::string(13, ' ') +
                        std::string(16, ' ') + "\r\n");
  std::string odd = header;
  // Offset 60 is blank filler past the version text, so this byte survives only if the old header
  // is patched.
  odd[60] = '#';
  std::string changed = PersonnelHeaderWithLast(odd, 10);
  EXPECT_EQ(changed.substr(0, 25), " 10" + std::string(22, ' '));
  EXPECT_EQ(changed.substr(25), odd.substr(25));
  PersonnelHeader h = DecodePersonnelHeader(changed);
  EXPECT_EQ(h.claimedLast, 10);
  EXPECT_TRUE(h.compatible());
  EXPECT_TRUE(PersonnelBounds(3, 3).matches());
  EXPECT_FALSE(PersonnelBounds(4, 3).matches());
  // A fractional claim cannot match a record count, even though it can be cut down to a usable
  // one.
  EXPECT_FALSE(PersonnelBounds(2.5, 3).matches());
  EXPECT_EQ(PersonnelBounds(1e12, 3).usable, 3);
  EXPECT_EQ(PersonnelBounds(-1, 3).usable, 1);
}

TEST(PersonnelFileTest, IdentifiersAreFourLettersAndTheRecordNumber) {
  struct Case {
    const char* lastName;
    int record;
    const char* id;
  };
  // The name part is padded or cut to four characters before the number is added, so LI with
  // record 10 has two blanks in the middle, and 9999 fills the eight exactly.
  const Case cases[] = {{"SMITH", 2, "SMIT2   "},
                        {"LI", 10, "LI  10  "},
                        {"JONES", 9999, "JONE9999"},
                        {"", 3, "    3   "}};
  for (const Case& c : cases) EXPECT_EQ(PersonFileId(c.lastName, c.record), c.id) << c.lastName;
}

TEST(PersonnelFileTest, AppendWritesThePersonBeforeTheHeader) {
  TempDir dir;
  WriteFile(dir / "DIETPRS.PRS", EncodePersonnelHeader(1));
  FileSystem fs(dir.path());
  ASSERT_EQ(fs.Open(1, "DIETPRS.PRS", kPersonnelRecordLength, OpenMode::kExisting),
            FileError::kNone);
  Person p{"SMITH", "ANN", ScramblePassword("        "), "SMIT2"};
  // Failing the second write stops the append between the person and the header: record 2 is
  // stored, but the count still says 1. The later append passes the same last record and writes
  // record 2 again.
  test::InjectFault(fs, FileSystem::FaultOp::kWrite, 2, FileError::kDiskFull);
  EXPECT_EQ(AppendPerson(fs, 1, 1, p).record(), 1);
  std::string bytes = ReadFile(dir / "DIETPRS.PRS");
  EXPECT_EQ(RecordOf(bytes, kPersonnelRecordLength, 1), EncodePersonnelHeader(1));
  EXPECT_EQ(RecordOf(bytes, kPersonnelRecordLength, 2), EncodePerson(p));
  test::ClearFaults(fs);
  ASSERT_TRUE(AppendPerson(fs, 1, 1, p).ok());
  PersonnelHeader h;
  bool read = false;
  ASSERT_TRUE(ReadPersonnelHeader(fs, 1, h, read).ok());
  EXPECT_TRUE(read);
  EXPECT_EQ(h.claimedLast, 2);
  Person back;
  ASSERT_TRUE(ReadPerson(fs, 1, 2, back).ok());
  EXPECT_EQ(back.lastName, "SMITH" + std::string(20, ' '));
  EXPECT_TRUE(ReadPerson(fs, 1, 3, back).pastEnd());
  // The header can be read as record 1 of the file but is never returned as a person.
  EXPECT_TRUE(ReadPerson(fs, 1, 1, back).pastEnd());
}

}  // namespace
}  // namespace nutra::records
