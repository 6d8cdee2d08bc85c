/*
 * Fits long food descriptions into 30 characters and makes the names of one file differ. PhrasesOf
 * splits a description at its commas and rewrites the phrases; Render writes them in a given
 * style, and FitName takes the first style that fits, then drops phrases, then cuts.
 * FitNamesOfFile does that for a whole file and follows it with three passes over the clashes:
 * keep the phrases that differ, elide the middle, add numbers. Phrases are known by their index in
 * the PhrasesOf result, and the rule tables expect upper case.
 */
#include "suite/usda_names.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "base/text.h"

namespace nutra::suite {
namespace {

enum class PhraseKind { kPlain, kDefault };

struct PhraseRule {
  const char* from;
  const char* to;  // "" leaves the phrase out
  PhraseKind kind;
};

// Whole phrases as USDA writes them (upper-cased) and how the names write them.
const std::vector<PhraseRule>& PhraseRules() {
  // A rule applies only when it equals a whole phrase, and the first match ends the search. A rule
  // such as IMPORTED, with the same text on both sides, only sets the default mark. A phrase with
  // an empty short form never reaches a name, even when there is room, because PhrasesOf drops it.
  // Later steps see the short forms, so changing RTS or W/ WATER here means changing it in IsState
  // too.
  static const std::vector<PhraseRule> kRules = {
      {"SEPARABLE LEAN AND FAT", "LEAN & FAT", PhraseKind::kDefault},
      {"SEPARABLE LEAN ONLY", "LEAN", PhraseKind::kPlain},
      {"SEPARABLE FAT", "FAT ONLY", PhraseKind::kPlain},
      {"ALL GRADES", "ALL GRADES", PhraseKind::kDefault},
      {"PREPARED-FROM-RECIPE", "RECIPE", PhraseKind::kPlain},
      {"PREPARED FROM RECIPE", "RECIPE", PhraseKind::kPlain},
      {"COMMERCIALLY PREPARED", "COMMERCIAL", PhraseKind::kDefault},
      {"READY-TO-SERVE", "RTS", PhraseKind::kPlain},
      {"READY TO SERVE", "RTS", PhraseKind::kPlain},
      {"READY-TO-EAT", "RTE", PhraseKind::kPlain},
      {"READY-TO-HEAT", "RTH", PhraseKind::kPlain},
      {"READY -TO-HEAT", "RTH", PhraseKind::kPlain},
      {"READY-TO-DRINK", "RTD", PhraseKind::kPlain},
      {"READY TO DRINK", "RTD", PhraseKind::kPlain},
      {"READY-TO-FEED", "RTF", PhraseKind::kPlain},
      {"NOT FURTHER SPECIFIED", "NFS", PhraseKind::kPlain},
      {"WITHOUT SALT", "NO SALT", PhraseKind::kPlain},
      {"WITHOUT ADDED SALT", "NO SALT", PhraseKind::kPlain},
      {"WITHOUT SALT ADDED", "NO SALT", PhraseKind::kPlain},
      {"NO SALT ADDED", "NO SALT", PhraseKind::kPlain},
      {"WITH SALT", "SALTED", PhraseKind::kPlain},
      {"WITH SALT ADDED", "SALTED", PhraseKind::kPlain},
      {"WITH ADDED SALT", "SALTED", PhraseKind::kPlain},
      {"DRAINED SOLIDS", "DRAINED", PhraseKind::kPlain},
      {"SOLIDS AND LIQUIDS", "W/ LIQUID", PhraseKind::kPlain},
      {"MEAT AND SKIN", "W/ SKIN", PhraseKind::kPlain},
      {"FLESH AND SKIN", "W/ SKIN", PhraseKind::kPlain},
      {"MEAT ONLY", "NO SKIN", PhraseKind::kPlain},
      {"PREPARED WITH EQUAL VOLUME WATER", "W/ WATER", PhraseKind::kPlain},
      {"PREPARED WITH WATER", "W/ WATER", PhraseKind::kPlain},
      {"PREPARED WITH EQUAL VOLUME MILK", "W/ MILK", PhraseKind::kPlain},
      {"PREPARED WITH EQUAL VOLUME WHOLE MILK", "W/ MILK", PhraseKind::kPlain},
      {"WITH ADDED ASCORBIC ACID", "W/ VIT C", PhraseKind::kPlain},
      {"WITHOUT ADDED ASCORBIC ACID", "NO VIT C", PhraseKind::kPlain},
      {"USDA COMMODITY", "USDA", PhraseKind::kPlain},
      {"NEW ZEALAND", "NZ", PhraseKind::kPlain},
      {"YEAR ROUND AVERAGE", "", PhraseKind::kDefault},
      {"IMPORTED", "IMPORTED", PhraseKind::kDefault},
      {"DOMESTIC", "DOMESTIC", PhraseKind::kDefault},
      {"FRESH", "FRESH", PhraseKind::kDefault},
      {"ABBOTT NUTRITION", "ABBOTT", PhraseKind::kDefault},
      {"MEAD JOHNSON", "MEAD JOHNSON", PhraseKind::kDefault},
      {"NESTLE", "NESTLE", PhraseKind::kDefault},
      {"PBM PRODUCTS", "PBM", PhraseKind::kDefault},
      {"POWDER, NOT RECONSTITUTED", "POWDER", PhraseKind::kPlain},
      {"NOT RECONSTITUTED", "DRY", PhraseKind::kPlain},
      {"BROILERS OR FRYERS", "", PhraseKind::kDefault},
      {"BROILER OR FRYERS", "", PhraseKind::kDefault},
      {"MATURE SEEDS", "", PhraseKind::kDefault},
      {"BABYFOOD", "BABY", PhraseKind::kPlain},
      {"CAMPBELL'S RED AND WHITE", "CAMPBELL'S", PhraseKind::kPlain},
      {"CAMPBELL'S CHUNKY SOUPS", "CAMPBELL'S CHUNKY", PhraseKind::kPlain},
      {"CAMPBELL'S RED AND WHITE - MICROWAVEABLE BOWLS", "CAMPBELL'S BOWL", PhraseKind::kPlain},
      {"CAMPBELL'S CHUNKY MICROWAVABLE BOWLS", "CAMPBELL'S CHUNKY BOWL", PhraseKind::kPlain},
      {"CAMPBELL'S SOUP ON THE GO", "CAMPBELL'S TO GO", PhraseKind::kPlain},
      {"PREGO PASTA", "PREGO", PhraseKind::kPlain},
      {"P REGO PASTA", "PREGO", PhraseKind::kPlain},
      {"FAST FOOD", "FF", PhraseKind::kPlain},
      {"PIZZA CHAIN", "PIZZA CHAIN", PhraseKind::kDefault},
      {"MCDONALD'S", "MCDONALD'S", PhraseKind::kPlain},
  };
  return kRules;
}

// First phrases that only say what the category says; left out when more phrases follow.
const std::vector<const char*>& HeadPhrases() {
  // Compared with the first phrase after the phrase rules have run, so entries must be spelled as
  // those rules leave them.
  static const std::vector<const char*> kHeads = {"SPICES",
                                                  "NUTS",
                                                  "SNACKS",
                                                  "BEVERAGES",
                                                  "FISH",
                                                  "CANDIES",
                                                  "GAME MEAT",
                                                  "LEAVENING AGENTS",
                                                  "CEREALS READY-TO-EAT",
                                                  "ALCOHOLIC BEVERAGE",
                                                  "ALCOHOLIC BEVERAGES",
                                                  "FAST FOODS",
                                                  "RESTAURANT",
                                                  "CEREALS"};
  return kHeads;
}

// Cooking methods: "COOKED" before one of them is left out (BRAISED says it).
const std::vector<const char*>& Methods() {
  static const std::vector<const char*> kMethods = {
      "BRAISED",     "BROILED",     "ROASTED", "GRILLED",    "SIMMERED",     "PAN-FRIED",
      "PAN-BROILED", "PAN-BROWNED", "BOILED",  "BAKED",      "FRIED",        "STEWED",
      "STEAMED",     "MICROWAVED",  "POACHED", "STIR-FRIED", "FAST ROASTED", "BREADED AND FRIED"};
  return kMethods;
}

struct WordRule {
  const char* from;
  const char* to;
  int level;  // 1: always read at once; 2: only when the name is still too long
};

const std::vector<WordRule>& WordRules() {
  // Each word is looked up once and its result is not looked up again: at level 2 ROASTED becomes
  // ROAST, not RST, although ROAST has a rule of its own. Level 2 also applies the level 1 rules.
  // An empty short form, as for INFANT, removes the word.
  static const std::vector<WordRule> kRules = {
      {"WITH", "W/", 1},
      {"WITHOUT", "WO/", 1},
      {"AND", "&", 1},
      {"COOKED", "CKD", 1},
      {"FROZEN", "FRZ", 1},
      {"CANNED", "CND", 1},
      {"PREPARED", "PREP", 1},
      {"CONCENTRATE", "CONC", 1},
      {"CONDENSED", "COND", 1},
      {"VEGETABLE", "VEG", 1},
      {"VEGETABLES", "VEG", 1},
      {"CHOCOLATE", "CHOC", 1},
      {"INSTANT", "INST", 1},
      {"REDUCED", "RED", 1},
      {"REGULAR", "REG", 1},
      {"ENRICHED", "ENR", 1},
      {"UNENRICHED", "UNENR", 1},
      {"DEHYDRATED", "DEHYD", 1},
      {"SWEETENED", "SWTND", 1},
      {"UNSWEETENED", "UNSWTND", 1},
      {"BONELESS", "BNLS", 1},
      {"INCLUDES", "INCL", 1},
      {"UNPREPARED", "UNPREP", 1},
      {"MEDIUM", "MED", 1},
      {"FLAVORED", "FLAV", 1},
      {"FLAVOR", "FLAV", 1},
      {"ORIGINAL", "ORIG", 1},
      {"COMMERCIAL", "COMM", 1},
      {"HEAVY", "HVY", 1},
      {"CALORIE", "CAL", 1},
      {"BROILED", "BROIL", 2},
      {"ROASTED", "ROAST", 2},
      {"GRILLED", "GRILL", 2},
      {"SIMMERED", "SIMMER", 2},
      {"BRAISED", "BRAISE", 2},
      {"BOILED", "BOIL", 2},
      {"BAKED", "BAKE", 2},
      {"STEWED", "STEW", 2},
      {"STEAMED", "STEAM", 2},
      {"PAN-FRIED", "PAN-FRY", 2},
      {"PAN-BROILED", "PAN-BROIL", 2},
      {"MICROWAVED", "MICROWAVE", 2},
      {"LIGHT", "LT", 2},
      {"PRODUCTS", "PROD", 2},
      {"BEVERAGE", "BEV", 2},
      {"POWDER", "PWD", 2},
      {"FORTIFIED", "FORT", 2},
      {"VITAMIN", "VIT", 2},
      {"PIECES", "PCS", 2},
      {"DRAINED", "DRND", 2},
      {"CHOPPED", "CHOP", 2},
      {"SHREDDED", "SHRED", 2},
      {"ROAST", "RST", 2},
      {"STEAK", "STK", 2},
      {"SIRLOIN", "SIRL", 2},
      {"TRIMMED", "TRIM", 2},
      {"PACKED", "PK", 2},

      {"SANDWICH", "SANDW", 2},
      {"MIXED", "MIX", 2},
      {"NONFAT", "NF", 2},
      {"LOWFAT", "LOWFAT", 2},
      {"SKINLESS", "NO SKIN", 2},
      {"PROTEIN", "PROT", 2},
      {"WHOLE", "WHL", 2},
      {"INFANT", "", 2},
      {"SPECIAL", "SPL", 2},
  };
  return kRules;
}

// Runs of blanks shrink to one, and blanks at both ends and just inside parentheses go, so phrases
// can be compared with the rule tables by plain equality. "( INCLUDES  RYE )" becomes "(INCLUDES
// RYE)".
std::string Collapsed(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == ' ' && (out.empty() || out.back() == ' ' || out.back() == '(')) continue;
    if (c == ')' && !out.empty() && out.back() == ' ') out.pop_back();
    out.push_back(c);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Phrases that say how a food is prepared or kept.
bool IsState(const std::string& phrase) {
  // Decides which phrases FitName drops last. The whole phrase must match, in the short form the
  // phrase rules write: READY-TO-SERVE is listed as RTS.
  static const std::vector<const char*> kStates = {
      "RAW",        "COOKED",     "DRY",      "PREPARED", "UNPREPARED", "RTS",     "RTE",
      "RTH",        "RTD",        "RTF",      "FROZEN",   "CANNED",     "DRAINED", "DRIED",
      "DEHYDRATED", "CONDENSED",  "W/ WATER", "W/ MILK",  "RECIPE",     "FRESH",   "REFRIGERATED",
      "DRY HEAT",   "MOIST HEAT", "TOASTED",  "HEATED"};
  for (const char* st : kStates)
    if (phrase == st) return true;
  for (const char* m : Methods())
    if (phrase == m) return true;
  return false;
}

bool IsMethod(const std::string& phrase) {
  for (const char* m : Methods())
    if (phrase == m) return true;
  return false;
}

// The phrases of a description, split at the commas outside parentheses; a parenthetical
// remark at a phrase's end becomes a phrase of its own.
void Split(const std::string& text, NamePhrases& out) {
  std::string cur;
  int depth = 0;
  auto flush = [&](bool aside) {
    std::string p = Collapsed(cur);
    cur.clear();
    // Nothing is left when a comma directly follows a closed remark, as in "BREAD (TOASTED), RYE";
    // without this test an empty phrase would be stored there.
    if (p.empty()) return;
    out.phrases.push_back(p);
    // The three lists grow together; one index must name the same phrase in each.
    out.isDefault.push_back(false);
    out.isAside.push_back(aside);
  };
  for (char c : text) {
    if (c == '(' && depth == 0) {
      // The text before the parenthesis is stored first, so the remark directly follows the phrase
      // it belongs to, which Render relies on.
      flush(false);
      ++depth;
      cur.push_back(c);
    } else if (c == ')' && depth > 0) {
      cur.push_back(c);
      if (--depth == 0) flush(true);
    } else if (c == ',' && depth == 0) {
      flush(false);
    } else {
      cur.push_back(c);
    }
  }
  if (depth > 0) cur.push_back(')');
  flush(depth > 0);
}

// Takes off a leading parenthesis and trailing parentheses or semicolons, looks up the bare word
// and puts them back: at level 1 "(CANNED)" is looked up as CANNED and becomes "(CND)". A word
// without a rule comes back unchanged.
std::string AbbreviatedWord(const std::string& word, int level) {
  std::string core = word, tail;
  while (!core.empty() && (core.back() == ')' || core.back() == ';')) {
    tail.insert(tail.begin(), core.back());
    core.pop_back();
  }
  std::string head;
  if (!core.empty() && core.front() == '(') {
    head = "(";
    core.erase(0, 1);
  }
  for (const WordRule& r : WordRules())
    if (r.level <= level && core == r.from) return head + r.to + tail;
  return word;
}

// Shortens word by word, except for a fat trim at level 2. There 1/8" FAT has 8 characters: the
// last 5 are the inch mark, the blank and FAT, and digits or slashes must fill the 3 before them.
// Cutting 4 characters leaves 1/8".
std::string AbbreviatedPhrase(const std::string& phrase, int level) {
  if (level == 0) return phrase;
  // A fat trim, 1/8" FAT, is 1/8" at the strong level.
  if (level >= 2 && phrase.size() > 5 && phrase.compare(phrase.size() - 5, 5, "\" FAT") == 0 &&
      phrase.find_first_not_of("0123456789/") == phrase.size() - 5)
    return phrase.substr(0, phrase.size() - 4);
  std::string out, word;
  for (size_t i = 0; i <= phrase.size(); ++i) {
    if (i == phrase.size() || phrase[i] == ' ') {
      std::string shortWord = word.empty() ? "" : AbbreviatedWord(word, level);
      if (!shortWord.empty()) {  // a word the rules leave out ("INFANT" FORMULA) is not written
        if (!out.empty()) out.push_back(' ');
        out += shortWord;
      }
      word.clear();
    } else {
      word.push_back(phrase[i]);
    }
  }
  // "W/ " and "WO/ " are written close to their word: "W/ SKIN" keeps its blank for reading,
  // but at the strong level it goes.
  if (level >= 2) {
    // "W/ SKIN" becomes "W/SKIN". Each erase removes one occurrence of the mark, so the search
    // comes to an end.
    for (std::string mark : {"W/ ", "WO/ "}) {
      for (size_t p; (p = out.find(mark)) != std::string::npos;) out.erase(p + mark.size() - 1, 1);
    }
  }
  return out;
}

// One way of writing the phrases: the word level, the separator, and what is left out.
struct Style {
  int level;
  const char* separator;
  bool dropDefaults;
  bool dropAsides;
};
// Tried from top to bottom by FitName, each entry shortening more than the one before: level 1
// words, no defaults, no remarks, no blank after the comma, level 2 words. The last entry must
// stay the strongest, because FitName and ElideWhereTheEndsDiffer pick it by position.
constexpr Style kStyles[] = {
    {0, ", ", false, false}, {1, ", ", false, false}, {1, ", ", true, false},
    {1, ", ", true, true},   {1, ",", true, true},    {2, ",", true, true},
};

// Writes the phrases in order in one style. An index in `keep` overrides every reason for leaving
// a phrase out. A remark goes with its phrase: when the phrase before it is left out, so is the
// remark, unless it is kept itself. `dropped` must have one entry per phrase.
std::string Render(const NamePhrases& p, const Style& s, const std::vector<bool>& dropped,
                   const std::set<size_t>& keep) {
  std::string out;
  bool lastShown = false;  // the phrase a parenthetical remark belongs to is in the name
  for (size_t i = 0; i < p.phrases.size(); ++i) {
    const bool aside = p.isAside[i];
    const bool kept = keep.count(i) > 0;
    if ((dropped[i] && !kept) || (aside && !lastShown && !kept) ||
        (!kept && ((s.dropDefaults && p.isDefault[i]) || (s.dropAsides && aside)))) {
      if (!aside) lastShown = false;
      continue;
    }
    if (!aside) lastShown = true;
    std::string text = AbbreviatedPhrase(p.phrases[i], s.level);
    // A phrase that is only INFANT becomes empty at level 2; skipping it here avoids two
    // separators in a row.
    if (text.empty()) continue;
    if (!out.empty()) out += p.isAside[i] ? " " : s.separator;
    out += text;
  }
  return out;
}

// The start of the text that fits with the mark after it: cut at a word's end when that keeps
// most of the room, else within the word (the mark says so).
std::string CutWithMark(const std::string& text, size_t width) {
  // The text must be longer than `width`, since text[room] is read. With width 30, room is 29 and
  // the search for a word's end goes back to 26 at the lowest; if the word began earlier, the cut
  // stays at 29. A word that starts at index 27 is left out whole: the cut falls at 27, the blank
  // before it goes too, and 26 characters and the mark remain.
  const size_t room = width - 1;
  size_t end = room;
  while (end > room - 4 && std::isalnum(static_cast<unsigned char>(text[end])) &&
         std::isalnum(static_cast<unsigned char>(text[end - 1])))
    --end;
  if (end <= room - 4) end = room;
  std::string out = text.substr(0, end);
  while (!out.empty() && (out.back() == ' ' || out.back() == ',')) out.pop_back();
  return out + kCutMark;
}

// The start and the end of the text with the mark between them, for foods whose names differ
// only towards their end: "CAMPBELL'S,25%~TOMATO SOUP,COND", the start `head` characters long.
std::string ElideMiddle(const std::string& text, size_t width, size_t head) {
  if (text.size() <= width) return text;
  // Start, mark and tail add up to `width`: with width 30 and head 20 the tail has 9 characters.
  // As the text is longer than `width`, start and tail cannot overlap.
  std::string tail = text.substr(text.size() - (width - head - 1));
  size_t blank = tail.find_first_of(" ,");
  // The tail begins at a word if a break lies in its first half: in "O SOUP,RT" the blank is at 1,
  // below 4, which leaves "SOUP,RT". A later break would cost too much of the end.
  if (blank != std::string::npos && blank < tail.size() / 2) tail = tail.substr(blank + 1);
  return text.substr(0, head) + kCutMark + tail;
}

}  // namespace

std::set<std::string> NameRuleWords() {
  std::set<std::string> out;
  auto addWords = [&](std::string_view text) {
    std::string w;
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() || text[i] == ' ') {
        if (!w.empty()) out.insert(w);
        w.clear();
      } else {
        w.push_back(text[i]);
      }
    }
  };
  for (const PhraseRule& r : PhraseRules()) addWords(r.to);
  for (const WordRule& r : WordRules()) addWords(r.to);
  addWords("INCL");
  return out;
}

