// main() for the suite's programs on the real terminal: builds the platform, runs the program
// and, on every way out, restores the terminal, leaves the last screen's text and any failure
// report in the shell, and starts the program the run handed off to.
#pragma once

#include <functional>

#include "platform/platform.h"
#include "platform/program_end.h"

namespace nutra {

// program returns its end, or ends from within an operation by EndProgram.
int RunOnTerminal(const char* programName, const std::function<ProgramEnd(Platform&)>& program);

}  // namespace nutra
