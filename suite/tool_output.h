// Where the tool's data goes and how its messages read: standard output or a file written
// whole (a failed write leaves no part of a file behind), and messages on standard error
// prefixed by the program and command names.
#pragma once

#include <string>
#include <string_view>

#include "suite/nutralog_tool.h"

namespace nutra::suite {

// "nutralog: export-foods: <what>" on standard error; returns kFailure.
ExitStatus Fail(ToolStreams io, std::string_view command, std::string_view what);

// The same for a command line that does not make sense, with the hint to the help; returns
// kUsage.
ExitStatus UsageError(ToolStreams io, std::string_view command, std::string_view what);

// Writes the data to standard output (path "" or "-") or to the file: first into
// "<path>.part", made new and never through a link, then renamed over it. Anything but a plain
// file at either name is refused and left as it is; on a failure nothing is written.
ExitStatus WriteOutput(ToolStreams io, std::string_view command, const std::string& path,
                       const std::string& data);

// Reads the whole input: standard input for "-", else the file.
bool ReadInput(ToolStreams io, const std::string& path, std::string& out, std::string& why);

}  // namespace nutra::suite
