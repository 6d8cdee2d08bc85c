// The nutralog command-line tool: export the food database, a person's diary and a person's
// requirements as CSV or JSON, and import foods from CSV, on an installation directory. Owns
// the command line (subcommands, options, help texts) and the exit statuses; the work is done
// by the export and import components.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace nutra::suite {

// Exit statuses, as Unix tools give them.
enum class ExitStatus : int { kOk = 0, kFailure = 1, kUsage = 2 };

struct ToolStreams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

// args[0] is the program's name. Data goes to out (or the file of --output), messages to err.
ExitStatus RunNutralogTool(const std::vector<std::string>& args, ToolStreams io);

}  // namespace nutra::suite
