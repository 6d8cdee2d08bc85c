// The persons of the household as every program and the tool admit them: whether a person is
// protected by a password, and the one rule of which typed password opens a protected person.
#pragma once

#include <string_view>

namespace nutra {

// The person's stored (scrambled) password is not all blanks.
bool HasPassword(std::string_view storedPassword);
// The person's own password or the suite's master password (unless that is blank) opens the
// person. Typed letters count in any case; a text longer than a password opens nothing.
bool PasswordOpens(std::string_view storedPassword, std::string_view typed,
                   std::string_view masterPassword);

}  // namespace nutra
