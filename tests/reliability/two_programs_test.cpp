// Two programs on one installation, on the headless console: program A runs up to a chosen key
// wait, program B then runs a whole operation on the same files, and A goes on. Whatever B
// did, A's store never overwrites or drops B's work: an addition goes behind the foods the file
// holds now, and a change of a food that B changed or moved writes nothing and says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "needcalc/needcalc_program.h"
#include "pantry/pantry_program.h"
#include "tests/support/data_invariants.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"
#include "tests/support/key_scripts.h"

namespace nutra::test {
namespace {

using Program = std::function<ProgramEnd(Platform&)>;

// Runs A with its keys; when A waits for key number `at` (from 0), B runs whole with its keys.
struct Interleaved {
  HeadlessRun a, b;
  Interleaved(const std::string& dir, std::string_view keysA, std::string_view keysB)
      : a(dir, keysA), b(dir, keysB) {}
  // Every screen A showed at a key wait, as text.
  std::string shownA;
  void Run(const Program& programA, size_t at, const Program& programB) {
    bool ran = false;
    a.console.onKeyWait = [&](const Screen& screen, size_t index) {
      shownA += ScreenDump(screen);
      if (index == at && !ran) {
        ran = true;
        b.Run(programB);
      }
    };
    a.Run(programA);
    ASSERT_TRUE(ran) << "A never waited for key " << at << "\n" << a.Dump();
  }
};

// The names of a food file's foods, in record order.
std::vector<std::string> FoodNames(const std::string& file) {
  std::string bytes = ReadFile(file);
  std::vector<std::string> names;
  int last = std::stoi(bytes.substr(0, 30));
  for (int r = 2; r <= last; ++r) {
    std::string name = RecordOf(bytes, 132, r).substr(0, 30);
    names.push_back(name.substr(0, name.find_last_not_of(' ') + 1));
  }
  return names;
}

struct FoodCase {
  const char* name;
  const char* keysA;
  size_t at;  // A's key wait at which B runs
  const char* keysB;
  const char* file;
  std::vector<std::string> foods;  // the file's foods afterwards
  const char* toldA;               // on A's screen afterwards ("" for nothing)
};

// The standard installation: DAIRY holds MILK, WHOLE; CHEESE, CHEDDAR; EGG, WHOLE.
const FoodCase kFoodCases[] = {
    {"add vs add",
     keys::kAddKiwiToDairy,
     7,
     "21{ENTER}PEAR{ENTER}1{ENTER}N",
     "DAIRY.DAT",
     {"MILK, WHOLE", "CHEESE, CHEDDAR", "EGG, WHOLE", "PEAR", "KIWI"},
     ""},
    {"delete vs add",
     keys::kDeleteMilk,
     5,
     "21{ENTER}PEAR{ENTER}1{ENTER}N",
     "DAIRY.DAT",
     {"PEAR", "CHEESE, CHEDDAR", "EGG, WHOLE"},
     ""},
    {"modify vs delete",
     "11{ENTER}2{ENTER}{DOWN}{DOWN}{DOWN}5{ENTER}",
     9,
     keys::kDeleteMilk,
     "DAIRY.DAT",
     {"EGG, WHOLE", "CHEESE, CHEDDAR"},
     "DAIRY.DAT was changed by another program;"},
    {"modify vs modify",
     "11{ENTER}2{ENTER}{DOWN}{DOWN}{DOWN}5{ENTER}",
     9,
     "11{ENTER}2{ENTER}SKIM{ENTER}N",
     "DAIRY.DAT",
     {"SKIM, WHOLE", "CHEESE, CHEDDAR", "EGG, WHOLE"},
     "nothing was stored - choose the food again."},
    {"delete vs delete",
     keys::kDeleteMilk,
     5,
     keys::kDeleteMilk,
     "DAIRY.DAT",
     {"EGG, WHOLE", "CHEESE, CHEDDAR"},
     "nothing was deleted - choose the food again."},
};

void PrintTo(const FoodCase& c, std::ostream* os) {
  *os << c.name;
}

class TwoPantrysTest : public ::testing::TestWithParam<FoodCase> {};

TEST_P(TwoPantrysTest, NoFoodIsLostAndAStaleChangeIsRefused) {
  const FoodCase& c = GetParam();
  TempDir d;
  WriteStandardInstallation(d.path());
  Interleaved run(d.path(), c.keysA, c.keysB);
  run.Run(RunPantry, c.at, RunPantry);
  EXPECT_EQ(FoodNames(d / (std::string("FOOD/") + c.file)), c.foods) << c.name;
  const std::string shownA = run.shownA + run.a.result.screenAtExhaustion;
  if (*c.toldA != '\0') {
    EXPECT_NE(shownA.find(c.toldA), std::string::npos) << c.name << "\n" << shownA;
  } else {
    EXPECT_EQ(shownA.find("changed by another program"), std::string::npos) << shownA;
  }
  EXPECT_TRUE(CheckInstallation(d.path()).ok());
}

INSTANTIATE_TEST_SUITE_P(Interleaved, TwoPantrysTest, ::testing::ValuesIn(kFoodCases),
                         [](const auto& p) {
                           std::string n = p.param.name;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

// The category's file names as CATTY.DAT lists them.
std::vector<std::string> Categories(const std::string& dir) {
  std::string bytes = ReadFile(dir + "/FOOD/CATTY.DAT");
  std::vector<std::string> names;
  int last = std::stoi(bytes.substr(0, 8));
  for (int r = 2; r <= last; ++r) {
    std::string name = RecordOf(bytes, 36, r).substr(0, 8);
    names.push_back(name.substr(0, name.find_last_not_of(' ') + 1));
  }
  return names;
}

TEST(TwoPantrysCategoryTest, TheSecondOfTwoNewCategoriesIsRefusedAndLeavesNoFileBehind) {
  TempDir d;
  WriteStandardInstallation(d.path());
  Interleaved run(d.path(), "5{ENTER}NEWA{ENTER}NEWA{ENTER}x5{ENTER}NEWA{ENTER}NEWA{ENTER}",
                  "5{ENTER}NEWB{ENTER}NEWB{ENTER}");
  run.Run(RunPantry, 11, RunPantry);
  EXPECT_NE(run.shownA.find("CATTY.DAT was changed by another program; nothing was added"),
            std::string::npos)
      << run.shownA;
  // A tried again on the directory as it is now, and both categories are listed, each with its
  // own food file.
  EXPECT_EQ(Categories(d.path()),
            (std::vector<std::string>{"DAIRY", "FRUITS", "GRAINS", "PERSITM", "NEWB", "NEWA"}));
  EXPECT_TRUE(std::filesystem::exists(d / "FOOD/NEWA.DAT"));
  EXPECT_TRUE(std::filesystem::exists(d / "FOOD/NEWB.DAT"));
  EXPECT_TRUE(CheckInstallation(d.path()).ok());
}

// A stop between creating a new category's food file and listing it leaves a file that holds no
// food and that no category lists: the next try of the name takes it. A file with a food in it
// is never taken.
TEST(LeftOverFoodFileTest, AnUnlistedFileWithoutFoodsIsTakenForTheNewCategory) {
  struct Case {
    const char* name;
    std::string bytes;
    bool taken;
  } cases[] = {
      {"empty", "", true},
      {"header only", FoodFileFixture({}), true},
      {"holding a food", FoodFileFixture({{"KIWI", 1, 28, 17}}), false},
  };
  for (const Case& c : cases) {
    TempDir d;
    WriteStandardInstallation(d.path());
    WriteFile(d / "FOOD/NEWCAT.DAT", c.bytes);
    HeadlessRun run(d.path(), keys::kAddNewCategory);
    run.Run(RunPantry);
    const std::vector<std::string> listed = Categories(d.path());
    EXPECT_EQ(listed.back() == "NEWCAT", c.taken) << c.name;
    if (c.taken) {
      EXPECT_EQ(ReadFile(d / "FOOD/NEWCAT.DAT"), FoodFileFixture({})) << c.name;
    } else {
      EXPECT_EQ(ReadFile(d / "FOOD/NEWCAT.DAT"), c.bytes) << c.name;
    }
    EXPECT_TRUE(CheckInstallation(d.path()).ok()) << c.name;
  }
}

// Two NEEDCALCs adding persons whose last names share their first four letters: the identifier
// is made when the person is stored, so each gets its own requirement file and both are listed.
TEST(TwoNeedcalcsTest, PersonsAddedAtOnceGetTheirOwnIdentifiers) {
  TempDir d;
  WriteStandardInstallation(d.path());
  Interleaved run(d.path(), "2SMITHERS{ENTER}JOE{ENTER}{ENTER}{ENTER}",
                  "2SMITHSON{ENTER}MAY{ENTER}{ENTER}{ENTER}");
  run.Run(RunNeedcalc, 15, RunNeedcalc);
  EXPECT_EQ(run.shownA.find("INVALID PERSONNEL FILE"), std::string::npos) << run.shownA;
  std::string persons = ReadFile(d / "PERSONS/DIETPRS.PRS");
  ASSERT_EQ(persons.substr(0, 2), " 5") << persons;
  std::set<std::string> ids;
  for (int r = 2; r <= 5; ++r) ids.insert(RecordOf(persons, 68, r).substr(58, 8));
  EXPECT_EQ(ids.size(), 4u) << persons;
  EXPECT_EQ(RecordOf(persons, 68, 4).substr(0, 8), "SMITHSON");
  EXPECT_EQ(RecordOf(persons, 68, 5).substr(0, 8), "SMITHERS");
  for (const std::string& id : ids) {
    std::string file = d / ("PERSONS/" + id.substr(0, id.find(' ')) + ".PRS");
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
  }
  EXPECT_TRUE(CheckInstallation(d.path()).ok());
}

}  // namespace
}  // namespace nutra::test
