// The configuration check every program runs first: ConfigCheck finds DIETFIG.DAT (with the
// missing-file dialogue), reads it through the records layer, which owns its layout, and fills
// the run state with the directory texts trimmed as the program's settings say.
#pragma once

#include "common/common_state.h"
#include "records/config_file.h"
#include "records/version.h"

namespace nutra {

using records::kConfigFileName;
using records::kConfigRecordLength;
using records::kPasswordShift;
using records::ScramblePassword;
using records::UnscramblePassword;
using records::VersionMatches;

// Finds DIETFIG.DAT (with the missing-file dialogue), ends the program with the red warning
// when it stays missing, and fills s.config. A file shorter than four records is not current.
void ConfigCheck(CommonRunState& s);
// After ConfigCheck: when s.config is not of the current version, says so on a clear screen,
// waits for a key and goes back to the central menu; otherwise does nothing.
void AbortUnlessConfigCurrent(CommonRunState& s);

}  // namespace nutra
