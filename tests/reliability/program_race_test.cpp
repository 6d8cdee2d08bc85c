// Two real processes, each running PANTRY and then NEEDCALC on one installation at the same
// instant, flat out on the headless console: each adds categories, foods to one category and
// persons whose last names share their first four letters. Afterwards every item is stored once
// and whole, or was refused with the program's message (a category whose directory another
// program changed first): 0 lost, 0 in a file no category lists, 0 identifiers shared.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "needcalc/needcalc_program.h"
#include "pantry/pantry_program.h"
#include "platform/special_files.h"
#include "tests/support/data_invariants.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::test {
namespace {

constexpr int kCategoriesEach = 20, kFoodsEach = 60, kPersonsEach = 40;

// Letters only, so that a key a refusal swallows can never be taken for a menu choice.
std::string Letters(int n) {
  return std::string(1, static_cast<char>('A' + n / 26)) + static_cast<char>('A' + n % 26);
}

std::string PantryKeys(char who) {
  std::string keys;
  for (int k = 0; k < kCategoriesEach; ++k)  // "x" answers a refusal's key wait, else is ignored
    keys += "5{ENTER}RACE " + std::string(1, who) + Letters(k) + "{ENTER}R" + who + Letters(k) +
            "{ENTER}x";
  for (int k = 0; k < kFoodsEach; ++k)
    keys += "21{ENTER}FOOD " + std::string(1, who) + Letters(k) + "{ENTER}1{ENTER}N";
  return keys;
}

std::string NeedcalcKeys(char who) {
  std::string keys;
  for (int k = 0; k < kPersonsEach; ++k)
    keys += "2RACER" + std::string(1, who) + Letters(k) + "{ENTER}ANN{ENTER}{ENTER}{ENTER}";
  return keys;
}

// One process: both programs' sessions, the refusals it was shown written to a file.
int RaceOnce(const std::string& dir, int index, std::chrono::steady_clock::time_point start) {
  const char who = static_cast<char>('A' + index);
  std::this_thread::sleep_until(start);
  int refused = 0;
  HeadlessRun pantry(dir, PantryKeys(who));
  pantry.console.onBeep = [&](const Screen& screen) {
    if (ScreenDump(screen).find("was changed by another program") != std::string::npos) ++refused;
  };
  pantry.Run(RunPantry);
  HeadlessRun needcalc(dir, NeedcalcKeys(who));
  needcalc.Run(RunNeedcalc);
  std::FILE* f = std::fopen((dir + "/refused" + who).c_str(), "w");
  if (f == nullptr) return 2;
  std::fprintf(f, "%d\n", refused);
  std::fclose(f);
  return pantry.result.exhausted && needcalc.result.exhausted ? 0 : 3;
}

int Number(const std::string& text) {
  return std::atoi(text.c_str());
}

TEST(ProgramRaceTest, TwoProcessesAddingAtOnceLoseNothing) {
  const char* repeatsText = std::getenv("RACE_REPEATS");
  const int repeats =
      repeatsText != nullptr && std::atoi(repeatsText) > 0 ? std::atoi(repeatsText) : 1;
  int refusedInAll = 0;
  for (int rep = 0; rep < repeats && !HasFailure(); ++rep) {
    TempDir d;
    WriteStandardInstallation(d.path());
    const auto start = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    ASSERT_TRUE(RunInChildProcesses(2, [&](int i) { return RaceOnce(d.path(), i, start); }));
    const int refused = Number(ReadFile(d / "refusedA")) + Number(ReadFile(d / "refusedB"));
    refusedInAll += refused;

    // Categories: the ones not refused are listed, once each; every food file is listed.
    const std::string catty = ReadFile(d / "FOOD/CATTY.DAT");
    const int categories = Number(catty.substr(0, 8)) - 1;
    std::set<std::string> listed;
    for (int r = 2; r <= categories + 1; ++r) {
      std::string name = RecordOf(catty, 36, r).substr(0, 8);
      listed.insert(name.substr(0, name.find(' ')));
    }
    EXPECT_EQ(categories, 4 + 2 * kCategoriesEach - refused) << "categories lost";
    EXPECT_EQ(listed.size(), static_cast<size_t>(categories)) << "a category listed twice";
    for (const auto& e : std::filesystem::directory_iterator(d / "FOOD")) {
      const std::string stem = e.path().stem().string();
      if (stem != "CATTY") {
        EXPECT_TRUE(listed.count(stem)) << stem << ".DAT is listed by no category";
      }
    }
    // Foods: both processes' foods in DAIRY, each once.
    const std::string dairy = ReadFile(d / "FOOD/DAIRY.DAT");
    const int last = Number(dairy.substr(0, 30));
    std::set<std::string> foods;
    for (int r = 2; r <= last; ++r) foods.insert(RecordOf(dairy, 132, r).substr(0, 30));
    EXPECT_EQ(last - 1, 3 + 2 * kFoodsEach) << "foods lost";
    EXPECT_EQ(foods.size(), static_cast<size_t>(last - 1)) << "a food stored twice";
    // Persons: all listed, each identifier once and with its own requirement file.
    const std::string persons = ReadFile(d / "PERSONS/DIETPRS.PRS");
    const int lastPerson = Number(persons.substr(0, 25));
    std::set<std::string> ids;
    for (int r = 2; r <= lastPerson; ++r) {
      std::string id = RecordOf(persons, 68, r).substr(58, 8);
      id = id.substr(0, id.find(' '));
      ids.insert(id);
      EXPECT_TRUE(std::filesystem::exists(d / ("PERSONS/" + id + ".PRS"))) << id;
    }
    EXPECT_EQ(lastPerson - 1, 2 + 2 * kPersonsEach) << "persons lost";
    EXPECT_EQ(ids.size(), static_cast<size_t>(lastPerson - 1)) << "identifiers shared";
    InstallationContents contents = CheckInstallation(d.path());
    EXPECT_TRUE(contents.ok());
  }
  std::printf(
      "program race: %d run(s) of 2 processes x (%d categories, %d foods, %d persons): "
      "%d items, %d categories refused with the message, 0 lost\n",
      repeats, kCategoriesEach, kFoodsEach, kPersonsEach,
      repeats * 2 * (kCategoriesEach + kFoodsEach + kPersonsEach), refusedInAll);
}

}  // namespace
}  // namespace nutra::test
