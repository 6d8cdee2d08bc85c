/*
 * Breaks a code page 437 text into folded words and gives each word a key, so that different
 * spellings of one food word compare equal. ForEachWord makes the words through FoldTable, and
 * ClassifyWord takes one of them to its key through the word table and SingularKey. Such a key is
 * what IsPlainWord expects. Both lookup tables are built on first use and only read afterwards.
 * UpperCp437 stands apart: it changes case within the code page and drops no accents.
 */
#include "base/search_words.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

namespace nutra {
namespace {

// The letters of code page 437's upper half, folded; every other byte there separates words.
struct Folding {
  unsigned char byte;
  const char* folded;
};
// ForEachWord copies at most two characters of an entry, so a longer folded text would be cut.
constexpr Folding kHighLetters[] = {
    {0x80, "C"}, {0x81, "U"}, {0x82, "E"}, {0x83, "A"},  {0x84, "A"},  {0x85, "A"},  {0x86, "A"},
    {0x87, "C"}, {0x88, "E"}, {0x89, "E"}, {0x8A, "E"},  {0x8B, "I"},  {0x8C, "I"},  {0x8D, "I"},
    {0x8E, "A"}, {0x8F, "A"}, {0x90, "E"}, {0x91, "AE"}, {0x92, "AE"}, {0x93, "O"},  {0x94, "O"},
    {0x95, "O"}, {0x96, "U"}, {0x97, "U"}, {0x98, "Y"},  {0x99, "O"},  {0x9A, "U"},  {0xA0, "A"},
    {0xA1, "I"}, {0xA2, "O"}, {0xA3, "U"}, {0xA4, "N"},  {0xA5, "N"},  {0xE1, "SS"},
};

const std::array<const char*, 256>& FoldTable() {
  static const std::array<const char*, 256> table = [] {
    // The table holds pointers into this array, so it must outlive the lambda; being static it
    // also starts zeroed, which ends each one-letter string.
    static char ascii[128][2];
    std::array<const char*, 256> t{};
    // A separator is an empty string, not a null pointer, so callers may read the first character
    // unchecked.
    t.fill("");
    for (int c = 0; c < 128; ++c) {
      const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      if (!letter && !(c >= '0' && c <= '9')) continue;
      ascii[c][0] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
      t[static_cast<size_t>(c)] = ascii[c];
    }
    for (const Folding& f : kHighLetters) t[f.byte] = f.folded;
    return t;
  }();
  return table;
}

const char* Fold(char c) {
  // char may be signed, and a byte from 0x80 up would then index before the table.
  return FoldTable()[static_cast<unsigned char>(c)];
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool EndsWith(std::string_view w, std::string_view end) {
  return w.size() >= end.size() && w.substr(w.size() - end.size()) == end;
}

// USDA's abbreviations in its food names, and the spellings and words people use for the same
// food, each with the one word the search reads it as. Both sides of a comparison go through
// this table, so "ckd" finds COOKED and "cooked" finds CKD.
struct WordPair {
  const char* form;
  const char* word;
};
// Forms must be written as ForEachWord hands words over: folded capitals, or W/, WO/ and W/O. The
// word on the right is not looked up again, so it must be the final one.
constexpr WordPair kWordTable[] = {
    // how it was made
    {"CKD", "COOKED"},
    {"UNCKD", "RAW"},
    {"UNCOOKED", "RAW"},
    {"RSTD", "ROASTED"},
    {"RST", "ROASTED"},
    {"ROAST", "ROASTED"},
    {"BLD", "BOILED"},
    {"BKD", "BAKED"},
    {"BRLD", "BROILED"},
    {"BROIL", "BROILED"},
    {"BRSD", "BRAISED"},
    {"STWD", "STEWED"},
    {"GRLD", "GRILLED"},
    {"GRILL", "GRILLED"},
    {"SIMMRD", "SIMMERED"},
    {"FRD", "FRIED"},
    {"HTD", "HEATED"},
    {"UNHTD", "UNHEATED"},
    {"TSTD", "TOASTED"},
    {"MSHD", "MASHED"},
    {"CHOPD", "CHOPPED"},
    {"DRND", "DRAINED"},
    {"PREP", "PREPARED"},
    {"UNPREP", "UNPREPARED"},
    {"RECON", "RECONSTITUTED"},
    {"DEHYD", "DEHYDRATED"},
    {"SMKD", "SMOKED"},
    // how it is kept
    {"FRZ", "FROZEN"},
    {"CND", "CANNED"},
    {"FRSH", "FRESH"},
    {"REFR", "REFRIGERATED"},
    {"CONC", "CONCENTRATE"},
    {"INST", "INSTANT"},
    // with and without
    {"W/", "WITH"},
    {"WO/", "WITHOUT"},
    {"W/O", "WITHOUT"},
    {"NO", "WITHOUT"},
    // parts and cuts
    {"SKN", "SKIN"},
    {"BNLESS", "BONELESS"},
    {"BNLS", "BONELESS"},
    {"BNL", "BONELESS"},
    {"WHL", "WHOLE"},
    {"LN", "LEAN"},
    {"SHLDR", "SHOULDER"},
    {"DRUMSTK", "DRUMSTICK"},
    {"RND", "ROUND"},
    {"BTTM", "BOTTOM"},
    {"CNTR", "CENTER"},
    {"CENTRE", "CENTER"},
    {"SHRT", "SHORT"},
    {"KRNLS", "KERNEL"},
    {"FLR", "FLOUR"},
    // kinds and qualities
    {"CHS", "CHEESE"},
    {"CHOC", "CHOCOLATE"},
    {"CRM", "CREAM"},
    {"BTTRMLK", "BUTTERMILK"},
    {"PLN", "PLAIN"},
    {"REG", "REGULAR"},
    {"LOFAT", "LOWFAT"},
    {"SWTND", "SWEETENED"},
    {"UNSWTND", "UNSWEETENED"},
    {"UNSWEET", "UNSWEETENED"},
    {"SWT", "SWEET"},
    {"VEG", "VEGETABLE"},
    {"BEV", "BEVERAGE"},
    {"DRK", "DRINK"},
    {"JUC", "JUICE"},
    {"COMMLY", "COMMERCIALLY"},
    {"ENR", "ENRICHED"},
    {"UNENR", "UNENRICHED"},
    {"FORT", "FORTIFIED"},
    {"CONDMNT", "CONDIMENT"},
    {"SNDWCH", "SANDWICH"},
    {"BRKFST", "BREAKFAST"},
    {"PNUT", "PEANUT"},
    {"COCNT", "COCONUT"},
    {"CINN", "CINNAMON"},
    {"SOYBN", "SOYBEAN"},
    {"GRN", "GREEN"},
    {"GRNS", "GREEN"},
    {"YEL", "YELLOW"},
    {"WNTR", "WINTER"},
    {"DK", "DARK"},
    {"LT", "LIGHT"},
    {"HVY", "HEAVY"},
    {"LRG", "LARGE"},
    {"SML", "SMALL"},
    {"MED", "MEDIUM"},
    {"MXD", "MIXED"},
    {"SPRD", "SPREAD"},
    {"SAU", "SAUCE"},
    {"DRSNG", "DRESSING"},
    {"DSSRT", "DESSERT"},
    {"PDR", "POWDER"},
    {"LIQ", "LIQUID"},
    {"H2O", "WATER"},
    {"FLAV", "FLAVORED"},
    {"FRSTD", "FROSTED"},
    {"FRSTNG", "FROSTING"},
    {"IMP", "IMPORTED"},
    {"BF", "BEEF"},
    {"LO", "LOW"},
    {"HI", "HIGH"},
    // the whole table's fitted names (the installer's name rules) write these short too
    {"SIMMER", "SIMMERED"},
    {"BRAISE", "BRAISED"},
    {"BOIL", "BOILED"},
    {"BAKE", "BAKED"},
    {"STEW", "STEWED"},
    {"STEAM", "STEAMED"},
    {"MICROWAVE", "MICROWAVED"},
    {"CHOP", "CHOPPED"},
    {"SHRED", "SHREDDED"},
    {"TRIM", "TRIMMED"},
    {"STK", "STEAK"},
    {"SIRL", "SIRLOIN"},
    {"PROD", "PRODUCT"},
    {"PWD", "POWDER"},
    {"VIT", "VITAMIN"},
    {"PCS", "PIECE"},
    {"PK", "PACKED"},
    {"SANDW", "SANDWICH"},
    {"MIX", "MIXED"},
    {"NF", "NONFAT"},
    {"PROT", "PROTEIN"},
    {"SPL", "SPECIAL"},
    {"COND", "CONDENSED"},
    {"ORIG", "ORIGINAL"},
    {"COMM", "COMMERCIAL"},
    {"CAL", "CALORIE"},
    // spellings and people's words
    {"YOGHURT", "YOGURT"},
    {"YOGHOURT", "YOGURT"},
    {"MUSLI", "MUESLI"},
    {"MUSELI", "MUESLI"},
    {"DONUT", "DOUGHNUT"},
    {"FLAVOUR", "FLAVOR"},
    {"FLAVOURED", "FLAVORED"},
    {"CHILLI", "CHILI"},
    {"CATSUP", "KETCHUP"},
    {"WHISKY", "WHISKEY"},
    {"COLOUR", "COLOR"},
    {"AUBERGINE", "EGGPLANT"},
    {"COURGETTE", "ZUCCHINI"},
    {"PRAWN", "SHRIMP"},
    {"HOMMUS", "HUMMUS"},
    {"HOUMOUS", "HUMMUS"},
    {"KABOB", "KEBAB"},
};

// A connector or a plain form's word, as keys.
constexpr const char* kPlainWords[] = {"WITH", "WITHOUT", "AND",  "OR",    "OF",
                                       "IN",   "ON",      "TH",   "A",     "TO",
                                       "FOR",  "RAW",     "WHOL", "FRESH", "PLAIN"};

struct WordTable {
  std::unordered_map<std::string, std::string> byForm;  // the form or its key -> the word
};

const WordTable& Table() {
  static const WordTable table = [] {
    WordTable t;
    for (const WordPair& p : kWordTable) {
      // emplace keeps an entry that is already there, so the earlier pair wins when two share a
      // form or key. Storing BAKE under BAK as well lets BAKES, whose key is BAK, find BAKED.
      t.byForm.emplace(p.form, p.word);
      t.byForm.emplace(SingularKey(p.form), p.word);  // DONUTS, as its key DONUT
    }
    return t;
  }();
  return table;
}

}  // namespace

std::vector<TextWord> SplitWords(std::string_view text) {
  std::vector<TextWord> out;
  ForEachWord(text, [&](const std::string& w, bool head) { out.push_back(TextWord{w, head}); });
  return out;
}

void ForEachWord(std::string_view text,
                 const std::function<void(const std::string&, bool head)>& each) {
  const std::array<const char*, 256>& table = FoldTable();
  std::string w;
  // any tells whether a word has been handed over, so that a text opening with a parenthesis does
  // not lose its head before the first word.
  bool head = true, any = false;
  auto flush = [&] {
    if (!w.empty()) {
      each(w, head);
      any = true;
    }
    w.clear();
  };
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = text[i];
    if (const char* f = table[static_cast<unsigned char>(c)]; *f != '\0') {
      w.push_back(f[0]);
      if (f[1] != '\0') w.push_back(f[1]);
    } else if (c == '\'' && !w.empty() && i + 1 < n && *Fold(text[i + 1]) != '\0') {
      // GRANNY'S: one word
    } else if (c == '.' && !w.empty() && IsDigit(w.back()) && i + 1 < n && IsDigit(text[i + 1])) {
      w += '.';
    } else if (c == '/' && (w == "W" || w == "WO")) {
      // The slash is kept only when W or WO is the whole word so far; in RAW/DRY it merely
      // separates.
      w += '/';
      // W/O is one word only when the O stands alone: W/O SALT gives W/O and SALT, but W/ONION
      // gives W/ and ONION.
      const bool without = w == "W/" && i + 1 < n && Fold(text[i + 1])[0] == 'O' &&
                           (i + 2 >= n || *Fold(text[i + 2]) == '\0');
      if (without) {
        w = "W/O";
        ++i;
      }
      flush();
    } else {
      // Flushing comes before head changes, so the word in front of the comma still counts as
      // head: in BACON, CKD only BACON does.
      flush();
      if (c == '&') {
        w = "AND";
        flush();
      }
      if ((c == ',' || c == '(' || c == ';') && any) head = false;
    }
  }
  flush();
}

std::string SingularKey(std::string_view folded) {
  std::string w(folded);
  if (std::any_of(w.begin(), w.end(), [](char c) { return !(c >= 'A' && c <= 'Z'); })) return w;
  // The plural ending goes first, then a final E or IE, so that singular and plural meet even
  // where the result is no real word. CHEESES loses ES and CHEESE loses E, and both are CHEES.
  if (w.size() > 4 && EndsWith(w, "IES")) {
    w.replace(w.size() - 3, 3, "Y");
  } else if (w.size() >= 4 && EndsWith(w, "ES")) {
    // PIES has only four letters, so it misses the IES case and comes here: it becomes PI, which
    // is also what PIE gives below.
    w.resize(w.size() - 2);
  } else if (w.size() > 3 && EndsWith(w, "S") && !EndsWith(w, "SS") && !EndsWith(w, "US")) {
    // ASPARAGUS and SWISS keep their S, and so does a word of three letters.
    w.resize(w.size() - 1);
  }
  if (w.size() > 4 && EndsWith(w, "IE")) {
    w.replace(w.size() - 2, 2, "Y");
  } else if (w.size() >= 3 && EndsWith(w, "E")) {
    w.resize(w.size() - 1);
  }
  return w;
}

WordForms ClassifyWord(std::string_view folded) {
  WordForms f;
  f.raw = std::string(folded);
  const auto& forms = Table().byForm;
  // The word as written is tried before its key: DONUTS is not in the table, but its key DONUT
  // leads to DOUGHNUT.
  auto it = forms.find(f.raw);
  std::string key = SingularKey(folded);
  if (it == forms.end()) it = forms.find(key);
  if (it != forms.end()) {
    f.expanded = it->second;
    // The key is taken from the word found, so AUBERGINE ends with the same key as EGGPLANTS.
    f.key = SingularKey(f.expanded);
  } else {
    f.expanded = f.raw;
    f.key = std::move(key);
  }
  return f;
}

// The list holds shortened keys, so a word must go through SingularKey first: WHOLE matches only
// as WHOL and THE only as TH.
bool IsPlainWord(std::string_view key) {
  for (const char* p : kPlainWords)
    if (key == p) return true;
  return false;
}

char UpperCp437(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
  struct Pair {
    unsigned char lower, upper;
  };
  // Only letters whose capital the code page holds are listed; 0x83, which the search folds to A,
  // has no pair and is returned unchanged.
  constexpr Pair kPairs[] = {{0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E}, {0x86, 0x8F},
                             {0x87, 0x80}, {0x91, 0x92}, {0x94, 0x99}, {0xA4, 0xA5}};
  for (const Pair& p : kPairs)
    if (b == p.lower) return static_cast<char>(p.upper);
  return c;
}

}  // namespace nutra
