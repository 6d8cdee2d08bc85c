// Number texts: the printed form of a number (leading blank or "-", shortest decimal form,
// trailing blank), the file form (the same without the trailing blank), edit masks of "#",
// and the reading rule that turns any text back into a number.
#pragma once

#include <string>
#include <string_view>

namespace nutra {

// File form of a single-precision value: " 2243", "-1.5", " .5", " 1726.03". At most seven
// significant digits, the fewest that give the value back; E notation from 1E+07 up and below
// 1E-07.
std::string NumberText(double value);
// The same for a value kept in double precision (up to 16 significant digits).
std::string NumberTextDouble(double value);
// Plain form, for tables and documents other programs read: the file form without the
// leading blank and with a zero before the point ("2243", "0.5", "-0.05", "1E+07").
std::string PlainNumber(double value);
std::string PlainNumberDouble(double value);
// The double nearest the shortest decimal text that gives the single value back (0.29f, held
// as 0.28999999, is 0.29), for arithmetic on the figure as it was typed.
double SingleAsDecimal(float value);
// Printed form: the file form and one trailing blank.
inline std::string PrintedNumber(double value) {
  return NumberText(value) + " ";
}

// The value right-aligned in a field as wide as the mask ("###", "######.##"), with as many
// decimals as the mask has "#" after its point, rounded to the nearest such value. A value that
// does not fit is shown as a field of "*" of the same width, so the overflow is visible and the
// layout stays.
std::string MaskedNumber(double value, std::string_view mask);

// Reading rule: blanks, tabs, carriage returns and line feeds are ignored wherever they stand;
// the longest leading part of the rest that forms a decimal number (optional sign, digits,
// optional point and decimals, optional exponent after E or D) is the value; 0 when there is
// none. The result is always finite (an exponent beyond the range saturates).
double ReadNumber(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);

// Fits a number text into a field of the given width without changing its magnitude: decimals
// are dropped first (" 150.63" in 5 becomes " 150."), then the leading blank. Returns false
// when even that does not fit (the value needs more whole-number digits than the field holds).
bool FitNumberText(std::string text, size_t width, std::string& out);

}  // namespace nutra
