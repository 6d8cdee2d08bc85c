#include "bench/terminal_cost.h"

#include <cstdio>
#include <stdexcept>

#include "bench/limits_installation.h"
#include "common/calendar.h"
#include "dietlog/dietlog_program.h"
#include "needcalc/needcalc_program.h"
#include "pantry/pantry_program.h"
#include "platform/pty_process.h"
#include "platform/scripted_console.h"
#include "tests/dietlog/year_diary.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::bench {
namespace {

constexpr int kQuietMs = 80;
constexpr int kTimeoutMs = 3000;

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
    default:
      return k;
  }
}

// Cells that differ, and the runs they form along the rows (each run needs the cursor moved to it).
void ChangedCells(const Screen& a, const Screen& b, long& cells, long& runs) {
  cells = runs = 0;
  for (int r = 1; r <= kScreenRows; ++r) {
    bool inRun = false;
    for (int c = 1; c <= kScreenCols; ++c) {
      bool changed = !(a.At(r, c) == b.At(r, c));
      if (changed) ++cells;
      if (changed && !inRun) ++runs;
      inRun = changed;
    }
  }
}

auto ProgramFor(const std::string& name) {
  return name == "needcalc" ? RunNeedcalc : name == "dietlog" ? RunDietlog : RunPantry;
}

void WriteFixture(const std::string& dir, Installation which) {
  if (which == Installation::kLimits)
    WriteLimitsInstallation(dir, CategoryNames::kNumbered);
  else if (which == Installation::kLimitsNamed)
    WriteLimitsInstallation(dir, CategoryNames::kDistinct);
  else
    test::WriteStandardInstallation(dir);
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
      if (!(x == y)) changed = true;
      colours += (x.fg == y.fg && x.bg == y.bg) ? ' ' : '^';
    }
    if (!changed) continue;
    char num[8];
    std::snprintf(num, sizeof num, "%2d|", r);
    out += num + b.RowText(r) + "\n";
    if (colours.find('^') != std::string::npos) out += "  |" + colours + "  (colours)\n";
  }
  char cur[64];
  std::snprintf(cur, sizeof cur, "  cursor %d,%d -> %d,%d\n", a.row(), a.col(), b.row(), b.col());
  return out + cur;
}

bool ScreenShows(const Screen& s, const std::string& text) {
  for (int r = 1; r <= kScreenRows; ++r)
    if (s.RowText(r).find(text) != std::string::npos) return true;
  return false;
}

}  // namespace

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

std::vector<ScenarioCost> MeasureTerminalCost(const std::string& programDir,
                                              const std::vector<Scenario>& scenarios,
                                              const std::string& term) {
  std::vector<ScenarioCost> out;
  for (const Scenario& sc : scenarios) {
    ScenarioCost cost;
    cost.name = sc.name;
    std::vector<Key> setup = ParseKeys(sc.setup), measured = ParseKeys(sc.measured);

    // The minimum: cells changed per key on the headless console.
    test::TempDir headlessDir;
    WriteFixture(headlessDir.path(), sc.installation);
    std::vector<Key> all = setup;
    all.insert(all.end(), measured.begin(), measured.end());
    test::HeadlessRun run(headlessDir.path(), "");
    // The real program reads the system's clock; the diary's day screen shows today's date.
    run.clock = FixedClock(SystemClock().TimeText(), SystemClock().DateText());
    run.console.AddKeys(all);
    run.console.recordFrames = true;
    run.Run(ProgramFor(sc.program));
    const auto& frames = run.console.frames();
    if (setup.size() < frames.size()) {
      cost.setupScreen = ScreenDump(frames[setup.size()]);
      cost.landed = sc.expect.empty() || ScreenShows(frames[setup.size()], sc.expect);
    }
    for (size_t i = 0; i < measured.size(); ++i) {
      size_t g = setup.size() + i + 1;
      cost.keyScreens.push_back(g < frames.size() ? ChangedRows(frames[g - 1], frames[g])
                                                  : std::string("(no key wait)\n"));
    }

    // The real bytes.
    test::TempDir dir;
    WriteFixture(dir.path(), sc.installation);
    PtyProcess pty;
    std::string why;
    if (!pty.Start(programDir + "/" + sc.program, dir.path(), 25, 80, term, why))
      throw std::runtime_error("cannot start " + sc.program + ": " + why);
    cost.firstFrameBytes = static_cast<long>(pty.ReadUntilQuiet(kQuietMs * 2, kTimeoutMs).size());
    for (const Key& k : setup) {
      pty.Send(TerminalKeyBytes(k, term));
      pty.ReadUntilQuiet(kQuietMs, kTimeoutMs);
    }
    for (size_t i = 0; i < measured.size(); ++i) {
      KeyCost kc;
      kc.key = KeyName(measured[i]);
      pty.Send(TerminalKeyBytes(measured[i], term));
      kc.output = pty.ReadUntilQuiet(kQuietMs, kTimeoutMs);
      kc.bytes = static_cast<long>(kc.output.size());
      size_t g = setup.size() + i;
      if (g + 1 < frames.size())
        ChangedCells(frames[g], frames[g + 1], kc.cells, kc.runs);
      else
        kc.cells = kc.runs = -1;
      cost.keys.push_back(kc);
    }
    pty.Kill();
    out.push_back(cost);
  }
  return out;
}

StartupCost MeasureStartup(const std::string& programDir, const std::string& program, int runs,
                           const std::string& term, Installation installation) {
  StartupCost total;
  for (int i = 0; i < runs; ++i) {
    test::TempDir dir;
    WriteFixture(dir.path(), installation);
    double before = PtyProcess::ChildCpuSeconds();
    PtyProcess pty;
    std::string why;
    if (!pty.Start(programDir + "/" + program, dir.path(), 25, 80, term, why))
      throw std::runtime_error("cannot start " + program + ": " + why);
    total.firstFrameBytes = static_cast<long>(pty.ReadUntilQuiet(kQuietMs * 2, kTimeoutMs).size());
    pty.Send(std::string(1, static_cast<char>(code::kCtrlC)));
    int status = 0;
    for (int w = 0; w < 200 && !pty.Ended(status); ++w) pty.ReadUntilQuiet(10, 10);
    pty.Kill();
    total.cpuMilliseconds += (PtyProcess::ChildCpuSeconds() - before) * 1000.0;
  }
  total.cpuMilliseconds /= runs;
  return total;
}

}  // namespace nutra::bench
