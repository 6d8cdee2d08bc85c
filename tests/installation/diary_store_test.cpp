// The diary store: a change writes the diary and the day's record in one call; a change beside
// another program's change of the same day reads the diary again and writes the day record
// from what the file holds; a change the file refuses (another program appended meanwhile)
// reads it again too and writes no record.
#include "installation/diary_store.h"

#include <gtest/gtest.h>

#include "tests/support/diary_entries.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::test {
namespace {

constexpr CalendarDate kDay{2026, 12, 22};  // day record 357

class DiaryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir / "SMIT2.PRS", RequirementFileFixture());
    diary.dosPath = "SMIT2.LOG";
    diary.fileId = "SMIT2";
  }
  DiaryStore Store() { return DiaryStore{fs, 3, 1, diary, "SMIT2.PRS", kDay, reference}; }
  // Calories of day record 357 as stored (the record's first field, 16 bits little-endian).
  int StoredCalories() {
    const std::string rec = RecordOf(ReadFile(dir / "SMIT2.PRS"), 40, 357);
    return static_cast<int16_t>(static_cast<uint8_t>(rec[0]) | static_cast<uint8_t>(rec[1]) << 8);
  }
  static DiaryEntry Item(float calories) {
    std::array<float, kNutrientCount> v{};
    v[0] = calories;
    return Eaten(kDay, v);
  }

  TempDir dir;
  FileSystem fs{dir.path()};
  Diary diary;
  CalendarDate reference = kDay;
};

TEST_F(DiaryStoreTest, AChangeWritesTheDiaryAndTheDaysRecord) {
  DiaryStore store = Store();
  DiaryChange c = AddEntries(store, kDay, {Item(300), Item(150)});
  ASSERT_TRUE(c.ok());
  EXPECT_FALSE(c.readAgain);
  EXPECT_TRUE(c.dayRecord.ok());
  EXPECT_EQ(StoredCalories(), 450);
  c = ChangeEntry(store, 1, Item(50));
  ASSERT_TRUE(c.ok());
  EXPECT_EQ(StoredCalories(), 350);
  c = RemoveEntry(store, 0);
  ASSERT_TRUE(c.ok());
  EXPECT_EQ(StoredCalories(), 50);
  EXPECT_EQ(diary.count(), 2);
}

TEST_F(DiaryStoreTest, AnotherProgramsChangeOfTheDayIsReadAgainNotUndone) {
  DiaryStore store = Store();
  ASSERT_TRUE(AddEntries(store, kDay, {Item(300), Item(150)}).ok());
  // A second program deletes the 300 in place: the count stays, so this program's next append
  // goes through, and the day record must come from the file, not from the old entries.
  Diary other;
  ASSERT_TRUE(LoadDiary(fs, 2, "SMIT2.LOG", "SMIT2", other).ok());
  ASSERT_TRUE(DeleteEntry(fs, 2, other, 0).ok());
  const DiaryChange c = AddEntries(store, kDay, {Item(25)});
  ASSERT_TRUE(c.ok());
  EXPECT_TRUE(c.readAgain);
  EXPECT_FALSE(c.lost);
  EXPECT_EQ(diary.entries[0].kind, EntryKind::kDeleted);
  EXPECT_EQ(StoredCalories(), 175);  // 150 + 25
}

TEST_F(DiaryStoreTest, ARefusedChangeReadsTheDiaryAgainAndWritesNoRecord) {
  DiaryStore store = Store();
  ASSERT_TRUE(AddEntries(store, kDay, {Item(300)}).ok());
  Diary other;
  ASSERT_TRUE(LoadDiary(fs, 2, "SMIT2.LOG", "SMIT2", other).ok());
  ASSERT_TRUE(AppendEntries(fs, 2, other, {Item(40)}).ok());  // the record stays 300
  const DiaryChange c = AddEntries(store, kDay, {Item(25)});
  EXPECT_EQ(c.diary.code(), Status::Code::kChanged);
  EXPECT_TRUE(c.readAgain);
  EXPECT_FALSE(c.lost);
  EXPECT_EQ(diary.count(), 2);  // the 300 and the other program's 40
  EXPECT_EQ(StoredCalories(), 300);
}

TEST_F(DiaryStoreTest, ADiaryThatCannotBeReadAgainIsLost) {
  DiaryStore store = Store();
  ASSERT_TRUE(AddEntries(store, kDay, {Item(300)}).ok());
  Diary other;
  ASSERT_TRUE(LoadDiary(fs, 2, "SMIT2.LOG", "SMIT2", other).ok());
  ASSERT_TRUE(AppendEntries(fs, 2, other, {Item(40)}).ok());
  std::string bytes = ReadFile(dir / "SMIT2.LOG");
  bytes.replace(kDiaryRecordLength, kDiaryRecordLength - 2, kDiaryRecordLength - 2, 'X');
  WriteFile(dir / "SMIT2.LOG", bytes);  // the first entry is no entry now: the diary is damaged
  const DiaryChange c = AddEntries(store, kDay, {Item(25)});
  EXPECT_FALSE(c.ok());
  EXPECT_TRUE(c.lost);
  EXPECT_EQ(diary.count(), 1);  // as this program held it
}

}  // namespace
}  // namespace nutra::test
