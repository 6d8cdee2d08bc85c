// The search's words: how code page 437 text is folded and split, which written forms share a
// key (plural and singular, USDA's abbreviations, spellings) and which must not, as tables.
#include "base/search_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nutra {
namespace {

// Joins the words with single blanks so that a row can be compared as one string. Only the text of
// each word goes in, so the leading-word flag has its own test below. Text without words gives an
// empty string.
std::string Joined(std::string_view text) {
  std::string out;
  for (const TextWord& w : SplitWords(text)) out += (out.empty() ? "" : " ") + w.text;
  return out;
}

TEST(SearchWords, TextIsFoldedAndSplitIntoWords) {
  struct Case {
    const char* text;  // code page 437 bytes
    const char* words;
  };
  // A literal is broken after a hexadecimal escape when the next letter is itself a hexadecimal
  // digit. In one piece, \x8C followed by "che" would take the c as part of the escape. "Cr\x8Ame"
  // needs no break, since m is no such digit.
  const Case cases[] = {
      {"M\x81sli", "MUSLI"},  // ü
      {"M\x9ASLI", "MUSLI"},  // Ü
      {"Cr\x8Ame fra\x8C"
       "che",
       "CREME FRAICHE"},  // è î
      {"A\x80"
       "A\xA1 BOWL",
       "ACAI BOWL"},  // Ç í
      {"STRA\xE1"
       "E",
       "STRASSE"},  // ß
      {"CHICKEN BREAST, W/ SKIN, ROAST", "CHICKEN BREAST W/ SKIN ROAST"},
      {"APPLES,RAW,WO/SKN,CKD,BLD", "APPLES RAW WO/ SKN CKD BLD"},
      {"COOKIES,W/CREME FILLING", "COOKIES W/ CREME FILLING"},
      {"BREAD W/O CRUST", "BREAD W/O CRUST"},
      {"CHEDDAR/COLBY", "CHEDDAR COLBY"},
      {"MEAT&SKN", "MEAT AND SKN"},
      {"GRANNY'S APPLE PIE", "GRANNYS APPLE PIE"},
      {"MILK, WHOLE, 3.25%", "MILK WHOLE 3.25"},
      {"EGG, HARD-BOILED", "EGG HARD BOILED"},
      {"  ,;  ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Joined(c.text), c.words) << c.text;
}

TEST(SearchWords, TheLeadingWordsAreThoseBeforeTheFirstCommaOrParenthesis) {
  struct Case {
    const char* text;
    std::vector<bool> head;
  };
  // There is one flag for each word after splitting, so PAN-FRIED accounts for two of the three
  // flags in its row.
  const Case cases[] = {
      {"BACON GREASE", {true, true}},
      {"BACON, PAN-FRIED", {true, false, false}},
      {"MUESLI (FAMILIA)", {true, false}},
      {", EGG", {true}},  // a name that starts with a comma still has a start
  };
  for (const Case& c : cases) {
    std::vector<bool> head;
    for (const TextWord& w : SplitWords(c.text)) head.push_back(w.head);
    EXPECT_EQ(head, c.head) << c.text;
  }
}

TEST(SearchWords, FormsOfOneWordShareAKeyAndOtherWordsDoNot) {
  // Each row's forms are one word to the search.
  const std::vector<std::vector<const char*>> same = {
      {"EGG", "EGGS"},
      {"POTATO", "POTATOES"},
      {"BERRY", "BERRIES"},
      {"BANANA", "BANANAS"},
      {"COOKIE", "COOKIES"},
      {"PEACH", "PEACHES"},
      {"CHEESE", "CHEESES", "CHS"},
      {"PIE", "PIES"},
      {"QUICHE", "QUICHES"},
      {"COOKED", "CKD"},
      {"WITH", "W/"},
      {"WITHOUT", "WO/", "W/O", "NO"},
      {"RAW", "UNCOOKED", "UNCKD"},
      {"FROZEN", "FRZ"},
      {"CANNED", "CND"},
      {"ROASTED", "ROAST", "RSTD"},
      {"BOILED", "BLD", "BOIL"},
      {"STEAK", "STK", "STEAKS"},
      {"POWDER", "PDR", "PWD"},
      {"NONFAT", "NF"},
      {"CONDENSED", "COND"},
      {"CALORIE", "CALORIES", "CAL"},
      {"SKIN", "SKN"},
      {"BONELESS", "BNLESS", "BNLS"},
      {"WHOLE", "WHL"},
      {"WATER", "H2O"},
      {"VEGETABLE", "VEGETABLES", "VEG"},
      {"YOGURT", "YOGHURT", "YOGHURTS"},
      {"MUESLI", "MUSLI"},
      {"DOUGHNUT", "DONUT", "DONUTS", "DOUGHNUTS"},
  };
  // The first form of a row is the reference for the others. A new abbreviation belongs in the row
  // of its full word; a row of its own would not tie it to anything.
  for (const auto& forms : same)
    for (const char* f : forms)
      EXPECT_EQ(ClassifyWord(f).key, ClassifyWord(forms.front()).key) << f;
  // Each pair stays two words.
  const std::vector<std::pair<const char*, const char*>> different = {
      {"EGG", "EGGNOG"},         {"EGGS", "EGGPLANT"}, {"WITH", "WITHOUT"},
      {"SKIN", "SKINLESS"},      {"COOKED", "COOKIE"}, {"WATER", "WATERMELON"},
      {"ASPARAGUS", "ASPARAGU"}, {"SWISS", "SWIS"},    {"2", "2S"},
  };
  // These pairs guard the plural rule and the beginnings of words. ASPARAGUS and SWISS must not
  // lose their final S, nor 2S become 2, and EGGNOG must not collapse into EGG.
  for (const auto& [a, b] : different)
    EXPECT_NE(ClassifyWord(a).key, ClassifyWord(b).key) << a << " " << b;
  // The expanded form undoes an abbreviation but keeps the plural: EGGS stays EGGS here although
  // its key is that of EGG.
  EXPECT_EQ(ClassifyWord("CKD").expanded, "COOKED");  // what a beginning is compared with
  EXPECT_EQ(ClassifyWord("EGGS").expanded, "EGGS");
}

TEST(SearchWords, PlainWordsAndCapitals) {
  // The question is put to the key, not to the written word, so W/ is plain because it shares the
  // key of WITH.
  for (const char* w : {"WITH", "AND", "RAW", "WHOLE", "FRESH", "PLAIN", "W/", "WO/"})
    EXPECT_TRUE(IsPlainWord(ClassifyWord(w).key)) << w;
  for (const char* w : {"EGG", "GREASE", "FRIED", "SKIN"})
    EXPECT_FALSE(IsPlainWord(ClassifyWord(w).key)) << w;
  // Bytes above 127 follow code page 437: 0x81 has its capital at 0x9A. 0x8A has no capital in
  // that page and comes back unchanged, as the digit does.
  const std::pair<char, char> upper[] = {{'a', 'A'},       {'Z', 'Z'},       {'\x81', '\x9A'},
                                         {'\x82', '\x90'}, {'\x94', '\x99'}, {'\x8A', '\x8A'},
                                         {'1', '1'}};
  for (const auto& [lower, capital] : upper) EXPECT_EQ(UpperCp437(lower), capital);
}

}  // namespace
}  // namespace nutra
