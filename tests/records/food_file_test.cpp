/*
 * Pins down the byte layout of a food file and the order in which its records are written. The
 * first tests encode and decode foods and headers in memory. The later ones use the FoodFileOps
 * fixture, which writes a file to a temporary directory, opens it as file 1 and reads the bytes
 * back from disk after each operation. Record 1 is the header and its count includes itself, so
 * foods start at record 2 and a count of 3 means two foods.
 */
#include "records/food_file.h"

#include <gtest/gtest.h>

#include "tests/support/file_faults.h"
#include "tests/support/headless.h"

namespace nutra::records {
namespace {

using test::ReadFile;
using test::RecordOf;
using test::TempDir;
using test::WriteFile;

// The count takes the first 30 bytes and the version text starts at offset 31; with the line end
// this makes 132 bytes, the same length as a food record.
const std::string kHeader1 = std::string(" 1") + std::string(28, ' ') + " " + "VERSION 1.1A  " +
                             std::string(85, ' ') + "\r\n";

// Each nutrient's value is its own index, so a misplaced field shows up: index 16 must land at
// offset 40 + 16 * 5 = 120.
Food Milk() {
  Food f;
  f.name = "MILK";
  f.ounces = "8.61";
  f.grams = "244";
  for (int i = 0; i < kNutrientCount; ++i) f.nutrients[static_cast<size_t>(i)] = std::to_string(i);
  f.units = "001";
  f.servingCode = "02";
  return f;
}

TEST(FoodFileTest, AFoodIsItsFieldsAtTheirOffsetsAndALineEnd) {
  std::string bytes = EncodeFood(Milk());
  ASSERT_EQ(bytes.size(), static_cast<size_t>(kFoodRecordLength));
  EXPECT_EQ(bytes.substr(0, 30), "MILK" + std::string(26, ' '));
  EXPECT_EQ(bytes.substr(30, 10), "8.61 244  ");
  EXPECT_EQ(bytes.substr(40, 5), "0    ");       // calories
  EXPECT_EQ(bytes.substr(45, 5), "1    ");       // carbohydrates
  EXPECT_EQ(bytes.substr(120, 5), "16   ");      // Vit. D
  EXPECT_EQ(bytes.substr(125, 7), "00102\r\n");  // units, code, line end
  Food back = DecodeFood(bytes);
  EXPECT_EQ(back.name, "MILK" + std::string(26, ' '));
  EXPECT_EQ(back.nutrient(Nutrient::kVitaminD), "16   ");
  EXPECT_EQ(back.nutrient(Nutrient::kProtein), "3    ");
  EXPECT_EQ(back.servingCode, "02");
  // Decoding keeps the padding blanks, which is why encoding again gives identical bytes.
  EXPECT_EQ(EncodeFood(back), bytes);
}

TEST(FoodFileTest, FieldsTooLongAreCutAndAShortRecordDecodesAsBlanks) {
  Food f = Milk();
  f.name = std::string(40, 'N');
  f.ounces = "123456";
  std::string bytes = EncodeFood(f);
  // Cutting at the field's width keeps the following fields at their offsets: 40 letters become
  // 30, and 123456 becomes 12345.
  EXPECT_EQ(bytes.substr(0, 35), std::string(30, 'N') + "12345");
  Food empty = DecodeFood("SHORT");
  EXPECT_EQ(empty.name, "SHORT" + std::string(25, ' '));
  EXPECT_EQ(empty.units, "   ");
}

TEST(FoodFileTest, FieldNumbersFollowTheRecordAndTheNutrientsTable) {
  EXPECT_EQ(FieldOfNutrient(Nutrient::kCalories), 4);
  EXPECT_EQ(FieldOfNutrient(Nutrient::kVitaminD), 20);
  size_t total = 0;
  for (int field = 1; field <= kFoodFields; ++field) total += FoodFieldWidth(field);
  // The widths add up to 130; the other 2 bytes are the line end, which has no field number.
  EXPECT_EQ(total + 2, static_cast<size_t>(kFoodRecordLength));
  EXPECT_EQ(FoodFieldWidth(0), 0u);
  EXPECT_EQ(FoodFieldWidth(23), 0u);
  Nutrient n{};
  // Nutrients occupy fields 4 to 20, so 3 and 21 on either side are refused, and field 8 is the
  // nutrient at index 4.
  EXPECT_FALSE(NutrientOfField(3, n));
  EXPECT_FALSE(NutrientOfField(21, n));
  ASSERT_TRUE(NutrientOfField(8, n));
  EXPECT_EQ(n, Nutrient::kFiber);
}

TEST(FoodFileTest, HeaderHoldsCountAndVersionAndACountChangeKeepsEveryOtherByte) {
  EXPECT_EQ(EncodeFoodHeader(1), kHeader1);
  FoodHeader h = DecodeFoodHeader(kHeader1);
  EXPECT_EQ(h.claimedLast, 1);
  EXPECT_TRUE(h.compatible());
  // Both bytes lie after the 30-byte count field, so a header rebuilt from scratch instead of
  // patched would lose them.
  std::string odd = kHeader1;
  odd[30] = 'x';
  odd[60] = 'y';
  std::string changed = FoodHeaderWithLast(odd, 12);
  EXPECT_EQ(changed.substr(0, 30), " 12" + std::string(27, ' '));
  EXPECT_EQ(changed.substr(30), odd.substr(30));
  EXPECT_FALSE(DecodeFoodHeader(std::string(31, ' ') + "VERSION 2.0").compatible());
  EXPECT_FALSE(DecodeFoodHeader("").compatible());
}

TEST(FoodFileTest, BoundsNeverPassTheRecordsHeldNorTheLimit) {
  struct Case {
    double claimed;
    long held;
    int usable;
    bool matches;
  };
  // The usable count is the claim cut to a whole number and held between 1, for the header, and
  // the smaller of the records held and 400. A claim of 2.5 over 3 records gives 2. The claim
  // stays a double because 1e300 would not fit an int.
  const Case cases[] = {
      {3, 3, 3, true},         {5, 3, 3, false},      {0, 3, 1, false},
      {-4, 3, 1, false},       {2.5, 3, 2, false},    {1, 1, 1, true},
      {2500, 500, 400, false}, {400, 400, 400, true}, {401, 500, 400, false},
      {1e300, 10, 10, false},
  };
  for (const Case& c : cases) {
    RecordBounds b = FoodBounds(c.claimed, c.held);
    EXPECT_EQ(b.usable, c.usable) << c.claimed << " of " << c.held;
    EXPECT_EQ(b.matches(), c.matches) << c.claimed << " of " << c.held;
  }
  EXPECT_TRUE(FoodBounds(401, 500).beyondLimit(kMaxFoodRecords));
  // With 300 records held, the file's own length is what restricts the count, not the limit.
  EXPECT_FALSE(FoodBounds(401, 300).beyondLimit(kMaxFoodRecords));
}

class FoodFileOps : public ::testing::Test {
 protected:
  // A file of `foods` foods whose header counts `claimed` records (0: the right count).
  void Make(int foods, int claimed = 0) {
    // Since 0 selects the right count, a header that really claims 0 cannot be made here.
    std::string bytes = FoodHeaderWithLast(kHeader1, claimed == 0 ? foods + 1 : claimed);
    for (int i = 0; i < foods; ++i) {
      Food f = Milk();
      // Each food is named after its record number, so a moved or misread record can be recognised
      // by name.
      f.name = "FOOD " + std::to_string(i + 2);
      bytes += EncodeFood(f);
    }
    WriteFile(dir / "F.DAT", bytes);
    ASSERT_EQ(fs.Open(1, "F.DAT", kFoodRecordLength, OpenMode::kExisting), FileError::kNone);
  }
  std::string Record(int n) { return RecordOf(ReadFile(dir / "F.DAT"), kFoodRecordLength, n); }
  std::string NameOf(int n) { return TrimName(Record(n).substr(0, 30)); }
  static std::string TrimName(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  // Must stay declared before fs, which is built from its path; members are constructed in
  // declaration order.
  TempDir dir;
  FileSystem fs{dir.path()};
};

TEST_F(FoodFileOps, CheckTellsUsableDamagedAndIncompatibleFilesApart) {
  FoodFileCheck check;
  Make(2);
  EXPECT_TRUE(CheckFoodFile(fs, 1, check).ok());
  EXPECT_EQ(check.last(), 3);
  Make(2, 9);
  EXPECT_EQ(CheckFoodFile(fs, 1, check).code(), Status::Code::kDamaged);
  // A claim of 9 over 3 records is reported as damage, yet last() still gives the 3 that can be
  // read.
  EXPECT_EQ(check.last(), 3);
  WriteFile(dir / "F.DAT", "");
  ASSERT_EQ(fs.Open(1, "F.DAT", kFoodRecordLength, OpenMode::kExisting), FileError::kNone);
  // An empty file has no version text, so it counts as another version and not as damaged.
  EXPECT_EQ(CheckFoodFile(fs, 1, check).code(), Status::Code::kOtherVersion);
}

TEST_F(FoodFileOps, NamesAreReadOnlyFromTheRecordsTheFileHolds) {
  Make(2, 9);
  std::vector<std::string> names;
  ASSERT_TRUE(ReadFoodNames(fs, 1, 9, names).ok());
  // Names are indexed by record number, so asking up to 9 gives slots 0 to 9, with blanks from
  // record 4 on where the file has ended.
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(TrimName(names[3]), "FOOD 3");
  EXPECT_EQ(names[4], std::string(30, ' '));
  Food f;
  EXPECT_TRUE(ReadFood(fs, 1, 4, f).pastEnd());
  EXPECT_TRUE(ReadFood(fs, 1, 1, f).pastEnd());  // the header is no food
  EXPECT_EQ(f.name, std::string(30, ' '));
}

TEST_F(FoodFileOps, AppendWritesTheFoodBeforeTheHeaderThatCountsIt) {
  Make(2);
  Food f = Milk();
  f.name = "NEW";
  // The second write is the header's, so the food is already in record 4 when the append fails.
  // Trying again with the same last record, 3, reuses that slot.
  test::InjectFault(fs, FileSystem::FaultOp::kWrite, 2, FileError::kDiskFull);
  Status r = AppendFood(fs, 1, 3, f);
  EXPECT_EQ(r.fault(), FileError::kDiskFull);
  EXPECT_EQ(r.record(), 1);
  EXPECT_EQ(NameOf(4), "NEW");
  EXPECT_EQ(Record(1), EncodeFoodHeader(3));  // nothing counts it yet
  test::ClearFaults(fs);
  ASSERT_TRUE(AppendFood(fs, 1, 3, f).ok());
  EXPECT_EQ(Record(1), EncodeFoodHeader(4));
}

TEST_F(FoodFileOps, DeleteMovesTheLastFoodIntoTheGapThenDropsAndMarksIt) {
  Make(3);  // foods 2, 3, 4
  ASSERT_TRUE(DeleteFoodByMovingLast(fs, 1, 2, 4).ok());
  EXPECT_EQ(NameOf(2), "FOOD 4");
  EXPECT_EQ(Record(1), EncodeFoodHeader(3));
  // The vacated record stays in the file under the name zzzzz with its other bytes unchanged; the
  // header's count of 3 is what drops it.
  EXPECT_EQ(NameOf(4), "zzzzz");
  EXPECT_EQ(Record(4).substr(30), Record(2).substr(30));
  // Three records are left in use, so 5 is out of range, and 1 is refused because it is the
  // header.
  EXPECT_TRUE(DeleteFoodByMovingLast(fs, 1, 5, 3).pastEnd());
  EXPECT_TRUE(DeleteFoodByMovingLast(fs, 1, 1, 3).pastEnd());
}

TEST_F(FoodFileOps, ANewFileHoldsOnlyItsHeader) {
  ASSERT_EQ(fs.Open(2, "NEW.DAT", kFoodRecordLength, OpenMode::kCreate), FileError::kNone);
  ASSERT_TRUE(CreateFoodFile(fs, 2).ok());
  EXPECT_EQ(ReadFile(dir / "NEW.DAT"), kHeader1);
}

}  // namespace
}  // namespace nutra::records
