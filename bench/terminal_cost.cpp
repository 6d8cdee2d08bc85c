/*
 * Measures what the programs send to a terminal for each key, and what their start-up costs in CPU
 * time, by running them on a pseudo-terminal. The same keys go through the headless console first,
 * whose screens serve two comparisons: the cells that had to change, and the bytes ncurses sends
 * when the anchor program replays those screens. Screens, byte counts and keys are matched by
 * position: screen 0 is the one before any key, and screen n the one after n keys. Terminal output
 * is cut into keys by silence, so each key's output must be read before the next key is sent.
 */
#include "bench/terminal_cost.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "base/calendar.h"
#include "bench/frame_file.h"
#include "bench/limits_installation.h"
#include "dietlog/dietlog_program.h"
#include "needcalc/needcalc_program.h"
#include "pantry/pantry_program.h"
#include "platform/pty_process.h"
#include "platform/scripted_console.h"
#include "suite/hubmenu_program.h"
#include "tests/dietlog/year_diary.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::bench {
namespace {

// The silence, in milliseconds, taken as the end of a key's output. Places where a program may
// pause while it works wait two or three times as long.
constexpr int kQuietMs = 80;
constexpr long kCursorPlacementBytes = 8;  // a second placement, for the second screen
constexpr int kTimeoutMs = 3000;

// An extended key carries its scan code in the second byte. A key without a name of its own is
// returned as it is, so "8" stays "8" and an empty key gives an empty name.
std::string KeyName(const Key& k) {
  if (IsExtended(k)) {
    switch (static_cast<unsigned char>(k[1])) {
      case scan::kUp:
        return "Up";
      case scan::kDown:
        return "Down";
      case scan::kRight:
        return "Right";
      case scan::kLeft:
        return "Left";
      default:
        return "ext";
    }
  }
  switch (k.empty() ? 0 : static_cast<unsigned char>(k[0])) {
    case code::kEnter:
      return "Enter";
    case code::kTab:
      return "Tab";
    case code::kCtrlK:
      return "Ctrl-K";
    case code::kEscape:
      return "Esc";
    case code::kBackspace:
      return "BS";
    default:
      return k;
  }
}

// Cells that differ, and the runs they form along the rows (each run needs the cursor moved to it).
void ChangedCells(const Screen& a, const Screen& b, long& cells, long& runs) {
  cells = runs = 0;
  for (int r = 1; r <= kScreenRows; ++r) {
    // Reset at each row, so a change in the last column and one in the first column of the next
    // row are two runs. Changes in columns 3, 4 and 9 of one row count as 3 cells in 2 runs.
    bool inRun = false;
    for (int c = 1; c <= kScreenCols; ++c) {
      bool changed = !(a.At(r, c) == b.At(r, c));
      if (changed) ++cells;
      if (changed && !inRun) ++runs;
      inRun = changed;
    }
  }
}

// Any name but the two tested gives RunPantry, so "hubmenu" has to be picked out before the call,
// as HeadlessFrames does.
auto ProgramFor(const std::string& name) {
  return name == "needcalc" ? RunNeedcalc : name == "dietlog" ? RunDietlog : RunPantry;
}

// The installer's own installation (its starter food database, the programs linked in).
void WriteStarter(const std::string& programDir, const std::string& dir) {
  // The single quotes keep a path with spaces in one piece for the shell, and the installer's own
  // messages are dropped.
  std::string cmd =
      "'" + programDir + "/nutralog-install' --master-password BENCH '" + dir + "' >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) throw std::runtime_error("nutralog-install failed in " + dir);
}

void WriteFixture(const std::string& programDir, const std::string& dir, Installation which) {
  if (which == Installation::kStarter)
    WriteStarter(programDir, dir);
  else if (which == Installation::kLimits)
    WriteLimitsInstallation(dir, CategoryNames::kNumbered);
  else if (which == Installation::kLimitsNamed)
    WriteLimitsInstallation(dir, CategoryNames::kDistinct);
  else
    test::WriteStandardInstallation(dir);
  // kDiaryYear is not named in the chain above, so it has just received the standard installation;
  // the diary is added to that. It is dated by the system's clock because the real program and
  // HeadlessFrames both take today's date from there.
  if (which == Installation::kDiaryYear) {
    CalendarDate today;
    ParseClockDate(SystemClock().DateText(), today);
    test::WriteYearDiary(dir, today);
  }
}

// The rows a key changed, each with its new text and where its colours changed.
std::string ChangedRows(const Screen& a, const Screen& b) {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    std::string colours;
    bool changed = false;
    for (int c = 1; c <= kScreenCols; ++c) {
      const Cell &x = a.At(r, c), &y = b.At(r, c);
      // The whole cell is compared here, so a row whose colours alone changed is still listed. The
      // carets mark colour differences only.
      if (!(x == y)) changed = true;
      colours += (x.fg == y.fg && x.bg == y.bg) ? ' ' : '^';
    }
    if (!changed) continue;
    // The number and bar take three characters, as does the "  |" before the carets, which keeps
    // them under their cells.
    char num[8];
    std::snprintf(num, sizeof num, "%2d|", r);
    out += num + b.RowText(r) + "\n";
    if (colours.find('^') != std::string::npos) out += "  |" + colours + "  (colours)\n";
  }
  // Added even when no row changed, so that a key that merely moves the cursor still shows its
  // effect.
  char cur[64];
  std::snprintf(cur, sizeof cur, "  cursor %d,%d -> %d,%d\n", a.row(), a.col(), b.row(), b.col());
  return out + cur;
}

