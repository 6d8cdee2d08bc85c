// A full disk at every write of every operation that writes, in both programs: the k-th write
// and every one after it fail (as when a process stops writing at that point), for every k of
// the complete operation. Each time the program must end with the failure report naming the
// failure, every data file must still parse with its header agreeing with its records, and
// nothing stored before the operation may be missing (a delete may take only the food the user
// confirmed).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "needcalc/needcalc_program.h"
#include "pantry/pantry_program.h"
#include "tests/support/data_invariants.h"
#include "tests/support/file_faults.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"
#include "tests/support/key_scripts.h"

namespace nutra::test {
namespace {

struct WriteCase {
  const char* name;
  bool pantry;
  const char* keys;  // the whole operation, from the main menu back to it
  // What the complete operation leaves behind (checked on the run without faults).
  std::function<bool(const InstallationContents&, const std::string& dir)> done;
  const char* mayLose;  // the food the operation removes ("" when none)
};

bool HasFood(const InstallationContents& c, const std::string& file, const std::string& food) {
  auto it = c.foods.find(file);
  return it != c.foods.end() && it->second.count(Pad(food, 30)) > 0;
}

const WriteCase kCases[] = {
    {"add_food", true, keys::kAddKiwiToFruits,
     [](const InstallationContents& c, const std::string&) {
       return HasFood(c, "FRUITS.DAT", "KIWI");
     },
     ""},
    {"modify_food", true, "11{ENTER}2{ENTER}SKIM MILK  {ENTER}N",
     [](const InstallationContents& c, const std::string&) {
       return HasFood(c, "DAIRY.DAT", "SKIM MILK");
     },
     ""},
    {"copy_food", true, keys::kCopyMilkToFruits,
     [](const InstallationContents& c, const std::string&) {
       return HasFood(c, "FRUITS.DAT", "MILK, WHOLE");
     },
     ""},
    {"delete_food", true, keys::kDeleteMilk,
     [](const InstallationContents& c, const std::string&) {
       return !HasFood(c, "DAIRY.DAT", "MILK, WHOLE");
     },
     "MILK, WHOLE"},
    {"add_category", true, keys::kAddNewCategory,
     [](const InstallationContents& c, const std::string&) {
       return c.foods.count("NEWCAT.DAT") == 1;
     },
     ""},
    {"store_recipe", true, keys::kStoreShakeRecipe,
     [](const InstallationContents& c, const std::string&) {
       return HasFood(c, "PERSITM.DAT", "SHAKE");
     },
     ""},
    {"add_person", false, "2BROWN{ENTER}JANE{ENTER}{ENTER}{ENTER}",
     [](const InstallationContents& c, const std::string&) {
       return c.persons.count("BROW4   ") == 1;
     },
     ""},
    {"save_requirements", false, "3{DOWN}{DOWN}{DOWN}200{ENTER}5",
     [](const InstallationContents&, const std::string& dir) {
       return ReadFile(dir + "/PERSONS/SMIT2.PRS") != RequirementFileFixture();
     },
     ""},
};

void PrintTo(const WriteCase& c, std::ostream* os) {
  *os << c.name;
}

RunResult& RunProgram(HeadlessRun& run, bool pantry) {
  return run.Run([pantry](Platform& p) { return pantry ? RunPantry(p) : RunNeedcalc(p); });
}

class WriteFaultTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteFaultTest, DiskFullAtEveryWriteEndsWithTheReportAndLosesNothing) {
  const WriteCase& wc = GetParam();
  long total = 0;
  {
    TempDir dir;
    WriteStandardInstallation(dir.path());
    HeadlessRun run(dir.path(), wc.keys);
    ASSERT_TRUE(RunProgram(run, wc.pantry).exhausted) << run.Dump();
    total = run.files.writes();
    InstallationContents done = CheckInstallation(dir.path());
    ASSERT_TRUE(done.ok()) << done.problems[0];
    ASSERT_TRUE(wc.done(done, dir.path())) << "the operation did not complete:\n" << run.Dump();
  }
  ASSERT_GT(total, 0);
  const long points = ForEachWritePoint([&](long k) {
    TempDir dir;
    WriteStandardInstallation(dir.path());
    const InstallationContents before = CheckInstallation(dir.path());
    EXPECT_TRUE(before.ok());
    HeadlessRun run(dir.path(), wc.keys);
    InjectFault(run.files, FileSystem::FaultOp::kWrite, k, FileError::kDiskFull, true);
    RunResult& r = RunProgram(run, wc.pantry);
    if (!FaultFired(run.files)) return false;  // the whole operation: checked above
    EXPECT_TRUE(r.ended) << "write " << k << " of " << total << ":\n" << run.Dump();
    EXPECT_EQ(r.end.status, kExitFailure) << "write " << k;
    EXPECT_NE(r.end.report.find("error 61 (Disk full)"), std::string::npos)
        << "write " << k << ": " << r.end.report;
    const InstallationContents after = CheckInstallation(dir.path());
    for (const std::string& p : after.problems)
      ADD_FAILURE() << wc.name << " write " << k << ": " << p;
    for (const std::string& m : MissingItems(before, after)) {
      if (*wc.mayLose == '\0' || m.find(wc.mayLose) == std::string::npos)
        ADD_FAILURE() << wc.name << " write " << k << " lost " << m;
    }
    return true;
  });
  EXPECT_EQ(points, total);
  RecordProperty("write_points", static_cast<int>(total));
  std::printf("%s: %ld write points failed, no file damaged, nothing lost\n", wc.name, total);
}

std::string CaseName(const ::testing::TestParamInfo<WriteCase>& p) {
  return p.param.name;
}

INSTANTIATE_TEST_SUITE_P(EveryWritingOperation, WriteFaultTest, ::testing::ValuesIn(kCases),
                         CaseName);

}  // namespace
}  // namespace nutra::test
