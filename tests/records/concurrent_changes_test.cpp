// Two programs on one food file, as two FileSystems of this process (the locks belong to the open
// file): each reads what its user sees, the other changes the file, and then the first writes.
// What it saw is checked under the lock: when it no longer holds, nothing is written and the
// result says so; otherwise the change goes in. No food is ever lost or overwritten.
#include <gtest/gtest.h>

#include <functional>

#include "base/text.h"
#include "records/fixed_text.h"
#include "records/food_file.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::records {
namespace {

Food Named(const std::string& name) {
  Food f = DecodeFood("");
  f.name = FixedWidth(name, kFoodNameWidth);
  return f;
}

std::vector<std::string> Names(FileSystem& files, int slot) {
  FoodFileCheck chk;
  CheckFoodFile(files, slot, chk);
  std::vector<std::string> out;
  for (int r = 2; r <= chk.last(); ++r) {
    Food f;
    ReadFood(files, slot, r, f);
    out.push_back(TrimRight(f.name));
  }
  return out;
}

struct Case {
  const char* name;
  std::function<void(FileSystem&)> other;       // B's operation, in between
  std::function<Status(FileSystem&, int)> own;  // A's, on what A saw: last 4, record 3
  FileError expected;
  std::vector<std::string> after;
};

TEST(ConcurrentChangesTest, AStaleChangeWritesNothingAndSaysSo) {
  Food seen, milk;  // records 3 and 2 as A read them
  auto addKiwi = [](FileSystem& b) { AppendFood(b, 1, 4, Named("KIWI")); };
  auto deleteMilk = [](FileSystem& b) { DeleteFoodByMovingLast(b, 1, 2, 4); };
  const Case cases[] = {
      {"add after an add",
       addKiwi,
       [](FileSystem& a, int) { return AppendFood(a, 1, 4, Named("PEAR")); },
       FileError::kChanged,
       {"MILK, WHOLE", "CHEESE, CHEDDAR", "EGG, WHOLE", "KIWI"}},
      {"delete after an add",
       addKiwi,
       [&](FileSystem& a, int) { return DeleteFoodByMovingLast(a, 1, 3, 4, &seen); },
       FileError::kChanged,
       {"MILK, WHOLE", "CHEESE, CHEDDAR", "EGG, WHOLE", "KIWI"}},
      {"modify after a delete moved another food in",
       deleteMilk,
       [&](FileSystem& a, int) { return ReplaceFood(a, 1, 2, Named("MILK, SKIM"), nullptr, 4); },
       FileError::kChanged,
       {"EGG, WHOLE", "CHEESE, CHEDDAR"}},
      {"modify of a food another program moved",
       deleteMilk,
       [&](FileSystem& a, int) { return ReplaceFood(a, 1, 2, Named("MILK, SKIM"), &milk); },
       FileError::kChanged,
       {"EGG, WHOLE", "CHEESE, CHEDDAR"}},
      {"modify while nothing changed",
       [](FileSystem&) {},
       [&](FileSystem& a, int) { return ReplaceFood(a, 1, 3, Named("CHEESE, SWISS"), &seen, 4); },
       FileError::kNone,
       {"MILK, WHOLE", "CHEESE, SWISS", "EGG, WHOLE"}},
      {"add after the other modified a food",
       [](FileSystem& b) { ReplaceFood(b, 1, 2, Named("MILK, SKIM")); },
       [](FileSystem& a, int) { return AppendFood(a, 1, 4, Named("PEAR")); },
       FileError::kNone,
       {"MILK, SKIM", "CHEESE, CHEDDAR", "EGG, WHOLE", "PEAR"}},
      // The changes made against the last food the file holds now.
      {"add behind the last after an add",
       addKiwi,
       [](FileSystem& a, int) { return AppendFoodBehindLast(a, 1, 399, Named("PEAR")).result; },
       FileError::kNone,
       {"MILK, WHOLE", "CHEESE, CHEDDAR", "EGG, WHOLE", "KIWI", "PEAR"}},
      {"add several behind a record another add moved on",
       addKiwi,
       [](FileSystem& a, int) {
         return AppendFoodsBehind(a, 1, 4, {Named("PEAR"), Named("PLUM")}).result;
       },
       FileError::kChanged,
       {"MILK, WHOLE", "CHEESE, CHEDDAR", "EGG, WHOLE", "KIWI"}},
      {"add several while nothing changed",
       [](FileSystem&) {},
       [](FileSystem& a, int) {
         return AppendFoodsBehind(a, 1, 4, {Named("PEAR"), Named("PLUM")}).result;
       },
       FileError::kNone,
       {"MILK, WHOLE", "CHEESE, CHEDDAR", "EGG, WHOLE", "PEAR", "PLUM"}},
      {"delete moving the last now, after an add",
       addKiwi,
       [&](FileSystem& a, int) { return DeleteFoodMovingLastNow(a, 1, 3, seen).result; },
       FileError::kNone,
       {"MILK, WHOLE", "KIWI", "EGG, WHOLE"}},
      {"delete moving the last now, of a food another program moved",
       deleteMilk,
       [&](FileSystem& a, int) { return DeleteFoodMovingLastNow(a, 1, 2, milk).result; },
       FileError::kChanged,
       {"EGG, WHOLE", "CHEESE, CHEDDAR"}},
  };
  for (const Case& c : cases) {
    test::TempDir d;
    test::WriteStandardInstallation(d.path());
    FileSystem a(d.path()), b(d.path());
    ASSERT_EQ(a.Open(1, "FOOD\\DAIRY.DAT", kFoodRecordLength, OpenMode::kExisting),
              FileError::kNone);
    ASSERT_EQ(b.Open(1, "FOOD\\DAIRY.DAT", kFoodRecordLength, OpenMode::kExisting),
              FileError::kNone);
    ASSERT_TRUE(ReadFood(a, 1, 3, seen).ok());
    ASSERT_TRUE(ReadFood(a, 1, 2, milk).ok());
    c.other(b);
    EXPECT_EQ(c.own(a, 1).fault(), c.expected) << c.name;
    EXPECT_EQ(Names(b, 1), c.after) << c.name;
  }
  // A file that holds its most foods takes none behind its last.
  test::TempDir d;
  test::WriteStandardInstallation(d.path());
  FileSystem a(d.path());
  ASSERT_EQ(a.Open(1, "FOOD\\DAIRY.DAT", kFoodRecordLength, OpenMode::kExisting), FileError::kNone);
  const FoodChange full = AppendFoodBehindLast(a, 1, 4, Named("PEAR"));
  EXPECT_EQ(full.result.code(), Status::Code::kFull);
  EXPECT_FALSE(full.ok());
  EXPECT_EQ(Names(a, 1),
            (std::vector<std::string>{"MILK, WHOLE", "CHEESE, CHEDDAR", "EGG, WHOLE"}));
}

TEST(ConcurrentChangesTest, OnlyAFoodFileWithoutFoodsIsLeftOver) {
  test::TempDir d;
  test::WriteFile(d / "EMPTY.DAT", "");
  test::WriteFile(d / "HEADER.DAT", test::FoodFileFixture({}));
  test::WriteFile(d / "ONE.DAT", test::FoodFileFixture({{"KIWI", 1, 28, 17}}));
  FileSystem files(d.path());
  for (const auto& [file, leftOver] :
       {std::pair{"EMPTY.DAT", true}, {"HEADER.DAT", true}, {"ONE.DAT", false}}) {
    ASSERT_EQ(files.Open(1, file, kFoodRecordLength, OpenMode::kExisting), FileError::kNone);
    EXPECT_EQ(FoodFileIsLeftOver(files, 1), leftOver) << file;
  }
}

}  // namespace
}  // namespace nutra::records