// The text must lie within one row; a phrase broken over two rows is not found.
bool ScreenShows(const Screen& s, const std::string& text) {
  for (int r = 1; r <= kScreenRows; ++r)
    if (s.RowText(r).find(text) != std::string::npos) return true;
  return false;
}

// The bytes ncurses sends for the screens: the first frame, then one count per later screen,
// each shown at a key.
std::vector<long> ReplayThroughNcurses(const std::string& toolDir,
                                       const std::vector<Screen>& starts,
                                       const std::vector<Screen>& frames, const std::string& term,
                                       bool defaultColors) {
  test::TempDir dir;
  // The start screens go first in the file, and --first tells the anchor how many there are. With
  // 2 start screens and 5 frames the file holds 7 screens, and 4 keys are sent, giving 5 counts in
  // step with the frames.
  std::vector<Screen> all = starts;
  all.insert(all.end(), frames.begin(), frames.end());
  test::WriteFile(dir / "frames.bin", EncodeFrames(all));
  std::vector<std::string> args = {dir / "frames.bin", "--first=" + std::to_string(starts.size())};
  if (defaultColors) args.push_back("--default-colors");
  PtyProcess pty;
  std::string why;
  if (!pty.Start(toolDir + "/nutralog-anchor", dir.path(), 25, 80, term, why, args))
    throw std::runtime_error("cannot start the anchor: " + why);
  // This count is taken even when there are no frames, so callers can read element 0 without a
  // test.
  std::vector<long> bytes = {
      static_cast<long>(pty.ReadUntilQuiet(kQuietMs * 2, kTimeoutMs).size())};
  for (size_t i = 1; i < frames.size(); ++i) {
    pty.Send("x");
    bytes.push_back(static_cast<long>(pty.ReadUntilQuiet(kQuietMs, kTimeoutMs).size()));
  }
  pty.Kill();
  return bytes;
}

// The headless console's screens at every key wait of the program under the keys; starts, when
// given, gets the screens shown before the first key wait (the start screens while the files
// are read), which the terminal receives too.
std::vector<Screen> HeadlessFrames(const std::string& dir, const std::string& program,
                                   const std::vector<Key>& keys,
                                   std::vector<Screen>* starts = nullptr) {
  test::HeadlessRun run(dir, "");
  // The real program reads the system's clock; the diary's day screen shows today's date.
  run.clock = FixedClock(SystemClock().TimeText(), SystemClock().DateText());
  run.console.AddKeys(keys);
  run.console.recordFrames = true;
  if (starts != nullptr) {
    starts->clear();
    // Once the first key wait has recorded a frame, later screens are passed over; they are in the
    // frames already.
    run.console.onShow = [&](const Screen& s) {
      if (run.console.frames().empty()) starts->push_back(s);
    };
  }
  if (program == "hubmenu")
    run.Run(RunHubMenu);
  else
    run.Run(ProgramFor(program));
  return run.console.frames();
}

}  // namespace

// Makes terminal output readable: an escape byte followed by [5;40H1 comes out as \e[5;40H1. Bytes
// from 128 up pass through unchanged, which keeps UTF-8 text whole; the unsigned loop variable
// stops them from counting as negative and so as control characters. A backslash is not escaped,
// so the result is for reading, not for turning back into bytes.
std::string Visible(const std::string& bytes) {
  std::string out;
  for (unsigned char ch : bytes) {
    if (ch == 27) {
      out += "\\e";
    } else if (ch == '\r') {
      out += "\\r";
    } else if (ch == '\n') {
      out += "\\n";
    } else if (ch < 32 || ch == 127) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", ch);
      out += buf;
    } else {
      out += static_cast<char>(ch);
    }
  }
  return out;
}

