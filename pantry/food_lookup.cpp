/*
 * Scales one food of the open category file to an amount typed in servings, ounces or grams, and
 * shows it beside the running totals. LookAtFood picks the category and the food; from the record
 * number on, ShowScaledFood does the work, with or without a recipe ingredient. It lets AskAmount
 * turn the entry into a factor and ScaleFood apply it, then adds the result to the totals before
 * ShowScaledResult draws them. The unit is passed by reference, so a choice made in the food list
 * reaches the amount screen, and one made there reaches the caller.
 */
#include "pantry/food_lookup.h"

#include <array>
#include <string>

#include "base/numbers.h"
#include "common/console.h"
#include "common/line_input.h"
#include "common/serving_sizes.h"
#include "nutrition/food_scaling.h"
#include "nutrition/serving_types.h"
#include "pantry/category_directory.h"
#include "pantry/food_file.h"
#include "pantry/food_form.h"

namespace nutra {
namespace {

constexpr int kMessageRow = 6;  // cleared with 64 blanks; the amount screen's refusals go here

// The rows of the result screen: the serving weights and the nutrients, in the record's order.
constexpr int kFirstShownField = records::kOuncesField;
constexpr int kLastShownField = records::kLastNutrientField;

float Value(std::string_view text) {
  return static_cast<float>(ReadNumber(text));
}

// The serving code a food holds; -1 (no name) for anything but a whole number from 0 to 99.
int ServingCode(const Food& food) {
  double v = ReadNumber(food.servingCode);
  // The range is tested before the cast, since converting a double that int cannot hold is
  // undefined. A fraction fails the last test: 2.5 casts to 2, which differs, so the result is -1.
  return v >= 0 && v <= 99 && v == static_cast<int>(v) ? static_cast<int>(v) : -1;
}

void ShowServingSizeHelp(CommonRunState& c) {
  for (int row = 8; row <= 23; ++row) Blanks(c, row, 1, 79);
  PrintServingSizeGuide(c);
}

// The three unit rows with the hot-key letters, the chosen one highlighted.
void DrawUnitRows(CommonRunState& c, AmountUnit unit) {
  // The tables are indexed by the unit's numeric value, which also gives the screen row: index 2,
  // grams, is row 5. ReadAmountEntry relies on the same order.
  static constexpr std::array<const char*, 3> kLetters = {"S", "O", "G"};
  static constexpr std::array<const char*, 3> kRests = {"ervings", "unces  ", "rams   "};
  static constexpr std::array<const char*, 3> kHighlights = {"ervings", "unces ", "rams   "};
  for (int u = 0; u < 3; ++u) {
    int row = 3 + u;
    // Clears the three entry columns, so an amount typed under another unit does not stay beside
    // its row.
    Blanks(c, row, 1, 3);
    PrintAt(c, row, 5, kLetters[static_cast<size_t>(u)], kHotKey);
    Print(c, kRests[static_cast<size_t>(u)]);
  }
  // The loop has just written all three words plain, which removes the previous highlight; only
  // the chosen word is then overwritten in reverse.
  const int chosen = static_cast<int>(unit);
  PrintAt(c, 3 + chosen, 6, kHighlights[static_cast<size_t>(chosen)], kReverse);
}

void ShowRefusal(CommonRunState& c, const std::string& text) {
  Blanks(c, kMessageRow, 1, 64);
  PrintAt(c, kMessageRow, 1, text);
  Beep(c);
}

// The hot keys of the amount entry and what each does; any other entry is an amount.
enum class AmountKeyAction { kAbort, kNothing, kUnit };
struct AmountKey {
  const char* key;
  AmountKeyAction action;
};
constexpr AmountKey kAmountKeys[] = {
    {"A", AmountKeyAction::kAbort},   {"N", AmountKeyAction::kNothing},
    {"P", AmountKeyAction::kNothing}, {"S", AmountKeyAction::kUnit},
    {"O", AmountKeyAction::kUnit},    {"G", AmountKeyAction::kUnit},
};

std::string AmountHotKeys() {
  std::string keys;
  for (const AmountKey& k : kAmountKeys) keys += k.key;
  return keys;
}

// The whole entry must equal a key. Null means the entry is to be read as a number.
const AmountKey* AmountKeyOf(const std::string& entry) {
  for (const AmountKey& k : kAmountKeys)
    if (entry == k.key) return &k;
  return nullptr;
}

void DrawAmountScreen(CommonRunState& c, const Food& food) {
  Cls(c);
  for (int row = 2; row <= 5; ++row) Blanks(c, row, 1, 79);
  PrintAt(c, 2, 14, "Standard Serving Sizes for " + food.name);
  Blanks(c, 6, 1, 64);
  // The stored sizes start at column 14, clear of the unit words that end at column 12, so
  // DrawUnitRows can run again without erasing them.
  PrintAt(c, 3, 14, PrintedNumber(Value(food.units)));
  PrintAt(c, 3, 19, ServingTypeName(ServingCode(food)));
  PrintAt(c, 4, 14, PrintedNumber(Value(food.ounces)));
  PrintAt(c, 5, 14, PrintedNumber(Value(food.grams)));
  ShowServingSizeHelp(c);
}

// The amount typed on the chosen unit's row.
std::string ReadAmountEntry(CommonRunState& c, AmountUnit unit) {
  int row = 3 + static_cast<int>(unit);
  Blanks(c, row, 1, 3);
  PrintAt(c, row, 1, "0");
  Locate(c, row, 1);
  // The line input settings are shared through the run state, so they are set again before each
  // read. Three characters match the three columns blanked above.
  c.lineInput.numeric = true;
  c.lineInput.maxLength = 3;
  c.lineInput.hotKeys = AmountHotKeys();
  LineInput(c);
  return c.lineInput.text;
}

}  // namespace

ScaledFood ScaleFood(const Food& food, float factor) {
  ScaledFood out;
  for (int i = kFirstShownField; i <= kLastShownField; ++i)
    out.values[static_cast<size_t>(i)] = ScaledValue(factor, Value(records::FoodField(food, i)));
  // Uses the stored calories and ounces, not the scaled ones, so the factor has no effect on this
  // figure.
  out.caloriesPerOunce =
      CaloriesPerOunce(Value(food.nutrient(records::Nutrient::kCalories)), Value(food.ounces));
  return out;
}

// Sets factor only when it returns kAmount; a unit chosen before an abort is still kept.
AmountResult AskAmount(CommonRunState& c, const Food& food, AmountUnit& unit, float& factor) {
  DrawAmountScreen(c, food);
  bool redrawUnits = true;
  for (;;) {
    if (redrawUnits) DrawUnitRows(c, unit);
    redrawUnits = false;
    const std::string entry = ReadAmountEntry(c, unit);
    if (const AmountKey* k = AmountKeyOf(entry)) {
      if (k->action == AmountKeyAction::kAbort) return AmountResult::kAbort;
      if (k->action == AmountKeyAction::kUnit) {
        unit = UnitOfKey(entry);
        // A refusal may concern the unit just left, such as a missing gram weight, so it is
        // cleared on a switch.
        Blanks(c, kMessageRow, 1, 64);
        redrawUnits = true;
      }
      // N and P also end here: they are accepted as keys but only lead to another read.
      continue;
    }
    float amount = static_cast<float>(ReadNumber(entry));
    const bool grams = unit == AmountUnit::kGrams;
    // Servings pass the ounce weight too; only grams use the gram weight.
    float weight = Value(grams ? food.grams : food.ounces);
    ServingFactor f = ComputeServingFactor(unit, amount, weight);
    if (f.status == FactorStatus::kNoWeight) {
      ShowRefusal(c, grams ? "No grams per serving stored: choose another unit"
                           : "No ounces per serving stored: choose another unit");
      continue;
    }
    if (f.status == FactorStatus::kTooMany) {
      ShowRefusal(c, "That is more than 327.67 servings: enter a smaller amount");
      continue;
    }
    factor = f.factor;
    return AmountResult::kAmount;
  }
}

void ShowScaledResult(CommonRunState& c, const Food& food, const ScaledFood& scaled,
                      const RunningTotals& totals) {
  Cls(c);
  PrintAt(c, 1, 1, FoodFormLabel(records::kNameField));
  PrintAt(c, 1, 29, food.name);
  PrintAt(c, 2, 1, "Calories per ounce ");
  Print(c, MaskedNumber(scaled.caloriesPerOunce, "####.#"));
  PrintAt(c, 3, 50, "TOTALS");
  for (int i = kFirstShownField; i <= kLastShownField; ++i) {
    auto k = static_cast<size_t>(i);
    // The screen row follows the field number, so field 5 is drawn on row 7.
    int row = i + 2;
    PrintAt(c, row, 1, FoodFormLabel(i));
    PrintAt(c, row, 40, MaskedNumber(scaled.values[k], "######.##"));
    // The weights are not added up; every nutrient is.
    if (i >= records::kFirstNutrientField)
      PrintAt(c, row, 55, MaskedNumber(totals[k], "######.##"));
  }
  Locate(c, 23, 1);
  PressAnyKey(c);
}

void LookAtFood(CommonRunState& c, const CategoryDirectory& categories, int& firstShownCategory,
                OpenFood& open, RunningTotals& totals) {
  const std::string_view title = "Look at individual food item";
  AmountUnit unit = AmountUnit::kServings;  // the food list's S, O and G set it
  ListChoice category = ChooseCategory(c, categories, title, firstShownCategory);
  if (category.result != ListResult::kNumber) return;
  if (!OpenCategoryFoodFile(c, categories, category.number, title, open)) {
    ShowMissingFileNotice(c, open.openFileName);
    return;
  }
  // OpenFoodFile has already shown the reason, so nothing more is said here.
  if (!open.usable) return;
  ReadFoodNames(c, open);
  ListChoice food = ChooseFood(c, open, title, unit);
  if (food.result != ListResult::kNumber) return;
  ShowScaledFood(c, open, unit, totals, food.number);
}

void LookAtFood(PantryRunState& s) {
  LookAtFood(s.common, s.categories, s.firstShownCategory, s.food, s.runningTotals);
}

void ShowScaledFood(CommonRunState& c, const OpenFood& open, AmountUnit& unit,
                    RunningTotals& totals, int record, Ingredient* ingredient) {
  if (ingredient != nullptr) {
    // Returns before anything is read or drawn, leaving the totals and the ingredient's state
    // untouched.
    if (ingredient->state == IngredientState::kAborted || ingredient->name == "CANCELED") return;
    // Marked handled in advance; an abort on the amount screen below changes it to kAborted.
    ingredient->state = IngredientState::kHandled;
  }
  Food food = ReadFood(c, open, record);
  float factor = 0;
  if (AskAmount(c, food, unit, factor) == AmountResult::kAbort) {
    if (ingredient != nullptr) ingredient->state = IngredientState::kAborted;
    return;
  }
  const ScaledFood scaled = ScaleFood(food, factor);
  // Reached only with a valid factor, so an aborted food adds nothing. Ounces and grams are summed
  // here as well, though the result screen shows no total for them.
  for (int i = kFirstShownField; i <= kLastShownField; ++i)
    totals[static_cast<size_t>(i)] += scaled.values[static_cast<size_t>(i)];
  ShowScaledResult(c, food, scaled, totals);
}

}  // namespace nutra
