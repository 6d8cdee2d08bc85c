/*
 * Sorts USDA foods into the suite's food files by food group number and the words of their
 * description. CategoryOfUsdaFood walks one ordered rule table, skips the rules of other groups
 * and asks HasWordStart about the words of each rule left; the first match gives the file name.
 * AddedCategories is a separate list that says how the extra files are shown and where they are
 * listed. The two tables share file names as plain text, so a file renamed in one has to be
 * renamed in the other.
 */
#include "suite/usda_categories.h"

#include <cctype>

namespace nutra::suite {
namespace {

// Where in the description the words are looked for.
enum class Within { kAnywhere, kFirstPhrase };

struct SplitRule {
  const char* group;
  const char* file;
  Within within;
  std::vector<const char*> words;  // none: every food of the group still left
};

// In order: the first rule of a food's group whose words its description holds decides.
const std::vector<SplitRule>& SplitRules() {
  // Within a group the narrow rules stand first and a rule without words closes it, so a listed
  // group never falls through to the empty answer. Order carries meaning: "Beef, ground, chuck"
  // holds words of two rules and goes to BEEF because that rule comes before BEEFCHUK. Group 1800
  // tries the first phrase before the whole text, so "Cookies, graham crackers" lands in COOKIES
  // although "cracker" occurs later. Stems such as "pastr" cover both pastry and pastries.
  static const std::vector<SplitRule> kRules = {
      {"0100", "FROZEN", Within::kFirstPhrase, {"ice cream", "frozen novelties", "frozen yogurt"}},
      {"0100", "DAIRY", Within::kAnywhere, {}},
      {"0200", "SPICES", Within::kAnywhere, {}},
      {"0300", "BABY", Within::kAnywhere, {}},
      {"0400", "FATS", Within::kAnywhere, {}},
      {"0500", "POULTRY", Within::kAnywhere, {}},
      {"0600",
       "SOUPS",
       Within::kAnywhere,
       {"soup", "chowder", "broth", "bisque", "stew", "bouillon"}},
      {"0600", "SAUCES", Within::kAnywhere, {}},
      {"0700", "SAUSAGE", Within::kAnywhere, {}},
      {"0800", "CEREALS", Within::kAnywhere, {}},
      {"0900", "FRUITS", Within::kAnywhere, {}},
      {"1000", "PORK", Within::kAnywhere, {}},
      {"1100",
       "POTATOES",
       Within::kFirstPhrase,
       {"potato", "sweet potato", "sweetpotato", "yam", "taro", "cassava", "yautia", "jerusalem",
        "poi", "arrowroot"}},
      {"1100", "VEGCAN", Within::kAnywhere, {"canned"}},
      {"1100", "VEGFROZ", Within::kAnywhere, {"frozen"}},
      {"1100", "VEGRAW", Within::kAnywhere, {"raw"}},
      {"1100", "VEGETABL", Within::kAnywhere, {}},
      {"1200", "NUTS", Within::kAnywhere, {}},
      {"1300", "BEEF", Within::kAnywhere, {"ground", "patties", "patty", "hamburger"}},
      {"1300", "BEEFCHUK", Within::kAnywhere, {"chuck", "shoulder", "blade", "flat iron"}},
      {"1300", "BEEFRIB", Within::kAnywhere, {"rib", "cube roll"}},
      {"1300",
       "BEEFLOIN",
       Within::kAnywhere,
       {"loin", "short loin", "sirloin", "tenderloin", "striploin", "porterhouse", "t-bone",
        "strip", "tri-tip", "rump"}},
      {"1300", "BEEFRND", Within::kAnywhere, {"round", "topside", "silverside", "knuckle"}},
      {"1300", "BEEF", Within::kAnywhere, {}},
      {"1400", "ALCOHOL", Within::kAnywhere, {"alcoholic beverage", "liqueur", "hard cider"}},
      {"1400", "BEVERAGE", Within::kAnywhere, {}},
      {"1500", "FISH", Within::kAnywhere, {}},
      {"1600", "LEGUMES", Within::kAnywhere, {}},
      {"1700", "LAMBVEAL", Within::kFirstPhrase, {"lamb"}},
      {"1700", "VEALGAME", Within::kAnywhere, {}},
      {"1800",
       "BREADS",
       Within::kFirstPhrase,
       {"pancake", "waffle", "french toast", "english muffin"}},
      {"1800", "COOKIES", Within::kFirstPhrase, {"cookie", "brownie"}},
      {"1800", "CRACKERS", Within::kFirstPhrase, {"cracker"}},
      {"1800",
       "CAKES",
       Within::kFirstPhrase,
       {"cake",   "cupcake",       "cheesecake", "coffeecake", "pie",        "pastr",
        "danish", "doughnut",      "donut",      "croissant",  "sweet roll", "strudel",
        "eclair", "cream puff",    "turnover",   "cobbler",    "crisp",      "tart",
        "phyllo", "cinnamon roll", "sopaipilla"}},
      {"1800",
       "CRACKERS",
       Within::kAnywhere,
       {"cracker", "matzo", "melba", "rusk", "zwieback", "breadstick", "bread stick", "saltine"}},
      {"1800",
       "COOKIES",
       Within::kAnywhere,
       {"cookie", "brownie", "wafer", "fig bar", "graham", "ladyfinger", "macaroon", "biscotti",
        "shortbread", "fudge", "vienna fingers", "snaps"}},
      {"1800",
       "CAKES",
       Within::kAnywhere,
       {"cake",   "cupcake",       "cheesecake", "coffeecake", "pie",        "pastr",
        "danish", "doughnut",      "donut",      "croissant",  "sweet roll", "strudel",
        "eclair", "cream puff",    "turnover",   "cobbler",    "crisp",      "tart",
        "phyllo", "cinnamon roll", "sopaipilla"}},
      {"1800", "BREADS", Within::kAnywhere, {}},
      {"1900", "CANDY", Within::kAnywhere, {"candies", "candy", "chocolate bar"}},
      {"1900",
       "FROZEN",
       Within::kAnywhere,
       {"ice cream", "frozen", "sherbet", "ices", "fruit and juice bar", "sorbet", "ice pop"}},
      {"1900", "SWEETS", Within::kAnywhere, {}},
      {"2000", "GRAINS", Within::kAnywhere, {}},
      {"2100", "FASTFOOD", Within::kAnywhere, {}},
      {"2200", "MEALS", Within::kAnywhere, {}},
      {"2500", "SNACKS", Within::kAnywhere, {}},
      {"3500", "NATIVE", Within::kAnywhere, {}},
      {"3600", "RESTAUR", Within::kAnywhere, {}},
  };
  return kRules;
}

char Lower(char c) {
  // tolower needs an unsigned char value or EOF; a negative char passed directly would be
  // undefined behaviour.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

const std::vector<WholeCategory>& AddedCategories() {
  // Each entry comes after either a category outside this list or one entered above it, so the
  // list can be applied from top to bottom: BEEF, then BEEFCHUK, BEEFRIB, BEEFLOIN and BEEFRND.
  // Moving an entry above the one it names breaks that.
  static const std::vector<WholeCategory> kAdded = {
      {"SAUCES", "SAUCES, GRAVIES AND DIPS", "SOUPS"},
      {"VEGRAW", "VEGETABLES, RAW", "VEGETABL"},
      {"VEGCAN", "VEGETABLES, CANNED", "VEGRAW"},
      {"VEGFROZ", "VEGETABLES, FROZEN", "VEGCAN"},
      {"BEEFCHUK", "BEEF, CHUCK AND SHOULDER", "BEEF"},
      {"BEEFRIB", "BEEF, RIB AND RIB EYE", "BEEFCHUK"},
      {"BEEFLOIN", "BEEF, LOIN AND SIRLOIN", "BEEFRIB"},
      {"BEEFRND", "BEEF, ROUND", "BEEFLOIN"},
      {"VEALGAME", "VEAL AND GAME MEATS", "LAMBVEAL"},
      {"CRACKERS", "CRACKERS", "BREADS"},
      {"COOKIES", "COOKIES AND BROWNIES", "CAKES"},
      {"NATIVE", "AMER. INDIAN/ALASKA NATIVE", "BABY"},
  };
  return kAdded;
}

bool HasWordStart(std::string_view text, std::string_view word) {
  // Adding to i, rather than subtracting from the text's size, keeps the unsigned arithmetic from
  // wrapping when the word is longer than the text; the loop then does not run.
  for (size_t i = 0; i + word.size() <= text.size(); ++i) {
    // A letter just before means the middle of a word: in "tenderloin" the "loin" at index 6 is
    // skipped because "r" precedes it. Digits, blanks and hyphens let a word start.
    if (i > 0 && std::isalpha(static_cast<unsigned char>(text[i - 1]))) continue;
    size_t k = 0;
    while (k < word.size() && Lower(text[i + k]) == Lower(word[k])) ++k;
    if (k == word.size()) return true;
  }
  return false;
}

std::string CategoryOfUsdaFood(std::string_view group, std::string_view description) {
  // Without a comma find gives npos, and substr then takes the whole description as the first
  // phrase.
  std::string_view firstPhrase = description.substr(0, description.find(','));
  for (const SplitRule& rule : SplitRules()) {
    if (group != rule.group) continue;
    std::string_view text = rule.within == Within::kFirstPhrase ? firstPhrase : description;
    // The closing rule of a group takes the food without looking at its text, so a rule placed
    // after it for the same group would never be reached.
    if (rule.words.empty()) return rule.file;
    for (const char* w : rule.words)
      if (HasWordStart(text, w)) return rule.file;
  }
  return "";
}

}  // namespace nutra::suite
