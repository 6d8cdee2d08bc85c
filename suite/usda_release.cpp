/*
 * Loads a USDA food release from three texts held in memory into one UsdaRelease. ReadUsdaRelease
 * makes the foods from the abbreviated file first, because the other two only add to foods found
 * through the NDB index; then it sorts the measures and fills in missing descriptions. EachLine
 * cuts the text into lines, Fields cuts a line into views, and ReadValue parses the numbers. The
 * first fault stops the load with a message that names the file and line, or the food; `out` may
 * then be partly filled.
 */
#include "suite/usda_release.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace nutra::suite {
namespace {

// Fields of the abbreviated file (from 0: NDB_No, Shrt_Desc, Water ...) holding each value.
constexpr std::array<int, kUsdaValues> kAbbrevField = {
    3,   // Energ_Kcal
    7,   // Carbohydrt_(g)
    5,   // Lipid_Tot_(g)
    4,   // Protein_(g)
    8,   // Fiber_TD_(g)
    15,  // Sodium_(mg)
    10,  // Calcium_(mg)
    13,  // Phosphorus_(mg)
    14,  // Potassium_(mg)
    12,  // Magnesium_(mg)
    11,  // Iron_(mg)
    21,  // Thiamin_(mg)
    23,  // Niacin_(mg)
    32,  // Vit_A_IU
    22,  // Riboflavin_(mg)
    20,  // Vit_C_(mg)
    42,  // Vit_D_IU
    33,  // Vit_A_RAE
    34,  // Retinol_(µg)
};
// A line with any other count is refused, which keeps every index in kAbbrevField, the highest
// being 42, inside the line.
constexpr size_t kAbbrevFields = 53;

// A food of the abbreviated file that the description file of the same release lacks.
struct MissingDescription {
  const char* ndb;
  const char* group;
  const char* description;
};
constexpr MissingDescription kMissing[] = {
    {"33879", "0300", "Babyfood, finger snacks, GERBER, GRADUATES, LIL CRUNCHIES, mild cheddar"},
};

// Splits at carets and takes the tildes off quoted text: "~01001~^~0100~^15.87" gives 01001, 0100
// and 15.87. The views point into the caller's text, so that must outlive them. A trailing caret
// yields a last empty field.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (;;) {
    size_t end = line.find('^', start);
    std::string_view f = line.substr(start, end == std::string_view::npos ? end : end - start);
    if (f.size() >= 2 && f.front() == '~' && f.back() == '~') f = f.substr(1, f.size() - 2);
    out.push_back(f);
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

bool ReadValue(std::string_view text, std::optional<double>& out) {
  // An empty field is accepted and leaves the optional without a value, so it can be told from a
  // 0.
  if (text.empty()) {
    out.reset();
    return true;
  }
  double v = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The number must fill the whole field, so "1.5g" fails. from_chars also accepts "inf" and
  // "nan", which isfinite rejects.
  if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Calls f(fields, lineNumber) for every line; stops with false (and the reason) on a fault.
template <typename F>
bool EachLine(std::string_view text, const char* file, std::string& error, F f) {
  size_t pos = 0;
  int lineNumber = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank lines are skipped only after they are counted, so reported line numbers match the
    // file.
    if (line.empty()) continue;
    std::string why;
    if (!f(Fields(line), why)) {
      error = std::string(file) + ", line " + std::to_string(lineNumber) + ": " + why;
      return false;
    }
  }
  return true;
}

}  // namespace

const std::array<const char*, kUsdaValues>& UsdaValueColumns() {
  // Same order as kAbbrevField: column v names the value that ReadUsdaRelease puts in per100g[v].
  // A value inserted in one list has to go at the same place in the other.
  static const std::array<const char*, kUsdaValues> kColumns = {
      "calories_kcal",       "carbohydrate_g", "fat_g",
      "protein_g",           "fiber_g",        "sodium_mg",
      "calcium_mg",          "phosphorus_mg",  "potassium_mg",
      "magnesium_mg",        "iron_mg",        "thiamin_mg",
      "niacin_mg",           "vitamin_a_iu",   "riboflavin_mg",
      "vitamin_c_mg",        "vitamin_d_iu",   "vitamin_a_ug_rae",
      "vitamin_a_ug_retinol"};
  return kColumns;
}