// One scenario on the real program: its first frame and the bytes after each key.
void MeasureProgram(const std::string& programDir, const Scenario& sc,
                    const std::vector<Key>& setup, const std::vector<Key>& measured,
                    const std::string& term, ScenarioCost& cost) {
  // The program gets its own installation, since the headless run may have written to the other
  // one.
  test::TempDir dir;
  WriteFixture(programDir, dir.path(), sc.installation);
  PtyProcess pty;
  std::string why;
  if (!pty.Start(programDir + "/" + sc.program, dir.path(), 25, 80, term, why))
    throw std::runtime_error("cannot start " + sc.program + ": " + why);
  cost.firstFrame.key = "start";
  cost.firstFrame.output = pty.ReadUntilQuiet(kQuietMs * 2, kTimeoutMs);
  cost.firstFrame.bytes = static_cast<long>(cost.firstFrame.output.size());
  // The output of the setup keys is read and dropped; left unread, it would be counted with the
  // first measured key.
  for (const Key& k : setup) {
    pty.Send(TerminalKeyBytes(k, term));
    pty.ReadUntilQuiet(kQuietMs, kTimeoutMs);
  }
  for (const Key& k : measured) {
    KeyCost kc;
    kc.key = KeyName(k);
    pty.Send(TerminalKeyBytes(k, term));
    kc.output = pty.ReadUntilQuiet(kQuietMs, kTimeoutMs);
    kc.bytes = static_cast<long>(kc.output.size());
    // One entry is added per measured key, even if the program has sent nothing, because
    // MeasureTerminalCost indexes these by the key's position.
    cost.keys.push_back(kc);
  }
  pty.Kill();
}

std::vector<ScenarioCost> MeasureTerminalCost(const std::string& programDir,
                                              const std::string& toolDir,
                                              const std::vector<Scenario>& scenarios,
                                              const std::string& term) {
  std::vector<ScenarioCost> out;
  for (const Scenario& sc : scenarios) {
    ScenarioCost cost;
    cost.name = sc.name;
    std::vector<Key> setup = ParseKeys(sc.setup), measured = ParseKeys(sc.measured);
    std::vector<Key> all = setup;
    all.insert(all.end(), measured.begin(), measured.end());

    // The screens at every key wait, on the headless console.
    test::TempDir headlessDir;
    WriteFixture(programDir, headlessDir.path(), sc.installation);
    std::vector<Screen> starts;
    std::vector<Screen> frames = HeadlessFrames(headlessDir.path(), sc.program, all, &starts);
    // With 2 setup keys, frames[2] is the screen on which measuring starts. It is absent if the
    // program ended during the setup. An empty expect accepts any screen.
    if (setup.size() < frames.size()) {
      cost.setupScreen = ScreenDump(frames[setup.size()]);
      cost.landed = sc.expect.empty() || ScreenShows(frames[setup.size()], sc.expect);
    }
    // The screen before the first key plus one per key is all that can be matched: 2 setup and 3
    // measured keys keep at most 6 frames.
    frames.resize(std::min(frames.size(), all.size() + 1));
    MeasureProgram(programDir, sc, setup, measured, term, cost);

    // ncurses on the same screens, in the same colours and in the default colours.
    std::vector<long> same = ReplayThroughNcurses(toolDir, starts, frames, term, false);
    std::vector<long> byDefault = ReplayThroughNcurses(toolDir, starts, frames, term, true);
    cost.firstFrame.ncurses = same[0];
    cost.firstFrame.ncursesDefault = byDefault[0];
    cost.firstFrame.cells = kScreenRows * kScreenCols;
    for (size_t i = 0; i < measured.size(); ++i) {
      // After 2 setup keys, the first measured key has g = 2: it turned frames[2] into frames[3],
      // and same[3] holds the bytes ncurses sent for it. Both replays return one count per frame,
      // so the test on g + 1 covers their indexes as well.
      size_t g = setup.size() + i;
      KeyCost& kc = cost.keys[i];
      cost.keyScreens.push_back(g + 1 < frames.size() ? ChangedRows(frames[g], frames[g + 1])
                                                      : std::string("(no key wait)\n"));
      if (g + 1 < frames.size()) {
        ChangedCells(frames[g], frames[g + 1], kc.cells, kc.runs);
        kc.ncurses = same[g + 1];
        kc.ncursesDefault = byDefault[g + 1];
      } else {
        // The program did not wait for a key after this one, so there is no screen to compare; -1
        // tells that apart from a key that changed nothing.
        kc.cells = kc.runs = -1;
      }
    }
    out.push_back(cost);
  }
  return out;
}

