// The measuring tool: for each terminal type, the bytes each scripted key costs on a real
// pseudo-terminal beside what ncurses sends for the same screens and the changed-cells floor;
// then the start-up against the ncurses anchor, the diary's scale, the gap list's ranking
// against its anchor, the installer against a plain copy of what it writes, and the Google
// Benchmark cases.
//
//   nutralog-bench [PROGRAM_DIR] [--show] [--trace] [--table-only] [--term=TYPE]
//                  [--startup-runs=N] [--diary-runs=N] [--diary-only] [--play=I[,ncurses]]
//                  [--write-diary=DIR,YEARS] [benchmark flags]
//
// --show prints the headless screen each scenario starts from and what each key changed;
// --trace prints the bytes each key sent; --table-only skips the benchmark cases; --term
// measures one terminal type (else xterm-256color, tmux-256color, screen-256color and linux);
// --diary-runs sets the runs of each figure of the diary at scale (1 and 10 years against
// sqlite3, cat and DIETLOG without a diary), --diary-only measures only those; --play plays
// recorded frame sequence I (0-3) 100 times through the encoder (or ncurses) and ends, for counting
// instructions under callgrind (bench/instructions_per_frame.sh);
// --write-diary writes the diary measurements' installation with YEARS of diary into DIR (for
// comparing exports by hand) and ends.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/diary_scale.h"
#include "bench/frame_sequences.h"
#include "bench/gap_bench.h"
#include "bench/install_cost.h"
#include "bench/limits_installation.h"
#include "bench/search_cost.h"
#include "bench/terminal_cost.h"
#include "platform/process.h"

