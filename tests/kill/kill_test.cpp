// Kills real PANTRY and NEEDCALC processes (SIGKILL) at random points of every operation that
// writes, and checks afterwards that every data file still parses, that the headers agree with
// their records and that nothing stored before the operation was lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/pty_process.h"
#include "platform/scripted_console.h"
#include "tests/support/data_invariants.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"
#include "tests/support/key_scripts.h"

namespace nutra {
namespace {

struct KillCase {
  const char* name;
  const char* program;
  const char* keys;  // the whole operation, from the main menu back to it
  bool deletesOne;   // the operation may remove exactly one food
};

const KillCase kCases[] = {
    {"add food", "pantry", test::keys::kAddKiwiToFruits, false},
    {"modify food", "pantry", "11{ENTER}2{ENTER}{DOWN}{DOWN}{DOWN}5{ENTER}N", false},
    {"copy food", "pantry", test::keys::kCopyMilkToFruits, false},
    {"delete food", "pantry", test::keys::kDeleteMilk, true},
    {"add category", "pantry", "5{ENTER}NEWCAT{ENTER}NEWCAT{ENTER}", false},
    {"store recipe", "pantry", test::keys::kStoreShakeRecipe, false},
    {"add person", "needcalc", test::keys::kAddJaneDoe, false},
    {"save requirements", "needcalc", "3{ENTER}5", false},
};

void PrintTo(const KillCase& c, std::ostream* os) {
  *os << c.name;
}

class KillTest : public ::testing::TestWithParam<KillCase> {};

TEST_P(KillTest, KilledAnywhereLosesNothing) {
  const KillCase& kc = GetParam();
  std::vector<Key> keys = ParseKeys(kc.keys);
  std::mt19937 rng(12345);
  std::string program = ExecutableDir() + "/" + kc.program;
  // KILL_ROUNDS in the environment sets the kills per operation (10 in the test run).
  const char* roundsText = std::getenv("KILL_ROUNDS");
  const int rounds = roundsText != nullptr ? std::max(1, std::atoi(roundsText)) : 10;
  for (int round = 0; round < rounds; ++round) {
    test::TempDir dir;
    test::WriteStandardInstallation(dir.path());
    test::InstallationContents before = test::CheckInstallation(dir.path());
    ASSERT_TRUE(before.ok());
    PtyProcess pty;
    std::string why;
    ASSERT_TRUE(pty.Start(program, dir.path(), 25, 80, "xterm", why)) << why;
    pty.ReadUntilQuiet(100, 3000);
    size_t killAfter = 1 + rng() % keys.size();
    for (size_t i = 0; i < killAfter; ++i) {
      pty.Send(TerminalKeyBytes(keys[i]));
      pty.ReadUntilQuiet(i + 1 == killAfter ? static_cast<int>(rng() % 4) : 40, 2000);
    }
    pty.Kill();
    test::InstallationContents after = test::CheckInstallation(dir.path());
    for (const auto& p : after.problems)
      ADD_FAILURE() << kc.name << ", killed after key " << killAfter << ": " << p;
    std::vector<std::string> missing = test::MissingItems(before, after);
    EXPECT_LE(missing.size(), kc.deletesOne ? 1u : 0u)
        << kc.name << ", killed after key " << killAfter << ": "
        << (missing.empty() ? "" : missing[0]);
    if (HasFailure()) break;
  }
  if (!HasFailure()) std::printf("%s: %d kills, no file damaged, nothing lost\n", kc.name, rounds);
}

std::string CaseName(const ::testing::TestParamInfo<KillCase>& p) {
  std::string n = p.param.name;
  for (char& c : n)
    if (c == ' ') c = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(EveryWritingOperation, KillTest, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace nutra
