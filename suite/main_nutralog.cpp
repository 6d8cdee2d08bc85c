// nutralog: export and import of an installation's data on the command line.
#include <iostream>

#include "platform/process.h"
#include "suite/nutralog_tool.h"

int main(int argc, char** argv) {
  nutra::IgnoreFileSizeSignal();
  std::vector<std::string> args(argv, argv + argc);
  return static_cast<int>(nutra::suite::RunNutralogTool(args, {std::cin, std::cout, std::cerr}));
}
