// The names of the whole table's foods: USDA's long description fitted to the food record's
// 30-character name field by the rules of one table: phrases the suite writes shorter, words it
// abbreviates the way people read them at once, default qualifiers it leaves out when the
// name is too long, and, as the last resort, a cut marked by "~". Names are made unique within
// a food file: where two foods would share a name, the phrases that tell them apart are kept.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace nutra::suite {

inline constexpr size_t kFittedNameWidth = 30;
inline constexpr char kCutMark = '~';

// A description split into its comma-separated phrases, rewritten by the phrase rules.
struct NamePhrases {
  std::vector<std::string> phrases;  // upper case
  std::vector<bool> isDefault;       // a qualifier that only says what is usual (ALL GRADES)
  std::vector<bool> isAside;         // a parenthetical remark ("(INCLUDES SOURDOUGH)")
};
NamePhrases PhrasesOf(std::string_view description);

// The name of one description, at most 30 characters. Phrases whose index is in `keep` are
// never left out.
std::string FitName(std::string_view description, const std::set<size_t>& keep = {});

// Names for the foods of one food file: `taken` are the names the file holds already (the
// starter table's); the result holds one name per description, none of them twice nor equal to
// a taken one.
std::vector<std::string> FitNamesOfFile(const std::vector<std::string>& descriptions,
                                        const std::vector<std::string>& taken);

// Every word the rules write (the short forms of phrases and words: "W/", "CKD", "NZ" ...).
std::set<std::string> NameRuleWords();

}  // namespace nutra::suite
