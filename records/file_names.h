// What a file name of the suite may hold: the characters of a category's file name as typed,
// the device names that are no file, a stored category file name that stays inside the food
// data directory, and a person's file identifier that cannot lead out of the person directory.
#pragma once

#include <string_view>

namespace nutra::records {

// A character a category's file name may hold: letters, digits and ! # $ % & ' ( ) - @ ^ _ `
// { } ~ (what a DOS file name can hold; no blank, point, colon or slash).
bool IsFileNameCharacter(char c);
// A device name of the suite's systems (CON, PRN, AUX, NUL, CLOCK$, COM1 to COM9, LPT1 to
// LPT9): there a file of that name, whatever its extension, is the device itself.
bool IsDeviceName(std::string_view fileName);
// A stored file name that names a file inside the food data directory (no path separators,
// drive colons or control characters), so that no directory text can lead elsewhere.
bool StaysInFoodDirectory(std::string_view fileName);
// False when the text holds a character a file name cannot hold (\ / : * ? " < > | or a
// control character), so that no identifier can make a path leave the person directory.
bool IsFileNameSafe(std::string_view text);

}  // namespace nutra::records
