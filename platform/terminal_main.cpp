#include "platform/terminal_main.h"

#include <cstdio>
#include <exception>
#include <string>

#include "platform/cp437.h"
#include "platform/process.h"
#include "platform/program_end.h"
#include "platform/terminal_console.h"

namespace nutra {
namespace {

// A DOS program leaves its last screen behind when it ends; so do we, without trailing blanks.
void PrintScreenText(const Screen& s) {
  int last = 0;
  for (int r = 1; r <= kScreenRows; ++r)
    if (!s.RowTrimmed(r).empty()) last = r;
  for (int r = 1; r <= last; ++r) std::printf("%s\n", Cp437ToUtf8(s.RowTrimmed(r)).c_str());
  std::fflush(stdout);
}

}  // namespace

int RunOnTerminal(const char* programName, const std::function<ProgramEnd(Platform&)>& program) {
  TerminalConsole console;
  std::string why;
  if (!console.Start(why)) {
    std::fprintf(stderr, "%s: cannot start: %s\n", programName, why.c_str());
    return kExitFailure;
  }
  FileSystem files(".");
  // A program waiting for a lock that a stopped program holds can still be ended by a signal.
  files.SetLockWaitInterrupt([] { return TerminalConsole::TerminationPending(); });
  SystemClock clock;
  Platform platform{console, files, clock};
  ProgramEnd end;
  try {
    end = program(platform);
  } catch (const ProgramEnd& e) {
    end = e;
  } catch (const std::exception& e) {
    end = ProgramEnd{kExitFailure, std::string("internal failure: ") + e.what(), "", true};
  }
  // The last screen (a farewell, "Returning to Central Menu") reaches the terminal before it is
  // given back; after a Ctrl-C nothing has changed since the key, so nothing more is sent.
  console.Show();
  if (end.handOff.empty())
    console.Restore();
  else
    console.RestoreForHandOff();
  files.CloseAll();
  if (end.keepScreen && end.handOff.empty()) PrintScreenText(console.screen());
  if (!end.report.empty()) std::fprintf(stderr, "%s: %s\n", programName, end.report.c_str());
  if (!end.handOff.empty()) {
    std::string host = files.HostPath(end.handOff);
    std::string failed = ReplaceProcess(host, end.handOff);
    console.HandOffFailed();
    std::fprintf(stderr, "%s: cannot start %s: %s\n", programName, end.handOff.c_str(),
                 failed.c_str());
    return kExitFailure;
  }
  return end.status;
}

}  // namespace nutra
