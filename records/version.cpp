/*
 * Compares only the text before the first dot: "VERSION 1.0" matches "VERSION 1.1A", "VERSION 2.0"
 * does not.
 */
#include "records/version.h"

namespace nutra::records {

bool VersionMatches(std::string_view text) {
  size_t dot = text.find('.');
  if (dot == std::string_view::npos) return false;
  return text.substr(0, dot) == kSuiteVersion.substr(0, dot);
}

}  // namespace nutra::records
