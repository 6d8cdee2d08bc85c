#include "dietlog/amount_entry.h"

#include <array>

#include "base/numbers.h"
#include "common/console.h"
#include "common/line_input.h"
#include "common/serving_sizes.h"
#include "dietlog/dietlog_screens.h"
#include "dietlog/targets.h"
#include "nutrition/day_total.h"
#include "nutrition/food_scaling.h"
#include "nutrition/serving_types.h"

namespace nutra {
namespace {

constexpr int kMessageRow = 6;
constexpr int kAmountWidth = 5;

// The labels of the serving's ounces and grams; the nutrients' rows follow under the nutrient
// table's amount labels.
constexpr std::array<const char*, 2> kWeightLabels = {"Ounces -------------------",
                                                      "Grams   ------------------"};

std::string ValueLabel(int i) {
  return i < 2 ? kWeightLabels[static_cast<size_t>(i)]
               : std::string(records::InfoAt(i - 2).amountLabel);
}

int UnitRow(AmountUnit u) {
  return u == AmountUnit::kOunces ? 4 : u == AmountUnit::kGrams ? 5 : 3;
}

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

void DrawAmountScreen(DietlogRunState& s, const DiaryEntry& e) {
  CommonRunState& c = s.common;
  Cls(c);
  PrintAt(c, 2, 16, "Standard Serving Sizes for " + e.foodName);
  const double code = ReadNumber(e.servingCode);
  PrintAt(c, 3, 16, PrintedNumber(ReadNumber(e.unitsPerServing)));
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
  Print(c, " or Esc gives up");
}

void Refusal(CommonRunState& c, const std::string& text) {
  Blanks(c, kMessageRow, 1, 79);
  PrintAt(c, kMessageRow, 1, text, kWarning);
  Beep(c);
}

}  // namespace

void ScaleEntry(DiaryEntry& e) {
  for (int k = 0; k < kNutrientCount; ++k)
    e.eaten[static_cast<size_t>(k)] =
        ScaledValue(e.factor, e.perServing[static_cast<size_t>(k + 2)]);
}

DiaryEntry ItemOfFood(const DietlogRunState& s, const FoodItem& food) {
  DiaryEntry e;
  e.kind = EntryKind::kItem;
  e.date = s.day;
  e.categoryFile = s.catalog.categories[static_cast<size_t>(food.category)].fileName;
  e.foodRecord = food.record;
  e.foodName = food.name;
  e.perServing = food.perServing;
  e.unitsPerServing = food.unitsPerServing;
  e.servingCode = food.servingCode;
  e.unit = s.lastUnit;
  return e;
}

bool AskAmount(DietlogRunState& s, DiaryEntry& e) {
  CommonRunState& c = s.common;
  DrawAmountScreen(s, e);
  AmountUnit unit = e.unit;
  for (;;) {
    DrawUnitRows(c, unit);
    const int row = UnitRow(unit);
    Blanks(c, row, 1, 6);
    PrintAt(c, row, 1, "0");
    Locate(c, row, 1);
    c.lineInput.numeric = true;
    c.lineInput.maxLength = kAmountWidth;
    c.lineInput.endWhenFull = false;
    c.lineInput.hotKeys = "ASOG";
    LineInput(c);
    const std::string entry = c.lineInput.text;
    if (entry == "S" || entry == "O" || entry == "G") {
      UnitOfLetter(entry[0], unit);
      Blanks(c, kMessageRow, 1, 79);
      continue;
    }
    if (entry == "A" || KeyCode(c.lineInput.endingKey) == code::kEscape) return false;
    if (c.lineInput.badNumber || entry.empty()) {
      Refusal(c, entry.empty() ? "Type the amount eaten, then Enter"
                               : "\"" + entry + "\" is not an amount: type it again");
      continue;
    }
    const float amount = static_cast<float>(ReadNumber(entry));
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
    if (f.factor <= 0) {
      Refusal(c, "That is less than a hundredth of a serving: type a larger amount");
      continue;
    }
    e.amount = amount;
    e.unit = unit;
    e.factor = f.factor;
    ScaleEntry(e);
    s.lastUnit = unit;
    return true;
  }
}

bool ConfirmValues(DietlogRunState& s, const DiaryEntry& e, long without,
                   const std::string& question) {
  CommonRunState& c = s.common;
  Cls(c);
  PrintAt(c, 1, 1, "Name----------------------");
  PrintAt(c, 1, 29, e.foodName);
  std::string amount = NumberText(e.amount);
  PrintAt(c, 2, 1,
          "Amount eaten  " + amount.substr(amount[0] == ' ' ? 1 : 0) + " " + UnitName(e.unit) +
              " = " + NumberText(e.factor).substr(1) + " servings");
  PrintAt(c, 3, 40, "THIS ITEM      DAY WITH IT");
  const DayTotals others = ComputeDayTotals(s.diary, s.day, {.leaveOut = without});
  for (int i = 0; i < kServingValues; ++i) {
    const int row = 4 + i;
    PrintAt(c, row, 1, ValueLabel(i));
    const double value = i < 2 ? ScaledValue(e.factor, e.perServing[static_cast<size_t>(i)])
                               : e.eaten[static_cast<size_t>(i - 2)];
    PrintAt(c, row, 40, MaskedNumber(value, "######.##"));
    if (i < 2) continue;
    const int k = i - 2;
    const double day = others.nutrients[static_cast<size_t>(k)] + value;
    PrintAt(c, row, 55, MaskedNumber(day, "######.##"),
            AboveUpperLimit(k, day) ? kWarning : kNormal);
    if (AboveUpperLimit(k, day))
      PrintAt(c, row, 65, " OVER " + NumberText(records::InfoAt(k).upperLimit).substr(1), kWarning);
  }
  PrintAt(c, 23, 1, question + " (Y/N) ", kHotKey);
  for (;;) {
    Key k = WaitKey(c);
    if (k == "Y") return true;
    if (k == "N" || k == CharKey(code::kEscape) || k == CharKey(code::kEnter)) return false;
  }
}

}  // namespace nutra
