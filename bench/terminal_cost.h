// Bytes to the terminal: runs a program of the suite under a pseudo-terminal of 80 x 25, types
// scripted keys and counts the bytes it writes after each key, beside the number of screen cells
// that the same key changed on the headless console (the least any terminal output could send).
#pragma once

#include <string>
#include <vector>

namespace nutra::bench {

struct KeyCost {
  std::string key;     // the key in the script's notation
  long bytes = 0;      // written to the terminal after the key
  long cells = 0;      // cells the key changed on the screen model
};

struct ScenarioCost {
  std::string name;
  long firstFrameBytes = 0;
  std::vector<KeyCost> keys;  // the measured keys
};

struct Scenario {
  std::string name;
  std::string program;   // "pantry" or "needcalc"
  std::string setup;     // keys typed before measuring (key script notation)
  std::string measured;  // keys measured one by one
};

// Runs each scenario in programDir against a fresh fixture installation.
std::vector<ScenarioCost> MeasureTerminalCost(const std::string& programDir, const std::vector<Scenario>& scenarios);

struct StartupCost {
  double cpuMilliseconds = 0;  // user + system time of the program to its first menu
  long firstFrameBytes = 0;
};
StartupCost MeasureStartup(const std::string& programDir, const std::string& program, int runs);

}  // namespace nutra::bench
