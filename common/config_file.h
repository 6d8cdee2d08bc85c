// The configuration check every program runs first: ConfigCheck finds DIETFIG.DAT (with the
// missing-file dialogue), reads it through the records layer, which owns its layout, and fills
// the run state with the directory texts trimmed as the program's settings say.
#pragma once

#include <optional>

#include "common/common_state.h"
#include "platform/program_end.h"
#include "records/config_file.h"
#include "records/version.h"

namespace nutra {

using records::kConfigFileName;
using records::kConfigRecordLength;
using records::kPasswordShift;
using records::ScramblePassword;
using records::UnscramblePassword;
using records::VersionMatches;

// Finds DIETFIG.DAT (with the missing-file dialogue) and fills s.config; when it stays missing,
// shows the red warning and gives the program's end (the program returns it). A file shorter
// than four records is not current.
[[nodiscard]] std::optional<ProgramEnd> ConfigCheck(CommonRunState& s);
// After ConfigCheck: when s.config is not of the current version, says so on a clear screen,
// waits for a key and gives the end that goes back to the central menu; otherwise nothing.
[[nodiscard]] std::optional<ProgramEnd> AbortUnlessConfigCurrent(CommonRunState& s);

}  // namespace nutra