std::string FoldToAscii(std::string_view latin1) {
  // ISO-8859-1 0xC0 to 0xFF, each letter without its accent.
  static constexpr const char* kLetters[] = {
      "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
      "D", "N", "O", "O", "O", "O", "O",  "x", "O", "U", "U", "U", "U", "Y", "TH", "ss",
      "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
      "d", "n", "o", "o", "o", "o", "o",  "/", "o", "u", "u", "u", "u", "y", "th", "y"};
  std::string out;
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c == 0x91 || c == 0x92) {
      // Bytes 0x91 to 0x94 are curly quotes in Windows-1252, while ISO-8859-1 has control codes
      // there.
      out.push_back('\'');
    } else if (c == 0x93 || c == 0x94) {
      out.push_back('"');
    } else if (c >= 0xC0) {
      // The table has 64 entries, one for each byte from 0xC0 on: 0xE8 is entry 40, "e".
      // Two-letter entries can make the result longer than the input.
      out += kLetters[c - 0xC0];
    } else {
      out.push_back(' ');
    }
  }
  return out;
}

bool ReadUsdaRelease(std::string_view abbrev, std::string_view descriptions,
                     std::string_view weights, UsdaRelease& out, std::string& error) {
  out = UsdaRelease{};
  bool ok = EachLine(abbrev, "ABBREV.txt", error, [&](const auto& f, std::string& why) {
    if (f.size() != kAbbrevFields) {
      why = "has " + std::to_string(f.size()) + " fields, not " + std::to_string(kAbbrevFields);
      return false;
    }
    UsdaFood food;
    food.ndb = std::string(f[0]);
    for (int v = 0; v < kUsdaValues; ++v)
      if (!ReadValue(f[kAbbrevField[v]], food.per100g[v])) {
        why = "field " + std::to_string(kAbbrevField[v] + 1) + " is not a number";
        return false;
      }
    if (food.ndb.size() != 5 || out.byNdb.count(food.ndb)) {
      why = "the NDB number " + food.ndb + " is not five digits or is there twice";
      return false;
    }
    // Stores an index, not a pointer, so it stays valid while the vector grows. The size must be
    // read before push_back.
    out.byNdb[food.ndb] = out.foods.size();
    out.foods.push_back(std::move(food));
    return true;
  });
  // Once a file has failed, `ok &&` skips the ones after it, so the first error message survives.
  ok = ok && EachLine(descriptions, "FOOD_DES.txt", error, [&](const auto& f, std::string& why) {
         if (f.size() < 3) {
           why = "has fewer than three fields";
           return false;
         }
         auto found = out.byNdb.find(std::string(f[0]));
         if (found == out.byNdb.end()) return true;  // a food without values is not installed
         UsdaFood& food = out.foods[found->second];
         food.group = std::string(f[1]);
         food.description = FoldToAscii(f[2]);
         return true;
       });
  ok = ok && EachLine(weights, "WEIGHT.txt", error, [&](const auto& f, std::string& why) {
         std::optional<double> seq, amount, grams;
         // The numbers are checked before the food is looked up, so a bad line stops the load even
         // when its food has no values and would be ignored.
         if (f.size() < 5 || !ReadValue(f[1], seq) || !ReadValue(f[2], amount) ||
             !ReadValue(f[4], grams) || !seq || !amount || !grams) {
           why = "is not a measure (NDB, sequence, amount, unit, grams)";
           return false;
         }
         auto found = out.byNdb.find(std::string(f[0]));
         if (found == out.byNdb.end()) return true;
         out.foods[found->second].measures.push_back(
             {static_cast<int>(*seq), *amount, FoldToAscii(f[3]), *grams});
         return true;
       });
  if (!ok) return false;
  for (UsdaFood& food : out.foods) {
    std::sort(food.measures.begin(), food.measures.end(),
              [](const UsdaMeasure& a, const UsdaMeasure& b) { return a.sequence < b.sequence; });
    // A group that is still empty means no description line filled it in; the food must then be in
    // kMissing, or the whole load fails.
    if (!food.group.empty()) continue;
    const auto* m = std::find_if(std::begin(kMissing), std::end(kMissing),
                                 [&](const MissingDescription& d) { return food.ndb == d.ndb; });
    if (m == std::end(kMissing)) {
      error = "FOOD_DES.txt does not describe food " + food.ndb;
      return false;
    }
    food.group = m->group;
    food.description = m->description;
  }
  return true;
}

}  // namespace nutra::suite
