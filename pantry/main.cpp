/*
 * Starts PANTRY on the terminal by handing RunPantry to RunOnTerminal.
 */
#include "pantry/pantry_program.h"
#include "platform/terminal_main.h"

int main() {
  return nutra::RunOnTerminal("PANTRY", nutra::RunPantry);
}