// Uses the installer's own installation because PANTRY has to start the central menu's program
// from it. The floor is worked out from headless screens, the real output read from the terminal.
KeyCost MeasureHandOff(const std::string& programDir, const std::string& term) {
  test::TempDir dir;
  WriteStarter(programDir, dir.path());
  KeyCost kc;
  kc.key = "8";
  // The floor: PANTRY's menu to its farewell, then the farewell to the central menu.
  test::HeadlessRun leaving(dir.path(), "8");
  leaving.console.recordFrames = true;
  leaving.Run(RunPantry);
  std::vector<Screen> to = HeadlessFrames(dir.path(), "hubmenu", {});
  if (!leaving.console.frames().empty() && !to.empty()) {
    long cells = 0, runs = 0;
    // Frame 0 is the menu waiting for the "8"; the screen left when the run is over is the
    // farewell.
    ChangedCells(leaving.console.frames()[0], leaving.screen(), kc.cells, kc.runs);
    ChangedCells(leaving.screen(), to[0], cells, runs);
    // Here cells becomes a floor in bytes, one for each changed cell plus the second cursor
    // placement: 300 cells for the farewell and 500 for the menu make 808.
    kc.cells += cells + kCursorPlacementBytes;
    kc.runs += runs;
  }
  PtyProcess pty;
  std::string why;
  if (!pty.Start(dir / "PANTRY.EXE", dir.path(), 25, 80, term, why))
    throw std::runtime_error("cannot start PANTRY.EXE: " + why);
  pty.ReadUntilQuiet(kQuietMs * 2, kTimeoutMs);
  pty.Send("8");
  // The wait is longer than for an ordinary key, as the silence while one program gives way to the
  // other could otherwise end the reading too soon.
  kc.output = pty.ReadUntilQuiet(kQuietMs * 3, kTimeoutMs);
  kc.bytes = static_cast<long>(kc.output.size());
  pty.Kill();
  return kc;
}

namespace {

// CPU time (user + system, ms) of one run: started, shown its first frame, given Ctrl-C.
double OneStartup(const std::string& path, const std::string& cwd, const std::string& term,
                  const std::vector<std::string>& args, long& firstFrameBytes) {
  // The run's cost is the difference between two readings of the children's CPU time, so no other
  // child may be running meanwhile, and the second reading comes after the program is ended.
  double before = PtyProcess::ChildCpuSeconds();
  PtyProcess pty;
  std::string why;
  if (!pty.Start(path, cwd, 25, 80, term, why, args))
    throw std::runtime_error("cannot start " + path + ": " + why);
  firstFrameBytes = static_cast<long>(pty.ReadUntilQuiet(kQuietMs, kTimeoutMs).size());
  pty.Send(std::string(1, static_cast<char>(code::kCtrlC)));
  int status = 0;
  // Gives the program up to about two seconds (200 reads of 10 ms) to end by itself. Reading on
  // empties the terminal's buffer, so a program still writing its last screen is not held up; Kill
  // then deals with one that has not ended.
  for (int w = 0; w < 200 && !pty.Ended(status); ++w) pty.ReadUntilQuiet(10, 10);
  pty.Kill();
  return (PtyProcess::ChildCpuSeconds() - before) * 1000.0;
}

// An even number of runs gives the upper middle value, and no runs give 0.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

StartupCost MeasureStartup(const std::string& programDir, const std::string& toolDir,
                           const std::string& program, int runs, const std::string& term,
                           Installation installation) {
  test::TempDir dir;
  WriteFixture(programDir, dir.path(), installation);
  std::vector<Screen> first;
  // Run in the same directory as the timed starts, so files that a first start writes are in place
  // before the timing.
  std::vector<Screen> frames = HeadlessFrames(dir.path(), program, {}, &first);
  // Counted before the first key wait's screen is added below: --first covers the start screens
  // alone, as in ReplayThroughNcurses.
  const std::string leading = "--first=" + std::to_string(first.size());
  if (!frames.empty()) first.push_back(frames[0]);
  test::WriteFile(dir / "frames.bin", EncodeFrames(first));
  StartupCost cost;
  std::vector<double> ours, anchor;
  long ignored = 0;
  // The two take turns, so a change in the machine's speed weighs on both medians alike.
  // firstFrameBytes is overwritten each time and keeps the last run's count.
  for (int i = 0; i < runs; ++i) {
    ours.push_back(
        OneStartup(programDir + "/" + program, dir.path(), term, {}, cost.firstFrameBytes));
    anchor.push_back(OneStartup(toolDir + "/nutralog-anchor", dir.path(), term,
                                {dir / "frames.bin", leading}, ignored));
  }
  cost.cpuMilliseconds = Median(ours);
  cost.anchorMilliseconds = Median(anchor);
  return cost;
}

}  // namespace nutra::bench
