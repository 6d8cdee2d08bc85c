// The built nutralog tool run as a user runs it, for the suite's tests: its arguments, what it
// reads on its standard input, and what it wrote and ended with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/child_process.h"

namespace nutra::test {

// Runs the tool (NUTRALOG_TOOL, the built binary) with the arguments and the input.
inline ChildRun Tool(std::vector<std::string> args, std::string_view input = "") {
  args.insert(args.begin(), NUTRALOG_TOOL);
  return RunChild(args, "", input);
}

}  // namespace nutra::test
