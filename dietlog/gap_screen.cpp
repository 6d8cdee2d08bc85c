/*
 * Runs the list of foods that fill the day's gap, from gathering its inputs to logging the food
 * chosen. OpenGapList collects the person's needs, the day's totals and the catalogue into
 * GapInputs; RunGapList then ranks, draws and handles one key per turn. The key functions do not
 * touch the ranking: they change the query or the selection in GapScreen, and the next turn ranks
 * afresh. The selection is an index into the current ranking, so a change of query sends it back
 * to the top.
 */
#include "dietlog/gap_screen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "base/text.h"
#include "common/console.h"
#include "dietlog/day_view.h"
#include "dietlog/diary_changes.h"
#include "dietlog/diary_needs.h"
#include "dietlog/dietlog_screens.h"
#include "dietlog/food_finder.h"
#include "dietlog/gap_model.h"
#include "dietlog/help_screens.h"
#include "dietlog/needs_and_limits.h"
#include "nutrition/day_total.h"
#include "records/nutrients.h"

namespace nutra {
namespace {

constexpr int kFirstRow = 5;
constexpr int kRows = 16;  // rows 5 to 20

// The state that lasts from key to key; the ranking is not part of it, being rebuilt each turn.
// Both selected and first count ranking rows, not catalogue foods.
struct GapScreen {
  std::vector<FoodItem> foods;  // the catalogue's foods with their values, in its order
  GapQuery query;
  int selected = 0;  // index into the ranking's rows
  int first = 0;     // the first row shown
  bool done = false;
  bool log = false;  // Enter: log the selected food
};

// Rounds before comparing, so 9.994 shows as 999% and 9.996 as >999%. The text is thus at most
// five characters for a share, which leaves room for the "~" in its column.
std::string PercentText(double fraction) {
  const double pct = std::round(fraction * 100);
  return pct > 999 ? ">999%" : std::to_string(static_cast<int>(pct)) + "%";
}
std::string Trimmed(std::string t) {
  // For a text of blanks alone find_first_not_of gives npos; the min turns that into the text's
  // length, so all of it is erased.
  t.erase(0, std::min(t.size(), t.find_first_not_of(' ')));
  return t;
}
constexpr int kVitaminA = static_cast<int>(records::Nutrient::kVitaminA);

std::string Label(int k) {
  return std::string(records::InfoAt(k).diaryLabel);
}
std::string Unit(const GapRanking& r, int k) {
  // The unit follows the ranking, not the food field, since the remaining need may be in µg RAE.
  // The byte E6 is the micro sign in code page 437, and the escape ends there because g is no hex
  // digit.
  if (k == kVitaminA && r.vitaminAInMicrograms) return "\xE6g RAE";
  return std::string(records::InfoAt(k).diaryUnit);
}
std::string ShortLabel(const GapRanking& r, int k) {
  if (k == kVitaminA && r.vitaminAInMicrograms) return "Vit A \xE6g";
  return std::string(records::InfoAt(k).diaryShortLabel);
}

// An empty sought list means nothing is lacking, or no need is set; the amount is printed just
// when there is one.
std::string SoughtText(const GapRanking& r, const GapQuery& q) {
  if (q.nutrient >= 0) {
    const size_t k = static_cast<size_t>(q.nutrient);
    if (r.sought.empty()) return Label(q.nutrient) + ": the need is met this day (or none is set)";
    return Label(q.nutrient) + ": " + Trimmed(NutrientAmountText(r.remaining[k])) + " " +
           Unit(r, q.nutrient) + " still lacking";
  }
  if (r.sought.empty()) return "Every nutrient's need is met this day";
  std::string t = "All short:";
  for (int k : r.sought) t += " " + std::string(records::InfoAt(k).diaryLabel);
  return t;
}

void DrawHead(CommonRunState& c, const GapInputs& in, const GapRanking& r, const GapScreen& g) {
  Cls(c);
  DiaryBanner(c, "WHAT FILLS MY GAP");
  const std::string date = LongDateText(in.day);
  const std::string& name = in.person;
  const size_t nameWidth = std::min<size_t>(name.size(), 40);
  // Beside the day, what niacin's limit counts where the day holds a food with synthetic
  // niacin (the list holds no food against that limit).
  PrintAt(c, 2, 1, WithNote(date, in.niacinNote, in.niacinShortNote, 77 - nameWidth));
  // A name of 20 characters starts at column 59 and ends at 78; a longer one is cut at 40 to leave
  // room for the date.
  PrintAt(c, 2, 79 - static_cast<int>(nameWidth), name.substr(0, 40), kReverse);
  std::string filter = g.query.basis == GapBasis::kPer100Kcal ? "per 100 kcal" : "per serving";
  if (g.query.category >= 0)
    filter += ", " + in.catalog->categories[static_cast<size_t>(g.query.category)].displayName;
  if (g.query.eatenBefore) filter += ", eaten before";
  // The filter is set against the right edge and the text gets what is left, less one blank: "per
  // serving" has 11 characters and starts at column 69, so the text has 67 columns.
  PrintAt(c, 3, 1, Fit(SoughtText(r, g.query), 79 - filter.size() - 1));
  PrintAt(c, 3, 80 - static_cast<int>(filter.size()), filter, kHotKey);
  const std::string last =
      g.query.nutrient >= 0 ? ShortLabel(r, g.query.nutrient) : std::string("no value");
  // The widths add up to 79 columns and must match those in RowText, or the headings slip off
  // their figures.
  PrintAt(c, 4, 1,
          Right("No", 3) + " " + Fit("Food", 28) + " " + Fit("Category", 12) + Right("Serving", 8) +
              Right("/100kcal", 9) + Right("kcal", 6) + " " + Right(last, 10));
}

std::string RowText(const GapInputs& in, const GapRanking& r, const GapScreen& g, int i) {
  const GapQuery& q = g.query;
  const GapRow& row = r.rows[static_cast<size_t>(i)];
  const FoodItem& f = g.foods[static_cast<size_t>(row.food)];
  const double kcal = f.perServing[2];
  std::string t = Right(std::to_string(i + 1), 3) + " " + Fit(f.name, 28) + " " +
                  Fit(in.catalog->categories[static_cast<size_t>(f.category)].displayName, 12);
  // Worked out from the share again because score holds the figure of the chosen basis alone,
  // while both columns are shown. A share of 0.25 in 50 kcal gives 50%; below 1 kcal the divisor
  // is 1, as in the ranking.
  const double per100 = row.share * 100 / std::max(kcal, 1.0);
  // "~": the share counts vitamin A estimated from the food's IU.
  const std::string mark = row.estimated ? "~" : "";
  t += Right(mark + PercentText(row.share), 8) +
       Right(f.unknown.test(0) ? "?" : mark + PercentText(per100), 9);
  // A food of unknown calories can be listed when ranking per serving, so its calories show as "?"
  // and not as a number.
  t += Right(f.unknown.test(0) ? "?" : std::to_string(std::lround(kcal)), 6) + " ";
  if (q.nutrient >= 0) {
    // A food lacking the one nutrient sought has a share of 0 and is not in the rows, so a value
    // is found here. Passing the same vitaminA as the ranking keeps the unit of the heading.
    const std::optional<double> v = GapValueOf(g.foods, row.food, q.nutrient, in.vitaminA);
    t += Right(mark + Trimmed(NutrientAmountText(v.value_or(0))), 10);
  } else if (row.unknownSought > 0) {
    t += Right(std::to_string(row.unknownSought) + " of " + std::to_string(r.sought.size()), 10);
  }
  return t;
}

// The row's count of the foods left out: over which limits, and how many lack a value a limit
// needs; the limits' names only where the row holds them.
std::string LeftOutText(const GapRanking& r) {
  if (r.overLimit == 0 && r.unknownLimit == 0) return "No food was left out for a limit.";
  std::string names;
  for (int k = 0; k < kNutrientCount; ++k)
    if (r.overLimitOf[static_cast<size_t>(k)] > 0) names += (names.empty() ? "" : ", ") + Label(k);
  const std::string unknown =
      r.unknownLimit > 0 ? std::to_string(r.unknownLimit) + " not analysed for a limit" : "";
  // Tries the line with the limits' names first; if that is longer than the 79 columns, the second
  // pass leaves them out and returns whatever its length.
  for (const bool named : {true, false}) {
    std::string t = "Left out:";
    if (r.overLimit > 0)
      t += " " + std::to_string(r.overLimit) + " over a limit" + (named ? " (" + names + ")" : "");
    if (!unknown.empty()) t += std::string(r.overLimit > 0 ? "," : "") + " " + unknown;
    if (!named || t.size() <= 79) return t;
  }
  return "";
}

// One key of the screen, serving both the key rows at the bottom and the dispatch in ApplyKey. A
// null apply means the table does not act on the key: F1 is listed for its label and is handled
// before the table is searched.
struct GapKey {
  int row;
  const char* name;  // nullptr: another code of the key before
  const char* words;
  int code;  // capital letter, or the extended scan code with extended set
  bool extended;
  void (*apply)(CommonRunState& c, const GapInputs& in, const GapRanking& r, GapScreen& g);
};

// Clamps the target to the list, so paging past an end stops at the last or first row, then
// scrolls just far enough to show it. With 16 rows shown from 0, moving to row 16 makes first 16 -
// 16 + 1 = 1.
void MoveTo(GapScreen& g, const GapRanking& r, int to) {
  const int n = static_cast<int>(r.rows.size());
  if (n == 0) return;
  g.selected = std::clamp(to, 0, n - 1);
  if (g.selected < g.first) g.first = g.selected;
  if (g.selected >= g.first + kRows) g.first = g.selected - kRows + 1;
}

// Has its own key loop and returns on a valid choice or Esc. Esc leaves the query and the
// selection as they were.
void ChooseNutrient(CommonRunState& c, const GapInputs&, const GapRanking&, GapScreen& g) {
  Cls(c);
  DiaryBanner(c, "WHAT FILLS MY GAP");
  PrintAt(c, 4, 1, "FILL WHICH NUTRIENT?");
  int i = 0;
  for (int k = 0; k < kNutrientCount; ++k) {
    if (!IsGapNutrient(k)) continue;
    // The place comes from i, the count of nutrients listed, and the letter from k, so skipped
    // nutrients leave no empty rows: k = 1 is B on row 6, k = 3 is D on row 7. The ninth starts
    // the right column.
    const int row = 6 + i % 8;
    const int col = i < 8 ? 5 : 42;
    PrintAt(c, row, col, std::string(1, static_cast<char>('A' + k)), kHotKey);
    PrintAt(c, row, col + 2, Label(k), k == g.query.nutrient ? kReverse : kNormal);
    ++i;
  }
  PrintAt(c, 15, 42, "*", kHotKey);
  PrintAt(c, 15, 44, "All short of their need", g.query.nutrient < 0 ? kReverse : kNormal);
  StatusLine(c, "Press the letter of a nutrient or *; Esc keeps the choice");
  for (;;) {
    const Key k = WaitKey(c);
    // An extended key carries a scan code, which could otherwise be taken for a letter.
    if (IsExtended(k)) continue;
    const int code = CapitalCode(KeyCode(k));
    if (code == code::kEscape) return;
    if (code == '*') {
      g.query.nutrient = -1;
      break;
    }
    // The letter gives the nutrient's index back: B is 1, D is 3. A, C and F stand for calories,
    // fat and sodium, which IsGapNutrient refuses, so the loop waits for another key.
    if (code >= 'A' && IsGapNutrient(code - 'A')) {
      g.query.nutrient = code - 'A';
      break;
    }
  }
  g.selected = g.first = 0;
}

void ChooseCategory(CommonRunState&, const GapInputs& in, const GapRanking&, GapScreen& g) {
  const int n = static_cast<int>(in.catalog->categories.size());
  // Steps through the usable categories and then back to all of them, -1. With three categories of
  // which the second is not usable, the choice runs -1, 0, 2, -1.
  int next = g.query.category + 1;
  while (next < n && !in.catalog->categories[static_cast<size_t>(next)].usable) ++next;
  g.query.category = next >= n ? -1 : next;
  g.selected = g.first = 0;
}

void ToggleBasis(CommonRunState&, const GapInputs&, const GapRanking&, GapScreen& g) {
  g.query.basis =
      g.query.basis == GapBasis::kPerServing ? GapBasis::kPer100Kcal : GapBasis::kPerServing;
  // The new basis reorders the rows, so the old index would point to another food.
  g.selected = g.first = 0;
}
void ToggleEatenBefore(CommonRunState&, const GapInputs&, const GapRanking&, GapScreen& g) {
  g.query.eatenBefore = !g.query.eatenBefore;
  g.selected = g.first = 0;
}
void Up(CommonRunState&, const GapInputs&, const GapRanking& r, GapScreen& g) {
  MoveTo(g, r, g.selected - 1);
}
void Down(CommonRunState&, const GapInputs&, const GapRanking& r, GapScreen& g) {
  MoveTo(g, r, g.selected + 1);
}
void PageUp(CommonRunState&, const GapInputs&, const GapRanking& r, GapScreen& g) {
  MoveTo(g, r, g.selected - kRows);
}
void PageDown(CommonRunState&, const GapInputs&, const GapRanking& r, GapScreen& g) {
  MoveTo(g, r, g.selected + kRows);
}
void Log(CommonRunState&, const GapInputs&, const GapRanking& r, GapScreen& g) {
  // Enter on an empty list does nothing; RunGapList relies on this when it takes the selected row.
  g.log = !r.rows.empty();
}
void Leave(CommonRunState&, const GapInputs&, const GapRanking&, GapScreen& g) {
  g.done = true;
}

// The screen's keys, in the order of the key rows.
const GapKey kKeys[] = {
    {22, "N", "nutrient", 'N', false, ChooseNutrient},
    {22, "K", "per serving/100 kcal", 'K', false, ToggleBasis},
    {22, "C", "category", 'C', false, ChooseCategory},
    {22, "B", "eaten before", 'B', false, ToggleEatenBefore},
    {23, "\x18 \x19 PgUp PgDn", "choose", scan::kUp, true, Up},
    {23, nullptr, nullptr, scan::kDown, true, Down},
    {23, nullptr, nullptr, scan::kPgUp, true, PageUp},
    {23, nullptr, nullptr, scan::kPgDn, true, PageDown},
    {23, "Enter", "log it", code::kEnter, false, Log},
    {23, "Esc", "day", code::kEscape, false, Leave},
    {23, "F1", "help", scan::kF1, true, nullptr},
};

// The head goes first because it clears the screen. RunGapList must have brought selected within
// the rows before this, as the status line reads that row.
void Draw(CommonRunState& c, const GapInputs& in, const GapRanking& r, const GapScreen& g) {
  DrawHead(c, in, r, g);
  for (int i = 0; i < kRows && g.first + i < static_cast<int>(r.rows.size()); ++i)
    PrintAt(c, kFirstRow + i, 1, RowText(in, r, g, g.first + i),
            g.first + i == g.selected ? kReverse : kNormal);
  // Shown just when something is lacking; otherwise the head already says that the need is met.
  if (r.rows.empty() && !r.sought.empty())
    PrintAt(c, kFirstRow + 1, 5, "No food fills it without passing a limit.");
  PrintAt(c, 21, 1, Fit(LeftOutText(r), 79));
  DrawKeyRows(c, kKeys);
  if (!r.rows.empty()) {
    const GapRow& row = r.rows[static_cast<size_t>(g.selected)];
    const FoodItem& f = g.foods[static_cast<size_t>(row.food)];
    ShowStatus(c,
               std::to_string(g.selected + 1) + " of " + std::to_string(r.rows.size()) + ": " +
                   f.name + ", one serving " + Trimmed(NutrientAmountText(f.perServing[1])) + " g" +
                   (row.estimated ? "; ~ Vit A from IU" : ""),
               false);
  }
  Locate(c, 24, 80);
}

void ApplyKey(CommonRunState& c, const GapInputs& in, const Key& key, const GapRanking& r,
              GapScreen& g) {
  // Help is tested before the table, so the question mark works without an entry there and F1 does
  // not reach its null function.
  if (IsHelpKey(key, HelpKeys::kF1AndQuestionMark)) {
    ShowHelp(c, HelpTopic::kGap);
    return;
  }
  const bool extended = IsExtended(key);
  // The cast keeps scan codes of 128 and above positive where char is signed; letters are made
  // capital, so the table needs one entry for both cases.
  const int code = extended ? static_cast<unsigned char>(key[1]) : CapitalCode(KeyCode(key));
  for (const GapKey& k : kKeys) {
    if (k.extended == extended && k.code == code && k.apply != nullptr) {
      k.apply(c, in, r, g);
      return;
    }
  }
}

}  // namespace

// Gives one flag per catalogue food, in catalogue order, as the ranking reads them by index. File
// and name must both match, with case ignored, and diary entries of any age count. Gathering the
// entries in a set first spares a search of the whole diary for each food.
std::vector<bool> FoodsEatenBefore(const FoodCatalog& catalog, const Diary& diary) {
  std::set<std::pair<std::string, std::string>> eaten;
  for (const DiaryEntry& e : diary.entries)
    if (e.kind == EntryKind::kItem) eaten.emplace(Upper(e.categoryFile), Upper(e.foodName));
  std::vector<bool> out(catalog.foods.size(), false);
  for (size_t i = 0; i < catalog.foods.size(); ++i) {
    const CatalogFood& f = catalog.foods[i];
    const std::string& file = catalog.categories[static_cast<size_t>(f.category)].fileName;
    out[i] = eaten.count({Upper(file), Upper(f.name)}) > 0;
  }
  return out;
}

std::optional<FoodItem> RunGapList(CommonRunState& c, const GapInputs& in) {
  GapScreen g;
  g.foods = CatalogFoodItems(*in.catalog);
  while (!g.done) {
    // Ranked again after each key, since the key may have changed the query.
    const GapRanking r =
        RankGapFoods(g.foods, in.targets, in.eaten, g.query, in.eatenBefore, in.vitaminA);
    // A new ranking can be shorter than the last; the selection must be inside it before Draw and
    // ApplyKey use it.
    if (g.selected >= static_cast<int>(r.rows.size())) g.selected = g.first = 0;
    Draw(c, in, r, g);
    ApplyKey(c, in, ReadKeyOrBreak(c), r, g);
    // The row is taken from the ranking the key was applied to, before another is made. The food
    // is returned as a copy, because g.foods ends with this call.
    if (g.log) return g.foods[static_cast<size_t>(r.rows[static_cast<size_t>(g.selected)].food)];
  }
  return std::nullopt;
}

void OpenGapList(DietlogRunState& s) {
  if (!s.person.chosen) return;
  // Must come before the inputs are built: the pointer to the catalogue, the eaten-before flags
  // and the vitamin A figures all depend on its foods and their order.
  EnsureCatalog(s.common, s.catalog, s.vitaminA);
  GapInputs in;
  in.catalog = &s.catalog;
  // The day's own needs and limits, as the day screen holds it against them.
  const nutrition::PersonNeeds needs = NeedsOfDay(s.person, s.day);
  in.targets = NeedsAndLimitsOf(needs);
  in.eatenBefore = FoodsEatenBefore(s.catalog, s.diary);
  const DayTotals totals = ComputeDayTotals(s.diary, s.day);
  for (int k = 0; k < kNutrientCount; ++k)
    in.eaten[static_cast<size_t>(k)] = totals.nutrients[static_cast<size_t>(k)];
  in.day = s.day;
  in.person = s.person.entry.firstName + " " + s.person.entry.lastName;
  if (AddedNiacinLogged(s.common, s.addedNiacinFoods, s.diary, s.day)) {
    in.niacinNote = NiacinLimitNote(s.person.needs, false);
    in.niacinShortNote = NiacinLimitNote(s.person.needs, true);
  }
  // Uses the same needs of the day as the targets above, so the vitamin A need and the other needs
  // belong to one day.
  in.vitaminA = GapVitaminAOf(needs, s.diary, s.day, s.catalog, CompanionsOf(s.common, s.vitaminA));
  // Leaving with Esc gives no food, and then nothing is logged.
  if (const std::optional<FoodItem> food = RunGapList(s.common, in)) AddFoodItem(s, *food);
}

}  // namespace nutra
