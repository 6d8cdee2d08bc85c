// Two programs on one installation, on the headless console: program A runs up to a chosen key
// wait, program B then runs a whole operation on the same files, and A goes on. Whatever B
// did, A's store never overwrites or drops B's work: an addition goes behind the foods the file
// holds now, and a change of a food that B changed or moved writes nothing and says so.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "needcalc/needcalc_program.h"
#include "pantry/pantry_program.h"
#include "tests/support/data_invariants.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::test {
namespace {

using Program = std::function<void(Platform&)>;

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
    {"add vs add", "21{ENTER}KIWI{ENTER}1{ENTER}N", 7, "21{ENTER}PEAR{ENTER}1{ENTER}N",
     "DAIRY.DAT", {"MILK, WHOLE", "CHEESE, CHEDDAR", "EGG, WHOLE", "PEAR", "KIWI"}, ""},
    {"delete vs add", "41{ENTER}2{ENTER}YN", 5, "21{ENTER}PEAR{ENTER}1{ENTER}N", "DAIRY.DAT",
     {"PEAR", "CHEESE, CHEDDAR", "EGG, WHOLE"}, ""},
    {"modify vs delete", "11{ENTER}2{ENTER}{DOWN}{DOWN}{DOWN}5{ENTER}", 9, "41{ENTER}2{ENTER}YN",
     "DAIRY.DAT", {"EGG, WHOLE", "CHEESE, CHEDDAR"}, "DAIRY.DAT was changed by another program;"},
    {"modify vs modify", "11{ENTER}2{ENTER}{DOWN}{DOWN}{DOWN}5{ENTER}", 9,
     "11{ENTER}2{ENTER}SKIM{ENTER}N", "DAIRY.DAT",
     {"SKIM, WHOLE", "CHEESE, CHEDDAR", "EGG, WHOLE"}, "nothing was stored - choose the food again."},
    {"delete vs delete", "41{ENTER}2{ENTER}YN", 5, "41{ENTER}2{ENTER}YN", "DAIRY.DAT",
     {"EGG, WHOLE", "CHEESE, CHEDDAR"}, "nothing was deleted - choose the food again."},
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

}  // namespace
}  // namespace nutra::test