namespace {

using namespace nutra::bench;

// Two-digit row and column make the longest form: escape, bracket, two digits, semicolon, two
// digits and H are 8 bytes.
constexpr int kCursorPlacement = 8;  // "\033[rr;ccH": the cost of placing the cursor once

struct Options {
  std::string programDir = nutra::ExecutableDir();
  std::string toolDir = nutra::ExecutableDir();
  bool show = false, trace = false, tableOnly = false;
  int startupRuns = 40;
  int diaryRuns = 7;
  bool diaryOnly = false;
  std::vector<std::string> terms = {"xterm-256color", "tmux-256color", "screen-256color", "linux"};
};

// Each entry gives the label, the program, the installation, the setup keys, the measured keys and
// a text that must stand on the screen once the setup keys are done. The label's first word
// matters too: PrintTerminal groups the first-frame rows by it.
std::vector<Scenario> Scenarios() {
  const Installation kLimits = Installation::kLimits, kStandard = Installation::kStandard,
                     kStarter = Installation::kStarter;
  const std::string kFoodForm = "Ounces per serving", kQuestionnaire = "Use Metric System";
  // The questionnaire starts on its last row; the height's digits stand on row 3 from column 56.
  const std::string kToHeight = "3{UP}{UP}{UP}{UP}{UP}{UP}{RIGHT}";
  return {
      {"PANTRY food form: cursor move", "pantry", kStandard, "21{ENTER}", "{DOWN}{DOWN}{RIGHT}{UP}",
       kFoodForm},
      {"PANTRY food form: typed character", "pantry", kStandard, "21{ENTER}{DOWN}", "1234",
       kFoodForm},
      {"PANTRY menu: Enter (unchanged redraw)", "pantry", kStandard, "", "{ENTER}{ENTER}",
       "What do you want to do?"},
      {"PANTRY category list at the limits: numbered", "pantry", kLimits, "1", "NNP",
       "Enter category number:"},
      {"PANTRY category list at the limits: distinct", "pantry", Installation::kLimitsNamed, "1",
       "NP", "Enter category number:"},
      {"PANTRY food list (starter DAIRY): paging", "pantry", kStarter, "61{ENTER}", "NNPP",
       "Enter number"},
      {"PANTRY food list (starter FRUITS): paging", "pantry", kStarter, "68{ENTER}", "NNPP",
       "Enter number"},
      {"PANTRY food list at the limits: the end page", "pantry", kLimits, "650{ENTER}NNNNNNNNNNNNN",
       "NP", "Enter number"},
      {"NEEDCALC questionnaire: cursor move", "needcalc", kStandard, "3", "{UP}{UP}{DOWN}",
       kQuestionnaire},
      // the height (row 3) overtyped with 70, then recalculated
      {"NEEDCALC questionnaire: typed character", "needcalc", kStandard, kToHeight, "7",
       kQuestionnaire},
      {"NEEDCALC questionnaire: Ctrl-K", "needcalc", kStandard, kToHeight + "70", "{^K}",
       kQuestionnaire},
      {"NEEDCALC menu: Enter (unchanged redraw)", "needcalc", kStandard, "", "{ENTER}",
       "Calculate Your Daily Requirements"},
      {"DIETLOG day screen, a year: next/previous day", "dietlog", Installation::kDiaryYear, "",
       "{LEFT}{LEFT}{RIGHT}", "choose an item"},
      {"DIETLOG day screen, a year: choose an item", "dietlog", Installation::kDiaryYear, "",
       "{DOWN}{DOWN}{UP}", "choose an item"},
      {"DIETLOG day screen: today (unchanged redraw)", "dietlog", kStandard, "", "TT",
       "choose an item"},
      {"DIETLOG food search: typed letters", "dietlog", kStandard, "AB", "MIL{BS}", "FIND A FOOD"},
  };
}

// A divisor of zero or less gives 0.00, so a row with a count of -1 or a floor of 0 still prints
// without a division by zero.
double Ratio(long a, long b) {
  return b > 0 ? static_cast<double>(a) / static_cast<double>(b) : 0.0;
}

// The running totals of one terminal type, filled by PrintRow and printed under its table.
struct Tally {
  int cases = 0, overNcurses = 0;
  double worst = 0;  // the highest ratio to ncurses (same colours)
};

// A negative ncurses count means there is nothing to compare with: the row is printed but left out
// of the tally. For 120 bytes against 100 the row shows 1.20, is marked as over, and raises the
// worst ratio if that was lower.
void PrintRow(const Options& o, const std::string& name, const KeyCost& k, long floor, Tally& t) {
  bool over = k.ncurses >= 0 && k.bytes > k.ncurses;
  // The column widths repeat those of the heading in PrintTerminal; change both together or the
  // table goes out of line.
  std::printf("%-46s %-6s %6ld %7ld %5.2f %7ld %5.2f %6ld %5.2f%s\n", name.c_str(), k.key.c_str(),
              k.bytes, k.ncurses, Ratio(k.bytes, k.ncurses), k.ncursesDefault,
              Ratio(k.bytes, k.ncursesDefault), floor, Ratio(k.bytes, floor),
              over ? "  over ncurses" : "");
  if (o.trace) std::printf("    %s\n", Visible(k.output).c_str());
  if (k.ncurses < 0) return;
  ++t.cases;
  t.overNcurses += over ? 1 : 0;
  t.worst = std::max(t.worst, Ratio(k.bytes, k.ncurses));
}

// The table of one terminal type; false when a scenario did not reach its screen.
bool PrintTerminal(const Options& o, const std::string& term) {
  // All scenarios of the terminal type are measured before the first line of the table is printed,
  // so a long silence here is normal.
  std::vector<ScenarioCost> costs = MeasureTerminalCost(o.programDir, o.toolDir, Scenarios(), term);
  std::printf(
      "Bytes to the terminal, TERM=%s (80 x 25 pseudo-terminal): this project / ncurses on\n"
      "the same screens, same colours and default colours / the changed-cells floor\n",
      term.c_str());
  std::printf("%-46s %-6s %6s %7s %5s %7s %5s %6s %5s\n", "scenario", "key", "bytes", "ncurses",
              "ratio", "default", "ratio", "floor", "ratio");
  bool allLanded = true;
  Tally tally;
  std::vector<std::string> firstShown;
  for (const ScenarioCost& sc : costs) {
    if (o.show) std::printf("---- %s: start\n%s", sc.name.c_str(), sc.setupScreen.c_str());
    if (!sc.landed) {
      allLanded = false;
      std::printf("%-46s did not reach its screen\n", sc.name.c_str());
    }
    // "PANTRY food form: cursor move" gives "PANTRY". The first frame is printed for the first
    // scenario of each such name only; later scenarios of the program add just their keys. Its
    // floor is passed as -1, which shows as ratio 0.00.
    std::string program = sc.name.substr(0, sc.name.find(' '));
    if (std::find(firstShown.begin(), firstShown.end(), program) == firstShown.end()) {
      firstShown.push_back(program);
      PrintRow(o, program + " first frame", sc.firstFrame, -1, tally);
    }
    for (size_t i = 0; i < sc.keys.size(); ++i) {
      const KeyCost& k = sc.keys[i];
      // One changed cell gives a floor of 9. A key that changed no cell, or whose cell count is -1
      // for want of a next screen, gets 0 rather than a bare cursor placement.
      PrintRow(o, sc.name, k, k.cells > 0 ? k.cells + kCursorPlacement : 0, tally);
      if (o.show) std::printf("---- after %s\n%s", k.key.c_str(), sc.keyScreens[i].c_str());
    }
  }
  KeyCost handOff = MeasureHandOff(o.programDir, term);
  PrintRow(o, "hand-off PANTRY -> central menu", handOff, handOff.cells + kCursorPlacement, tally);
  std::printf(
      "(floor: the changed cells + one cursor placement of %d bytes.) %s: %d of %d cases above "
      "ncurses, the highest ratio %.2f\n\n",
      kCursorPlacement, term.c_str(), tally.overNcurses, tally.cases, tally.worst);
  return allLanded;
}

// Returns the anchor's start-up on DIETLOG's first screen.
double PrintStartup(const Options& o, const std::string& term) {
  double anchor = 0;
  for (const char* program : {"pantry", "needcalc", "dietlog"}) {
    StartupCost c = MeasureStartup(o.programDir, o.toolDir, program, o.startupRuns, term);
    anchor = c.anchorMilliseconds;
    std::printf(
        "Start-up of %-8s (TERM=%s), to its first frame and out on Ctrl-C: %5.2f ms CPU, the "
        "ncurses anchor on the same screen %5.2f ms: ratio %.2f (medians of %d runs each, by "
        "turns); first frame %ld bytes\n",
        program, term.c_str(), c.cpuMilliseconds, c.anchorMilliseconds,
        c.cpuMilliseconds / c.anchorMilliseconds, o.startupRuns, c.firstFrameBytes);
  }
  StartupCost year = MeasureStartup(o.programDir, o.toolDir, "dietlog", o.startupRuns, term,
                                    Installation::kDiaryYear);
  std::printf(
      "Start-up of dietlog to the day screen with a year (365 x 20 items): %5.2f ms CPU, the "
      "anchor %5.2f ms: ratio %.2f; first frame %ld bytes\n",
      year.cpuMilliseconds, year.anchorMilliseconds, year.cpuMilliseconds / year.anchorMilliseconds,
      year.firstFrameBytes);
  std::printf("\n");
  return anchor;
}

// The goals, as ratios to the anchor's start-up: a key 1 ms and the first opening 10 ms of CPU
// where the anchor takes 4.66 ms (the machine of the README's figures).
constexpr double kKeyGoalRatio = 1.0 / 4.66, kOpeningGoalRatio = 10.0 / 4.66;

void PrintSearchCost(const char* what, const std::string& dir, const std::string& typed,
                     double anchorMs) {
  const SearchCost c = dir.empty() ? SearchCost{} : MeasureSearchCost(dir, typed, 15);
  if (!c.landed) {
    std::printf("DIETLOG's food search, %s: did not reach its screens\n\n", what);
    return;
  }
  double worst = 0, sum = 0;
  for (double k : c.keyMs) {
    worst = std::max(worst, k);
    sum += k;
  }
  std::printf(
      "DIETLOG's food search, %s (%zu foods), CPU, headless: first opening %.2f ms, "
      "ratio %.2f to the anchor's %.2f ms (goal %.2f); a typed key (\"%s\") %.3f ms on "
      "average, the worst %.3f ms, ratio %.3f (goal %.3f)%s\n  each key:",
      what, c.foods, c.openingMs, c.openingMs / anchorMs, anchorMs, kOpeningGoalRatio,
      c.typed.c_str(), sum / static_cast<double>(c.keyMs.size()), worst, worst / anchorMs,
      kKeyGoalRatio,
      c.openingMs / anchorMs <= kOpeningGoalRatio && worst / anchorMs <= kKeyGoalRatio
          ? ""
          : "  OVER THE GOAL");
  for (double k : c.keyMs) std::printf(" %.3f", k);
  std::printf(" ms\n\n");
}

// The installer on the starter and on the whole table, against a plain copy of what it made.
void PrintInstall() {
  for (const char* table : {NUTRALOG_STARTER_TABLE, NUTRALOG_WHOLE_TABLE}) {
    InstallCost c = MeasureInstall(table, 9);
    std::printf(
        "Install of %s (%ld files, %lld bytes): %6.2f ms, a plain copy of the same files "
        "%6.2f ms: ratio %.2f (medians of 9 runs each, by turns)\n",
        std::strrchr(table, '/') + 1, c.files, c.bytes, c.installMilliseconds, c.copyMilliseconds,
        c.installMilliseconds / c.copyMilliseconds);
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::vector<char*> rest = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--show") == 0) {
      o.show = true;
    } else if (std::strcmp(argv[i], "--trace") == 0) {
      o.trace = true;
    } else if (std::strcmp(argv[i], "--table-only") == 0) {
      o.tableOnly = true;
    } else if (std::strncmp(argv[i], "--startup-runs=", 15) == 0) {
      o.startupRuns = std::max(1, std::atoi(argv[i] + 15));
    } else if (std::strncmp(argv[i], "--diary-runs=", 13) == 0) {
      o.diaryRuns = std::max(1, std::atoi(argv[i] + 13));
    } else if (std::strncmp(argv[i], "--write-diary=", 14) == 0) {
      std::string arg = argv[i] + 14;
      size_t comma = arg.find(',');
      WriteScaleFixture(arg.substr(0, comma),
                        comma == std::string::npos ? 1 : std::atoi(arg.c_str() + comma + 1));
      return 0;
    } else if (std::strcmp(argv[i], "--diary-only") == 0) {
      o.diaryOnly = true;
    } else if (std::strncmp(argv[i], "--term=", 7) == 0) {
      o.terms = {argv[i] + 7};
    } else if (std::strncmp(argv[i], "--play=", 7) == 0) {
      bool viaNcurses = std::strstr(argv[i], ",ncurses") != nullptr;
      long n = PlaySequence(static_cast<size_t>(std::atoi(argv[i] + 7)), 100, viaNcurses);
      std::printf("%ld frames\n", n);
      return 0;
    } else if (i == 1 && argv[i][0] != '-') {
      o.programDir = argv[i];
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (o.diaryOnly) {
    PrintDiaryScale(o.programDir, o.diaryRuns);
    return 0;
  }
  bool allLanded = true;
  for (const std::string& term : o.terms) allLanded = PrintTerminal(o, term) && allLanded;
  const double anchor = PrintStartup(o, o.terms.front());
  PrintDiaryScale(o.programDir, o.diaryRuns);
  nutra::bench::PrintGapRankingCost(o.startupRuns);
  PrintInstall();
  PrintSearchCost("at the limits, numbered names", LimitsInstallation(), "FOOD 39 OF 4", anchor);
  PrintSearchCost("at the limits, USDA names and descriptions", UsdaLimitsInstallation(),
                  "chicken breast roasted", anchor);
  PrintSearchCost("the whole USDA table", UsdaTableInstallation(), "chicken breast roasted",
                  anchor);
  if (!o.tableOnly) {
    int bargc = static_cast<int>(rest.size());
    benchmark::Initialize(&bargc, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  return allLanded ? 0 : 1;
}
