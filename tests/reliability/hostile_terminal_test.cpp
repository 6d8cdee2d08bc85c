// The real programs on a pseudo-terminal that misbehaves: a terminal closed under them without
// a hang-up, a shell locale that is not UTF-8, a terminal type that cannot place the cursor,
// the file size limit, and every signal whose default action ends a process.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "platform/process.h"
#include "platform/pty_process.h"
#include "tests/support/data_invariants.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra {
namespace {

std::string Program(const char* name) {
  return ExecutableDir() + "/" + name;
}

// Waits up to timeoutMs for the program to end; collects what it writes meanwhile.
bool WaitForEnd(PtyProcess& pty, int timeoutMs, int& status, std::string* output = nullptr) {
  for (int waited = 0; waited < timeoutMs; waited += 50) {
    std::string out = pty.ReadUntilQuiet(50, 50);
    if (output != nullptr) *output += out;
    if (out.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (pty.Ended(status)) return true;
  }
  return pty.Ended(status);
}

struct Started {
  test::TempDir dir;
  PtyProcess pty;
  std::string output;
};

void Start(Started& s, const char* program, const std::string& term = "xterm") {
  test::WriteStandardInstallation(s.dir.path());
  std::string why;
  ASSERT_TRUE(s.pty.Start(Program(program), s.dir.path(), 25, 80, term, why)) << why;
  s.output = s.pty.ReadUntilQuiet(150, 3000);
}

TEST(HostileTerminalTest, ATerminalClosedWithoutAHangUpEndsTheProgramAsAHangUp) {
  for (const char* program : {"pantry", "needcalc"}) {
    Started s;
    s.pty.HoldHangUp();
    Start(s, program);
    const double cpuBefore = PtyProcess::ChildCpuSeconds();
    s.pty.CloseTerminal();
    int status = 0;
    ASSERT_TRUE(WaitForEnd(s.pty, 3000, status)) << program << " still runs on a closed terminal";
    EXPECT_EQ(status, 128 + SIGHUP) << program;
    EXPECT_LT(PtyProcess::ChildCpuSeconds() - cpuBefore, 1.0) << program << " spun";
  }
}

// A category name typed with a character beyond ASCII (as UTF-8, or as a lone Latin-1 byte
// that no UTF-8 terminal sends) is stored with everything typed after it, whatever LANG says.
TEST(HostileTerminalTest, TypedTextArrivesWholeUnderAnyLocale) {
  struct Case {
    const char* locale;
    std::string typed;
    std::string stored;  // the display name in CATTY.DAT
  } cases[] = {
      {"C", "CAF\xC3\x89S", "CAF\x90S"},  // É is 0x90 in code page 437
      {"POSIX", "CAF\xC3\x89S", "CAF\x90S"},
      {"C.UTF-8", "CAF\xC3\x89S", "CAF\x90S"},
      {"C",
       "AB\xE9"
       "CD",
       "ABCD"},
      {"C.UTF-8",
       "AB\xE9"
       "CD",
       "ABCD"},
  };
  for (const Case& c : cases) {
    Started s;
    s.pty.SetEnv("LC_ALL", "");
    s.pty.SetEnv("LANG", c.locale);
    Start(s, "pantry");
    // The new category's name and file name in one burst, as a fast typist or a paste sends them.
    s.pty.Send(std::string("5\r") + c.typed + "\rNEWCAT\r");
    s.pty.ReadUntilQuiet(300, 3000);
    s.pty.Send("8");
    s.pty.ReadUntilQuiet(200, 2000);
    std::string catty = test::ReadFile(s.dir / "FOOD/CATTY.DAT");
    EXPECT_NE(catty.find("NEWCAT  " + test::Pad(c.stored, 26)), std::string::npos)
        << "LANG=" << c.locale << ", typed " << c.typed;
  }
}

TEST(HostileTerminalTest, ATerminalThatCannotPlaceTheCursorIsRefusedLikeAnUnknownOne) {
  for (const char* term : {"dumb", "", "no-such-terminal"}) {
    Started s;
    Start(s, "pantry", term);
    int status = 0;
    ASSERT_TRUE(WaitForEnd(s.pty, 3000, status, &s.output)) << "TERM=" << term << " accepted";
    EXPECT_EQ(status, 2) << "TERM=" << term;
    EXPECT_NE(s.output.find("is not known or cannot place the cursor"), std::string::npos)
        << "TERM=" << term << ": " << s.output;
  }
}

// The file size limit stops the new food's record part-way: the write fails as on a full disk,
// the program ends with its report, and the food file is as it was.
TEST(HostileTerminalTest, TheFileSizeLimitFailsTheWriteAndLeavesTheFileWhole) {
  Started s;
  test::WriteStandardInstallation(s.dir.path());
  const std::string fruits = s.dir / "FOOD/FRUITS.DAT";
  const std::string before = test::ReadFile(fruits);
  s.pty.LimitFileSize(static_cast<long>(before.size()) + 50);
  std::string why;
  ASSERT_TRUE(s.pty.Start(Program("pantry"), s.dir.path(), 25, 80, "xterm", why)) << why;
  s.pty.ReadUntilQuiet(150, 3000);
  s.pty.Send("2");
  s.pty.ReadUntilQuiet(100, 2000);
  s.pty.Send("2\r");
  s.pty.ReadUntilQuiet(100, 2000);
  s.pty.Send("KIWI\r");
  s.pty.ReadUntilQuiet(100, 2000);
  s.pty.Send("1\r");
  int status = 0;
  std::string out;
  ASSERT_TRUE(WaitForEnd(s.pty, 3000, status, &out));
  EXPECT_EQ(status, 2) << out;
  EXPECT_NE(out.find("error 61"), std::string::npos) << out;
  EXPECT_EQ(test::ReadFile(fruits), before);
  EXPECT_TRUE(test::CheckInstallation(s.dir.path()).ok());
}

// Every signal that ends a process by default ends the program with that signal, the terminal
// given back (the alternate screen left) and the files untouched.
TEST(HostileTerminalTest, EveryEndingSignalRestoresTheTerminal) {
  for (int sig : {SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM, SIGVTALRM, SIGPROF, SIGIO,
                  SIGXCPU, SIGPWR, SIGRTMIN + 1}) {
    Started s;
    Start(s, "pantry");
    test::InstallationContents before = test::CheckInstallation(s.dir.path());
    s.pty.Signal(sig);
    int status = 0;
    std::string out;
    ASSERT_TRUE(WaitForEnd(s.pty, 3000, status, &out)) << "signal " << sig;
    EXPECT_EQ(status, 128 + sig) << "signal " << sig;
    EXPECT_NE(out.find("\033[?1049l"), std::string::npos) << "signal " << sig << ": " << out;
    EXPECT_TRUE(test::MissingItems(before, test::CheckInstallation(s.dir.path())).empty());
  }
}

}  // namespace
}  // namespace nutra
