// One meal into several diaries as one change: a diary another program keeps locked, a full
// disk and a write that fails at any point of the change (as a kill there would stop it) leave
// every diary whole, holding either what it held or that and the meal, and the ones holding it
// are the ones the result names; with no fault every diary and day record holds the meal.
#include "installation/shared_log.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/diary_entries.h"
#include "tests/support/file_faults.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::test {
namespace {

constexpr CalendarDate kDay{2026, 12, 22};  // day record 357
constexpr CalendarDate kEarlier{2026, 12, 20};

DiaryEntry Item(CalendarDate day, float calories, Meal meal = Meal::kDinner) {
  std::array<float, kNutrientCount> v{};
  v[0] = calories;
  return Eaten(day, v, meal);
}

// Three persons: A has no diary yet, B and C hold one entry each of an earlier day.
class SharedLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* id : kIds) {
      WriteFile(dir / (std::string(id) + ".PRS"), RequirementFileFixture());
      Diary d;
      d.dosPath = std::string(id) + ".LOG";
      d.fileId = id;
      if (std::string(id) != "A") {
        ASSERT_TRUE(AppendEntries(fs, 3, d, {Item(kEarlier, 90)}).ok());
      }
      diaries.push_back(std::move(d));
      references.push_back(kDay);
    }
    for (size_t i = 0; i < 3; ++i) before.push_back(Bytes(i));
  }
  std::string Bytes(size_t i) const {
    const std::string path = dir / (std::string(kIds[i]) + ".LOG");
    return std::filesystem::exists(path) ? ReadFile(path) : "";
  }
  // The diaries' stores in slots 4 to 6, and the meal: two items for A, one for B and C.
  std::vector<SharedLogTarget> Targets() {
    stores.clear();
    for (size_t i = 0; i < 3; ++i)
      stores.push_back(std::make_unique<DiaryStore>(
          DiaryStore{fs, 4 + static_cast<int>(i), 1, diaries[i], std::string(kIds[i]) + ".PRS",
                     kDay, references[i]}));
    return {{stores[0].get(), {Item(kDay, 300), Item(kDay, 120)}},
            {stores[1].get(), {Item(kDay, 450)}},
            {stores[2].get(), {Item(kDay, 200)}}};
  }
  // The diary as the file holds it now: whole, and either as before or with the meal.
  void ExpectWhole(size_t i, bool holds) {
    FileSystem reader(dir.path());
    Diary d;
    const std::string id = kIds[i];
    ASSERT_TRUE(LoadDiary(reader, 1, id + ".LOG", id, d).ok()) << id;
    const long had = i == 0 ? 0 : 1;
    const long meal = i == 0 ? 2 : 1;
    EXPECT_EQ(d.count(), had + (holds ? meal : 0)) << id;
    if (!holds) return;
    EXPECT_EQ(d.entries.back().date, kDay);
    EXPECT_EQ(d.entries.back().eaten[0], i == 0 ? 120 : i == 1 ? 450 : 200) << id;
  }

  static constexpr const char* kIds[3] = {"A", "B", "C"};
  TempDir dir;
  FileSystem fs{dir.path()};
  std::vector<Diary> diaries;
  std::vector<CalendarDate> references;
  std::vector<std::unique_ptr<DiaryStore>> stores;
  std::vector<std::string> before;
};

TEST_F(SharedLogTest, EveryDiaryAndItsDayRecordGetsTheMeal) {
  std::vector<SharedLogTarget> t = Targets();
  const SharedLogResult r = LogForSeveral(t, kDay);
  ASSERT_TRUE(r.ok());
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(r.holds[i]);
    ExpectWhole(i, true);
    EXPECT_TRUE(r.changes[i].dayRecord.ok());
    // The day record's calories (field 1, 16 bits): 420, 450, 200.
    const std::string rec = RecordOf(ReadFile(dir / (std::string(kIds[i]) + ".PRS")), 40, 357);
    EXPECT_EQ(static_cast<uint8_t>(rec[0]) | static_cast<uint8_t>(rec[1]) << 8, i == 0   ? 420
                                                                                : i == 1 ? 450
                                                                                         : 200);
  }
  EXPECT_EQ(diaries[0].count(), 2);
  EXPECT_EQ(diaries[2].count(), 2);
}

