#include "pantry/recipe_builder.h"

#include <array>
#include <cmath>
#include <string>

#include "base/numbers.h"
#include "base/text.h"
#include "common/console.h"
#include "common/line_input.h"
#include "common/paged_list.h"
#include "nutrition/food_scaling.h"
#include "nutrition/serving_types.h"
#include "pantry/category_directory.h"
#include "pantry/food_file.h"
#include "pantry/food_form.h"
#include "pantry/food_lookup.h"

namespace nutra {
namespace {

constexpr const char* kTitle = "Build a recipe ";

// One run of the builder: the directory with its list's page and the current food file it
// searches, the unit the amount screens start with, the running totals, and its own tables.
struct RecipeWork {
  const CategoryDirectory& categories;
  int& firstShownCategory;
  OpenFood& food;
  RunningTotals& totals;
  AmountUnit unit = AmountUnit::kServings;
  std::array<Ingredient, kMaxIngredients + 1> ingredients{};
  int ingredientCount = 0;
  std::array<bool, kMaxCategories + 1> searchFlags{};
};

bool IsCanceled(const Ingredient& ing) {
  return TrimRight(ing.name) == "CANCELED";
}

Ingredient& Slot(RecipeWork& w, int k) {
  return w.ingredients[static_cast<size_t>(k)];
}

// The categories whose search flag can be raised: those of the directory, at most 50.
int FlaggedCategoryCount(const RecipeWork& w) {
  return w.categories.count < kMaxCategories ? w.categories.count : kMaxCategories;
}

void DrawEntryLines(CommonRunState& c) {
  Blanks(c, 1, 1, 79);
  PrintAt(c, 1, 1, c.settings.titles.productName + c.settings.titles.versionText, kBanner);
  Blanks(c, 2, 1, 79);
  Blanks(c, 4, 1, 79);
  Blanks(c, 5, 1, 79);
  PrintAt(c, 4, 1, "Enter  ");
  PrintAt(c, 4, 8, "END", kReverse);
  PrintAt(c, 4, 11, "  when Done, ");
  PrintAt(c, 4, 24, "<CR>", kReverse);
  PrintAt(c, 4, 28, " to review your entries");
  PrintAt(c, 5, 1, "Name of Item ", kReverse);
  PrintAt(c, 5, 50, "Category");
}

void ShowTooManyIngredients(CommonRunState& c) {
  Cls(c);
  Beep(c);
  PrintLine(c, "A recipe holds at most " + std::to_string(kMaxIngredients) +
                   " ingredients: this one is left out.");
  PrintLine(c);
  PressAnyKey(c);
  Cls(c);
}

enum class EntryEnd { kSearch, kReview };

// Reads ingredient names and their categories into the next slots until END or an empty name.
EntryEnd EnterIngredients(CommonRunState& c, RecipeWork& w) {
  for (;;) {
    int slot = w.ingredientCount + 1;
    DrawEntryLines(c);
    Locate(c, 5, 15);
    c.lineInput.numeric = false;
    c.lineInput.maxLength = 30;
    c.lineInput.endWhenFull = true;
    LineInput(c);
    std::string name = c.lineInput.text;
    if (name == "END") {
      Cls(c);
      return EntryEnd::kSearch;
    }
    if (name.empty()) {
      Cls(c);
      return EntryEnd::kReview;
    }
    if (slot > kMaxIngredients) {
      ShowTooManyIngredients(c);
      return EntryEnd::kSearch;
    }
    w.ingredientCount = slot;
    Ingredient& ing = Slot(w, slot);
    ing.name = name;
    ing.state = IngredientState::kHandled;
    // The category the ingredient is to be found in.
    for (;;) {
      Blanks(c, 4, 1, 79);
      Blanks(c, 5, 1, 79);
      ShowHotKeyLegend(c, 2, " <A>bort entry, or show <N>ext/<P>revious page of Foods Categories");
      ListChoice choice = ChooseCategoryFromLegend(c, w.categories, kTitle, w.firstShownCategory);
      if (choice.result == ListResult::kAbort) ing.state = IngredientState::kAborted;
      if (choice.result == ListResult::kNumber && choice.badNumber) continue;
      if (choice.result != ListResult::kNumber) {
        Blanks(c, 3, 1, 79);
        w.ingredientCount = slot - 1;  // the name is asked again for the same slot
        break;
      }
      if (choice.number > kMaxCategories) {
        // The search marks cover the first 50 categories only.
        Blanks(c, 3, 1, 79);
        PrintAt(c, 3, 1, "Recipes take foods of categories 1 to 50 only");
        Beep(c);
        continue;
      }
      Blanks(c, 3, 1, 79);
      w.searchFlags[static_cast<size_t>(choice.number)] = true;
      ing.state = IngredientState::kWaiting;
      ing.category = choice.number;
      break;
    }
  }
}

// Lists the ingredients two to a row from row 6 and waits for a key.
void Review(CommonRunState& c, RecipeWork& w, EntryEnd how) {
  Locate(c, 6, 1);
  for (int k = 1; k <= w.ingredientCount; ++k) {
    std::string item = MaskedNumber(k, "###") + " " + Slot(w, k).name;
    if (k % 2 == 1) {
      Print(c, item);
      if (k == w.ingredientCount) PrintLine(c);
    } else {
      Locate(c, c.screen().row(), 40);
      PrintLine(c, item);
    }
  }
  Blanks(c, 1, 1, 79);
  PrintAt(c, 1, 1,
          how == EntryEnd::kSearch ? "These foods will be searched for. HIT ANY KEY. "
                                   : " Press Any Key to Continue");
  WaitKey(c);
}

// Opens the category's food file and reads its names; false (after the notices) when it cannot
// be used.
bool OpenForSearch(CommonRunState& c, RecipeWork& w, int category) {
  if (!OpenCategoryFoodFile(c, w.categories, category, kTitle, w.food)) {
    ShowMissingFileNotice(c, w.food.openFileName);
    return false;
  }
  if (!w.food.usable) return false;
  ReadFoodNames(c, w.food);
  return true;
}

// The food list and the amount for ingredient slot k of the open file. False when the food
// list was left without a choice.
bool FindIngredient(CommonRunState& c, RecipeWork& w, int k) {
  const Ingredient& ing = Slot(w, k);
  const bool givenUp = ing.state == IngredientState::kAborted || IsCanceled(ing);
  ListChoice food = ChooseFood(c, w.food, kTitle, w.unit, givenUp);
  if (food.result != ListResult::kNumber) {
    Slot(w, k).state = IngredientState::kAborted;
    return false;
  }
  Cls(c);
  ShowScaledFood(c, w.food, w.unit, w.totals, food.number, &Slot(w, k));
  return true;
}

void FirstSearch(CommonRunState& c, RecipeWork& w) {
  SetColor(c, kNormal);
  Cls(c);
  for (int category = 1; category <= FlaggedCategoryCount(w); ++category) {
    if (!w.searchFlags[static_cast<size_t>(category)]) continue;
    if (!OpenForSearch(c, w, category)) continue;
    for (int k = 1; k <= w.ingredientCount; ++k) {
      Ingredient& ing = Slot(w, k);
      if (ing.state != IngredientState::kWaiting || ing.category != category) continue;
      if (IsCanceled(ing)) {
        ing.state = IngredientState::kHandled;
        continue;
      }
      FindIngredient(c, w, k);
    }
  }
}

enum class SlotSearch { kDone, kAgain, kLeave };

// One category entry of the second search for slot k over the category list on the screen;
// paging asks again on the same page. A number beyond the list gives the ingredient up for
// good; A or an empty entry leaves the recipe builder.
SlotSearch SearchSlotInChosenCategory(CommonRunState& c, RecipeWork& w, int k) {
  for (;;) {
    ShowHotKeyLegend(c, 2, " <A>bort entry, or show <N>ext/<P>revious page of Foods");
    PrintAt(c, 1, 25, kTitle, kBanner);
    PrintAt(c, 1, 45, "Foods not found in first search", kReverse);
    Blanks(c, 3, 1, 79);
    PrintAt(c, 3, 1, "looking for " + Slot(w, k).name, kReverse);
    Blanks(c, 4, 1, 79);
    PrintAt(c, 4, 1, "Enter category number:  ");
    Locate(c, 4, 24);
    ListEntry entry = ReadListEntry(c, CategoryList(w.categories), w.firstShownCategory, 2);
    switch (entry.kind) {
      case ListEntryKind::kPaged:
        continue;
      case ListEntryKind::kAbort:
      case ListEntryKind::kEmpty:
        return SlotSearch::kLeave;
      case ListEntryKind::kNumber:
        if (!OpenForSearch(c, w, entry.number)) return SlotSearch::kDone;
        Slot(w, k).state = IngredientState::kHandled;  // in hand again: the food list may offer it
        return FindIngredient(c, w, k) ? SlotSearch::kDone : SlotSearch::kAgain;
      default:
        return SlotSearch::kDone;  // given up for good
    }
  }
}

// The second search over the aborted slots. False when the user left the recipe builder.
bool SecondSearch(CommonRunState& c, RecipeWork& w) {
  for (int k = 1; k <= w.ingredientCount; ++k) {
    if (Slot(w, k).state != IngredientState::kAborted) continue;
    for (SlotSearch result = SlotSearch::kAgain; result == SlotSearch::kAgain;) {
      Cls(c);
      DrawCategoryPage(c, w.categories, w.firstShownCategory);
      result = SearchSlotInChosenCategory(c, w, k);
      if (result == SlotSearch::kLeave) return false;
    }
  }
  return true;
}

// Reads a numeric answer of at most maxLength characters at row, column 1; a value of 0 gives
// "1".
std::string NumericAnswer(CommonRunState& c, int row, int boxWidth, int maxLength) {
  Blanks(c, row, 1, boxWidth, kReverse);
  Locate(c, row, 1);
  c.lineInput.numeric = true;
  c.lineInput.maxLength = maxLength;
  LineInput(c);
  std::string text = c.lineInput.text;
  if (ReadNumber(text) == 0) text = "1";
  return text;
}

// The naming questions over the list of serving types.
RecipeAnswers NameRecipe(CommonRunState& c) {
  Cls(c);
  for (int code = 1; code <= kServingTypeCount; code += 2) {
    int row = 10 + (code - 1) / 2;
    PrintAt(c, row, 1, PrintedNumber(code));
    PrintAt(c, row, 5, ServingTypeName(code));
    if (code + 1 <= kServingTypeCount) {
      PrintAt(c, row, 40, PrintedNumber(code + 1));
      Print(c, ServingTypeName(code + 1));
    }
  }
  PrintAt(c, 1, 1, "What is the name of this food?");
  PrintAt(c, 3, 1, "How many servings will it make?");
  PrintAt(c, 5, 1, "How many items per serving");
  PrintAt(c, 7, 1, "What is the serving type");
  RecipeAnswers answers;
  answers.name = BoxedEntry(c, 2, 1, static_cast<int>(records::kFoodNameWidth));
  answers.servings = NumericAnswer(c, 4, 3, 3);
  answers.items = NumericAnswer(c, 6, 3, 3);
  answers.servingType = NumericAnswer(c, 8, 2, 3);
  return answers;
}

constexpr int kFirstTotal = records::kOuncesField, kLastTotal = records::kLastNutrientField;

// The recipe's totals divided down to one of the servings it makes.
RunningTotals PerServingTotals(const RunningTotals& totals, const RecipeAnswers& answers) {
  auto servings = static_cast<float>(ReadNumber(answers.servings));
  RunningTotals out = totals;
  for (int i = kFirstTotal; i <= kLastTotal; ++i) {
    float& total = out[static_cast<size_t>(i)];
    total = PerServingValue(total, servings);
  }
  return out;
}

// The recipe as named, with its values per serving, and a key.
void ShowSummary(CommonRunState& c, const RecipeAnswers& answers, const RunningTotals& t) {
  const auto calories = static_cast<size_t>(records::FieldOfNutrient(records::Nutrient::kCalories));
  Cls(c);
  PrintAt(c, 1, 1, FoodFormLabel(records::kNameField));
  PrintAt(c, 1, 29, FixedWidth(answers.name, records::kFoodNameWidth));
  PrintAt(c, 2, 1, "Calories per ounce ");
  Print(c, MaskedNumber(CaloriesPerOunce(t[calories], t[records::kOuncesField]), "####.#"));
  PrintAt(c, 2, 40, "TOTALS");
  for (int i = kFirstTotal; i <= kLastTotal; ++i) {
    PrintAt(c, i + 1, 1, FoodFormLabel(i));
    PrintAt(c, i + 1, 40, MaskedNumber(t[static_cast<size_t>(i)], "######.##"));
  }
  PrintAt(c, 22, 1, FoodFormLabel(records::kUnitsField));
  PrintAt(c, 22, 40, FixedWidth(answers.items, records::kFoodUnitsWidth));
  PrintAt(c, 23, 1, FoodFormLabel(records::kServingCodeField));
  double code = ReadNumber(FixedWidth(answers.servingType, records::kServingCodeWidth));
  PrintAt(c, 23, 40, ServingTypeName(code >= 0 && code <= 99 ? static_cast<int>(code) : -1));
  PrintAt(c, 24, 1, "Press Any Key to Continue");
  WaitKey(c);
}

}  // namespace

void RecipeBuilder(CommonRunState& c, const CategoryDirectory& categories, int& firstShownCategory,
                   OpenFood& food, RunningTotals& totals) {
  RecipeWork w{categories, firstShownCategory, food, totals};
  w.totals.fill(0);
  SetColor(c, kNormal);
  Cls(c);
  DrawCategoryPage(c, w.categories, w.firstShownCategory);
  for (;;) {
    EntryEnd how = EnterIngredients(c, w);
    if (w.ingredientCount == 0) return;
    Review(c, w, how);
    if (how == EntryEnd::kSearch) break;
    Cls(c);
    DrawCategoryPage(c, w.categories, w.firstShownCategory);
  }
  FirstSearch(c, w);
  bool anyAborted = false;
  for (int k = 1; k <= w.ingredientCount; ++k)
    anyAborted = anyAborted || Slot(w, k).state == IngredientState::kAborted;
  if (anyAborted && !SecondSearch(c, w)) return;
  const RecipeAnswers recipe = NameRecipe(c);
  w.totals = PerServingTotals(w.totals, recipe);
  ShowSummary(c, recipe, w.totals);
  StoreRecipe(c, recipe, w.totals, w.food);
}

void RecipeBuilder(PantryRunState& w) {
  RecipeBuilder(w.common, w.categories, w.firstShownCategory, w.food, w.runningTotals);
}

}  // namespace nutra
