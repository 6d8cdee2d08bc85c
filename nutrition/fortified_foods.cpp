#include "nutrition/fortified_foods.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace nutra::nutrition {
namespace {

// The text's words in capitals: letters and digits, joined by hyphens ("READY-TO-EAT").
std::vector<std::string> WordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::string w;
  const auto flush = [&] {
    while (!w.empty() && w.back() == '-') w.pop_back();
    if (!w.empty()) words.push_back(w);
    w.clear();
  };
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
      w.push_back(static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c));
    else if (c == '-' && !w.empty())
      w.push_back('-');
    else
      flush();
  }
  flush();
  return words;
}

bool OneOf(const std::string& w, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), w) != list.end();
}

// Words that name a nutrient other than niacin a food may be fortified with ("D" of vitamin D).
bool OtherNutrient(const std::string& w) {
  return OneOf(w, {"A", "C", "D", "E", "PROTEIN", "PROT", "CALCIUM", "CA", "IRON", "FE", "DHA",
                   "OMEGA-3", "FIBER"});
}

// "fortified" or "enriched" at word i, meant for niacin among others.
bool AddsNiacinAt(const std::vector<std::string>& w, size_t i) {
  const std::string& prev = i > 0 ? w[i - 1] : std::string();
  if (OneOf(prev, {"NOT", "NON", "UN"}) || OtherNutrient(prev)) return false;
  // "fortified with vitamin D", "FORT W/ VIT D"
  if (i + 2 < w.size() && OneOf(w[i + 1], {"WITH", "W"})) {
    const bool vitamin = OneOf(w[i + 2], {"VITAMIN", "VIT"});
    const std::string& named = vitamin && i + 3 < w.size() ? w[i + 3] : w[i + 2];
    if (OtherNutrient(named)) return false;
  }
  return true;
}

}  // namespace

bool NamesAddedNiacin(std::string_view text) {
  const std::vector<std::string> w = WordsOf(text);
  const bool cereal = std::any_of(
      w.begin(), w.end(), [](const std::string& x) { return x == "CEREAL" || x == "CEREALS"; });
  for (size_t i = 0; i < w.size(); ++i) {
    if (OneOf(w[i], {"FORTIFIED", "FORT", "ENRICHED", "ENR"}) && AddsNiacinAt(w, i)) return true;
    if (OneOf(w[i], {"SUPPLEMENT", "SUPPLEMENTS", "SUPP", "MULTIVITAMIN", "FORMULA"})) return true;
    if (cereal && OneOf(w[i], {"READY-TO-EAT", "RTE"})) return true;
  }
  return false;
}

bool CarriesSyntheticNiacin(std::string_view name, std::string_view description) {
  return NamesAddedNiacin(name) || NamesAddedNiacin(description);
}

}  // namespace nutra::nutrition
