// The texts a food record's number fields hold: a value fitted into its field's characters
// without losing its magnitude, the units per serving (3 characters) and the serving type code
// (2), as the installer and the nutralog tool's import write them.
#pragma once

#include <cstddef>
#include <string>

namespace nutra::records {

// A number as a text of at most `width` characters that reads back as the value: its number
// text as it is when it fits, else without its leading blank when that keeps every digit, else
// rounded to the digits the field holds (" 11.8", " 115"); a value too large even for that
// keeps its magnitude in E form ("123E3").
std::string FittedNumber(double value, size_t width);
// Units per serving (3 characters): a whole number as three digits ("001", "012"), a fraction
// as its number text without the leading blank, rounded to the decimals that fit (".25", "1.9").
std::string UnitsText(double value);
// Serving type code (2 characters): two digits ("02", "19").
std::string ServingCodeText(int code);

}  // namespace nutra::records
