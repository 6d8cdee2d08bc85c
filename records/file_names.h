// What a file name of the suite may hold: the one rule for a category's file name, typed or
// stored (its characters, the device names that are no file), and a person's file identifier
// that cannot lead out of the person directory.
#pragma once

#include <string_view>

namespace nutra::records {

// A character a category's file name may hold: letters, digits and ! # $ % & ' ( ) - @ ^ _ `
// { } ~ (what a DOS file name can hold; no blank, point, colon or slash).
bool IsFileNameCharacter(char c);
// A device name of the suite's systems (CON, PRN, AUX, NUL, CLOCK$, COM1 to COM9, LPT1 to
// LPT9): there a file of that name, whatever its extension, is the device itself.
bool IsDeviceName(std::string_view fileName);
// A category's file name, as typed or as CATTY.DAT stores it (trailing blanks do not count): 1
// to 8 characters, each one a file name character, and no device name. The one rule PANTRY,
// DIETLOG, the installer and the nutralog tool apply before a category's food file is made or
// opened, so that no stored text can lead out of the food data directory. NO-FILE (a category
// without a food file) passes it: that marker is the callers' to tell.
bool IsCategoryFileName(std::string_view fileName);
// False when the text holds a character a file name cannot hold (\ / : * ? " < > | or a
// control character), so that no identifier can make a path leave the person directory.
bool IsFileNameSafe(std::string_view text);

}  // namespace nutra::records
