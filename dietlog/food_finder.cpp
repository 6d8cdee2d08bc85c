/*
 * Finds one food of the catalogue by typed words, by category, by the person's recent foods or by
 * its number in the list. FindFood draws the finder, reads a key and hands it to ApplyFinderKey,
 * which changes the Finder and returns a step telling the loop whether to go on, show help, beep
 * or end. Drawing only reads that state, so the key handling works without a console. The lists
 * hold indexes into the catalogue, which must therefore stay unchanged while a finder is in use.
 */
#include "dietlog/food_finder.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "base/search_words.h"
#include "base/text.h"
#include "common/console.h"
#include "common/file_locator.h"
#include "dietlog/dietlog_screens.h"
#include "dietlog/food_habits.h"
#include "dietlog/help_screens.h"

namespace nutra {
namespace {

constexpr int kFirstRow = 6;
constexpr int kRows = 15;  // rows 6 to 20
constexpr int kNameWidth = 30;
constexpr size_t kMaxText = 30;
constexpr size_t kRecentFoods = 10;  // offered above the categories

// The person's recent foods, then the categories.
void ListCategories(const FoodCatalog& catalog, Finder& f) {
  f.mode = FinderMode::kCategories;
  // In this mode `matches` mixes two kinds of index: the first `recentRows` entries are foods, the
  // rest categories. Whoever reads an entry must compare its row with `recentRows` first.
  f.matches = f.habits.recent;
  f.recentRows = static_cast<int>(f.matches.size());
  for (size_t k = 0; k < catalog.categories.size(); ++k) f.matches.push_back(static_cast<int>(k));
  // The highlight is kept where the new list is long enough, otherwise moved to its last row; the
  // inner max gives 0 for an empty list.
  f.highlight =
      std::min<int>(f.highlight, std::max<int>(0, static_cast<int>(f.matches.size()) - 1));
}

// One pass over all foods, so they are listed in catalogue order. `recentRows` keeps its old
// value, which does no harm because it is consulted only in the categories mode.
void ListCategoryFoods(const FoodCatalog& catalog, Finder& f, int category) {
  f.mode = FinderMode::kCategoryFoods;
  f.category = category;
  f.matches.clear();
  for (size_t i = 0; i < catalog.foods.size(); ++i)
    if (catalog.foods[i].category == category) f.matches.push_back(static_cast<int>(i));
  f.highlight = 0;
}

void Search(const FoodCatalog& catalog, Finder& f) {
  f.highlight = 0;
  // A text without a searchable word, such as one just emptied by Backspace, brings back the
  // starting list instead of an empty result.
  if (!NameSearch::HasWords(f.text)) {
    ListCategories(catalog, f);
    return;
  }
  f.matches = FindFoods(catalog, f.text, f.habits.standing);
  f.mode = FinderMode::kSearch;
}

// The legend of the finder's keys on row 22.
void DrawFinderKeys(CommonRunState& c, const Finder& f) {
  struct HotKey {
    const char* key;
    const char* rest;
  };
  const HotKey keys[] = {{"\x18 \x19", " choose  "},
                         {"PgUp PgDn", " page  "},
                         {"Enter", " take  "},
                         {"Tab", " number  "},
                         {"Esc", f.mode == FinderMode::kCategoryFoods ? " categories"
                                 : f.text.empty()                     ? " give up"
                                                                      : " clear the name"}};
  Locate(c, 22, 1);
  for (const HotKey& k : keys) {
    SetColor(c, kHotKey);
    Print(c, k.key);
    SetColor(c, kNormal);
    Print(c, k.rest);
  }
}

// The list's page holding the highlighted row, numbered, with the foods' categories.
void DrawFinderList(CommonRunState& c, const FoodCatalog& catalog, const Finder& f) {
  const int n = static_cast<int>(f.matches.size());
  // Whole pages, not a sliding window: highlight 17 gives 17 / 15 * 15 = 15, so the second page
  // shows the rows numbered 16 to 30.
  const int first = (f.highlight / kRows) * kRows;
  for (int i = 0; i < kRows && first + i < n; ++i) {
    const int at = first + i;
    const int id = f.matches[static_cast<size_t>(at)];
    std::string line = MaskedNumber(at + 1, "#####") + "  ";
    if (f.mode == FinderMode::kCategories && at >= f.recentRows) {
      line += catalog.categories[static_cast<size_t>(id)].displayName;
    } else {
      const CatalogFood& food = catalog.foods[static_cast<size_t>(id)];
      line += Fit(food.name, kNameWidth) + "  " +
              catalog.categories[static_cast<size_t>(food.category)].displayName;
    }
    PrintAt(c, kFirstRow + i, 1, Fit(line, 79), at == f.highlight ? kReverse : kNormal);
  }
  if (n == 0)
    PrintAt(c, kFirstRow, 8,
            f.mode == FinderMode::kCategories ? "The food database has no usable category."
                                              : "No food's name holds all of these words.",
            kWarning);
  if (n > kRows)
    PrintAt(c, 21, 1,
            "Page " + std::to_string(first / kRows + 1) + " of " +
                std::to_string((n + kRows - 1) / kRows));
}

std::string FinderHeading(const FoodCatalog& catalog, const Finder& f) {
  const size_t n = f.matches.size();
  if (f.mode == FinderMode::kCategories)
    return f.recentRows > 0 ? "Type part of a food's name, or choose a recent food or a category:"
                            : "Type part of a food's name, or choose a category to look through:";
  if (f.mode == FinderMode::kCategoryFoods)
    return "Foods of " + catalog.categories[static_cast<size_t>(f.category)].displayName;
  return std::to_string(n) + (n == 1 ? " food matches" : " foods match");
}

void DrawFinder(CommonRunState& c, const FoodCatalog& catalog, const Finder& f,
                const std::string& title) {
  Cls(c);
  DiaryBanner(c, "FIND A FOOD");
  PrintAt(c, 2, 1, title.substr(0, 79));
  PrintAt(c, 3, 1, "Name: ");
  PrintAt(c, 3, 7, Fit(f.text, kMaxText), kReverse);
  PrintAt(c, 3, 40, "No.: ");
  PrintAt(c, 3, 45, Fit(f.number, 4), f.numberEntry ? kReverse : kNormal);
  PrintAt(c, 4, 1, FinderHeading(catalog, f).substr(0, 79));
  DrawFinderList(c, catalog, f);
  DrawFinderKeys(c, f);
  // A message about the last key takes the status row before the catalogue's problems, which
  // return at the next drawing.
  if (!f.message.empty())
    ShowStatus(c, f.message, true);
  else if (!catalog.problems.empty())
    ShowStatus(
        c,
        "Not searched: " + catalog.problems.front() + (catalog.problems.size() > 1 ? " ..." : ""),
        true);
  if (f.numberEntry)
    Locate(c, 3, 45 + static_cast<int>(f.number.size()));
  else
    Locate(c, 3, 7 + static_cast<int>(std::min(f.text.size(), kMaxText - 1)));
}

// Takes the row at index; true when it is a food (f.taken is set).
bool Take(const FoodCatalog& catalog, Finder& f, int index) {
  // Enter on an empty list ends here, with nothing taken or changed.
  if (index < 0 || index >= static_cast<int>(f.matches.size())) return false;
  const int id = f.matches[static_cast<size_t>(index)];
  // Taking a category opens its foods and returns false, so the caller goes on with the new list.
  if (f.mode == FinderMode::kCategories && index >= f.recentRows) {
    ListCategoryFoods(catalog, f, id);
    return false;
  }
  f.taken = id;
  return true;
}

void MoveHighlight(Finder& f, int by) {
  const int n = static_cast<int>(f.matches.size());
  if (n == 0) return;
  // Clamped at both ends without wrapping: from highlight 12 of 20 rows, a page down asks for 27
  // and stops at 19.
  f.highlight = std::clamp(f.highlight + by, 0, n - 1);
}

// Keys while the number field is active. Digits gather up to four, a fifth is ignored, and Enter,
// Tab or Escape leave the field; the name and the list stay as they were unless the number opens a
// category.
FinderStep NumberKey(const FoodCatalog& catalog, Finder& f, int code) {
  if (code >= '0' && code <= '9' && f.number.size() < 4) {
    f.number.push_back(static_cast<char>(code));
    return FinderStep::kGoOn;
  }
  if (code == code::kBackspace && !f.number.empty()) f.number.pop_back();
  if (code == code::kEnter) {
    const int n = static_cast<int>(ReadNumber(f.number));
    // The field is emptied and left before the number is judged, so after a refusal typing goes to
    // the name again.
    f.number.clear();
    f.numberEntry = false;
    if (n >= 1 && n <= static_cast<int>(f.matches.size())) {
      // Numbers count from 1 through the whole list, not the page. The highlight follows, so a
      // food on another page can be taken by number.
      f.highlight = n - 1;
      return Take(catalog, f, n - 1) ? FinderStep::kTaken : FinderStep::kGoOn;
    }
    f.message = "There is no number " + std::to_string(n) + " in the list";
    return FinderStep::kRefused;
  }
  if (code == code::kTab || code == code::kEscape) {
    f.number.clear();
    f.numberEntry = false;
  }
  return FinderStep::kGoOn;
}

}  // namespace

Finder StartFinder(const FoodCatalog& catalog, FoodHabits habits) {
  Finder f;
  // The habits must be in place first, since the starting list is built from their recent foods.
  f.habits = std::move(habits);
  ListCategories(catalog, f);
  return f;
}

FinderStep ApplyFinderKey(const FoodCatalog& catalog, Finder& f, const Key& k) {
  if (IsHelpKey(k, HelpKeys::kF1)) return FinderStep::kHelp;  // ? and letters are typed
  f.message.clear();
  // Extended keys are handled before number entry, so the list can be scrolled while a number is
  // half typed.
  if (IsExtended(k)) {
    const int scan = static_cast<unsigned char>(k[1]);
    if (scan == scan::kUp) MoveHighlight(f, -1);
    if (scan == scan::kDown) MoveHighlight(f, 1);
    if (scan == scan::kPgUp) MoveHighlight(f, -kRows);
    if (scan == scan::kPgDn) MoveHighlight(f, kRows);
    if (scan == scan::kHome) f.highlight = 0;
    // Moving by the whole length is cut back to the last row, and does nothing on an empty list.
    if (scan == scan::kEnd) MoveHighlight(f, static_cast<int>(f.matches.size()));
    return FinderStep::kGoOn;
  }
  const int code = KeyCode(k);
  if (f.numberEntry) return NumberKey(catalog, f, code);
  if (code == code::kTab) {
    f.numberEntry = true;
  } else if (code == code::kEnter) {
    return Take(catalog, f, f.highlight) ? FinderStep::kTaken : FinderStep::kGoOn;
  } else if (code == code::kEscape) {
    // Escape steps back one level: a typed name is cleared first, a browsed category goes
    // back to the categories, and only then is the search given up.
    if (!f.text.empty()) {
      f.text.clear();
      f.highlight = 0;
      ListCategories(catalog, f);
      return FinderStep::kGoOn;
    }
    if (f.mode != FinderMode::kCategoryFoods) return FinderStep::kGiveUp;
    ListCategories(catalog, f);
    // Puts the highlight back on the category just left: with 3 recent foods, category 4 is at row
    // index 7, shown as number 8.
    f.highlight = f.recentRows + f.category;
  } else if (code == code::kBackspace) {
    if (!f.text.empty()) {
      f.text.pop_back();
      Search(catalog, f);
    }
  } else if (code >= 32 && code < 256 && code != 127 && f.text.size() < kMaxText) {
    if (f.mode == FinderMode::kCategoryFoods) f.mode = FinderMode::kCategories;
    f.text.push_back(UpperCp437(static_cast<char>(code)));
    Search(catalog, f);
  }
  return FinderStep::kGoOn;
}

std::vector<int> FindFoods(const FoodCatalog& catalog, std::string_view text,
                           const std::vector<uint16_t>& standing) {
  return catalog.search.Find(text, standing);
}

FoodHabits FoodHabitsOf(const Diary& diary, const FoodCatalog& catalog, const CalendarDate& today,
                        bool personChosen) {
  return personChosen ? ReadFoodHabits(diary, catalog, today, kRecentFoods) : FoodHabits{};
}

void EnsureCatalog(CommonRunState& c, FoodCatalog& catalog, VitaminACompanionCache& companions) {
  // The file is located only before the first load, but the refresh below runs on each call, so a
  // later search can see changed food files.
  if (!catalog.loaded) FileLocator(c, c.config.foodDataDir, "CATTY.DAT", "keep the food diary");
  if (!catalog.loaded) ShowStatus(c, "Reading the food database", false);
  // Foods another program or an import added come with their vitamin A companions: those are
  // read again too.
  if (RefreshFoodCatalog(c.files(), kDietlogFoodSlot, c.config.foodDataDir, catalog))
    companions.clear();
}

bool FindFood(CommonRunState& c, const FoodCatalog& catalog, FoodHabits habits,
              const std::string& title, FoodItem& out) {
  Finder f = StartFinder(catalog, std::move(habits));
  for (;;) {
    DrawFinder(c, catalog, f, title);
    // Cleared once drawn, so a refusal stays on screen only until the next key.
    f.message.clear();
    switch (ApplyFinderKey(catalog, f, ReadKeyOrBreak(c))) {
      case FinderStep::kTaken:
        // `out` is written only here; after giving up, the caller's item is as it was.
        out = CatalogFoodItem(catalog, f.taken);
        return true;
      case FinderStep::kGiveUp:
        return false;
      case FinderStep::kHelp:
        ShowHelp(c, HelpTopic::kFinder);
        break;
      case FinderStep::kRefused:
        Beep(c);
        break;
      case FinderStep::kGoOn:
        break;
    }
  }
}

}  // namespace nutra
