// The printer LPT1: the file LPT1.TXT in the current directory, each report appended to it.
// It is written as UTF-8 text (the screen's code page 437 letters and signs as the characters
// they show), or as the code page 437 bytes themselves when the installation chose them for an
// old printer; line ends and form feeds pass as they are.
#pragma once

#include <string>
#include <string_view>

#include "common/common_state.h"

namespace nutra {

inline constexpr const char* kPrinterFile = "LPT1.TXT";

// The printer's bytes for a text of screen bytes.
std::string PrinterBytes(std::string_view text, bool codePage437);

// Appends the text in one write, in the installation's printer code page.
FileError AppendToPrinter(CommonRunState& s, std::string_view text);

}  // namespace nutra
