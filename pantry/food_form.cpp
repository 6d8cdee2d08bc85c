#include "pantry/food_form.h"

#include <array>
#include <cmath>

#include "common/console.h"
#include "common/form_editor.h"
#include "common/line_input.h"
#include "common/numbers.h"
#include "pantry/food_file.h"

namespace nutra {
namespace {

constexpr std::array<const char*, 23> kLabels = {
    "",
    "Name----------------------",
    "Ounces per serving -------",
    "Grams   ''   ''   --------(G",
    "Calories  ''  ''  --------",
    "Carbohydrates ------------(G",
    "Fat ----------------------(G",
    "Protein ------------------(G",
    "Fiber --------------------(G",
    "Sodium ------------------(MG",
    "Calcium ----------------(MG",
    "Phosphorous ------------(MG",
    "Potassium --------------(MG",
    "Magnesium --------------(MG",
    "Iron -------------------(MG",
    "VIT. B1 -Thiamine-------(MG",
    "VIT. B3 -Niacine--------(MG",
    "VIT. A -----------------(IU",
    "VIT. B2 --Riboflavin----(MG",
    "VIT. C --Ascorbic Acid--(MG",
    "VIT. D -----------------(IU",
    "Units per Serving----------",
    "Code for serving ,0 for help",
};

// The rows' names in the message that refuses a value too long for its field.
constexpr std::array<const char*, 23> kRowNames = {
    "",
    "Name",
    "Ounces",
    "Grams",
    "Calories",
    "Carbohydrates",
    "Fat",
    "Protein",
    "Fiber",
    "Sodium",
    "Calcium",
    "Phosphorous",
    "Potassium",
    "Magnesium",
    "Iron",
    "VIT. B1",
    "VIT. B3",
    "VIT. A",
    "VIT. B2",
    "VIT. C",
    "VIT. D",
    "Units per Serving",
    "Code for serving",
};

constexpr std::array<const char*, 24> kServingTypes = {
    "",
    "Average",
    "Cup",
    "Cut 2 in x 2 in x 1/4 in",
    "Fruit",
    "Link",
    "Medium",
    "Order",
    "Ounces",
    "Pat",
    "Pie",
    "Piece",
    "Serving",
    "Slice",
    "Slice 1/12 of cake",
    "Slice 1/16 of cake",
    "Slice 1/17 of cake",
    "Slice 1/9 of cake",
    "Teaspoon",
    "Tablespoon",
    "Glass",
    "Bottle/Can",
    "Shots",
    "Wine Glass",
};
constexpr int kServingTypeCount = 23;

// What 100 % stands for in each row (the reference amounts of the food labels): calories,
// carbohydrates, fat, protein and fiber in grams, the minerals and vitamins in their units.
// The serving weight, the units and the serving code have none.
constexpr std::array<double, 23> kPercentReference = {
    0,    0,    0,    0,               // rows 0 to 3
    2000, 300,  65,   65,   25,        // calories to fiber
    2400, 1000, 1000, 3500, 400, 18,   // sodium to iron
    1.5,  20,   5000, 1.7,  60,  400,  // Vit. B1 to Vit. D
    0,    0,                           // units, serving code
};

// Truncates a value that arithmetic left a hair below a whole number (33.3 x 600 gives
// 19979.999...) to the whole number it stands for.
double FloorOfIntended(double x) {
  return std::floor(x + 1e-9 * std::max(1.0, std::fabs(x)));
}

std::string Field(const FoodRecord& food, int i) {
  return food[static_cast<size_t>(i)];
}

}  // namespace

void SetFoodFormLabels(PantryRunState& s) {
  for (int i = 1; i <= 22; ++i)
    s.formLabels[static_cast<size_t>(i)] = kLabels[static_cast<size_t>(i)];
}

std::string ServingTypeName(int code) {
  if (code < 1 || code > kServingTypeCount) return "";
  return kServingTypes[static_cast<size_t>(code)];
}

FoodRecord NewFoodValues() {
  FoodRecord food;
  food[1] = std::string(30, ' ');
  for (int i = 2; i <= 20; ++i) food[static_cast<size_t>(i)] = "    0";
  food[21] = "001";
  food[22] = "01";
  return food;
}

FoodRecord EditFoodForm(PantryRunState& s, FoodRecord food) {
  FormTable form;
  form.footer = {"TAB WILL TAKE YOU TO BEGINNING OF NEXT LINE",
                 "CARRIAGE RETURN <CR> FINISHES INPUTS"};
  for (int i = 1; i <= 22; ++i) {
    form.rows.push_back(
        FormRow{s.formLabels[static_cast<size_t>(i)],
                FixedWidth(Field(food, i), static_cast<size_t>(FoodFieldWidth(i)))});
  }
  EditForm(s.common, form);
  for (int i = 1; i <= 22; ++i) food[static_cast<size_t>(i)] = form[i].value;
  // Zero filling: a value that reads as 0 (also one without digits) becomes "0" and blanks.
  for (int i = 2; i <= 22; ++i) {
    if (ReadNumber(Field(food, i)) == 0)
      food[static_cast<size_t>(i)] = FixedWidth("0     ", static_cast<size_t>(FoodFieldWidth(i)));
  }
  if (ReadNumber(food[22]) == 0) ChooseServingType(s, food);
  return food;
}

void ChooseServingType(PantryRunState& s, FoodRecord& food) {
  CommonRunState& c = s.common;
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
  PrintLine(c, food[1]);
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
      food[22] = code;
      return;
    }
    Blanks(c, 2, 27, 10);
    PrintAt(c, 3, 1, "A serving code has at most two digits");
    Beep(c);
  }
}