TEST_F(SharedLogTest, ADiaryLockedByAnotherProgramWritesNone) {
  FileSystem other(dir.path());
  ASSERT_EQ(other.Open(1, "C.LOG", kDiaryRecordLength, OpenMode::kExisting), FileError::kNone);
  ASSERT_EQ(other.Lock(1), FileError::kNone);
  std::vector<SharedLogTarget> t = Targets();
  const SharedLogResult r = LogForSeveral(t, kDay, 50);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.refused, 2);
  EXPECT_EQ(r.why.fault(), FileError::kLocked);
  for (size_t i = 1; i < 3; ++i) EXPECT_EQ(Bytes(i), before[i]) << i;
  ExpectWhole(0, false);
  EXPECT_EQ(diaries[1].count(), 1);
  // The locks of the others were let go: another program can write them at once.
  FileSystem third(dir.path());
  ASSERT_EQ(third.Open(1, "B.LOG", kDiaryRecordLength, OpenMode::kExisting), FileError::kNone);
  EXPECT_EQ(third.LockWithin(1, 0), FileError::kNone);
}

TEST_F(SharedLogTest, ADiaryChangedByAnotherProgramIsReadAgainAndNoneIsWritten) {
  std::vector<SharedLogTarget> t = Targets();
  FileSystem other(dir.path());
  Diary b;
  ASSERT_TRUE(LoadDiary(other, 1, "B.LOG", "B", b).ok());
  ASSERT_TRUE(AppendEntries(other, 1, b, {Item(kDay, 10, Meal::kLunch)}).ok());
  const std::string bNow = Bytes(1);
  const SharedLogResult r = LogForSeveral(t, kDay);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.refused, 1);
  EXPECT_EQ(r.why.code(), Status::Code::kChanged);
  EXPECT_TRUE(r.refusedReadAgain);
  EXPECT_EQ(diaries[1].count(), 2);  // what the other program wrote, read again
  EXPECT_EQ(Bytes(1), bNow);
  EXPECT_EQ(Bytes(2), before[2]);
  ExpectWhole(0, false);
}

// Every write of the change failing in turn, and every one after it (a kill at that point):
// each diary stays whole and holds the meal exactly when the result says so; a failure before
// the counts leaves them all as they were.
TEST_F(SharedLogTest, AFaultAtAnyWriteLeavesEveryDiaryWholeWithTheMealOrWithout) {
  for (long k = 1;; ++k) {
    for (size_t i = 0; i < 3; ++i) {
      const std::string path = dir / (std::string(kIds[i]) + ".LOG");
      if (before[i].empty())
        std::filesystem::remove(path);
      else
        WriteFile(path, before[i]);
    }
    diaries.clear();
    references.clear();
    for (const char* id : kIds) {
      Diary d;
      ASSERT_TRUE(LoadDiary(fs, 3, std::string(id) + ".LOG", id, d).ok());
      diaries.push_back(std::move(d));
      references.push_back(kDay);
    }
    std::vector<SharedLogTarget> t = Targets();
    const long writesBefore = fs.writes();
    InjectFault(fs, FileSystem::FaultOp::kWrite, k, FileError::kDiskFull, true);
    const SharedLogResult r = LogForSeveral(t, kDay);
    ClearFaults(fs);
    const bool fired = fs.writes() - writesBefore >= k;
    int holding = 0;
    for (size_t i = 0; i < 3; ++i) {
      ExpectWhole(i, r.holds[i]);
      holding += r.holds[i] ? 1 : 0;
    }
    // The diary writes come first (4 records behind the counts, A's new header among them,
    // then 3 counts): a fault among the first five writes leaves every diary without the meal.
    if (fired && k <= 5) {
      EXPECT_EQ(holding, 0) << k;
    }
    if (!fired) {
      EXPECT_TRUE(r.ok()) << k;
      EXPECT_EQ(holding, 3);
      break;
    }
    ASSERT_LT(k, 40) << "the change never ends without a fault";
  }
}

}  // namespace
}  // namespace nutra::test
