// Bytes to the terminal: runs a program of the suite under a pseudo-terminal of 80 x 25, types
// scripted keys and counts the bytes it writes after each key, beside what ncurses sends for the
// very same screens (the anchor program replays the screens the headless console recorded, in
// the same colours and once with the terminal's default colours) and the number of screen cells
// that the key changed (the least any terminal output could send).
#pragma once

#include <string>
#include <vector>

#include "platform/screen.h"

namespace nutra::bench {

struct KeyCost {
  std::string key;           // the key in the script's notation
  long bytes = 0;            // written to the terminal after the key
  long ncurses = -1;         // what ncurses sent for the same change, same colours
  long ncursesDefault = -1;  // the same with the Normal colours as the terminal's defaults
  long cells = 0;            // cells the key changed on the screen model
  long runs = 0;             // the runs of neighbouring changed cells along the rows
  std::string output;        // the bytes themselves
};

// The standard fixture, the database at its limits with numbered or distinct category names,
// the installer's own installation with its starter food database, or the standard fixture
// with a diary of a year (365 days of 20 items, the last one today).
enum class Installation { kStandard, kLimits, kLimitsNamed, kStarter, kDiaryYear };

struct Scenario {
  std::string name;
  std::string program;  // "pantry", "needcalc" or "dietlog"
  Installation installation = Installation::kStandard;
  std::string setup;     // keys typed before measuring (key script notation)
  std::string measured;  // keys measured one by one
  std::string expect;    // a text the screen shows once the setup keys are typed
};

struct ScenarioCost {
  std::string name;
  KeyCost firstFrame;                   // the program's first frame against ncurses'
  bool landed = false;                  // the screen after the setup keys showed the expected text
  std::string setupScreen;              // the headless screen after the setup keys
  std::vector<std::string> keyScreens;  // what each measured key changed on the headless screen
  std::vector<KeyCost> keys;            // the measured keys
};

// Runs each scenario in programDir against a fresh fixture installation, on a pseudo-terminal
// of the terminal type term; the anchor program is toolDir/nutralog-anchor.
std::vector<ScenarioCost> MeasureTerminalCost(const std::string& programDir,
                                              const std::string& toolDir,
                                              const std::vector<Scenario>& scenarios,
                                              const std::string& term);

// The hand-off from PANTRY to the central menu (PANTRY's choice 8) in the installer's
// installation: the bytes from the key to the central menu's first frame, against the cells
// that differ from PANTRY's menu to its farewell and from that to the central menu (and one
// more cursor placement).
KeyCost MeasureHandOff(const std::string& programDir, const std::string& term);

struct StartupCost {
  double cpuMilliseconds = 0;     // user + system time to the first frame and out, median run
  double anchorMilliseconds = 0;  // the same for the anchor showing the same first screen
  long firstFrameBytes = 0;
};
// Starts the program and the anchor (on the program's first screen) by turns, runs times each.
StartupCost MeasureStartup(const std::string& programDir, const std::string& toolDir,
                           const std::string& program, int runs, const std::string& term,
                           Installation installation = Installation::kStandard);

// The bytes with control characters written as escapes (\e, \r, \x07), for reading a trace.
std::string Visible(const std::string& bytes);

}  // namespace nutra::bench
