// DIETLOG at scale: with a year of entries (365 days of 20 items) the start-up to the day
// screen reads each record of the diary (in blocks of records) and of the requirement file
// once; moving between days and choosing items reads nothing; the food database at its limits
// (50 categories of 399 foods) is read once, at the first search, and typing into the search
// reads nothing more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dietlog/dietlog_program.h"
#include "tests/dietlog/year_diary.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::test {
namespace {

// DIETFIG.DAT's four records and the personnel file's header and two persons.
constexpr long kConfigAndPersons = 4 + 3;

TEST(DiaryCost, StartUpWithAYearReadsEveryRecordOnce) {
  TempDir dir;
  WriteStandardInstallation(dir.path());
  WriteYearDiary(dir.path(), {2026, 12, 22});
  HeadlessRun start(dir.path(), "");
  ASSERT_TRUE(start.Run(RunDietlog).exhausted);
  ASSERT_EQ(start.Row(4).substr(0, 9), "BREAKFAST") << start.Dump();
  // The diary's header, then its 7300 entries in 29 reads of up to 256 records (28 whole
  // blocks and one of 132); the requirement file's 372 records (the version, the five of the
  // person's requirements, the 366 day records), each once; the diary settings (header,
  // settings, needs in force) in one read from the second start, the first makes it.
  const long once = kConfigAndPersons + 1 + 29 + 372;
  const long withSettings = once + 1;
  // The day records disagreed with the diary at first and were rewritten: a second start
  // reads the same and writes nothing.
  HeadlessRun again(dir.path(), "");
  ASSERT_TRUE(again.Run(RunDietlog).exhausted);
  EXPECT_EQ(again.files.reads(), withSettings);
  EXPECT_EQ(again.files.writes(), 0);
  EXPECT_EQ(start.files.reads(), once);

  HeadlessRun moving(dir.path(), "{LEFT}{LEFT}{DOWN}{DOWN}{RIGHT}{PGUP}{PGDN}T");
  ASSERT_TRUE(moving.Run(RunDietlog).exhausted);
  EXPECT_EQ(moving.files.reads(), withSettings);
}

TEST(DiaryCost, TheFoodDatabaseAtItsLimitsIsReadOnceAtTheFirstSearch) {
  TempDir dir;
  std::vector<FixtureCategory> cats;
  for (int c = 1; c <= 50; ++c) {
    FixtureCategory cat{"CAT" + std::to_string(c), "CATEGORY NUMBER " + std::to_string(c), {}};
    for (int f = 1; f <= 399; ++f) cat.foods.push_back({"FOOD " + std::to_string(f), 1, 28.3, 100});
    cats.push_back(cat);
  }
  WriteInstallation(dir.path(), cats, {{"SMITH", "ANN"}});
  HeadlessRun first(dir.path(), "");  // makes the person's diary settings
  ASSERT_TRUE(first.Run(RunDietlog).exhausted);
  HeadlessRun start(dir.path(), "");
  ASSERT_TRUE(start.Run(RunDietlog).exhausted);
  const long atStart = start.files.reads();
  HeadlessRun search(dir.path(), "AB");
  ASSERT_TRUE(search.Run(RunDietlog).exhausted);
  // CATTY.DAT's header and its 50 categories in one read, PERSITM.DAT's header, and each of
  // the 50 food files' header and its 399 foods in one read.
  const long catalogue = 2 + 1 + 50 * 2;
  EXPECT_EQ(search.files.reads() - atStart, catalogue);
  HeadlessRun typing(dir.path(),
                     "AB"
                     "FOOD 39{BS}9 X{BS}{BS}{DOWN}{PGDN}");
  ASSERT_TRUE(typing.Run(RunDietlog).exhausted);
  EXPECT_EQ(typing.files.reads() - atStart, catalogue);
  // Words match from their beginning: FOOD 39 and 390 to 399 of each.
  EXPECT_EQ(typing.Row(4), "550 foods match");
}

}  // namespace
}  // namespace nutra::test
