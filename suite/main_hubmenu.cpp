/*
 * Runs RunHubMenu on the terminal as HUBMENU and returns its result.
 */
#include "platform/terminal_main.h"
#include "suite/hubmenu_program.h"

int main() {
  return nutra::RunOnTerminal("HUBMENU", nutra::RunHubMenu);
}
