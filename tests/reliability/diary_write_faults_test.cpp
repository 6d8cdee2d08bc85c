// A full disk at every write of every operation that writes the diary, in DIETLOG: the k-th
// write and every one after it fail, for every k of the complete operation. DIETLOG keeps
// working and says what was not stored; the diary loads with every entry it held and the change
// whole or not at all; the requirement file keeps its records 367 to 372; opened again, DIETLOG
// brings the day records in line with the diary.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dietlog/dietlog_program.h"
#include "nutrition/day_total.h"
#include "records/day_records.h"
#include "records/diary_file.h"
#include "tests/support/data_invariants.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::test {
namespace {

struct DiaryWriteCase {
  const char* name;
  const char* keys;  // from the day screen, the whole operation
};

const DiaryWriteCase kCases[] = {
    {"add_item",
     "AB"
     "MIL{ENTER}"
     "O8{ENTER}"
     "Y"},
    {"first_item", ""},  // set up below: an empty diary, then an item
    {"change_amount", "{DOWN}ES3{ENTER}Y"},
    {"delete_item", "{DOWN}DY"},
    {"copy_meal",
     "C{ENTER}B"
     "Y"},
    {"weight", "W150{ENTER}"},
};

void PrintTo(const DiaryWriteCase& c, std::ostream* os) {
  *os << c.name;
}

// Yesterday two items at breakfast, today an apple; the first_item case starts with no diary.
void Prepare(const std::string& dir, bool withDiary) {
  WriteStandardInstallation(dir);
  if (!withDiary) {
    // A first start: the person's diary settings (the needs in force) are made then.
    HeadlessRun first(dir, "");
    ASSERT_TRUE(first.Run(RunDietlog).exhausted);
    return;
  }
  HeadlessRun run(dir,
                  "AB"
                  "APP{ENTER}S1{ENTER}Y"
                  "{LEFT}AB"
                  "MIL{ENTER}S1{ENTER}Y"
                  "AB"
                  "CHED{ENTER}S1{ENTER}Y");
  ASSERT_TRUE(run.Run(RunDietlog).exhausted);
}

Diary Load(const std::string& dir) {
  FileSystem fs(dir);
  Diary d;
  EXPECT_TRUE(LoadDiary(fs, 3, "PERSONS\\SMIT2.LOG", "SMIT2", d).ok());
  return d;
}

std::string KeysOf(const DiaryWriteCase& c) {
  return std::string(c.name) == "first_item" ? "AB"
                                               "MIL{ENTER}"
                                               "O8{ENTER}"
                                               "Y"
                                             : c.keys;
}

class DiaryWriteFaultTest : public ::testing::TestWithParam<DiaryWriteCase> {};

TEST_P(DiaryWriteFaultTest, DiskFullAtEveryWriteChangesNothingAndSaysSo) {
  const DiaryWriteCase& wc = GetParam();
  const bool withDiary = std::string(wc.name) != "first_item";
  long total = 0;
  Diary complete;
  {
    TempDir dir;
    Prepare(dir.path(), withDiary);
    HeadlessRun run(dir.path(), KeysOf(wc));
    const long setup = run.files.writes();
    ASSERT_TRUE(run.Run(RunDietlog).exhausted) << run.Dump();
    total = run.files.writes() - setup;
    complete = Load(dir.path());
  }
  ASSERT_GT(total, 0);
  for (long k = 1; k <= total; ++k) {
    TempDir dir;
    Prepare(dir.path(), withDiary);
    const Diary before = Load(dir.path());
    const std::string own = ReadFile(dir / "PERSONS/SMIT2.PRS").substr(366 * 40);
    HeadlessRun run(dir.path(), KeysOf(wc));
    // The fault from the operation's k-th write on: set at the operation's first key.
    run.console.onKeyWait = [&](const Screen&, size_t index) {
      if (index == 0)
        run.files.InjectFault(FileSystem::FaultOp::kWrite, k, FileError::kDiskFull, true);
    };
    RunResult& r = run.Run(RunDietlog);
    const std::string where =
        std::string(wc.name) + " write " + std::to_string(k) + " of " + std::to_string(total);
    ASSERT_TRUE(r.exhausted) << where << "\n" << run.Dump();
    EXPECT_EQ(run.screen().At(24, 1).fg, 4) << where << "\n" << run.Dump();
    const Diary after = Load(dir.path());
    const bool none = after.entries == before.entries;
    const bool whole = after.entries == complete.entries;
    EXPECT_TRUE(none || whole) << where;
    EXPECT_EQ(none, run.Row(24).find("nothing was stored") != std::string::npos) << where << "\n"
                                                                                 << run.Dump();
    EXPECT_EQ(ReadFile(dir / "PERSONS/SMIT2.PRS").substr(366 * 40), own) << where;
    InstallationContents contents = CheckInstallation(dir.path());
    for (const auto& p : contents.problems) ADD_FAILURE() << where << ": " << p;
    // Opened again, the day records are the diary's.
    HeadlessRun again(dir.path(), "");
    ASSERT_TRUE(again.Run(RunDietlog).exhausted);
    const std::string req = ReadFile(dir / "PERSONS/SMIT2.PRS");
    const auto expected = ExpectedDayRecords(after, DayRecordReference(after, {2026, 12, 22}));
    for (int n = 1; n <= kDayRecords; ++n) {
      std::string want;
      for (int f = 0; f < 20; ++f) {
        const uint16_t v =
            static_cast<uint16_t>(expected[static_cast<size_t>(n)][static_cast<size_t>(f)]);
        want += static_cast<char>(v & 0xFF);
        want += static_cast<char>(v >> 8);
      }
      ASSERT_EQ(RecordOf(req, 40, n), want) << where << " day record " << n;
    }
    if (HasFailure()) break;
  }
  std::printf("%s: %ld write points failed, the diary whole, nothing lost\n", wc.name, total);
}

std::string CaseName(const ::testing::TestParamInfo<DiaryWriteCase>& p) {
  return p.param.name;
}

INSTANTIATE_TEST_SUITE_P(EveryDiaryOperation, DiaryWriteFaultTest, ::testing::ValuesIn(kCases),
                         CaseName);

}  // namespace
}  // namespace nutra::test
