// The file of saved meals: its records byte for byte, a damaged or foreign file refused with
// the reason, a change refused when another program changed the file, and a write failing at
// any point of a change (and every write after it, as a kill there would) leaving the file
// whole with every meal either as before or as the change meant it.
#include "records/saved_meal_file.h"

#include <gtest/gtest.h>

#include "records/version.h"
#include "tests/support/file_faults.h"
#include "tests/support/headless.h"

namespace nutra::records {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

SavedMealItem Item(const std::string& food, double amount) {
  SavedMealItem i;
  i.categoryFile = "DAIRY";
  i.foodRecord = 2;
  i.foodName = food;
  i.amount = amount;
  i.unit = AmountUnit::kOunces;
  i.factor = static_cast<float>(amount / 8);
  i.perServing.fill(1);
  i.perServing[0] = 8;
  i.perServing[1] = 226.8f;
  i.unitsPerServing = "001";
  i.servingCode = "01";
  return i;
}

// Sets only the name and the items, so every other field, the deleted flag among them, keeps its
// default.
SavedMeal Meal(const std::string& name, std::vector<SavedMealItem> items) {
  SavedMeal m;
  m.name = name;
  m.items = std::move(items);
  return m;
}

TEST(SavedMealFile, RecordsRoundTripAndTheirFieldsStandWhereTheLayoutSays) {
  const SavedMeal m = Meal("WEEKDAY BREAKFAST", {Item("MILK", 8), Item("YOGURT", 4.5)});
  std::string bytes;
  ASSERT_TRUE(EncodeSavedMeal(m, bytes));
  // The length does not depend on how many items are used: 33 bytes of mark, name and count,
  // twelve item places of 322 bytes (3864) and the two line-end bytes make 3899.
  ASSERT_EQ(bytes.size(), 3899u);
  // One byte of mark, 30 of name, then the item count right-aligned in two.
  EXPECT_EQ(bytes.substr(0, 33), "MWEEKDAY BREAKFAST              2");
  // The second item is the one looked at, since a wrong item length would shift it: it begins at
  // 33 + 322 = 355, with 8 bytes of category and 5 of food record number.
  EXPECT_EQ(bytes.substr(33 + 322, 13), "DAIRY    2   ");
  EXPECT_EQ(bytes.substr(33 + 322 + 13, 6), "YOGURT");
  // The amount takes 13 bytes from offset 43 of the item, which puts the unit letter at offset 56,
  // the byte the damage table below spoils in the first item.
  EXPECT_EQ(bytes.substr(33 + 322 + 43, 14), test::Pad(" 4.5", 13) + "O");
  EXPECT_EQ(bytes.substr(3897), "\r\n");
  SavedMeal back;
  ASSERT_TRUE(DecodeSavedMeal(bytes, back).ok());
  EXPECT_EQ(back, m);
  // What does not fit is not encoded: a thirteenth item, a name too long or empty.
  std::vector<SavedMealItem> many(13, Item("MILK", 8));
  EXPECT_FALSE(EncodeSavedMeal(Meal("MANY", many), bytes));
  EXPECT_FALSE(EncodeSavedMeal(Meal(std::string(31, 'N'), {Item("MILK", 8)}), bytes));
  EXPECT_FALSE(EncodeSavedMeal(Meal("", {Item("MILK", 8)}), bytes));
  // Records that are no meal are refused with a reason.
  struct Bad {
    size_t at;
    char c;
  };
  // Encoded afresh, so the damage starts from a good record whatever the refused calls above left
  // in bytes.
  ASSERT_TRUE(EncodeSavedMeal(m, bytes));
  // In order: the record mark, the tens place of the item count, its units place (nine items
  // claimed where two are filled), the first item's unit letter and the first line-end byte.
  for (const Bad& b :
       {Bad{0, 'Q'}, Bad{31, 'x'}, Bad{32, '9'}, Bad{33 + 56, 'K'}, Bad{3897, ' '}}) {
    std::string broken = bytes;
    broken[b.at] = b.c;
    const Status decoded = DecodeSavedMeal(broken, back);
    EXPECT_TRUE(decoded.is(Status::Code::kDamaged)) << b.at;
    EXPECT_FALSE(decoded.message().empty());
  }
}

TEST(SavedMealFile, ADamagedOrForeignFileIsRefusedAndAMissingOneIsEmpty) {
  TempDir d;
  FileSystem fs(d.path());
  SavedMealsFile f;
  // A missing file is a successful load; only the exists flag tells it from a file that is there.
  ASSERT_TRUE(LoadSavedMeals(fs, 1, "MEALS.DAT", f).ok());
  EXPECT_FALSE(f.exists);
  std::string meal;
  ASSERT_TRUE(EncodeSavedMeal(Meal("A", {Item("MILK", 8)}), meal));
  struct Case {
    std::string bytes;
    Status::Code status;
    const char* message;  // the words the screens and the tool show
  };
  std::string otherVersion = EncodeSavedMealsHeader(0);
  // The new text is as long as the 12 bytes it replaces, so the header keeps its size and the
  // version is the only thing wrong.
  otherVersion.replace(31, 12, "VERSION 2.0 ");
  std::string badCount = EncodeSavedMealsHeader(0);
  badCount.replace(0, 30, test::Pad("1000", 30));
  // Apart from "short", the entries are whole records in size, so they get past the size check and
  // fail on their contents.
  const Case cases[] = {
      {"short", Status::Code::kDamaged, "its size is not a whole number of records"},
      {EncodeSavedMealsHeader(2) + meal, Status::Code::kDamaged,
       "its header counts 2 meals, it holds 1"},
      {otherVersion, Status::Code::kOtherVersion, "VERSION 2.0"},
      {std::string(kSavedMealRecordLength, 'x'), Status::Code::kDamaged,
       "its header is not that of a file of saved meals"},
      {badCount, Status::Code::kDamaged, "its header's meal count is not a number from 0 to 999"},
      {EncodeSavedMealsHeader(1) + meal.substr(0, 31) + "x" + meal.substr(32),
       Status::Code::kDamaged, "a meal's name or item count is not a meal's"},
  };
  for (const Case& c : cases) {
    WriteFile(d / "MEALS.DAT", c.bytes);
    const Status r = LoadSavedMeals(fs, 1, "MEALS.DAT", f);
    EXPECT_EQ(r.code(), c.status) << c.message;
    EXPECT_EQ(r.message(), c.message);
  }
}

TEST(SavedMealFile, TheHeaderHoldsTheCountTheVersionAndTheMark) {
  const std::string h = EncodeSavedMealsHeader(12);
  ASSERT_EQ(h.size(), static_cast<size_t>(kSavedMealRecordLength));
  EXPECT_EQ(h.substr(0, 30), test::Pad(" 12", 30));
  EXPECT_EQ(h.substr(31, 14), test::Pad(std::string(kSuiteVersion), 14));
  EXPECT_EQ(h.substr(45, 19), "        SAVED MEALS");
  // The mark ends at 45 + 19 = 64; blanks fill the rest up to the last two bytes, hence the 66
  // taken off.
  EXPECT_EQ(h.substr(64, kSavedMealRecordLength - 66),
            std::string(kSavedMealRecordLength - 66, ' '));
  EXPECT_EQ(h.substr(kSavedMealRecordLength - 2), "\r\n");
  long count = 0;
  std::string version;
  ASSERT_TRUE(DecodeSavedMealsHeader(h, count, version).ok());
  EXPECT_EQ(count, 12);
  EXPECT_EQ(version, kSuiteVersion);
}

TEST(SavedMealFile, AChangeAnotherProgramMadeFirstIsNotOverwritten) {
  TempDir d;
  // Two FileSystem objects on one directory play the two programs, which is why both can use file
  // number 1.
  FileSystem fs(d.path()), other(d.path());
  SavedMealsFile mine, theirs;
  // This copy is never loaded before its first change, so it has to be given its path by hand.
  mine.dosPath = "MEALS.DAT";
  long at = 0;
  ASSERT_TRUE(AddSavedMeal(fs, 1, mine, Meal("A", {Item("MILK", 8)}), at).ok());
  ASSERT_TRUE(LoadSavedMeals(other, 1, "MEALS.DAT", theirs).ok());
  ASSERT_TRUE(ReplaceSavedMeal(other, 1, theirs, 0, Meal("B", {Item("MILK", 4)})).ok());
  // mine still holds meal A in place 0 while the file now holds B, and that difference must stop
  // the write.
  EXPECT_EQ(ReplaceSavedMeal(fs, 1, mine, 0, Meal("C", {Item("MILK", 2)})).code(),
            Status::Code::kChanged);
  ASSERT_TRUE(AddSavedMeal(other, 1, theirs, Meal("D", {Item("MILK", 1)}), at).ok());
  // The file has two meals by now and mine knows of one; adding at the end it remembers would
  // overwrite D.
  const Status overtaken = AddSavedMeal(fs, 1, mine, Meal("E", {Item("MILK", 1)}), at);
  EXPECT_EQ(overtaken.code(), Status::Code::kChanged);
  EXPECT_EQ(overtaken.message(), "another program has changed the saved meals");
  ASSERT_TRUE(LoadSavedMeals(fs, 1, "MEALS.DAT", mine).ok());
  EXPECT_EQ(mine.meals[0].name, "B");
  EXPECT_EQ(mine.meals[1].name, "D");
}

// Each change, its k-th write failing and every one after it, for every k until none fails.
TEST(SavedMealFile, AWriteFailingAnywhereLeavesEveryMealAsBeforeOrAsMeant) {
  using Change = std::function<Status(FileSystem&, SavedMealsFile&)>;
  struct Case {
    const char* what;
    std::vector<SavedMeal> before;  // the file's meals first (none: no file)
    Change change;
    std::vector<SavedMeal> after;
  };
  const SavedMeal a = Meal("A", {Item("MILK", 8)});
  const SavedMeal b = Meal("B", {Item("MILK", 4), Item("YOGURT", 6)});
  // A deleted meal keeps its place in the file and is only marked, so the expected lists still
  // contain it.
  SavedMeal deletedA = a;
  deletedA.deleted = true;
  long at = 0;
  const Case cases[] = {
      {"the first meal",
       {},
       [&](FileSystem& fs, SavedMealsFile& f) { return AddSavedMeal(fs, 1, f, a, at); },
       {a}},
      {"a meal at the end",
       {a},
       [&](FileSystem& fs, SavedMealsFile& f) { return AddSavedMeal(fs, 1, f, b, at); },
       {a, b}},
      {"a meal changed",
       {a, b},
       [&](FileSystem& fs, SavedMealsFile& f) { return ReplaceSavedMeal(fs, 1, f, 1, a); },
       {a, a}},
      {"a meal deleted",
       {a, b},
       [&](FileSystem& fs, SavedMealsFile& f) { return DeleteSavedMeal(fs, 1, f, 0); },
       {deletedA, b}},
      {"a meal in a deleted one's place",
       {deletedA, b},
       [&](FileSystem& fs, SavedMealsFile& f) { return AddSavedMeal(fs, 1, f, b, at); },
       {b, b}},
  };
  for (const Case& c : cases) {
    // No upper limit here: the loop ends at the first k that is beyond the change's last write, or
    // at the assertion at the bottom.
    for (long k = 1;; ++k) {
      TempDir d;
      FileSystem fs(d.path());
      SavedMealsFile f;
      f.dosPath = "MEALS.DAT";
      for (const SavedMeal& m : c.before) {
        long i = 0;
        ASSERT_TRUE(AddSavedMeal(fs, 1, f, Meal(m.name, m.items), i).ok());
      }
      // Deletions wait until all meals are added, because an add takes a deleted meal's place:
      // with A deleted first, B would land in place 0 instead of 1.
      for (size_t i = 0; i < c.before.size(); ++i)
        if (c.before[i].deleted) {
          ASSERT_TRUE(DeleteSavedMeal(fs, 1, f, static_cast<long>(i)).ok());
        }
      // Taken after the set-up, so that only the writes of the change itself are counted.
      const long writes = fs.writes();
      test::InjectFault(fs, FileSystem::FaultOp::kWrite, k, FileError::kDiskFull, true);
      const Status r = c.change(fs, f);
      test::ClearFaults(fs);
      // Relies on writes() counting failed attempts too. A change of three writes fires for k = 1
      // to 3; at k = 4 it does not, and the change must succeed.
      const bool fired = fs.writes() - writes >= k;
      // Read through a fresh FileSystem, so the result comes from the disk and not from anything
      // fs remembers.
      FileSystem reader(d.path());
      SavedMealsFile now;
      ASSERT_TRUE(LoadSavedMeals(reader, 1, "MEALS.DAT", now).ok()) << c.what << " " << k;
      EXPECT_EQ(now.meals, r.ok() ? c.after : c.before) << c.what << " " << k;
      // The caller's copy must match the file after a failure as well, or its next change would
      // start from meals the file does not hold.
      EXPECT_EQ(f.meals, now.meals) << c.what << " " << k;
      if (!fired) {
        EXPECT_TRUE(r.ok()) << c.what;
        break;
      }
      EXPECT_FALSE(r.ok());
      // Keeps the loop finite: a change that makes ten or more writes fails here.
      ASSERT_LT(k, 10);
    }
  }
}

}  // namespace
}  // namespace nutra::records