// Works in fixed steps: split, rewrite each phrase, drop a phrase the next one repeats, drop a
// head phrase. The result depends only on the description, so the indices in `keep` stay valid
// when FitName splits the same description again.
NamePhrases PhrasesOf(std::string_view description) {
  NamePhrases out;
  Split(Upper(description), out);
  NamePhrases rewritten;
  for (size_t i = 0; i < out.phrases.size(); ++i) {
    std::string p = out.phrases[i];
    bool isDefault = false;
    // The prefix has 11 characters; what remains, such as 1/8" FAT, is the form AbbreviatedPhrase
    // can shorten further.
    if (p.rfind("TRIMMED TO ", 0) == 0) p.erase(0, 11);
    if (out.isAside[i] && p.rfind("(INCLUDES ", 0) == 0) p = "(INCL " + p.substr(10);
    for (const PhraseRule& r : PhraseRules())
      if (p == r.from) {
        p = r.to;
        isDefault = r.kind == PhraseKind::kDefault;
        break;
      }
    if (p.empty()) continue;
    // The next phrase is read as it was split, before its own rewriting, so the methods are
    // compared in USDA's spelling. "COOKED, BRAISED" keeps only BRAISED.
    if (p == "COOKED" && i + 1 < out.phrases.size() && IsMethod(out.phrases[i + 1])) continue;
    rewritten.phrases.push_back(p);
    rewritten.isDefault.push_back(isDefault);
    rewritten.isAside.push_back(out.isAside[i]);
  }
  // A phrase the next one repeats goes: "ROUND, BOTTOM ROUND" is BOTTOM ROUND.
  for (size_t i = 0; i + 1 < rewritten.phrases.size();) {
    const std::string& next = rewritten.phrases[i + 1];
    const std::string& p = rewritten.phrases[i];
    size_t at = next.find(p);
    // Only whole words count: RIB before "RIBEYE STEAK" stays, because a letter follows the match.
    // Remarks take no part.
    bool repeated = !rewritten.isAside[i] && !rewritten.isAside[i + 1] && at != std::string::npos &&
                    (at == 0 || next[at - 1] == ' ') &&
                    (at + p.size() == next.size() || next[at + p.size()] == ' ');
    if (!repeated) {
      ++i;
      continue;
    }
    // `i` stays where it is after the erase, so the phrase that moved up is next compared with its
    // own successor.
    rewritten.phrases.erase(rewritten.phrases.begin() + static_cast<std::ptrdiff_t>(i));
    rewritten.isDefault.erase(rewritten.isDefault.begin() + static_cast<std::ptrdiff_t>(i));
    rewritten.isAside.erase(rewritten.isAside.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // A description that is only a head phrase keeps it; otherwise the name would be empty. The loop
  // stops after one removal, so a second head phrase stays.
  if (rewritten.phrases.size() > 1) {
    for (const char* head : HeadPhrases())
      if (rewritten.phrases[0] == head) {
        rewritten.phrases.erase(rewritten.phrases.begin());
        rewritten.isDefault.erase(rewritten.isDefault.begin());
        rewritten.isAside.erase(rewritten.isAside.begin());
        break;
      }
  }
  return rewritten;
}

std::string FitName(std::string_view description, const std::set<size_t>& keep) {
  NamePhrases p = PhrasesOf(description);
  std::vector<bool> dropped(p.phrases.size(), false);
  for (const Style& s : kStyles) {
    std::string text = Render(p, s, dropped, keep);
    if (text.size() <= kFittedNameWidth) return text;
  }
  // Still too long: phrases go one by one, the last first, those that say how the food is
  // prepared or kept (RAW, BAKED, CANNED ...) only after the others; the first two phrases (the
  // food and its kind) and the ones `keep` names stay.
  const Style& strongest = kStyles[std::size(kStyles) - 1];
  const size_t firstDroppable = 2;
  for (bool states : {false, true})
    for (size_t i = p.phrases.size(); i-- > firstDroppable;) {
      // `dropped` carries over from the first pass to the second, so states are dropped on top of
      // the other phrases, not instead of them.
      if (keep.count(i) || dropped[i] || IsState(p.phrases[i]) != states) continue;
      dropped[i] = true;
      std::string text = Render(p, strongest, dropped, keep);
      if (text.size() <= kFittedNameWidth) return text;
    }
  // Reached when the phrases that may not be dropped are too long by themselves, so the text
  // passed on is longer than the limit, as CutWithMark needs.
  return CutWithMark(Render(p, strongest, dropped, keep), kFittedNameWidth);
}

namespace {

std::map<std::string, std::vector<size_t>> FoodsByName(const std::vector<std::string>& names) {
  std::map<std::string, std::vector<size_t>> byName;
  for (size_t i = 0; i < names.size(); ++i) byName[names[i]].push_back(i);
  return byName;
}

// Foods that share a name (or take a taken one) keep the phrases that tell them apart and are
// named again, a few rounds at most.
void KeepWhatTellsThemApart(const std::vector<std::string>& descriptions,
                            const std::set<std::string>& taken, std::vector<std::string>& names) {
  std::vector<std::set<size_t>> keep(descriptions.size());
  for (int round = 0; round < 4; ++round) {
    bool changed = false;
    // FoodsByName returns a map of its own, built before the loop, so renaming foods inside it
    // does not disturb the groups being walked.
    for (const auto& [name, foods] : FoodsByName(names)) {
      if (foods.size() < 2 && !taken.count(name)) continue;
      std::vector<NamePhrases> phrases;
      for (size_t f : foods) phrases.push_back(PhrasesOf(descriptions[f]));
      for (size_t k = 0; k < foods.size(); ++k) {
        for (size_t i = 0; i < phrases[k].phrases.size(); ++i) {
          // A food alone in its group is here because its name is taken. It has no partner to be
          // compared with, so all its phrases are kept.
          bool shared = foods.size() > 1;
          // A phrase is shared only when all foods of the group have it. For "RICE, WHITE, RAW"
          // and "RICE, BROWN, RAW", RICE and RAW are shared, while WHITE and BROWN are kept.
          for (size_t o = 0; o < foods.size() && shared; ++o) {
            const auto& other = phrases[o].phrases;
            shared = std::find(other.begin(), other.end(), phrases[k].phrases[i]) != other.end();
          }
          if (!shared && keep[foods[k]].insert(i).second) changed = true;
        }
        // The new name can meet one from another group, which is why there are further rounds.
        names[foods[k]] = FitName(descriptions[foods[k]], keep[foods[k]]);
      }
    }
    // No set in `keep` grew, so another round would give the same names.
    if (!changed) return;
  }
}

// What still shares a name shows its end instead of its middle, with the longest start that
// leaves the ends room to differ, when that tells the foods apart.
void ElideWhereTheEndsDiffer(const std::vector<std::string>& descriptions,
                             std::vector<std::string>& names) {
  for (const auto& [name, foods] : FoodsByName(names)) {
    if (foods.size() < 2) continue;
    std::vector<std::string> full;
    for (size_t f : foods) {
      NamePhrases p = PhrasesOf(descriptions[f]);
      std::vector<bool> none(p.phrases.size(), false);
      // Starts again from the strongest style with nothing dropped one by one, so phrases FitName
      // gave up are back and can show at the end.
      full.push_back(Render(p, kStyles[std::size(kStyles) - 1], none, {}));
    }
    // The start shrinks from 20 to 6 characters while the room for the tail grows from 9 to 23,
    // until the names of the group differ. If no length does that, they stay as they are.
    for (size_t head = 20; head >= 6; head -= 2) {
      std::vector<std::string> elided;
      for (const std::string& text : full)
        elided.push_back(ElideMiddle(text, kFittedNameWidth, head));
      // The set is smaller than the list when two elided names are equal. Only the group itself is
      // compared; a clash with other groups or with taken names is left to NumberTheRest.
      if (std::set<std::string>(elided.begin(), elided.end()).size() < elided.size()) continue;
      for (size_t k = 0; k < foods.size(); ++k) names[foods[k]] = elided[k];
      break;
    }
  }
}

// What still shares a name, or takes a taken one, is numbered at its end: "...~2", "...~3".
void NumberTheRest(const std::vector<std::string>& taken, std::vector<std::string>& names) {
  std::map<std::string, int> seen;
  // A taken name counts as used once, so the first new food with that name is already numbered:
  // taken "A" and new "A" give "A~2".
  for (const std::string& t : taken) seen[t] = 1;
  for (std::string& n : names) {
    int count = ++seen[n];
    if (count == 1) continue;
    for (int k = count;; ++k) {
      std::string suffix = std::string(1, kCutMark) + std::to_string(k);
      // The base is cut to make room for the suffix: a 30-character name keeps 28 characters
      // before "~2" and 27 before "~10".
      std::string base = n.size() + suffix.size() > kFittedNameWidth
                             ? n.substr(0, kFittedNameWidth - suffix.size())
                             : n;
      // A name that already ends in the cut mark loses it, so the number does not follow two
      // marks.
      if (!base.empty() && base.back() == kCutMark) base.pop_back();
      std::string candidate = base + suffix;
      // Looks at the taken names and those settled so far. A later name equal to this candidate
      // finds its count at 1 and is numbered in turn, so no two end up equal.
      if (!seen.count(candidate)) {
        n = candidate;
        seen[n] = 1;
        break;
      }
    }
  }
}

}  // namespace

// names[i] belongs to descriptions[i] through all steps. Numbering has to come last: it alone
// checks each name against all the others and the taken ones, and the steps before it can still
// leave or create clashes.
std::vector<std::string> FitNamesOfFile(const std::vector<std::string>& descriptions,
                                        const std::vector<std::string>& taken) {
  std::vector<std::string> names;
  for (const std::string& d : descriptions) names.push_back(FitName(d));
  KeepWhatTellsThemApart(descriptions, std::set<std::string>(taken.begin(), taken.end()), names);
  ElideWhereTheEndsDiffer(descriptions, names);
  NumberTheRest(taken, names);
  return names;
}

}  // namespace nutra::suite
