/*
 * Keeps the help texts as one fixed table and shows a page of it on request. A screen passes a key
 * to IsHelpKey with the set of help keys it allows and, when the answer is true, calls ShowHelp
 * with its own topic, as the household screen does. ShowHelp draws the page and waits for one key;
 * HelpLines hands out a page's text without drawing. Both look the topic up in the table Pages
 * builds, and nothing changes that table afterwards, so no state is carried from one call to the
 * next.
 */
#include "dietlog/help_screens.h"

#include <array>
#include <vector>

#include "common/console.h"

namespace nutra {
namespace {

// One page of the table. It owns no text: title and lines point at string literals, which live as
// long as the program, so a page can be copied freely. A pointer into a std::string that goes away
// would be left dangling here.
struct HelpPage {
  // The key of the look-up. A topic has one page: with two, HelpLines would return the first and
  // ShowHelp would draw the last, because only HelpLines stops at a match.
  HelpTopic topic;
  const char* title;
  // An empty row is written as "", not as a null pointer, because ShowHelp builds a std::string
  // from each entry. The day and gap pages already use all 17 rows, so a line added to one of them
  // pushes its last line off the screen.
  std::vector<const char*> lines;  // kHelpRows rows from row 6, each at most 79 characters
};

// The pages. The arrows are code page 437's: \x18 up, \x19 down, \x1A right, \x1B left.
const std::vector<HelpPage>& Pages() {
  // Built on the first call and kept until the program ends, so the references and pointers handed
  // out stay good. In the texts a hex escape takes every hex digit that follows it: \xE6g is one
  // byte and a g, but a digit or a letter A to F right behind an escape would be swallowed into
  // it, and the literal has to be split in two there. The first entry is also the page ShowHelp
  // falls back to; the others may stand in any order.
  static const std::vector<HelpPage> kPages = {
      {HelpTopic::kMenu,
       "HELP: DIETLOG'S MENU",
       {
           "DIETLOG keeps a food diary for one person at a time, against the daily",
           "requirements NEEDCALC saved for that person.",
           "",
           "  1   the day's diary: the items of a day and its totals",
           "  2   keep the diary for a different person",
           "  3   the views over time: week, month, year, top foods, weights",
           "  4   back to the central menu",
           "",
           "One digit chooses, without Enter.  F1 or ? shows this help.",
           "A person needs saved requirements: NEEDCALC introduces persons and",
           "works out their requirements.",
       }},
      {HelpTopic::kPersons,
       "HELP: CHOOSING A PERSON",
       {
           "The persons of the personnel file, by their number (the number NEEDCALC,",
           "the installation settings and the nutralog tool show).",
           "",
           "  number, Enter   keep the diary for that person",
           "  N  P            the next and the previous page",
           "  0, Enter, Esc   keep the person as it is",
           "  F1  ?           this help",
           "",
           "A person with a password is asked for it; the suite's master password",
           "opens every person.",
       }},
      {HelpTopic::kPassword,
       "HELP: THE PASSWORD",
       {
           "This person's diary is protected by a password.",
           "",
           "  Type the person's password (or the suite's master password) and Enter.",
           "  What is typed shows as *.  Backspace takes back a character.",
           "  Enter with a wrong password, or Esc, does not open the person.",
           "",
           "A forgotten password is set again in NEEDCALC with the master password.",
       }},
      {HelpTopic::kDay,
       "HELP: THE DAY SCREEN",
       {
           "The items of one day under their meals, and the day's seventeen totals",
           "against the person's needs (today's DRI for the age, sex and life stage).",
           "  PgUp PgDn \x1B \x1A  the day before, the day after      T  today",
           "  G   go to a date: 2027-01-02, 01-02-2027, or 01-02 in the year shown",
           "  \x18 \x19 choose an item: its name, amount and category show on the last row",
           "  A   add an item: the meal (B L D S), the food, the amount, Y stores it",
           "  E   change the chosen item's amount     D  delete the chosen item",
           "  C   copy a meal of any day into any meal of this day",
           "  W   the day's weight (0 removes it)     P  print the day (LPT1.TXT)",
           "  N   the needs: each one's reference and limit; R NEEDCALC's, L life stage",
           "  V   the views over time (K M Y R: week, month, year, top foods at once)",
           "  F   a dish or a meal for several persons  S  saved meals",
           "  L   what fills my gap                     U  the household's week",
           "  F1  ?  H   this help                     Esc  DIETLOG's menu",
           "Each total: its percent of the need and ten cells, a tenth each. GREEN: met.",
           "RED: above its limit (>UL, >CDRR).  \xF2 items lack it.  ~ vitamin A estimated.",
           "Fat: its share of the energy against its range. Vit B3's UL: synthetic only.",
       }},
      {HelpTopic::kSharedMeal,
       "HELP: A MEAL FOR SEVERAL PERSONS",
       {
           "The items are logged into the diary of every person marked [X], each with",
           "their own portion: by default the portion that person took of the food the",
           "last time, else the amount given first.  Each person's day with the meal is",
           "held against that person's own calories and upper limits: OVER in red and",
           "the last row say which limits a portion would pass.",
           "",
           "  \x18 \x19      choose a person         Space  log for them or not",
           "  \x1B \x1A      the item whose portions show (PgUp PgDn too)",
           "  E        change the highlighted person's portion of the item",
           "  Enter    store: every diary is written, or none of them",
           "  Esc      give up: nothing is stored      F1 ?  this help",
           "",
           "A person with a password is asked for it once in a run of DIETLOG.",
           "When one diary cannot be written (another program keeps it locked, it is",
           "damaged, the disk is full) no diary is written and the last row says whose",
           "and why.",
       }},
      {HelpTopic::kSavedMeals,
       "HELP: SAVED MEALS",
       {
           "Meals kept under a name (\"WEEKDAY BREAKFAST\") for every person of the",
           "installation, in MEALS.DAT beside the persons' files.",
           "",
           "  \x18 \x19    choose a meal",
           "  L      log it into a meal of the day on the day screen: then choose the",
           "         persons and change any portion (E) before Enter stores it",
           "  N      save a meal of that day under a name (a name in use: replace it)",
           "  E      change the meal: an item's amount, an item left out (X), its name",
           "         (R); Enter stores the changes",
           "  D      delete the meal          Esc  the day screen    F1 ?  this help",
           "",
           "A saved meal holds up to twelve items. Go to another day on the day screen",
           "(PgUp, PgDn, G) to log a saved meal there.",
       }},
      {HelpTopic::kFinder,
       "HELP: FINDING A FOOD",
       {
           "Type any part of a food's name: the list narrows with every key. Words",
           "may come in any order and case does not matter; every category is",
           "searched, the personal items among them.",
           "",
           "  \x18 \x19 PgUp PgDn Home End   move the highlight      Enter  take it",
           "  Tab, a number, Enter   take the food of that number",
           "  Backspace              take back a letter",
           "  Esc                    clear the name; in a category's foods, back to",
           "                         the categories; with nothing typed, give up",
           "",
           "With the name empty the categories are listed: Enter opens one to look",
           "through its foods.",
       }},
      {HelpTopic::kAmount,
       "HELP: THE AMOUNT EATEN",
       {
           "The food's own serving sizes stand at the top, a guide of common",
           "portions below them.",
           "",
           "  S  O  G       the unit: servings, ounces or grams",
           "  the amount    up to six characters, two decimals (327.67 servings at",
           "                most), then Enter",
           "  Backspace     edits the amount shown; a typed figure replaces it",
           "  A  Esc        give up: nothing is stored",
           "",
           "A weight becomes hundredths of a serving; every value is the serving's",
           "value times that, kept whole (the totals are rounded for the screen).",
       }},
      {HelpTopic::kValues,
       "HELP: THE VALUES BEFORE STORING",
       {
           "The item's values for the amount eaten, and the day's totals with it.",
           "A total above the limit that applies shows the limit in red (>UL, >CDRR).",
           "",
           "  Y                store the item",
           "  N  Enter  Esc    store nothing",
       }},
      {HelpTopic::kWeek,
       "HELP: THE WEEK",
       {
           "One row per day, Sunday to Saturday: the day's amount of the nutrient,",
           "its percent of the requirement and a bar: \xDB up to the requirement,",
           "\xB0 what the day fell short of it, \xB1 what went beyond it (red above",
           "the upper limit). A day with no item is not logged and does not lower",
           "the average. Vitamin A in \xE6g RAE as on the day screen: \xF2 items lack",
           "the value (at least this much), ~ estimated from IU.",
           "",
           "  \x1B \x1A PgUp PgDn   the week before, after     T  this week",
           "  K M Y         the week, month or year     N  another nutrient",
           "  D F           the top foods of a day, of the week shown",
           "  W             the weights of the month    P  print the view",
           "  F1 ? H        this help                   Esc  back to the day",
       }},
      {HelpTopic::kMonth,
       "HELP: THE MONTH",
       {
           "A column for each day of the month on a linear scale: the labels at the",
           "left are its gridlines, each row the same amount. \xDB is a whole row,",
           "\xDC half of one. \xB0 marks the requirement, a red \xB1 the upper limit;",
           "days above the limit are red.",
           "",
           "  \x1B \x1A PgUp PgDn   the month before, after    T  this month",
           "  K M Y         the week, month or year     N  another nutrient",
           "  D F           the top foods of a day, of the month shown",
           "  W             the weights of the month    P  print the view",
           "  F1 ? H        this help                   Esc  back to the day",
       }},
      {HelpTopic::kYear,
       "HELP: THE YEAR",
       {
           "The twelve monthly averages (per logged day) as columns on a linear",
           "scale, with the averages written under them. \xB0 marks the requirement,",
           "a red \xB1 the upper limit.",
           "",
           "  \x1B \x1A PgUp PgDn   the year before, after     T  this year",
           "  K M Y         the week, month or year     N  another nutrient",
           "  D F           the top foods of a day, of the year shown",
           "  W             the weights of the month    P  print the view",
           "  F1 ? H        this help                   Esc  back to the day",
       }},
      {HelpTopic::kFoods,
       "HELP: THE TOP FOODS",
       {
           "The foods that brought most of the nutrient over the span, items of the",
           "same name added up: times eaten, amount, share of the total and a bar of",
           "the share. Foods that brought none are left out.",
           "",
           "  \x1B \x1A PgUp PgDn   the span before, after     T  the span of today",
           "  \x18 \x19           the previous, the next page of foods",
           "  F             back to the totals          D  the foods of a day",
           "  K M Y         the week, month or year     N  another nutrient",
           "  W             the weights of the month    P  print the view",
           "  F1 ? H        this help                   Esc  back to the day",
       }},
      {HelpTopic::kWeight,
       "HELP: THE WEIGHTS OF THE MONTH",
       {
           "Each weighing logged with W on the day screen is a mark \xFE at its",
           "level; the 7-day average (the weighings of the day and the six before",
           "it) is the line of \xC4. The labels at the left are the scale's gridlines.",
           "In pounds, or kilograms for a person who answered metric.",
           "",
           "  \x1B \x1A PgUp PgDn   the month before, after    T  this month",
           "  K M Y         the nutrient's week, month or year",
           "  F             the top foods of the month  P  print the view",
           "  F1 ? H        this help                   Esc  back to the day",
       }},
      {HelpTopic::kNutrientChoice,
       "HELP: CHOOSING A NUTRIENT",
       {
           "The seventeen nutrients the views can show, A calories to Q vitamin D.",
           "",
           "  A to Q    show that nutrient",
           "  Esc       keep the nutrient shown",
       }},
      {HelpTopic::kHousehold,
       "HELP: THE HOUSEHOLD'S WEEK",
       {
           "Every person of the installation over the week (Sunday to Saturday) of",
           "the day shown: the days logged, and for each nutrient the logged days",
           "its need was met, the days it fell short, and the days above its limit",
           "(red). \"-\": no need, or no limit. Weight: the week's last weighing and",
           "its change since the week's first.",
           "",
           "  \x1B \x1A PgUp PgDn   the week before, after     T  this week",
           "  1 to 5   give the password of the person in that column",
           "  \x18 \x19      the persons before, after (five at a time)",
           "  P        print the week (LPT1.TXT)       Esc  the day screen",
           "",
           "A person with a password shows only once it is given, once a run. In",
           "red in place of the days logged: \"no needs\" (no requirements saved),",
           "\"damaged\", \"other format\" or \"unreadable\" (the diary, left as it is).",
       }},
      {HelpTopic::kGap,
       "HELP: WHAT FILLS MY GAP",
       {
           "The foods of every category ranked by how much of what the day still",
           "lacks one serving fills: of the nutrient chosen, or of every nutrient",
           "short of its need (each counted up to its need, the shares averaged).",
           "",
           "  N   the nutrient, or * for all that are short",
           "  K   rank per serving, or per 100 kcal of the serving",
           "  C   one category after the other, then all again",
           "  B   only the foods the diary holds an item of",
           "  \x18 \x19 PgUp PgDn   choose a food     Enter  log it: meal, amount, Y",
           "  F1  ?   this help                       Esc  the day screen",
           "",
           "A food that would take a nutrient over its upper limit (sodium: over",
           "2300 mg, its CDRR; vitamin A: its retinol) is left out. A value the food",
           "file leaves blank was not analysed: it fills nothing, and a food with a",
           "limited nutrient not analysed is left out too, as it is not known to be",
           "safe. Row 21 counts them. Calories, fat and sodium are never sought.",
           "Vitamin A is in \xE6g RAE as the day screen counts it (~: from the IU).",
       }},
  };
  // The texts repeat what other code decides, the keys of a screen above all. A key changed in the
  // household screen's table, say, has to be changed in its page here too, since nothing ties the
  // two together.
  return kPages;
}

}  // namespace

// The tests run from the key that works everywhere to the one that works on the fewest screens.
// With kF1AndQuestionMark, F1 and ? give true and h gives false; with kF1QuestionMarkAndH all
// three give true. A false leaves the key to the caller, as a command or as text.
bool IsHelpKey(const Key& k, HelpKeys keys) {
  if (k == ExtendedKey(scan::kF1)) return true;
  // Leaves before the tests of ? and H, so a screen where text is typed can take both as
  // characters. Below the next line it would come too late: a ? typed into a name would open the
  // help.
  if (keys == HelpKeys::kF1) return false;
  if (k == "?") return true;
  // Both cases are compared because the key comes in as typed, not turned into a capital. The
  // setting is tested again since kF1AndQuestionMark also reaches this line, and there H has to
  // stay an ordinary key.
  return keys == HelpKeys::kF1QuestionMarkAndH && (k == "H" || k == "h");
}

// Gives the page's own lines, not a copy: the pointer leads into the static table, so the caller
// does not free it and may hold it for the rest of the run. The lines come as stored, without
// ShowHelp's limits on width and number.
const std::vector<const char*>* HelpLines(HelpTopic topic) {
  // Searched by topic because the table's order differs from the enum's: kSharedMeal comes right
  // after kDay here, but after kNutrientChoice there. The topic's number used as an index would
  // fetch the wrong page.
  for (const HelpPage& p : Pages())
    if (p.topic == topic) return &p.lines;
  // Not reached for the topics declared now, which all have a page; it answers for a topic added
  // to the enum without one.
  return nullptr;
}

// Unlike HelpLines it has no way to report a topic without a page: page starts at the first entry,
// the menu's, and stays there when no topic matches. So it is never null below, as long as the
// table has at least one entry.
void ShowHelp(CommonRunState& c, HelpTopic topic) {
  const HelpPage* page = &Pages().front();
  for (const HelpPage& p : Pages())
    if (p.topic == topic) page = &p;
  Cls(c);
  ShowBanner(c, 15);
  PrintAt(c, 4, 1, page->title, kBanner);
  int row = kHelpFirstRow;
  for (const char* line : page->lines) {
    // Keeps a page that is too long out of the rows below the text. The bound is 6 + 17 = 23: the
    // seventeenth line goes to row 22, and an eighteenth would find row at 23 and be left out with
    // all that follow.
    if (row >= kHelpFirstRow + kHelpRows) break;
    // row moves on for an empty line too, so blank lines keep their place. The cut at 79 counts
    // bytes, which equal columns only because the texts are in a one-byte code page; in UTF-8 a µ
    // would count twice. A shorter line, even an empty one, passes through substr unchanged, since
    // position 0 is valid in any string.
    PrintAt(c, row++, 1, std::string(line).substr(0, 79));
  }
  StatusLine(c, "Press any key to go back");
  // The key is read and dropped, so the one that closes the help does not also act as a command on
  // the screen behind it: Esc here leads back to that screen and not out of it.
  ReadKeyOrBreak(c);
}

}  // namespace nutra
