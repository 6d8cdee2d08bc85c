#include "bench/terminal_cost.h"

#include <stdexcept>

#include "needcalc/needcalc_program.h"
#include "pantry/pantry_program.h"
#include "platform/pty_process.h"
#include "platform/scripted_console.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::bench {
namespace {

constexpr int kQuietMs = 80;
constexpr int kTimeoutMs = 3000;

// The bytes a terminal in keypad-transmit mode (as ncurses sets it) sends for a key.
std::string TerminalBytes(const Key& k) {
  if (IsExtended(k)) {
    switch (static_cast<unsigned char>(k[1])) {
      case scan::kUp: return "\033OA";
      case scan::kDown: return "\033OB";
      case scan::kRight: return "\033OC";
      case scan::kLeft: return "\033OD";
      case scan::kHome: return "\033OH";
      case scan::kEnd: return "\033OF";
      case scan::kPgUp: return "\033[5~";
      case scan::kPgDn: return "\033[6~";
      default: return "";
    }
  }
  if (k == CharKey(code::kBackspace)) return "\177";
  return k;
}

std::string KeyName(const Key& k) {
  if (IsExtended(k)) {
    switch (static_cast<unsigned char>(k[1])) {
      case scan::kUp: return "Up";
      case scan::kDown: return "Down";
      case scan::kRight: return "Right";
      case scan::kLeft: return "Left";
      default: return "ext";
    }
  }
  switch (k.empty() ? 0 : static_cast<unsigned char>(k[0])) {
    case code::kEnter: return "Enter";
    case code::kTab: return "Tab";
    case code::kCtrlK: return "Ctrl-K";
    case code::kEscape: return "Esc";
    default: return k;
  }
}

long ChangedCells(const Screen& a, const Screen& b) {
  long n = 0;
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c)
      if (!(a.At(r, c) == b.At(r, c))) ++n;
  return n;
}

auto ProgramFor(const std::string& name) { return name == "needcalc" ? RunNeedcalc : RunPantry; }

}  // namespace

std::vector<ScenarioCost> MeasureTerminalCost(const std::string& programDir, const std::vector<Scenario>& scenarios) {
  std::vector<ScenarioCost> out;
  for (const Scenario& sc : scenarios) {
    ScenarioCost cost;
    cost.name = sc.name;
    std::vector<Key> setup = ParseKeys(sc.setup), measured = ParseKeys(sc.measured);

    // The minimum: cells changed per key on the headless console.
    test::TempDir headlessDir;
    test::WriteStandardInstallation(headlessDir.path());
    std::vector<Key> all = setup;
    all.insert(all.end(), measured.begin(), measured.end());
    test::HeadlessRun run(headlessDir.path(), "");
    run.console.AddKeys(all);
    run.console.recordFrames = true;
    run.Run(ProgramFor(sc.program));
    const auto& frames = run.console.frames();

    // The real bytes.
    test::TempDir dir;
    test::WriteStandardInstallation(dir.path());
    PtyProcess pty;
    std::string why;
    if (!pty.Start(programDir + "/" + sc.program, dir.path(), 25, 80, "xterm", why))
      throw std::runtime_error("cannot start " + sc.program + ": " + why);
    cost.firstFrameBytes = static_cast<long>(pty.ReadUntilQuiet(kQuietMs * 2, kTimeoutMs).size());
    for (const Key& k : setup) {
      pty.Send(TerminalBytes(k));
      pty.ReadUntilQuiet(kQuietMs, kTimeoutMs);
    }
    for (size_t i = 0; i < measured.size(); ++i) {
      KeyCost kc;
      kc.key = KeyName(measured[i]);
      pty.Send(TerminalBytes(measured[i]));
      kc.bytes = static_cast<long>(pty.ReadUntilQuiet(kQuietMs, kTimeoutMs).size());
      size_t g = setup.size() + i;
      kc.cells = g + 1 < frames.size() ? ChangedCells(frames[g], frames[g + 1]) : -1;
      cost.keys.push_back(kc);
    }
    pty.Kill();
    out.push_back(cost);
  }
  return out;
}

StartupCost MeasureStartup(const std::string& programDir, const std::string& program, int runs) {
  StartupCost total;
  for (int i = 0; i < runs; ++i) {
    test::TempDir dir;
    test::WriteStandardInstallation(dir.path());
    double before = PtyProcess::ChildCpuSeconds();
    PtyProcess pty;
    std::string why;
    if (!pty.Start(programDir + "/" + program, dir.path(), 25, 80, "xterm", why))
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
