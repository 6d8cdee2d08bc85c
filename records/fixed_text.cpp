/*
 * Cuts and pads record fields by position, with blanks standing in for whatever a short text
 * lacks.
 */
#include "records/fixed_text.h"

namespace nutra::records {

std::string FixedWidth(std::string_view text, size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string UpToFirstBlank(std::string_view text) {
  return std::string(text.substr(0, text.find(' ')));
}

std::string FieldAt(std::string_view record, size_t offset, size_t width) {
  // An offset beyond the record would make substr throw.
  if (offset >= record.size()) return std::string(width, ' ');
  return FixedWidth(record.substr(offset, width), width);
}

}  // namespace nutra::records
