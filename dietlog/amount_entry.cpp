/*
 * Turns a chosen food into a diary item with an amount and scaled nutrients. ItemOfFood copies the
 * food's serving data into a DiaryEntry, AskAmount loops until the typed amount gives a usable
 * serving factor, and ConfirmValues shows the result beside the day's totals for a yes or no. The
 * factor links the steps: AskAmount stores it and ScaleEntry multiplies the per-serving values by
 * it, so both must have run before the values are shown.
 */
#include "dietlog/amount_entry.h"

#include <array>
#include <cmath>

#include "base/numbers.h"
#include "common/console.h"
#include "common/line_input.h"
#include "common/serving_sizes.h"
#include "dietlog/diary_needs.h"
#include "dietlog/dietlog_screens.h"
#include "dietlog/help_screens.h"
#include "nutrition/day_total.h"
#include "nutrition/food_scaling.h"
#include "nutrition/serving_types.h"

namespace nutra {
namespace {

constexpr int kMessageRow = 6;
constexpr int kAmountWidth = 6;  // "327.67", the most servings an item holds

// The labels of the serving's ounces and grams; the nutrients' rows follow under the nutrient
// table's amount labels.
constexpr std::array<const char*, 2> kWeightLabels = {"Ounces -------------------",
                                                      "Grams   ------------------"};

// Values 0 and 1 are the ounces and grams, and nutrient k is value k + 2. The perServing array
// uses this numbering, while eaten and unknown start at nutrient 0.
std::string ValueLabel(int i) {
  return i < 2 ? kWeightLabels[static_cast<size_t>(i)]
               : std::string(records::InfoAt(i - 2).amountLabel);
}

int UnitRow(AmountUnit u) {
  return u == AmountUnit::kOunces ? 4 : u == AmountUnit::kGrams ? 5 : 3;
}

// Redraws the three unit rows, wiping any amount typed under another unit. The amount field takes
// columns 1 to 6, the hot letter stands in column 7 and the rest of the word follows.
void DrawUnitRows(CommonRunState& c, AmountUnit chosen) {
  static constexpr std::array<const char*, 3> kLetters = {"S", "O", "G"};
  static constexpr std::array<const char*, 3> kRests = {"ervings", "unces  ", "rams   "};
  for (int u = 0; u < 3; ++u) {
    Blanks(c, 3 + u, 1, 12);
    PrintAt(c, 3 + u, 7, kLetters[static_cast<size_t>(u)], kHotKey);
    Print(c, kRests[static_cast<size_t>(u)]);
  }
  const int row = UnitRow(chosen);
  PrintAt(c, row, 8, kRests[static_cast<size_t>(row - 3)], kReverse);
}

// Draws everything except the unit rows, which AskAmount draws on each pass because the chosen
// unit can change.
void DrawAmountScreen(CommonRunState& c, const DiaryEntry& e) {
  Cls(c);
  PrintAt(c, 2, 16, "Standard Serving Sizes for " + e.foodName);
  const double code = ReadNumber(e.servingCode);
  PrintAt(c, 3, 16, PrintedNumber(ReadNumber(e.unitsPerServing)));
  // The code is range-checked before the cast; one outside 0 to 99 is passed on as -1.
  PrintAt(c, 3, 21, ServingTypeName(code >= 0 && code <= 99 ? static_cast<int>(code) : -1));
  PrintAt(c, 4, 16, PrintedNumber(e.perServing[0]) + "ounces");
  PrintAt(c, 5, 16, PrintedNumber(e.perServing[1]) + "grams");
  PrintServingSizeGuide(c);
  PrintAt(c, 23, 1, "S", kHotKey);
  Print(c, ", ");
  SetColor(c, kHotKey);
  Print(c, "O");
  SetColor(c, kNormal);
  Print(c, " or ");
  SetColor(c, kHotKey);
  Print(c, "G");
  SetColor(c, kNormal);
  Print(c, " the unit, then the amount and Enter;  ");
  SetColor(c, kHotKey);
  Print(c, "A");
  SetColor(c, kNormal);
  Print(c, " or Esc gives up;  ");
  SetColor(c, kHotKey);
  Print(c, "F1");
  SetColor(c, kNormal);
  Print(c, " help");
}

// Blanks the row first so that a shorter message leaves no tail of a longer one. The text stays
// until the next refusal, a change of unit or a redraw of the screen.
void Refusal(CommonRunState& c, const std::string& text) {
  Blanks(c, kMessageRow, 1, 79);
  PrintAt(c, kMessageRow, 1, text, kWarning);
  Beep(c);
}

// The amount's figure as typed: "12", "327.67", ".5".
std::string AmountFigure(double amount) {
  const std::string t = NumberText(amount);
  return t.substr(!t.empty() && t[0] == ' ' ? 1 : 0);
}

// The ounces or grams of the item: the amount itself in the unit it was typed in; the other
// weight from it by the food's own ratio of grams to ounces (12 oz of a cup of 8.36 oz and
// 237 g are 340.19 g), so that neither is moved by the rounding of the serving factor; from
// the servings when the amount is in servings or the food lacks the typed weight's partner.
double WeightEaten(const DiaryEntry& e, AmountUnit weight) {
  const float ounces = e.perServing[0], grams = e.perServing[1];
  if (e.unit == weight) return e.amount;
  if (e.unit == AmountUnit::kOunces && weight == AmountUnit::kGrams && ounces > 0)
    return std::floor(e.amount * grams / ounces * 100 + 1e-9) / 100;
  // Cuts to hundredths instead of rounding: 100 g of a cup of 8.36 oz and 237 g is 3.527 oz and
  // gives 3.52. The 1e-9 keeps a product that falls a hair short of a whole hundredth from losing
  // one.
  if (e.unit == AmountUnit::kGrams && weight == AmountUnit::kOunces && grams > 0)
    return std::floor(e.amount * ounces / grams * 100 + 1e-9) / 100;
  return ScaledValue(e.factor, weight == AmountUnit::kOunces ? ounces : grams);
}

}  // namespace

// Needs e.factor to be set. An unknown nutrient is stored as 0, so its unknown flag is what tells
// it from a true zero.
void ScaleEntry(DiaryEntry& e) {
  for (int k = 0; k < kNutrientCount; ++k)
    e.eaten[static_cast<size_t>(k)] =
        e.unknown[static_cast<size_t>(k)]
            ? 0
            : ExactScaledValue(e.factor, e.perServing[static_cast<size_t>(k + 2)]);
}

// Leaves the amount, factor and eaten values for AskAmount to fill in. The food's category must be
// a valid index into the catalog's categories.
DiaryEntry ItemOfFood(const FoodCatalog& catalog, const FoodItem& food, const CalendarDate& day,
                      AmountUnit unit) {
  DiaryEntry e;
  e.kind = EntryKind::kItem;
  e.date = day;
  e.categoryFile = catalog.categories[static_cast<size_t>(food.category)].fileName;
  e.foodRecord = food.record;
  e.foodName = food.name;
  e.perServing = food.perServing;
  e.unknown = food.unknown;
  e.unitsPerServing = food.unitsPerServing;
  e.servingCode = food.servingCode;
  e.unit = unit;
  return e;
}

// Returns true with amount, unit, factor and eaten values set together, or false with e unchanged.
// The unit being chosen is kept in a local until the amount is accepted.
bool AskAmount(CommonRunState& c, DiaryEntry& e) {
  DrawAmountScreen(c, e);
  AmountUnit unit = e.unit;
  // An item being changed starts at its amount in its unit; a new one at an empty field.
  std::string start = e.amount > 0 ? AmountFigure(e.amount) : "";
  for (;;) {
    DrawUnitRows(c, unit);
    const int row = UnitRow(unit);
    Blanks(c, row, 1, kAmountWidth);
    // LineInputFrom would cut a longer text to six characters and so change the number, 1234.56
    // into 1234.5; an empty field is offered instead.
    if (start.size() > static_cast<size_t>(kAmountWidth)) start.clear();
    // The 0 is only a placeholder under the cursor: it is not part of the entry, so Enter on it
    // counts as empty.
    PrintAt(c, row, 1, start.empty() ? "0" : "");
    Locate(c, row, 1);
    c.lineInput.numeric = true;
    c.lineInput.maxLength = kAmountWidth;
    c.lineInput.endWhenFull = false;
    c.lineInput.hotKeys = "ASOG?";
    // LineInputFrom switches this off when it returns, so it has to be set again on every pass.
    c.lineInput.helpKeyEnds = true;
    LineInputFrom(c, start);
    const std::string entry = c.lineInput.text;
    if (entry == "?" || IsHelpKey(c.lineInput.endingKey, HelpKeys::kF1)) {
      ShowHelp(c, HelpTopic::kAmount);
      DrawAmountScreen(c, e);
      continue;
    }
    if (entry == "S" || entry == "O" || entry == "G") {
      UnitOfLetter(entry[0], unit);
      // The starting figure belonged to the previous unit, so the new unit begins with an empty
      // field.
      start.clear();
      Blanks(c, kMessageRow, 1, 79);
      continue;
    }
    // Esc leaves the typed text in place, so it is tested before the amount checks; otherwise Esc
    // on an empty field would be refused as a missing amount.
    if (entry == "A" || KeyCode(c.lineInput.endingKey) == code::kEscape) return false;
    if (c.lineInput.badNumber || entry.empty()) {
      Refusal(c, entry.empty() ? "Type the amount eaten, then Enter"
                               : "\"" + entry + "\" is not an amount: type it again");
      continue;
    }
    const float amount = static_cast<float>(ReadNumber(entry));
    // A leading minus passes the bad-number check, so an entry such as -5 is caught here.
    if (amount <= 0) {
      Refusal(c, "The amount must be more than 0");
      continue;
    }
    const ServingFactor f = ComputeServingFactor(
        unit, amount, unit == AmountUnit::kGrams ? e.perServing[1] : e.perServing[0]);
    if (f.status == FactorStatus::kNoWeight) {
      Refusal(c, unit == AmountUnit::kGrams ? "No grams per serving stored: choose another unit"
                                            : "No ounces per serving stored: choose another unit");
      continue;
    }
    if (f.status == FactorStatus::kTooMany || f.factor > 327.67f) {
      Refusal(c, "That is more than 327.67 servings: type a smaller amount");
      continue;
    }
    // A positive amount can still come back as a factor of 0, which would scale every nutrient to
    // nothing.
    if (f.factor <= 0) {
      Refusal(c, "That is less than a hundredth of a serving: type a larger amount");
      continue;
    }
    e.amount = amount;
    e.unit = unit;
    e.factor = f.factor;
    // Comes after the factor is stored, because ScaleEntry reads it from e.
    ScaleEntry(e);
    return true;
  }
}

namespace {

void DrawValues(CommonRunState& c, const DiaryEntry& e, const DayWithItem& day,
                const std::string& question) {
  Cls(c);
  PrintAt(c, 1, 1, "Name----------------------");
  PrintAt(c, 1, 29, e.foodName);
  // The substr drops the blank in front of a positive number, which the factor is once AskAmount
  // has accepted it.
  PrintAt(c, 2, 1,
          "Amount eaten  " + AmountFigure(e.amount) + " " + UnitName(e.unit) + " = " +
              NumberText(e.factor).substr(1) + " servings");
  PrintAt(c, 3, 40, "THIS ITEM      DAY WITH IT");
  const nutrition::PersonNeeds& needs = day.needs;
  for (int i = 0; i < kServingValues; ++i) {
    const int row = 4 + i;
    PrintAt(c, row, 1, ValueLabel(i));
    if (i >= 2 && e.unknown[static_cast<size_t>(i - 2)]) {
      PrintAt(c, row, 40, "  unknown");
    } else {
      const double value = i < 2 ? WeightEaten(e, i == 0 ? AmountUnit::kOunces : AmountUnit::kGrams)
                                 : e.eaten[static_cast<size_t>(i - 2)];
      PrintAt(c, row, 40, MaskedNumber(value, "######.##"));
    }
    // The two weights have no day total, so their rows end here.
    if (i < 2) continue;
    const int k = i - 2;
    // The day's total in the food data's unit (vitamin A IU, as the column beside it).
    nutrition::NutrientStanding st = nutrition::StandingOf(needs, day.totals, day.vitaminA, k);
    // Only the shown amount and the unknown count are replaced; aboveLimit keeps the verdict
    // StandingOf reached in its own unit.
    st.amount = day.totals.nutrients[static_cast<size_t>(k)];
    st.unknownItems = day.totals.unknownItems[static_cast<size_t>(k)];
    std::string total = MaskedNumber(st.amount, "######.##");
    // Puts the code page 437 "at least" sign in the blank before the first digit, since items with
    // unknown values may add more: "    12.50" gets it at index 3. The mask must leave a blank
    // there.
    if (st.unknownItems > 0) total[total.find_first_not_of(' ') - 1] = '\xF2';
    PrintAt(c, row, 55, total, st.aboveLimit ? kWarning : kNormal);
    if (st.aboveLimit)
      PrintAt(c, row, 65,
              std::string(needs.limit[static_cast<size_t>(k)].kind == nutrition::IntakeKind::kCdrr
                              ? " >CDRR "
                              : " >UL ") +
                  NeedText(needs.limit[static_cast<size_t>(k)].value),
              kWarning);
  }
  PrintAt(c, 23, 1, question + " (Y/N) ", kHotKey);
  PrintAt(c, 24, 1, "F1", kHotKey);
  Print(c, " help");
  // The text " (Y/N) " is 7 characters long, so after a question of 10 the cursor waits in column
  // 18.
  Locate(c, 23, static_cast<int>(question.size()) + 8);
}

}  // namespace

bool ConfirmValues(CommonRunState& c, const DiaryEntry& e, const DayWithItem& day,
                   const std::string& question) {
  DrawValues(c, e, day, question);
  for (;;) {
    Key k = WaitKey(c);
    if (IsHelpKey(k, HelpKeys::kF1QuestionMarkAndH)) {
      ShowHelp(c, HelpTopic::kValues);
      DrawValues(c, e, day, question);
      continue;
    }
    if (k == "Y") return true;
    // Enter counts as no, so the item is confirmed by nothing but an explicit Y; other keys are
    // ignored.
    if (k == "N" || k == CharKey(code::kEscape) || k == CharKey(code::kEnter)) return false;
  }
}

}  // namespace nutra
