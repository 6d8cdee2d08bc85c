/*
 * Checks the category directory as text and on disk. The coding and counting functions are tested
 * on plain values, and the reading and appending ones through the fixture, whose Make writes
 * CATTY.DAT and opens it on slot 1, so it has to run before them. Record 1 is the header, and its
 * number is that of the last record, itself included: 2 categories give 3.
 */
#include "records/category_file.h"

#include <gtest/gtest.h>

#include "tests/support/file_faults.h"
#include "tests/support/headless.h"

namespace nutra::records {
namespace {

using test::ReadFile;
using test::RecordOf;
using test::TempDir;
using test::WriteFile;

// A record is 36 bytes: 8 for the file name or number, 26 for the text and 2 for the line end.
// Decoding fills short fields with blanks, and setting a new last record replaces the first 8
// bytes alone, so the extra bytes in odd survive.
TEST(CategoryFileTest, RecordsAreFileNameDisplayNameAndLineEnd) {
  EXPECT_EQ(EncodeCategory({"DAIRY", "DAIRY AND EGGS"}), "DAIRY   DAIRY AND EGGS            \r\n");
  EXPECT_EQ(EncodeCategoryHeader(3), " 3      VERSION 1.1A              \r\n");
  Category c = DecodeCategory("FRUITS  FRUITS AND JUICES");
  EXPECT_EQ(c.fileName, "FRUITS  ");
  EXPECT_EQ(c.displayName, "FRUITS AND JUICES         ");
  CategoryHeader h = DecodeCategoryHeader(EncodeCategoryHeader(3));
  EXPECT_EQ(h.claimedLast, 3);
  EXPECT_TRUE(h.compatible());
  EXPECT_FALSE(DecodeCategoryHeader("  3     VERSION 2.0").compatible());
  std::string odd = " 3      VERSION 1.1A  extra bytes \r\n";
  EXPECT_EQ(CategoryHeaderWithLast(odd, 12), " 12     VERSION 1.1A  extra bytes \r\n");
}

TEST(CategoryFileTest, CountIsCutToTheRecordsHeldAndTheLimit) {
  struct Case {
    double claimed;
    long held;
    int categories;
    bool matches;
  };
  // The count is the smaller of claimed and held, less one for the header, kept from 0 to 50. A
  // claim of 9 with 3 held gives 2; 60 with 70 held gives 50, not 59.
  const Case cases[] = {{3, 3, 2, true},   {9, 3, 2, false},    {0, 3, 0, false},
                        {-2, 3, 0, false}, {60, 70, 50, false}, {51, 51, 50, true}};
  for (const Case& c : cases) {
    RecordBounds b = CategoryBounds(c.claimed, c.held);
    EXPECT_EQ(CategoryCount(b), c.categories) << c.claimed << " of " << c.held;
    EXPECT_EQ(b.matches(), c.matches) << c.claimed << " of " << c.held;
  }
}

class CategoryFileOps : public ::testing::Test {
 protected:
  // Replaces the file at each call. The header is written as given, which lets a test make it
  // disagree with the number of categories.
  void Make(const std::string& header, int categories) {
    std::string bytes = header;
    for (int i = 1; i <= categories; ++i)
      bytes += EncodeCategory({"F" + std::to_string(i), "CATEGORY " + std::to_string(i)});
    WriteFile(dir / "CATTY.DAT", bytes);
    ASSERT_EQ(fs.Open(1, "CATTY.DAT", kCategoryRecordLength, OpenMode::kExisting),
              FileError::kNone);
  }
  TempDir dir;
  FileSystem fs{dir.path()};
};

TEST_F(CategoryFileOps, ReadingListsOnlyTheCategoriesTheFileHolds) {
  Make(CategoryHeaderWithLast(EncodeCategoryHeader(1), 7), 2);
  CategoryDirectoryRead read;
  ASSERT_TRUE(ReadCategoryDirectory(fs, 1, read).ok());
  ASSERT_TRUE(read.usable());
  EXPECT_FALSE(read.bounds.matches());
  ASSERT_EQ(read.categories.size(), 2u);
  EXPECT_EQ(read.categories[1].fileName, "F2      ");
  Make("  3     VERSION 9.0               \r\n", 2);
  ASSERT_TRUE(ReadCategoryDirectory(fs, 1, read).ok());
  // Another version still reads with an ok status, so a caller has to ask usable(); the list from
  // the read before must be gone.
  EXPECT_FALSE(read.usable());
  EXPECT_TRUE(read.categories.empty());
}

TEST_F(CategoryFileOps, AppendWritesTheRecordThenTheHeaderAndOnlyWhenUnchanged) {
  Make(EncodeCategoryHeader(3), 2);
  EXPECT_EQ(AppendCategory(fs, 1, {"NEW", "NEW ONE"}, 1).code(), Status::Code::kChanged);
  // The second write is the header's. When it fails, record 4 is in the file but the header still
  // says 3, so the directory counts 2 and the same append can be repeated.
  test::InjectFault(fs, FileSystem::FaultOp::kWrite, 2, FileError::kDiskFull);
  const Status r = AppendCategory(fs, 1, {"NEW", "NEW ONE"}, 2);
  EXPECT_EQ(r.code(), Status::Code::kFileFault);
  EXPECT_EQ(r.fault(), FileError::kDiskFull);
  std::string bytes = ReadFile(dir / "CATTY.DAT");
  EXPECT_EQ(RecordOf(bytes, kCategoryRecordLength, 4), EncodeCategory({"NEW", "NEW ONE"}));
  EXPECT_EQ(RecordOf(bytes, kCategoryRecordLength, 1), EncodeCategoryHeader(3));
  test::ClearFaults(fs);
  EXPECT_TRUE(AppendCategory(fs, 1, {"NEW", "NEW ONE"}, 2).ok());
  EXPECT_EQ(RecordOf(ReadFile(dir / "CATTY.DAT"), kCategoryRecordLength, 1),
            EncodeCategoryHeader(4));
  Make("  3     OTHER.0                   \r\n", 2);
  EXPECT_EQ(AppendCategory(fs, 1, {"NEW", "NEW ONE"}, 2).code(), Status::Code::kOtherVersion);
}

// The food file is made under the directory's lock only when the directory still counts what
// the user saw, and the category is listed only when it was made.
TEST_F(CategoryFileOps, AddingWithItsFileMakesTheFileFirstAndOnlyWhenUnchanged) {
  struct Case {
    const char* name;
    int expectedCount;
    bool makes;
    Status::Code outcome;
    // made is compared with asked: it means that the callback ran, not that a file came of it. In
    // the last row it ran and returned false, and although the result is kOk, appended() is false.
    bool made, appended;
    double lastAfter;
  };
  const Case cases[] = {
      {"unchanged", 2, true, Status::Code::kOk, true, true, 4},
      {"another program added one", 1, true, Status::Code::kChanged, false, false, 3},
      {"the file could not be made", 2, false, Status::Code::kOk, true, false, 3},
  };
  for (const Case& c : cases) {
    Make(EncodeCategoryHeader(3), 2);
    bool asked = false;
    const CategoryAdd add = AddCategoryWithFile(fs, 1, {"NEW", "NEW ONE"}, c.expectedCount, [&] {
      asked = true;
      return c.makes;
    });
    EXPECT_EQ(add.result.code(), c.outcome) << c.name;
    EXPECT_EQ(asked, c.made) << c.name;
    EXPECT_EQ(add.appended(), c.appended) << c.name;
    EXPECT_EQ(DecodeCategoryHeader(RecordOf(ReadFile(dir / "CATTY.DAT"), kCategoryRecordLength, 1))
                  .claimedLast,
              c.lastAfter)
        << c.name;
  }
  Make("  3     OTHER.0                   \r\n", 2);
  bool asked = false;
  EXPECT_EQ(AddCategoryWithFile(fs, 1, {"NEW", "NEW ONE"}, 2,
                                [&] {
                                  asked = true;
                                  return true;
                                })
                .result.code(),
            Status::Code::kOtherVersion);
  EXPECT_FALSE(asked);
}

}  // namespace
}  // namespace nutra::records
