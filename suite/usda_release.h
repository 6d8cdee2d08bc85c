// The USDA SR28 release as the whole food table is built from it: the abbreviated file's
// values per 100 g (a blank field is a value USDA did not analyse), the food descriptions and
// groups, and the household measures with their gram weights. Reads the release's ASCII form
// ("^" between fields, "~" around texts, ISO-8859-1).
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nutra::suite {

// The values the suite stores, in the order of the food record's nutrients, then vitamin A in
// µg RAE and µg retinol.
inline constexpr int kUsdaValues = 19;
inline constexpr int kRaeValue = 17;
inline constexpr int kRetinolValue = 18;
// The CSV column of each value (the starter table's names, and the two vitamin A columns).
const std::array<const char*, kUsdaValues>& UsdaValueColumns();

struct UsdaMeasure {
  int sequence = 0;
  double amount = 0;  // how many of the unit, 1 in "1 cup"
  std::string unit;   // "cup", "oz", "large", "cup, chopped" ...
  double grams = 0;   // the weight of `amount` of the unit
};

struct UsdaFood {
  std::string ndb;          // five digits
  std::string group;        // four digits, "1300"
  std::string description;  // USDA's long description, ASCII (accents and quotes folded)
  std::array<std::optional<double>, kUsdaValues> per100g{};  // nullopt: not analysed
  std::vector<UsdaMeasure> measures;                         // by sequence
};

struct UsdaRelease {
  std::vector<UsdaFood> foods;  // in the abbreviated file's order (by NDB number)
  std::map<std::string, size_t> byNdb;
};

// Reads the abbreviated file, the descriptions and the weights. A food the description file
// does not name takes its group from the table of such foods (one in SR28, 33879) and its
// short description, written out. False with the file, line and reason on a malformed line.
bool ReadUsdaRelease(std::string_view abbrev, std::string_view descriptions,
                     std::string_view weights, UsdaRelease& out, std::string& error);

// ISO-8859-1 (and the two Windows quotes the release holds) folded to ASCII: accented letters
// lose their accents, curly quotes become straight ones.
std::string FoldToAscii(std::string_view latin1);

}  // namespace nutra::suite
