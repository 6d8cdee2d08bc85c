#include "pantry/food_form.h"

#include <array>
#include <cmath>

#include "base/numbers.h"
#include "common/console.h"
#include "common/form_editor.h"
#include "common/line_input.h"
#include "nutrition/serving_types.h"
#include "pantry/food_file.h"
#include "records/nutrients.h"

namespace nutra {
namespace {

// The labels and message words of the rows that are no nutrient (the nutrients' own are the
// records layer's table).
struct RowText {
  int row;
  const char* label;
  const char* word;
};
constexpr RowText kOtherRows[] = {
    {records::kNameField, "Name----------------------", "Name"},
    {records::kOuncesField, "Ounces per serving -------", "Ounces"},
    {records::kGramsField, "Grams   ''   ''   --------(G", "Grams"},
    {records::kUnitsField, "Units per Serving----------", "Units per Serving"},
    {records::kServingCodeField, "Code for serving ,0 for help", "Code for serving"},
};

// The row's name in the message that refuses a value too long for its field.
std::string RowWord(int row) {
  records::Nutrient n{};
  if (records::NutrientOfField(row, n)) return std::string(records::InfoOf(n).formWord);
  for (const RowText& r : kOtherRows)
    if (r.row == row) return r.word;
  return "";
}

// What 100 % stands for in a row (the nutrients' reference amounts); the serving weight, the
// units and the serving code have none.
double PercentReference(int row) {
  records::Nutrient n{};
  return records::NutrientOfField(row, n) ? records::InfoOf(n).percentReference : 0;
}

// Truncates a value that arithmetic left a hair below a whole number (33.3 x 600 gives
// 19979.999...) to the whole number it stands for.
double FloorOfIntended(double x) {
  return std::floor(x + 1e-9 * std::max(1.0, std::fabs(x)));
}

std::string& Field(Food& food, int row) {
  return records::FoodField(food, row);
}

size_t Width(int row) {
  return records::FoodFieldWidth(row);
}

void RefuseUnfitValue(CommonRunState& c, int row, const std::string& text) {
  Cls(c);
  PrintLine(c, "The value for " + RowWord(row) + " (" + NumberText(ReadNumber(text)).substr(1) +
                   ") does not fit in its " + std::to_string(Width(row)) + " places.");
  PrintLine(c);
  PrintLine(c, "Nothing was stored.  Please correct the values on the form.");
  PressAnyKey(c);
}

// The labels of rows 1 to 22, made once.
std::array<std::string, records::kFoodFields + 1> MakeLabels() {
  std::array<std::string, records::kFoodFields + 1> labels;
  for (const RowText& r : kOtherRows) labels[static_cast<size_t>(r.row)] = r.label;
  for (int i = 0; i < records::kNutrientCount; ++i) {
    const records::Nutrient n = records::NutrientAt(i);
    labels[static_cast<size_t>(records::FieldOfNutrient(n))] = records::InfoOf(n).formLabel;
  }
  return labels;
}

}  // namespace

const std::string& FoodFormLabel(int row) {
  static const std::array<std::string, records::kFoodFields + 1> kLabels = MakeLabels();
  static const std::string kNone;
  if (row < 1 || row > records::kFoodFields) return kNone;
  return kLabels[static_cast<size_t>(row)];
}

Food NewFoodValues() {
  Food food;
  food.name = std::string(records::kFoodNameWidth, ' ');
  food.ounces = food.grams = "    0";
  food.nutrients.fill("    0");
  food.units = "001";
  food.servingCode = "01";
  return food;
}

Food EditFoodForm(CommonRunState& c, Food food) {
  FormTable form;
  form.footer = {"TAB WILL TAKE YOU TO BEGINNING OF NEXT LINE",
                 "CARRIAGE RETURN <CR> FINISHES INPUTS"};
  for (int i = 1; i <= records::kFoodFields; ++i)
    form.rows.push_back(FormRow{FoodFormLabel(i), FixedWidth(Field(food, i), Width(i))});
  EditForm(c, form);
  for (int i = 1; i <= records::kFoodFields; ++i) Field(food, i) = form[i].value;
  // Zero filling: a value that reads as 0 (also one without digits) becomes "0" and blanks.
  for (int i = records::kOuncesField; i <= records::kFoodFields; ++i) {
    if (ReadNumber(Field(food, i)) == 0) Field(food, i) = FixedWidth("0     ", Width(i));
  }
  if (ReadNumber(food.servingCode) == 0) ChooseServingType(c, food);
  return food;
}

void ChooseServingType(CommonRunState& c, Food& food) {
  Cls(c);
  Locate(c, 4, 1);
  for (int i = 1; i <= kServingTypeCount; i += 2) {
    int row = c.screen().row();
    Print(c, MaskedNumber(i, "###"));
    Locate(c, row, 5);
    Print(c, ServingTypeName(i));
    if (i + 1 > kServingTypeCount) {
      PrintLine(c, std::string(39, ' '));
    } else {
      Locate(c, row, 40);
      Print(c, MaskedNumber(i + 1, "###"));
      Locate(c, row, 45);
      PrintLine(c, ServingTypeName(i + 1));
    }
  }
  Locate(c, 1, 1);
  PrintLine(c, food.name);
  for (;;) {
    PrintAt(c, 2, 1, "What is the serving size? ");
    c.lineInput.numeric = true;
    c.lineInput.maxLength = 3;
    c.lineInput.hotKeys.clear();
    LineInput(c);
    double v = ReadNumber(c.lineInput.text);
    if (v == 0) v = 1;
    // The code field holds two characters: a longer code would be stored with another value.
    std::string code;
    if (FitNumberText(NumberText(v), 2, code)) {
      food.servingCode = code;
      return;
    }
    Blanks(c, 2, 27, 10);
    PrintAt(c, 3, 1, "A serving code has at most two digits");
    Beep(c);
  }
}

bool PrepareFoodForStore(CommonRunState& c, Food& food, double divisor) {
  std::array<bool, records::kFoodFields + 1> made{};  // rows whose text the program made
  // Serving weight in ounces and grams, each completed from the other.
  switch (CompleteServingWeight(food.ounces, food.grams)) {
    case MadeWeight::kOunces:
      made[records::kOuncesField] = true;
      break;
    case MadeWeight::kGrams:
      made[records::kGramsField] = true;
      break;
    case MadeWeight::kNone:
      break;
  }
  // Percentages of the reference amounts, divided by the number of servings.
  if (divisor <= 0) divisor = 1;
  for (int i = records::kOuncesField; i <= records::kFoodFields; ++i) {
    std::string& text = Field(food, i);
    if (text.find('%') == std::string::npos) continue;
    double p = ReadNumber(text.substr(0, text.find('%')));
    float a = static_cast<float>(FloorOfIntended(p * PercentReference(i) * 10) / 1000);
    double amount = ReadNumber(NumberText(a));
    text = NumberTextDouble(FloorOfIntended(amount * 10 / divisor) / 10);
    made[static_cast<size_t>(i)] = true;
  }
  // Made texts are fitted without changing their magnitude; typed texts are cut to the width.
  for (int i = records::kOuncesField; i <= records::kFoodFields; ++i) {
    if (!made[static_cast<size_t>(i)]) continue;
    std::string& text = Field(food, i);
    std::string fitted;
    if (!FitNumberText(text, Width(i), fitted)) {
      RefuseUnfitValue(c, i, text);
      return false;
    }
    text = fitted;
  }
  return true;
}

}  // namespace nutra
