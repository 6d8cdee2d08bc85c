// The food database at its limits (50 categories of 399 foods): start-up, the lists, paging
// and a choice read each record once and open each file once, however far the user pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pantry/pantry_program.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::test {
namespace {

struct Cost {
  long reads = 0;
  long opens = 0;
};

class LimitsCost : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    std::vector<FixtureCategory> cats;
    for (int c = 1; c <= 50; ++c) {
      FixtureCategory cat{"CAT" + std::to_string(c), "CATEGORY NUMBER " + std::to_string(c), {}};
      for (int f = 1; f <= 399; ++f)
        cat.foods.push_back({"FOOD " + std::to_string(f), 1, 28.3, 100});
      cats.push_back(cat);
    }
    WriteInstallation(dir_->path(), cats, {{"SMITH", "ANN"}});
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  // Runs the keys to the hand-off to the central menu and counts the record reads and opens.
  static Cost Run(const std::string& keys) {
    HeadlessRun run(dir_->path(), keys);
    run.Run(RunPantry);
    EXPECT_TRUE(run.result.ended) << keys << "\n" << run.result.screenAtExhaustion;
    return Cost{run.files.reads(), run.files.opens()};
  }
  static TempDir* dir_;
};
TempDir* LimitsCost::dir_ = nullptr;

const std::string kHandOff = "8";
// Look at the last food of the last category: menu choice 6, category 50, food record 400,
// one serving, a key to go on.
const std::string kLookAtLast = "650{ENTER}400{ENTER}1{ENTER}x";
// The same with the category list paged both ways and the food list paged to its end and back.
const std::string kLookAtLastPaged = "6NNPNP50{ENTER}NNNNNNNNNNNNNNNNPPPPPPPP400{ENTER}1{ENTER}x";

TEST_F(LimitsCost, StartUpReadsTheDirectoryOnce) {
  Cost start = Run(kHandOff);
  // The configuration file's records, the directory's header and its 50 categories in one read.
  EXPECT_GE(start.reads, 2);
  EXPECT_LE(start.reads, 2 + 8);
  EXPECT_LE(start.opens, 6);
}

TEST_F(LimitsCost, ChoosingAFoodReadsEachRecordOnceAndPagingReadsNothing) {
  Cost start = Run(kHandOff);
  Cost once = Run(kLookAtLast + kHandOff);
  // The header, the 399 names in one read and the chosen food; one file opened for them.
  EXPECT_GE(once.reads - start.reads, 2);
  EXPECT_LE(once.reads - start.reads, 3);
  EXPECT_LE(once.opens - start.opens, 3);
  // Paging shows what was read: it reads and opens nothing more.
  Cost paged = Run(kLookAtLastPaged + kHandOff);
  EXPECT_EQ(paged.reads, once.reads);
  EXPECT_EQ(paged.opens, once.opens);
  // A second pass costs what the first did, no more.
  Cost twice = Run(kLookAtLast + kLookAtLast + kHandOff);
  EXPECT_EQ(twice.reads - once.reads, once.reads - start.reads);
  EXPECT_EQ(twice.opens - once.opens, once.opens - start.opens);
}

}  // namespace
}  // namespace nutra::test
