/*
 * Runs RunDietlog on the terminal and exits with RunOnTerminal's result.
 */
#include "dietlog/dietlog_program.h"
#include "platform/terminal_main.h"

int main() {
  return nutra::RunOnTerminal("DIETLOG", nutra::RunDietlog);
}
