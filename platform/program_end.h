// The end of a program run: what main() needs to restore the terminal, print any report and
// start the next program of the suite. A program's loop returns it (the hand-off to the central
// menu, a needed file that stays missing, the return to the system). The two ends that can come
// from anywhere inside an operation, Ctrl-C at any key wait and a file fault's failure report,
// unwind to main() by EndProgram, which stands in for the process exit so that the headless
// console can stop a program under test there too.
#pragma once

#include <string>

namespace nutra {

inline constexpr int kExitNormal = 0;
inline constexpr int kExitGaveUp = 1;   // a needed file stayed missing; the user gave up
inline constexpr int kExitFailure = 2;  // a failed operation ended the program with a report
inline constexpr int kExitBreak = 130;  // Ctrl-C

struct ProgramEnd {
  int status = kExitNormal;
  std::string report;      // failure report printed after the terminal is restored
  std::string handOff;     // program file to start in place of this one (for example HUBMENU.EXE)
  bool keepScreen = true;  // print the last screen's text when the terminal is restored
};

// Thrown by the headless console when its key script runs dry: the test fails with the screen.
struct KeyScriptExhausted {
  std::string screenText;
};

// For Ctrl-C and the failure report only (see above).
[[noreturn]] inline void EndProgram(ProgramEnd end) {
  throw end;
}

}  // namespace nutra
