// How the tools quote what they were given in their messages: a short piece of a value, safe
// to print on a terminal, with the value's length when the piece is not all of it; and counts
// with thousands separators. A message stays a line or two whatever a file holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nutra::suite {

// The most characters of a value a message shows.
inline constexpr size_t kQuotedCharacters = 40;

// The value in double quotes: at most kQuotedCharacters characters of it, then "…" and its
// length ("\"AAAA…\" (20,000,000 characters)"). Control characters and bytes that are no
// UTF-8 are shown as escapes (\r, \t, \x1B), so nothing in a value acts on the terminal.
std::string Quoted(std::string_view value);

// The value as it is when it is short and plain printable text (a number, a name), else as
// Quoted gives it.
std::string Piece(std::string_view value);

// 999650 as "999,650".
std::string WithThousands(size_t n);

}  // namespace nutra::suite