bool StoreFoodForm(PantryRunState& s, FoodRecord food, int record, double divisor) {
  CommonRunState& c = s.common;
  std::array<bool, 23> made{};  // rows whose text the program made (number texts)
  // Serving weight in ounces and grams, each completed from the other.
  const float gramsPerOunce = static_cast<float>(kGramsPerOunce);
  float o = static_cast<float>(ReadNumber(food[2]));
  float g = static_cast<float>(ReadNumber(food[3]));
  if (o > 0 && g == 0) {
    food[3] = NumberTextDouble(static_cast<double>(o) * static_cast<double>(gramsPerOunce));
    made[3] = true;
  } else if (o == 0 && g > 0) {
    food[2] = NumberTextDouble(static_cast<double>(g) / static_cast<double>(gramsPerOunce));
    made[2] = true;
  } else if (o == 0 && g == 0) {
    food[2] = NumberText(1);
    made[2] = true;
  }
  // Percentages of the reference amounts, divided by the number of servings.
  if (divisor <= 0) divisor = 1;
  for (int i = 2; i <= 22; ++i) {
    std::string& text = food[static_cast<size_t>(i)];
    if (text.find('%') == std::string::npos) continue;
    double p = ReadNumber(text.substr(0, text.find('%')));
    double r = kPercentReference[static_cast<size_t>(i)];
    float a = static_cast<float>(FloorOfIntended(p * r * 10) / 1000);
    double amount = ReadNumber(NumberText(a));
    text = NumberTextDouble(FloorOfIntended(amount * 10 / divisor) / 10);
    made[static_cast<size_t>(i)] = true;
  }
  // Made texts are fitted without changing their magnitude; typed texts are cut to the width.
  for (int i = 2; i <= 22; ++i) {
    if (!made[static_cast<size_t>(i)]) continue;
    std::string& text = food[static_cast<size_t>(i)];
    std::string fitted;
    if (!FitNumberText(text, static_cast<size_t>(FoodFieldWidth(i)), fitted)) {
      Cls(c);
      PrintLine(c, std::string("The value for ") + kRowNames[static_cast<size_t>(i)] + " (" +
                       NumberText(ReadNumber(text)).substr(1) + ") does not fit in its " +
                       std::to_string(FoodFieldWidth(i)) + " places.");
      PrintLine(c);
      PrintLine(c, "Nothing was stored.  Please correct the values on the form.");
      PressAnyKey(c);
      return false;
    }
    text = fitted;
  }
  WriteFoodRecord(s, record, food);
  return true;
}

}  // namespace nutra
