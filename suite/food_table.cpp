/*
 * Converts between the cells of a foods table and the fixed-width field texts of a food record, in
 * both directions. Going in, a cell has its blanks taken out and is checked as a number; then its
 * own text or a newly formatted one is fitted to the field's width, and a bad cell gives a reason
 * instead of a text. Going out, a field text is read as a number and written in plain form.
 * Vitamin A cells in µg take a separate path, because they have no field in the record.
 */
#include "suite/food_table.h"

#include <cctype>
#include <cmath>

#include "base/numbers.h"
#include "nutrition/serving_types.h"
#include "records/fixed_text.h"
#include "records/food_field_text.h"
#include "records/food_file.h"
#include "records/nutrients.h"
#include "records/vitamin_a_file.h"
#include "suite/message_text.h"

namespace nutra::suite {
namespace {

// Optional sign, digits with at most one point (at least one digit), an optional exponent.
bool IsNumberSyntax(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(s[i]))) {
      ++digits;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // A sign or a point alone has no digit and is refused, while ".5" and "5." both pass.
  if (digits == 0) return false;
  // D marks an exponent as E does, so "1.5D2" passes; "1E" and "1E+" are refused for want of a
  // digit after the mark.
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++expDigits;
    if (expDigits == 0) return false;
  }
  // Whatever stopped the scan must be the end of the text: "12g" stops at the g, with i at 2 of 3,
  // and fails.
  return i == s.size();
}

// Inner blanks go too, so "1 2" is checked and read as 12; a tab stays in and fails the number
// check.
std::string WithoutBlanks(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out.push_back(c);
  return out;
}

// The text the import writes for a plain number in the field.
std::string SuiteForm(int field, double value) {
  size_t width = FoodFieldTextWidth(field);
  if (field == kUnitsField) return records::FixedWidth(records::UnitsText(value), width);
  // The cast loses nothing: NumberFieldText has already refused fractions and codes out of range.
  if (field == kServingCodeField) return records::ServingCodeText(static_cast<int>(value));
  return records::FixedWidth(records::FittedNumber(value, width), width);
}

FieldText Refused(std::string why) {
  FieldText r;
  r.fault = std::move(why);
  return r;
}

}  // namespace

const std::vector<FoodColumn>& FoodColumns() {
  static const std::vector<FoodColumn> columns = [] {
    std::vector<FoodColumn> c = {
        {kCategoryColumn, 0, ""},
        {kCategoryFileColumn, 0, ""},
        {"name", 1, ""},
        {kServingTypeColumn, 0, ""},
        {"units_per_serving", 21, ""},
        {"serving_code", 22, ""},
        {"ounces", 2, "oz"},
        {"grams", 3, "g"},
    };
    // The nutrient table's columns are literals: their texts end in a null character.
    for (int k = 0; k < records::kNutrientCount; ++k) {
      // Nutrient k of the table is field kFirstNutrientField + k, so the table must keep the order
      // of the record's fields.
      const records::NutrientInfo& n = records::InfoAt(k);
      c.push_back({n.column.data(), records::kFirstNutrientField + k, n.diaryUnit.data()});
    }
    c.push_back({kVitaminARaeColumn, 0, "\u00b5g"});
    c.push_back({kRetinolColumn, 0, "\u00b5g"});
    return c;
  }();
  return columns;
}

std::vector<std::string> FoodTableHeading() {
  std::vector<std::string> out;
  for (const FoodColumn& c : FoodColumns()) out.push_back(c.name);
  return out;
}

size_t FoodFieldTextWidth(int field) {
  return records::FoodFieldWidth(field);
}

double FieldValue(std::string_view text) {
  return ReadNumber(text);
}

FieldText NumberFieldText(int field, std::string_view cell) {
  size_t width = FoodFieldTextWidth(field);
  std::string digits = WithoutBlanks(cell);
  // One blank anywhere makes the cell a literal field text, kept with its spacing; digits then
  // serves only to check it and read its value.
  bool literal = cell.find(' ') != std::string_view::npos;
  if (!digits.empty() && !IsNumberSyntax(digits)) return Refused(Quoted(cell) + " is not a number");
  // An empty nutrient cell is a value not known (USDA's blank), kept as a blank field, never 0.
  if (digits.empty() && field >= records::kFirstNutrientField &&
      field <= records::kLastNutrientField) {
    FieldText unknown;
    unknown.text = std::string(records::kUnknownValueText);
    unknown.ok = true;
    return unknown;
  }
  // This 0 still meets the checks below: ounces, grams and units accept it, a serving code does
  // not.
  if (digits.empty() && !literal) digits = "0";  // an empty cell of a weight
  double value = ReadNumber(digits);
  // The comparison with floor catches a code such as 2.5. Literal cells are held to the same
  // range, since this comes before the two forms part.
  if (field == kServingCodeField &&
      (value != std::floor(value) || value < 1 || value > kServingTypeCount))
    return Refused("the serving code " + Piece(digits) + " is not a serving type from 1 to " +
                   std::to_string(kServingTypeCount));
  if (field == kUnitsField && value < 0)
    return Refused("the units per serving " + Piece(digits) + " are below 0");
  FieldText r;
  if (literal) {
    // Trailing blanks do not count against the width, so " 35.9  " fits five places. In a cell of
    // blanks alone find_last_not_of gives npos, npos + 1 wraps to 0 and the kept text is empty.
    std::string_view kept = cell.substr(0, cell.find_last_not_of(' ') + 1);
    if (kept.size() > width)
      return Refused(Quoted(cell) + " is wider than the field's " + std::to_string(width) +
                     " places");
    r.text = records::FixedWidth(kept, width);
  } else {
    r.text = SuiteForm(field, value);
  }
  r.ok = true;
  return r;
}

std::string NumberFieldCell(std::string_view text) {
  if (records::ValueTextIsUnknown(text)) return "";  // not known: an empty cell, never 0
  return PlainNumberDouble(FieldValue(text));
}

}  // namespace nutra::suite

namespace nutra::suite {

std::string MicrogramCell(const std::optional<double>& ug) {
  return ug ? PlainNumberDouble(*ug) : std::string();
}

bool ReadMicrogramCell(std::string_view cell, std::optional<double>& ug, std::string& fault) {
  // Cleared first, so that an empty or refused cell cannot leave the caller's earlier value in
  // place.
  ug.reset();
  const std::string digits = WithoutBlanks(cell);
  if (digits.empty()) return true;  // not known
  if (!IsNumberSyntax(digits) || ReadNumber(digits) < 0) {
    fault = Quoted(cell) + " is not a number of 0 or more";
    return false;
  }
  double stored = 0;
  if (!records::VitaminAValueAsStored(ReadNumber(digits), stored)) {
    fault = Piece(digits) + " needs more than the field's 8 places";
    return false;
  }
  ug = stored;
  return true;
}

}  // namespace nutra::suite
