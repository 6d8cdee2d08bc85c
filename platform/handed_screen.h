// The screen one program of the suite leaves on the terminal when it hands off to the next,
// as a text for the environment: the next program then sends only the cells that differ
// instead of clearing and painting everything. Owns the text's layout: the terminal type, a
// colon, then every cell (character, foreground, background) as hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

#include "platform/screen.h"

namespace nutra {

// The environment variable that carries the text across the exec.
inline constexpr const char* kHandedScreenVariable = "NUTRALOG_HANDED_SCREEN";

std::string EncodeHandedScreen(const Screen& screen, std::string_view term);
// False (screen untouched) when the text is not whole or was written for another terminal type.
bool DecodeHandedScreen(std::string_view text, std::string_view term, Screen& screen);

}  // namespace nutra
