// Kills the installer process (SIGKILL) while it installs the whole USDA table, at times spread
// over its whole run: what it leaves is never a part taken for a whole installation, and the
// next run completes it to the very bytes of an installation never stopped.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "tests/support/headless.h"

namespace nutra {
namespace {

// Runs the installer for the whole table into dir; killAfter > 0 kills it after that long.
// True when it ran to its end with status 0.
bool RunInstaller(const std::string& dir, std::chrono::microseconds killAfter) {
  pid_t pid = fork();
  if (pid == 0) {
    if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(126);
    execl(NUTRALOG_INSTALLER, NUTRALOG_INSTALLER, "--foods", "whole", "--master-password", "SECRET",
          dir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (killAfter.count() > 0) {
    std::this_thread::sleep_for(killAfter);
    kill(pid, SIGKILL);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::map<std::string, std::string> AllFiles(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    if (e.is_regular_file() && !e.is_symlink())
      out[std::filesystem::relative(e.path(), dir).string()] = test::ReadFile(e.path().string());
  return out;
}

// DIETFIG.DAT with its first record written: what the programs take for an installation.
bool LooksWhole(const std::string& dir) {
  if (!std::filesystem::exists(dir + "/DIETFIG.DAT")) return false;
  std::string first = test::ReadFile(dir + "/DIETFIG.DAT").substr(0, 68);
  return first.find_first_not_of(' ') != std::string::npos;
}

TEST(InstallKillTest, KilledAnywhereIsNeverWholeAndTheNextRunCompletesIt) {
  test::TempDir t;
  std::string clean = t / "clean";
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(RunInstaller(clean, std::chrono::microseconds(0)));
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  const std::map<std::string, std::string> expected = AllFiles(clean);
  // KILL_ROUNDS in the environment sets the kills (10 in the test run).
  const char* roundsText = std::getenv("KILL_ROUNDS");
  const int rounds = roundsText != nullptr ? std::max(1, std::atoi(roundsText)) : 10;
  std::mt19937 rng(2027);
  int cut = 0;
  for (int round = 0; round < rounds; ++round) {
    std::string dir = t / ("killed" + std::to_string(round));
    std::filesystem::create_directories(dir);
    std::chrono::microseconds after(1 + rng() % static_cast<unsigned>(took.count()));
    bool finished = RunInstaller(dir, after);
    if (!finished) {
      ++cut;
      // Killed after its last write (while it printed or ended) it is whole; before, it must not
      // look so.
      if (LooksWhole(dir)) {
        EXPECT_EQ(AllFiles(dir), expected) << "killed after " << after.count() << " us";
      }
    }
    ASSERT_TRUE(RunInstaller(dir, std::chrono::microseconds(0)));
    EXPECT_EQ(AllFiles(dir), expected) << "killed after " << after.count() << " us";
  }
  std::printf("whole-table install: %d of %d runs killed part-way, each completed\n", cut, rounds);
}

}  // namespace
}  // namespace nutra
