// Single-line entry: LineInput under the program's entry rules (numeric mode, maximum length,
// end-when-full and hot keys, the number check), the text entry in a Reverse box, and the
// console's ordinary line entry (prompt, "? ", echo, Backspace, Enter).
#pragma once

#include <string>
#include <string_view>

#include "common/common_state.h"

namespace nutra {

// Reads one entry at the cursor with the settings in s.lineInput, under the program's entry
// rules (s.settings.entry), and leaves the entered text, count, ending key and bad-number flag
// there.
void LineInput(CommonRunState& s);

// The same entry starting from a text already there (a value being changed): the text is shown
// at the cursor and kept on Enter; Backspace edits it, and the first other typed character
// replaces it whole, so that a new value is typed as into an empty field.
void LineInputFrom(CommonRunState& s, std::string_view start);

// The number check of numeric mode: more than one ".", a "-" that is not first, more than one
// "-", or more than two characters after a "." make a bad number.
bool IsBadNumber(std::string_view text);

// A text entry of up to width characters in a box of Reverse blanks at row, col, which ends once
// the box is full where the entry rules let a full entry end; returns the text (s.lineInput keeps
// the rest, as LineInput leaves it). Hot keys are left as they are: they only end a numeric entry.
std::string BoxedEntry(CommonRunState& s, int row, int col, int width);

// Writes the prompt and "? ", echoes what is typed (upper case) until Enter and returns it.
// With numeric set, an entry that is not a number is refused with "?Redo from start" and
// asked again. Ctrl-C ends the program.
std::string ConsoleLineEntry(CommonRunState& s, std::string_view prompt, bool numeric);

}  // namespace nutra
