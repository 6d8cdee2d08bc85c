// Fixed-width texts as the suite's records hold them: a text blank-padded or cut to its field,
// the text up to its first blank, and the line end most records close with (the text without
// its trailing blanks is base/text.h's TrimRight).
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace nutra::records {

inline constexpr std::string_view kLineEnd = "\r\n";

// The text blank-padded or cut to the width.
std::string FixedWidth(std::string_view text, size_t width);
// The text up to its first blank (all of it when it holds none).
std::string UpToFirstBlank(std::string_view text);
// The bytes [offset, offset + width) of a record, blank-padded where the record is shorter.
std::string FieldAt(std::string_view record, size_t offset, size_t width);

}  // namespace nutra::records
