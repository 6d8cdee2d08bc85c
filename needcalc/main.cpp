/*
 * Runs the NEEDCALC program on the terminal and returns its result.
 */
#include "needcalc/needcalc_program.h"
#include "platform/terminal_main.h"

int main() {
  return nutra::RunOnTerminal("NEEDCALC", nutra::RunNeedcalc);
}
