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

TEST(DiaryCost, StartUpWithAYearReadsTheIndexAndTheDayShown) {
  TempDir dir;
  WriteStandardInstallation(dir.path());
  WriteYearDiary(dir.path(), {2026, 12, 22});
  HeadlessRun start(dir.path(), "");
  ASSERT_TRUE(start.Run(RunDietlog).exhausted);
  ASSERT_EQ(start.Row(4).substr(0, 9), "BREAKFAST") << start.Dump();
  // The diary has no index yet: its header, the header and last record again (the state the
  // index is written for), its 7300 entries in 29 reads of up to 256 records (28 whole blocks
  // and one of 132), the day shown once more when its entries are asked for (one read of up to 64
  // records); the requirement file's 372 records (the version, the five of the person's
  // requirements, the 366 day records), each once.
  const long scanned = kConfigAndPersons + 1 + 2 + 29 + 1 + 372;
  EXPECT_EQ(start.files.reads(), scanned);
  // From the second start the index stands in for the diary: its header and its 1541 records
  // of 64 bytes (7300 entries of 4 bytes, 365 days of 190) in two reads of up to 1024; the
  // diary settings (header, settings, needs in force) in one read, the first start made them.
  // The day records disagreed with the diary at first and were rewritten: a second start
  // writes nothing.
  const long indexed = kConfigAndPersons + 1 + 2 + 1 + 2 + 1 + 1 + 372;
  HeadlessRun again(dir.path(), "");
  ASSERT_TRUE(again.Run(RunDietlog).exhausted);
  EXPECT_EQ(again.files.reads(), indexed);
  EXPECT_EQ(again.files.writes(), 0);
  // A day's entries come in one read of up to 64 records from its first: the day before reads
  // its own and today's, the day before that its own and the next's; going forward and back
  // to today reads nothing more.
  HeadlessRun moving(dir.path(), "{LEFT}{LEFT}{DOWN}{DOWN}{RIGHT}{PGUP}{PGDN}T");
  ASSERT_TRUE(moving.Run(RunDietlog).exhausted);
  EXPECT_EQ(moving.files.reads(), indexed + 2);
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
