// The measuring tool: first the bytes each scripted key costs on a real pseudo-terminal against
// the cells it changed, and the start-up cost, as a table; then the Google Benchmark cases.
//
//   nutralog-bench [PROGRAM_DIR] [--show] [--trace] [--table-only] [--term=TYPE] [benchmark flags]
//
// --show prints the headless screen each scenario starts from and what each key changed;
// --trace prints the bytes each key sent; --table-only skips the benchmark cases; --term sets
// the terminal type of the pseudo-terminal (xterm unless given).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/frame_sequences.h"
#include "bench/terminal_cost.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  using namespace nutra::bench;
  std::string programDir = nutra::ExecutableDir();
  const std::string toolDir = nutra::ExecutableDir();
  int startupRuns = 40;
  bool show = false, trace = false, tableOnly = false;
  std::string term = "xterm";
  std::vector<char*> rest = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--show") == 0)
      show = true;
    else if (std::strcmp(argv[i], "--trace") == 0)
      trace = true;
    else if (std::strcmp(argv[i], "--table-only") == 0)
      tableOnly = true;
    else if (std::strncmp(argv[i], "--startup-runs=", 15) == 0)
      startupRuns = std::max(1, std::atoi(argv[i] + 15));
    else if (std::strncmp(argv[i], "--term=", 7) == 0)
      term = argv[i] + 7;
    else if (std::strncmp(argv[i], "--play=", 7) == 0) {
      // --play=I[,ncurses]: sequence I played 100 times, for callgrind.
      bool viaNcurses = std::strstr(argv[i], ",ncurses") != nullptr;
      long n = PlaySequence(static_cast<size_t>(std::atoi(argv[i] + 7)), 100, viaNcurses);
      std::printf("%ld frames\n", n);
      return 0;
    } else if (i == 1 && argv[i][0] != '-')
      programDir = argv[i];
    else
      rest.push_back(argv[i]);
  }

  const int kCursorPlacement = 8;  // "\033[rr;ccH": the cost of placing the cursor once
  const Installation kLimits = Installation::kLimits;
  const Installation kStandard = Installation::kStandard;
  const std::string kFoodForm = "Ounces per serving", kQuestionnaire = "Use Metric System";
  // The questionnaire starts on its last row; the height's digits stand on row 3 from column 56.
  const std::string kToHeight = "3{UP}{UP}{UP}{UP}{UP}{UP}{RIGHT}";
  std::vector<Scenario> scenarios = {
      {"PANTRY food form: cursor move", "pantry", kStandard, "21{ENTER}", "{DOWN}{DOWN}{RIGHT}{UP}",
       kFoodForm},
      {"PANTRY food form: typed character", "pantry", kStandard, "21{ENTER}{DOWN}", "1234",
       kFoodForm},
      {"PANTRY menu: Enter (unchanged redraw)", "pantry", kStandard, "", "{ENTER}{ENTER}{ENTER}",
       "What do you want to do?"},
      {"PANTRY category list: paging, numbered", "pantry", kLimits, "1", "NNP",
       "Enter category number:"},
      {"PANTRY category list: paging, distinct", "pantry", Installation::kLimitsNamed, "1", "NP",
       "Enter category number:"},
      {"NEEDCALC questionnaire: cursor move", "needcalc", kStandard, "3", "{UP}{UP}{DOWN}",
       kQuestionnaire},
      // the height (row 3) overtyped with 70, then recalculated
      {"NEEDCALC questionnaire: typed character", "needcalc", kStandard, kToHeight, "7",
       kQuestionnaire},
      {"NEEDCALC questionnaire: Ctrl-K", "needcalc", kStandard, kToHeight + "70", "{^K}",
       kQuestionnaire},
      {"PANTRY food list (starter DAIRY): paging", "pantry", Installation::kStarter, "61{ENTER}",
       "NNNPPP", "Enter number"},
      {"PANTRY food list at the limits: to the end page", "pantry", kLimits,
       "650{ENTER}NNNNNNNNNNNNN", "NP", "Enter number"},
      {"PANTRY food list (starter FRUITS): paging", "pantry", Installation::kStarter, "68{ENTER}",
       "NNNPPP", "Enter number"},
      {"NEEDCALC menu: Enter (unchanged redraw)", "needcalc", kStandard, "", "{ENTER}{ENTER}",
       "Calculate Your Daily Requirements"},
  };
  std::vector<ScenarioCost> costs = MeasureTerminalCost(programDir, toolDir, scenarios, term);
  bool allLanded = true;
  int over = 0, cases = 0;
  std::printf("Bytes to the terminal (80 x 25 pseudo-terminal, TERM=%s): this project / ncurses on\n"
              "the same screens (same colours; default colours) / the changed-cells floor\n",
              term.c_str());
  std::printf("%-44s %-6s %6s %7s %5s %7s %5s %6s %5s\n", "scenario", "key", "bytes", "ncurses",
              "ratio", "default", "ratio", "floor", "ratio");
  auto row = [&](const std::string& name, const KeyCost& k, long floor) {
    auto ratio = [](long a, long b) { return b > 0 ? static_cast<double>(a) / static_cast<double>(b) : 0.0; };
    bool worse = k.ncurses >= 0 && k.bytes > k.ncurses;
    std::printf("%-44s %-6s %6ld %7ld %5.2f %7ld %5.2f %6ld %5.2f%s\n", name.c_str(), k.key.c_str(),
                k.bytes, k.ncurses, ratio(k.bytes, k.ncurses), k.ncursesDefault,
                ratio(k.bytes, k.ncursesDefault), floor, ratio(k.bytes, floor),
                worse ? "  over ncurses" : "");
    if (trace) std::printf("    %s\n", Visible(k.output).c_str());
    if (k.ncurses >= 0) {
      ++cases;
      over += worse ? 1 : 0;
    }
  };
  std::vector<std::string> firstShown;
  for (const ScenarioCost& sc : costs) {
    if (show) std::printf("---- %s: start\n%s", sc.name.c_str(), sc.setupScreen.c_str());
    if (!sc.landed) {
      allLanded = false;
      std::printf("%-44s did not reach its screen\n", sc.name.c_str());
    }
    std::string program = sc.name.substr(0, sc.name.find(' '));
    if (std::find(firstShown.begin(), firstShown.end(), program) == firstShown.end()) {
      firstShown.push_back(program);
      row(program + " first frame", sc.firstFrame, -1);
    }
    for (size_t i = 0; i < sc.keys.size(); ++i) {
      const KeyCost& k = sc.keys[i];
      row(sc.name, k, k.cells > 0 ? k.cells + kCursorPlacement : 0);
      if (show) std::printf("---- after %s\n%s", k.key.c_str(), sc.keyScreens[i].c_str());
    }
  }
  KeyCost handOff = MeasureHandOff(programDir, term);
  row("hand-off PANTRY -> central menu", handOff, handOff.cells + kCursorPlacement);
  std::printf(
      "(floor: the changed cells + one cursor placement of %d bytes; %d of %d cases above "
      "ncurses)\n\n",
      kCursorPlacement, over, cases);
  for (const char* program : {"pantry", "needcalc"}) {
    StartupCost c = MeasureStartup(programDir, toolDir, program, startupRuns, term);
    std::printf(
        "Start-up of %-8s to its first frame and out: %5.2f ms CPU, the ncurses anchor %5.2f ms "
        "(ratio %.2f, medians of %d runs each, by turns); first frame %ld bytes\n",
        program, c.cpuMilliseconds, c.anchorMilliseconds, c.cpuMilliseconds / c.anchorMilliseconds,
        startupRuns, c.firstFrameBytes);
  }
  std::printf("\n");
  if (!tableOnly) {
    int bargc = static_cast<int>(rest.size());
    benchmark::Initialize(&bargc, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  return allLanded ? 0 : 1;
}
