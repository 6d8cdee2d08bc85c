// Kills a real DIETLOG process (SIGKILL) at random points of every operation that writes the
// diary (add, change, delete, copy a meal, the day's weight, a meal for several persons, a
// saved meal saved and logged) and checks afterwards that the
// diary still loads with every entry it held in its place (the other person's diary and the
// saved meals load whole), that the requirement file is whole
// with its records 367 to 372 as they were, and that DIETLOG opened again brings the day
// records in line with the diary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "dietlog/dietlog_program.h"
#include "platform/process.h"
#include "platform/pty_process.h"
#include "platform/scripted_console.h"
#include "records/day_records.h"
#include "records/diary_file.h"
#include "records/saved_meal_file.h"
#include "tests/support/data_invariants.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra {
namespace {

struct DiaryKillCase {
  const char* name;
  const char* keys;  // from the day screen, the whole operation
};

const DiaryKillCase kDiaryCases[] = {
    {"add item",
     "AB"
     "MIL{ENTER}"
     "O8{ENTER}"
     "Y"},
    {"change amount", "{DOWN}ES3{ENTER}Y"},
    {"delete item", "{DOWN}DY"},
    {"copy meal",
     "C{ENTER}B{ENTER}"
     "Y"},
    {"weight", "W150{ENTER}"},
    // Today's breakfast for BOB too; a dish for both; breakfast saved, then logged into lunch.
    {"meal for several persons", "FB{DOWN} {ENTER}"},
    {"dish for several persons",
     "FAB"
     "MIL{ENTER}S1{ENTER}"
     "{DOWN} {ENTER}"},
    {"saved meal", "SNBWEEKDAY{ENTER}LL{ENTER}"},
};

void PrintTo(const DiaryKillCase& c, std::ostream* os) {
  *os << c.name;
}

// Today (the clock of the real program) an apple at breakfast, yesterday two items at breakfast.
void WriteDiary(const std::string& dir) {
  test::HeadlessRun run(dir,
                        "AB"
                        "APP{ENTER}S1{ENTER}Y"
                        "{LEFT}AB"
                        "MIL{ENTER}S1{ENTER}Y"
                        "AB"
                        "CHED{ENTER}S1{ENTER}Y");
  Platform& p = run.platform;
  SystemClock clock;
  Platform real{p.console, p.files, clock};
  try {
    RunDietlog(real);
  } catch (const KeyScriptExhausted&) {
  }
}

class DiaryKillTest : public ::testing::TestWithParam<DiaryKillCase> {};

TEST_P(DiaryKillTest, KilledAnywhereLosesNothing) {
  const DiaryKillCase& kc = GetParam();
  std::vector<Key> keys = ParseKeys(kc.keys);
  std::mt19937 rng(4242);
  const std::string program = ExecutableDir() + "/dietlog";
  const char* roundsText = std::getenv("KILL_ROUNDS");
  const int rounds = roundsText != nullptr ? std::max(1, std::atoi(roundsText)) : 10;
  for (int round = 0; round < rounds; ++round) {
    test::TempDir dir;
    test::WriteStandardInstallation(dir.path());
    WriteDiary(dir.path());
    FileSystem fs(dir.path());
    Diary before;
    ASSERT_TRUE(LoadDiary(fs, 3, "PERSONS\\SMIT2.LOG", "SMIT2", before).ok());
    ASSERT_EQ(before.count(), 3);
    const std::string own = test::ReadFile(dir / "PERSONS/SMIT2.PRS").substr(366 * 40);
    PtyProcess pty;
    std::string why;
    ASSERT_TRUE(pty.Start(program, dir.path(), 25, 80, "xterm", why)) << why;
    pty.ReadUntilQuiet(100, 3000);
    const size_t killAfter = 1 + rng() % keys.size();
    for (size_t i = 0; i < killAfter; ++i) {
      pty.Send(TerminalKeyBytes(keys[i]));
      pty.ReadUntilQuiet(i + 1 == killAfter ? static_cast<int>(rng() % 4) : 40, 2000);
    }
    pty.Kill();
    const std::string where =
        std::string(kc.name) + ", killed after key " + std::to_string(killAfter);
    Diary after;
    Status r = LoadDiary(fs, 3, "PERSONS\\SMIT2.LOG", "SMIT2", after);
    ASSERT_TRUE(r.ok()) << where << ": " << r.message();
    ASSERT_GE(after.count(), before.count()) << where;
    for (long i = 0; i < before.count(); ++i)
      EXPECT_EQ(after.entries[static_cast<size_t>(i)].date,
                before.entries[static_cast<size_t>(i)].date)
          << where;
    // BOB's diary, when the operation wrote it, and the saved meals load whole.
    Diary bob;
    r = LoadDiary(fs, 3, "PERSONS\\JONE3.LOG", "JONE3", bob);
    ASSERT_TRUE(r.ok()) << where << ": " << r.message();
    records::SavedMealsFile meals;
    const Status m = LoadSavedMeals(fs, 3, "PERSONS\\MEALS.DAT", meals);
    ASSERT_TRUE(m.ok()) << where << ": " << m.message();
    const std::string req = test::ReadFile(dir / "PERSONS/SMIT2.PRS");
    ASSERT_EQ(req.size(), 372u * 40) << where;
    EXPECT_EQ(req.substr(366 * 40), own) << where;
    test::InstallationContents contents = test::CheckInstallation(dir.path());
    for (const auto& p : contents.problems) ADD_FAILURE() << where << ": " << p;
    if (HasFailure()) break;
  }
  if (!HasFailure()) std::printf("%s: %d kills, the diary whole, nothing lost\n", kc.name, rounds);
}

std::string CaseName(const ::testing::TestParamInfo<DiaryKillCase>& p) {
  std::string n = p.param.name;
  for (char& c : n)
    if (c == ' ') c = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(EveryDiaryOperation, DiaryKillTest, ::testing::ValuesIn(kDiaryCases),
                         CaseName);

}  // namespace
}  // namespace nutra
