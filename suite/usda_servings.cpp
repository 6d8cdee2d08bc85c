/*
 * Turns a food's household measures into one serving: text, grams, type code and units.
 * ServingOfUsdaFood picks the measure and hands it to ServingCodeOfMeasure, which goes by the
 * first words of the lower-cased unit and, where those do not settle it, by the category and the
 * amount. Nothing is kept between calls. A food without a usable measure skips the code rules and
 * gets one ounce.
 */
#include "suite/usda_servings.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "suite/usda_categories.h"

namespace nutra::suite {
namespace {

constexpr double kGramsPerOunce = 28.35;

// Measures that hold many servings: passed over when the food has another.
const std::vector<const char*>& WholePackages() {
  static const std::vector<const char*> kWords = {"package", "pkg",  "container", "jar", "box",
                                                  "carton",  "lb",   "loaf",      "bag", "tub",
                                                  "rack",    "head", "pouch"};
  return kWords;
}

std::string Lower(std::string_view s) {
  std::string out;
  for (char c : s) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return out;
}

// The word must end where the match ends: "can" fits "can (12 oz)" but not "candy". Both sides are
// compared as they stand, so callers pass lower-cased text.
bool StartsWithWord(const std::string& text, std::initializer_list<const char*> words) {
  for (const char* w : words) {
    std::string_view word(w);
    if (text.compare(0, word.size(), word) != 0) continue;
    if (text.size() == word.size() || !std::isalpha(static_cast<unsigned char>(text[word.size()])))
      return true;
  }
  return false;
}

bool IsWholePackage(const UsdaMeasure& m) {
  std::string u = Lower(m.unit);
  for (const char* w : WholePackages())
    if (StartsWithWord(u, {w})) return true;
  return false;
}

// The serving type rules, in order: the first whose words start the measure decides.
struct CodeRule {
  // The word arrays live as long as the static rule table only because CodeRule is an aggregate;
  // with a constructor taking the list they would be gone after initialisation.
  std::initializer_list<const char*> words;
  int code;
};

}  // namespace

void ServingCodeOfMeasure(const UsdaMeasure& m, std::string_view categoryFile, int& code,
                          double& units) {
  const std::string u = Lower(m.unit);
  units = m.amount;
  const bool drinks = categoryFile == "ALCOHOL" || categoryFile == "BEVERAGE";
  // The two exact ALCOHOL amounts come before the ranges, or 5 fl oz would get code 20. In
  // BEVERAGE, 12 fl oz gives 21 and 8 gives 20, both as 1 unit; 2 fl oz gives 8 and keeps 2 units.
  if (StartsWithWord(u, {"fl oz"})) {
    if (categoryFile == "ALCOHOL" && m.amount == 1.5) {
      code = 22;  // a shot
    } else if (categoryFile == "ALCOHOL" && m.amount == 5) {
      code = 23;  // a glass of wine
    } else if (drinks && m.amount >= 11) {
      code = 21;  // a can or bottle
    } else if (m.amount >= 4) {
      code = 20;  // a glass
    } else {
      code = 8;  // ounces (of volume; the grams say what it weighs)
      return;
    }
    units = 1;
    return;
  }
  static const CodeRule kRules[] = {
      {{"cup", "cups"}, 2},
      {{"tbsp", "tablespoon", "tablespoons"}, 19},
      {{"tsp", "teaspoon", "teaspoons"}, 18},
      {{"oz"}, 8},
      {{"slice", "slices"}, 13},
      {{"pat", "pats"}, 9},
      {{"link", "links", "frankfurter", "frank", "sausage", "sausages", "wiener"}, 5},
      {{"order"}, 7},
      {{"can", "bottle"}, 21},
      {{"glass"}, 20},
      {{"jigger", "shot"}, 22},
      {{"serving", "item", "sandwich", "container", "packet", "unit", "each", "entree", "burrito",
        "pizza", "nlea", "portion", "meal", "package", "pkg"},
       12},
  };
  // "package", "pkg" and "container" have a rule because a food with nothing smaller still gets
  // one of them as its serving.
  for (const CodeRule& r : kRules)
    if (StartsWithWord(u, r.words)) {
      code = r.code;
      if (code == 21 || code == 20 || code == 22) units = 1;
      return;
    }
  const bool sized = StartsWithWord(u, {"small", "medium", "large", "extra large", "jumbo"});
  if (categoryFile == "FRUITS" && (sized || StartsWithWord(u, {"fruit"}))) {
    code = 4;
  } else if (sized && (categoryFile.rfind("VEG", 0) == 0 || categoryFile == "POTATOES" ||
                       categoryFile == "DAIRY" || categoryFile == "FISH")) {
    code = 6;
  } else if (HasWordStart(u, "pie") && categoryFile == "CAKES") {
    code = 10;
  } else {
    code = 11;  // anything else counted: a cookie, a bar, a fillet, a patty ...
  }
}

UsdaServing ServingOfUsdaFood(const UsdaFood& food, std::string_view categoryFile) {
  const UsdaMeasure* chosen = nullptr;
  for (const UsdaMeasure& m : food.measures) {
    // A weight of zero would turn every value per serving into zero, so such a measure is not even
    // a fallback.
    if (m.grams <= 0 || m.amount <= 0) continue;
    // The first usable measure is held in case all are whole packages: "package" then "cup" gives
    // the cup, "package" then "box" the package.
    if (chosen == nullptr) chosen = &m;
    if (!IsWholePackage(m)) {
      chosen = &m;
      break;
    }
  }
  UsdaServing s;
  if (chosen == nullptr) {
    s = {"1 oz", kGramsPerOunce, 1, 8};
    return s;
  }
  ServingCodeOfMeasure(*chosen, categoryFile, s.code, s.units);
  char amount[32];
  std::snprintf(amount, sizeof amount, "%g", chosen->amount);
  s.text = std::string(amount) + " " + chosen->unit;
  // The grams already cover the whole amount and are not multiplied by the units: "3 oz" at 85 g
  // is 3 units and 85 g.
  s.grams = chosen->grams;
  return s;
}

}  // namespace nutra::suite
