// The words of a name as a search compares them: code page 437 text folded to plain capitals
// (case and accents: Ü = ü = U, ß = SS), split into words, and each word brought to one key
// shared by its plural and singular, its USDA abbreviation and its spelling variants (EGGS =
// EGG, CKD = COOKED, W/ = WITH, YOGHURT = YOGURT). The table of those words stands here alone.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nutra {

// One word of a text, folded: "CKD", "EGGS", "W/", "3.25".
struct TextWord {
  std::string text;
  bool head = false;  // before the name's first comma, parenthesis or semicolon ("BACON GREASE")
};

// Letters and digits folded to capitals without accents; other characters separate words, "&"
// is the word AND, "W/", "WO/" and "W/O" are words of their own, an apostrophe inside a word
// is dropped (GRANNY'S = GRANNYS) and a decimal point between digits kept.
std::vector<TextWord> SplitWords(std::string_view cp437);
// The same, each word handed to f as it is found (the word's text is valid during the call).
void ForEachWord(std::string_view cp437,
                 const std::function<void(const std::string&, bool head)>& f);

// A folded word's forms: as written, as the word table reads it ("CKD" -> "COOKED", "MUSLI"
// -> "MUESLI") and the key compared for a whole-word match (plural and singular alike).
struct WordForms {
  std::string raw;
  std::string expanded;
  std::string key;
};
WordForms ClassifyWord(std::string_view folded);

// The key of a plain word without the table: EGGS -> EGG, BERRIES -> BERRY, POTATOES ->
// POTATO, COOKIE and COOKIES -> COOKY, APPLE and APPLES -> APPL. Words with digits stay.
std::string SingularKey(std::string_view folded);

// A word that does not make a food one of its products: connectors (WITH, AND, OF ...) and the
// words of a plain food's form (RAW, WHOLE, FRESH, PLAIN). Takes a key.
bool IsPlainWord(std::string_view key);

// The capital of a code page 437 letter that has one there (ü -> Ü, a -> A), else the byte.
char UpperCp437(char c);

}  // namespace nutra
