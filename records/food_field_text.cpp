#include "records/food_field_text.h"

#include <cmath>
#include <cstdio>

#include "base/numbers.h"
#include "records/food_file.h"

namespace nutra::records {
namespace {

// The value rounded to the most decimals (at most `width`) whose number text fits the width,
// with its leading blank or, when withBlank is false, without it. False when even the whole
// number does not fit or needs E form.
bool RoundedToFit(double value, size_t width, bool withBlank, std::string& out) {
  for (int decimals = static_cast<int>(width); decimals >= 0; --decimals) {
    const double scale = std::pow(10.0, decimals);
    std::string text = NumberText(std::round(value * scale) / scale);
    if (text.find('E') != std::string::npos) continue;
    if (!withBlank && text[0] == ' ') text.erase(0, 1);
    if (text.size() <= width) {
      out = text;
      return true;
    }
  }
  return false;
}

}  // namespace

std::string FittedNumber(double value, size_t width) {
  std::string out = NumberText(value);
  if (out.size() <= width) return out;
  // The whole value without its leading blank keeps every digit the table gives.
  if (out[0] == ' ' && out.size() - 1 <= width && out.find('E') == std::string::npos)
    return out.substr(1);
  // Otherwise the value is rounded to the digits the field holds (11.792 in 5 is " 11.8").
  if (RoundedToFit(value, width, true, out) || RoundedToFit(value, width, false, out)) return out;
  double mag = std::fabs(value);
  std::string sign = value < 0 ? "-" : "";
  if (mag < 1) return FittedNumber(0, width);  // smaller than the field shows: its decimals go
  int magnitude = static_cast<int>(std::floor(std::log10(mag))) + 1;  // whole-number digits
  for (int digits = static_cast<int>(width); digits >= 1; --digits) {
    int exponent = magnitude - digits;
    if (exponent <= 0) continue;
    long long mantissa = std::llround(mag / std::pow(10.0, exponent));
    std::string text = sign + std::to_string(mantissa) + "E" + std::to_string(exponent);
    if (text.size() <= width) return text;
  }
  return sign + "9E99";  // not reached for the amounts the table may hold
}

std::string UnitsText(double value) {
  if (value >= 0 && value <= 999 && value == std::floor(value)) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03d", static_cast<int>(value));
    return buf;
  }
  std::string text = NumberText(value);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  constexpr size_t kWidth = kFoodUnitsWidth;
  if (text.size() <= kWidth) return text;
  if (value >= 0 && value < 99.5 && RoundedToFit(value, kWidth, false, text)) return text;
  return FittedNumber(value, kWidth);
}

std::string ServingCodeText(int code) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", code % 100);
  return buf;
}

}  // namespace nutra::records
