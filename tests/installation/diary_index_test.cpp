// The diary opened through its index: the index is used only when it was written for the
// diary as it is now; a missing, damaged or stale one (another program changed the diary, a
// change was cut short at any write) is found, the diary read once through and the index
// written anew, and what is opened is always what the diary holds.
#include "installation/diary_index.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "installation/diary_store.h"
#include "nutrition/day_total.h"
#include "records/diary_index_file.h"
#include "tests/support/diary_entries.h"
#include "tests/support/file_faults.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::test {
namespace {

constexpr CalendarDate kDay{2026, 12, 22};

DiaryEntry Item(CalendarDate day, float calories, float protein) {
  std::array<float, kNutrientCount> v{};
  v[0] = calories;
  v[2] = protein;
  DiaryEntry e = Eaten(day, v, Meal::kLunch);
  e.amount = 1;
  return e;
}

// Overwrites bytes of a file in place, as a program outside the suite would.
void Patch(const std::string& path, long offset, std::string_view bytes) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(offset);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class DiaryIndexTest : public ::testing::Test {
 public:
  void SetUp() override {
    WriteFile(dir / "SMIT2.PRS", RequirementFileFixture());
    Diary d;
    d.dosPath = "SMIT2.LOG";
    d.fileId = "SMIT2";
    // Three days: two items each, a weight on the second, one item deleted on the third.
    std::vector<DiaryEntry> add;
    for (int k = 0; k < 3; ++k) {
      const CalendarDate day{2026, 12, 20 + k};
      add.push_back(Item(day, 100.5f + k, 3.25f));
      add.push_back(Item(day, 250.0f, 0.5f * k));
      if (k == 1) add.push_back(Weighed(day, 151.5));
    }
    ASSERT_TRUE(AppendEntries(fs, 3, d, add).ok());
    ASSERT_TRUE(DeleteEntry(fs, 3, d, 6).ok());
    Open();  // writes the index
  }
  std::string DiaryPath() { return dir / "SMIT2.LOG"; }
  std::string IndexPath() { return dir / "SMIT2.LDX"; }
  // Opens through the index with a file system of its own (which reads its entries later);
  // the writes it made (an index written anew) in written.
  Diary Open() {
    FileSystem& files = *systems.emplace_back(std::make_unique<FileSystem>(dir.path()));
    Diary d;
    EXPECT_TRUE(OpenIndexedDiary(files, 3, "SMIT2.LOG", "SMIT2", d).ok());
    written = files.writes();
    return d;
  }
  // What is opened holds what the diary holds: every entry, every day and its totals.
  void ExpectDiaryAsItIs(const Diary& opened) {
    FileSystem files(dir.path());
    Diary whole;
    ASSERT_TRUE(LoadDiary(files, 3, "SMIT2.LOG", "SMIT2", whole).ok());
    EXPECT_TRUE(opened.entries == whole.entries);
    ASSERT_EQ(opened.count(), whole.count());
    for (long i = 0; i < whole.count(); ++i)
      EXPECT_TRUE(opened.entries[static_cast<size_t>(i)] == whole.entries[static_cast<size_t>(i)])
          << "entry " << i;
    EXPECT_FALSE(opened.entries.stale());
    EXPECT_EQ(opened.byDay, whole.byDay);
    ASSERT_EQ(opened.dayTotals.size(), whole.byDay.size());
    for (const auto& [day, entries] : whole.byDay) {
      const DayTotals want = ComputeDayTotals(whole, DateOfSerial(day));
      const DayTotals got = StoredDayTotals(opened, day);
      EXPECT_EQ(got.nutrients, want.nutrients) << day;
      EXPECT_EQ(got.items, want.items) << day;
      EXPECT_EQ(got.unknownItems, want.unknownItems) << day;
      EXPECT_EQ(got.hasWeight, want.hasWeight) << day;
      EXPECT_EQ(got.weight, want.weight) << day;
    }
  }

  TempDir dir;
  FileSystem fs{dir.path()};
  std::vector<std::unique_ptr<FileSystem>> systems;
  long written = 0;
};

TEST_F(DiaryIndexTest, AnIndexWrittenForTheDiaryAsItIsIsUsedAndHoldsItsDays) {
  const Diary d = Open();
  EXPECT_EQ(written, 0);  // taken as it is
  EXPECT_FALSE(d.entries.Held(0));
  // Worked by hand: the 21st holds 100.5 + 250 kcal, the 22nd 102.5 alone (250 deleted).
  EXPECT_EQ(StoredDayTotals(d, DaySerial({2026, 12, 20})).nutrients[0], 350.5);
  EXPECT_EQ(StoredDayTotals(d, DaySerial({2026, 12, 21})).weight, 151.5);
  EXPECT_EQ(StoredDayTotals(d, DaySerial({2026, 12, 22})).items, 1);
  EXPECT_EQ(StoredDayTotals(d, DaySerial({2026, 12, 22})).nutrients[0], 102.5);
  ExpectDiaryAsItIs(d);
}

struct StaleCase {
  const char* name;
  std::function<void(DiaryIndexTest&)> spoil;
};

const StaleCase kStale[] = {
    {"missing", [](DiaryIndexTest& t) { std::filesystem::remove(t.IndexPath()); }},
    {"last_record_changed_in_place",
     [](DiaryIndexTest& t) { Patch(t.DiaryPath(), 7 * 560 + 100, "9"); }},
    {"middle_record_changed_in_place",
     [](DiaryIndexTest& t) {
       // A clock tick later than the index, as any program's change comes.
       std::this_thread::sleep_for(std::chrono::milliseconds(20));
       Patch(t.DiaryPath(), 2 * 560 + 1, "20261219");  // the 20th's second item to the 19th
     }},
    {"appended_outside_the_suite",
     [](DiaryIndexTest& t) {
       FileSystem files(t.dir.path());
       Diary whole;
       ASSERT_TRUE(LoadDiary(files, 3, "SMIT2.LOG", "SMIT2", whole).ok());
       ASSERT_TRUE(AppendEntries(files, 3, whole, {Item(kDay, 5, 5)}).ok());
     }},
    {"diary_put_back_from_a_copy",
     [](DiaryIndexTest& t) {
       const std::string bytes = ReadFile(t.DiaryPath());
       std::filesystem::remove(t.DiaryPath());
       WriteFile(t.DiaryPath(), bytes);
     }},
    {"index_header_damaged", [](DiaryIndexTest& t) { Patch(t.IndexPath(), 20, "\x7f"); }},
    {"index_body_damaged", [](DiaryIndexTest& t) { Patch(t.IndexPath(), 64 + 40, "\x7f"); }},
    {"index_day_totals_damaged", [](DiaryIndexTest& t) { Patch(t.IndexPath(), 64 + 90, "\x01"); }},
    {"index_cut", [](DiaryIndexTest& t) { std::filesystem::resize_file(t.IndexPath(), 100); }},
    {"index_of_another_diary",
     [](DiaryIndexTest& t) {
       const std::string index = ReadFile(t.IndexPath());
       FileSystem files(t.dir.path());
       Diary whole;
       ASSERT_TRUE(LoadDiary(files, 3, "SMIT2.LOG", "SMIT2", whole).ok());
       ASSERT_TRUE(ReplaceEntry(files, 3, whole, 0, Item({2026, 12, 20}, 1, 1)).ok());
       WriteFile(t.IndexPath(), index);  // the index as it was before that change
     }},
};

class DiaryIndexStaleTest : public DiaryIndexTest,
                            public ::testing::WithParamInterface<StaleCase> {};

TEST_P(DiaryIndexStaleTest, IsFoundAndWrittenAnewFromTheDiary) {
  GetParam().spoil(*this);
  const Diary d = Open();
  EXPECT_GT(written, 0);  // the index written anew
  ExpectDiaryAsItIs(d);
  const Diary again = Open();
  EXPECT_EQ(written, 0);  // and then taken
  ExpectDiaryAsItIs(again);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, DiaryIndexStaleTest, ::testing::ValuesIn(kStale),
                         [](const ::testing::TestParamInfo<StaleCase>& p) { return p.param.name; });

TEST_F(DiaryIndexTest, ChangesThroughTheStoreKeepTheIndexInStep) {
  Diary d = Open();
  CalendarDate reference = kDay;
  DiaryStore store{fs, 3, 1, d, "SMIT2.PRS", kDay, reference};
  ASSERT_TRUE(AddEntries(store, kDay, {Item(kDay, 40, 1), Weighed(kDay, 150)}).ok());
  DiaryEntry changed = d.entries[0];
  changed.amount = 2;
  changed.eaten[0] = 201;
  ASSERT_TRUE(ChangeEntry(store, 0, changed).ok());
  ASSERT_TRUE(RemoveEntry(store, 1).ok());
  EXPECT_EQ(StoredDayTotals(d, DaySerial({2026, 12, 20})).nutrients[0], 201.0);
  const Diary opened = Open();
  EXPECT_EQ(written, 0);  // the index followed every change
  ExpectDiaryAsItIs(opened);
  // The diary changed in memory holds the same totals: 102.5 + 40 kcal today, weighing 150.
  EXPECT_EQ(StoredDayTotals(d, DaySerial(kDay)).nutrients[0], 142.5);
  EXPECT_EQ(StoredDayTotals(d, DaySerial(kDay)).weight, 150);
  EXPECT_EQ(StoredDayTotals(d, DaySerial({2026, 12, 20})).items, 1);
}

TEST_F(DiaryIndexTest, AChangeAfterAnotherProgramsChangeLeavesTheIndexStaleNeverWrong) {
  Diary d = Open();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  Patch(DiaryPath(), 1 * 560 + 1, "20261219");  // the 20th's first item, outside the suite
  CalendarDate reference = kDay;
  DiaryStore store{fs, 3, 1, d, "SMIT2.PRS", kDay, reference};
  ASSERT_TRUE(AddEntries(store, kDay, {Item(kDay, 40, 1)}).ok());
  const Diary opened = Open();
  EXPECT_GT(written, 0);
  ExpectDiaryAsItIs(opened);
}

TEST_F(DiaryIndexTest, AChangeCutShortAtAnyWriteLeavesAnIndexThatIsFoundStaleOrFollows) {
  const long points = ForEachWritePoint([&](long k) {
    TempDir copy;
    std::filesystem::copy(dir.path(), copy.path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    FileSystem files(copy.path());
    Diary d;
    EXPECT_TRUE(OpenIndexedDiary(files, 3, "SMIT2.LOG", "SMIT2", d).ok());
    CalendarDate reference = kDay;
    DiaryStore store{files, 3, 1, d, "SMIT2.PRS", kDay, reference};
    InjectFault(files, FileSystem::FaultOp::kWrite, k, FileError::kDiskFull, true);
    (void)AddEntries(store, kDay, {Item(kDay, 40, 1), Item(kDay, 7, 2)});
    const bool fired = FaultFired(files);
    FileSystem after(copy.path());
    Diary opened, whole;
    EXPECT_TRUE(OpenIndexedDiary(after, 3, "SMIT2.LOG", "SMIT2", opened).ok());
    EXPECT_TRUE(LoadDiary(after, 3, "SMIT2.LOG", "SMIT2", whole).ok());
    EXPECT_TRUE(opened.entries == whole.entries) << "write " << k;
    EXPECT_EQ(opened.byDay, whole.byDay) << "write " << k;
    for (const auto& [day, entries] : whole.byDay)
      EXPECT_EQ(StoredDayTotals(opened, day).nutrients,
                ComputeDayTotals(whole, DateOfSerial(day)).nutrients)
          << "write " << k;
    return fired;
  });
  // Two records and the count, two index writes, the day record.
  EXPECT_EQ(points, 6);
}

}  // namespace
}  // namespace nutra::test
