// The foods table of the export and import tool: its columns (the category, the food's name,
// the serving and the seventeen nutrients with their units), the cell that stands for each of
// a food record's field texts, and the field text a cell gives back, so that an exported food
// imports as the same name and values.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nutra::suite {

// A food record's 22 field texts, each as wide as its field (index 0 unused).
using FoodFields = std::array<std::string, 23>;

// Field numbers of the food record: 1 the name, 2 and 3 the serving's ounces and grams, 4 to
// 20 the nutrients, 21 units per serving, 22 the serving type code.
inline constexpr int kNameField = 1;
inline constexpr int kUnitsField = 21;
inline constexpr int kServingCodeField = 22;
inline constexpr int kLastFoodField = 22;

struct FoodColumn {
  const char* name;  // the column's heading, also the key in JSON
  int field;         // the food record's field; 0 for the columns that are not fields
  const char* unit;  // "" for the columns without a unit
};

// Headings of the columns that are not fields of the food record.
inline constexpr const char* kCategoryColumn = "category";
inline constexpr const char* kCategoryFileColumn = "category_file";
inline constexpr const char* kServingTypeColumn = "serving_type";  // written, never read
// A food's vitamin A per serving in µg of retinol activity equivalents and of preformed
// retinol: its record in the category's companion file, not a field of the food record.
inline constexpr const char* kVitaminARaeColumn = "vitamin_a_ug_rae";
inline constexpr const char* kRetinolColumn = "vitamin_a_ug_retinol";

// Every column in the order of the exported table.
const std::vector<FoodColumn>& FoodColumns();
std::vector<std::string> FoodTableHeading();
// The field widths of the food record (30 for the name, 3 and 2 for the last two, 5 else).
size_t FoodFieldTextWidth(int field);

// The cell for a number field's text (fields 2 to 22): the number it stands for in plain form
// ("35.9" for " 35.9" and for "35.9 ", "0.39" for ".39", "1" for "001"), which a spreadsheet
// reads as a number and the import stores as the same value.
std::string NumberFieldCell(std::string_view text);

struct FieldText {
  bool ok = false;
  std::string text;  // the field's text, exactly as wide as the field (when ok)
  std::string fault;
};

// The field text for a cell of a number field. A cell without blanks is a number written in
// the suite's form (" 35.9"; a value too long for the field keeps its magnitude with fewer
// decimals); a cell with blanks is the field's text as it stands and must fit the field.
// Refused: a cell that is not a number, a serving code other than 1 to 23, a negative number
// of units.
FieldText NumberFieldText(int field, std::string_view cell);

// The number a field's text stands for (the suite's reading rule).
double FieldValue(std::string_view text);

// The cell of a vitamin A value in µg: the number, "" when it is not known.
std::string MicrogramCell(const std::optional<double>& ug);
// A µg cell read back: "" is not known; else a number of 0 or more that its field holds. False
// with the fault.
bool ReadMicrogramCell(std::string_view cell, std::optional<double>& ug, std::string& fault);

}  // namespace nutra::suite
