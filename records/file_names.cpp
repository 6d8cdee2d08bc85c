/*
 * Tests texts that are to become file names. The strict test, for a category's name, drops
 * trailing blanks and then applies the length, character and device name rules in turn; the loose
 * one refuses separators, wildcards and control characters alone.
 */
#include "records/file_names.h"

#include <cctype>
#include <string>

#include "base/text.h"
#include "records/category_file.h"

namespace nutra::records {

bool IsFileNameCharacter(char c) {
  // The bound of 128 keeps out accented letters that isalnum may accept in some locales.
  if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 128)
    return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

bool IsDeviceName(std::string_view fileName) {
  std::string name = Upper(TrimRight(fileName));
  if (name == "CON" || name == "PRN" || name == "AUX" || name == "NUL" || name == "CLOCK$")
    return true;
  // COM1 matches; COM0 and COM10 do not.
  return name.size() == 4 && (name.rfind("COM", 0) == 0 || name.rfind("LPT", 0) == 0) &&
         name[3] >= '1' && name[3] <= '9';
}

bool IsCategoryFileName(std::string_view fileName) {
  const std::string name = TrimRight(fileName);
  if (name.empty() || name.size() > kCategoryFileNameWidth) return false;
  for (char c : name)
    if (!IsFileNameCharacter(c)) return false;
  return !IsDeviceName(name);
}

bool IsFileNameSafe(std::string_view text) {
  for (char ch : text) {
    unsigned char u = static_cast<unsigned char>(ch);
    if (u < 32 || u == 127) return false;
    if (std::string_view("\\/:*?\"<>|").find(ch) != std::string_view::npos) return false;
  }
  return true;
}

}  // namespace nutra::records
