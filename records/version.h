// The suite's version text and the version rule every data file's header is tested with.
#pragma once

#include <string_view>

namespace nutra::records {

inline constexpr std::string_view kSuiteVersion = "VERSION 1.1A";

// A stored version text is compatible when its part before the first "." equals as many
// leading characters of kSuiteVersion. A text without "." is not compatible.
bool VersionMatches(std::string_view text);

}  // namespace nutra::records
