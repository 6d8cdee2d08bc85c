/*
 * Turns numbers into decimal text and text back into numbers. The unmasked forms all go through
 * Format, which takes digits and a decimal exponent from ShortestDigits and places the point or
 * the E itself; Plain then only edits that finished text. MaskedNumber rounds to its mask on its
 * own. ReadNumber tries ReadPlainDecimal first and falls back to a slower scan that ends in
 * strtod. No call leaves state behind for the next.
 */
#include "base/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace nutra {
namespace {

// Scientific form (d.ddde±xx) of the value: the shortest that reads back as the same value,
// or with the given number of decimals.
template <typename T>
std::string_view Scientific(char (&buf)[64], T value, int decimals = -1) {
  std::to_chars_result r =
      decimals < 0
          ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific)
          : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, decimals);
  return std::string_view(buf, static_cast<size_t>(r.ptr - buf));
}

// Digits and decimal exponent of the shortest form that reads back as the value, at most
// seven significant digits for a single-precision value and sixteen for a double.
void ShortestDigits(double value, bool single, std::string& digits, int& exponent) {
  char buf[64];
  auto written = [&](int decimals) {
    return single ? Scientific(buf, static_cast<float>(value), decimals)
                  : Scientific(buf, value, decimals);
  };
  const size_t maxDigits = single ? 7 : 16;
  std::string_view s = written(-1);  // d.ddddde±xx
  size_t e = s.find('e');
  size_t count = e - (e > 1 ? 1 : 0);  // digits before the exponent, the point left out
  // A float can need nine digits to read back exactly and a double seventeen. Past the limit the
  // value is written again, rounded to seven or sixteen digits, and may then read back as a
  // neighbour.
  if (count > maxDigits) {
    s = written(static_cast<int>(maxDigits) - 1);
    e = s.find('e');
  }
  // from_chars takes a minus sign but refuses a plus, so reading starts after the plus in e+07 and
  // at the minus in e-07.
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
  digits.clear();
  for (size_t i = 0; i < e; ++i)
    if (s[i] >= '0' && s[i] <= '9') digits.push_back(s[i]);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

std::string Format(double value, bool single) {
  if (single) value = static_cast<float>(value);
  // Tested after the narrowing, because a tiny double such as 1e-50 becomes zero as a float.
  // Infinities and NaN have no exponent part for ShortestDigits to find, so they must stop here.
  if (value == 0 || !std::isfinite(value)) return " 0";
  std::string sign = value < 0 ? "-" : " ";
  double mag = std::fabs(value);
  std::string digits;
  int exp = 0;
  ShortestDigits(mag, single, digits, exp);
  int limit = single ? 7 : 16;
  // With the limit 7, 9999999 has exponent 6 and is written out, while 10000000 has 7 and becomes
  // 1E+07; .0000001 has -7 and is still written out.
  if (exp >= limit || exp < -limit) {
    std::string m = digits.substr(0, 1);
    if (digits.size() > 1) m += "." + digits.substr(1);
    std::string e = std::to_string(std::abs(exp));
    if (e.size() < 2) e.insert(0, "0");
    return sign + m + "E" + (exp < 0 ? "-" : "+") + e;
  }
  std::string out;
  if (exp >= 0) {
    // Digits 12 with exponent 3 are filled up to 1200; digits 15063 with exponent 2 split into 150
    // and 63.
    std::string whole = digits.substr(0, std::min(digits.size(), static_cast<size_t>(exp) + 1));
    while (whole.size() < static_cast<size_t>(exp) + 1) whole.push_back('0');
    std::string frac = digits.size() > whole.size() ? digits.substr(whole.size()) : "";
    out = whole;
    if (!frac.empty()) out += "." + frac;
  } else {
    // 0.05 has digits 5 and exponent -2, so one zero goes between the point and the digits.
    out = "." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
  }
  return sign + out;
}

}  // namespace

std::string NumberText(double value) {
  return Format(value, true);
}
std::string NumberTextDouble(double value) {
  return Format(value, false);
}

namespace {
std::string Plain(std::string text) {
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  size_t digit = text[0] == '-' ? 1 : 0;
  if (text.size() > digit && text[digit] == '.') text.insert(digit, "0");
  return text;
}
}  // namespace

std::string PlainNumber(double value) {
  return Plain(NumberText(value));
}
std::string PlainNumberDouble(double value) {
  return Plain(NumberTextDouble(value));
}

double SingleAsDecimal(float value) {
  if (!std::isfinite(value)) return value;
  char buf[64];
  // The float overload gives the shortest text for the single value; widened to double first,
  // 0.29f would print as 0.28999999165534973.
  std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, value);
  double out = 0;
  std::from_chars(buf, r.ptr, out);
  return out;
}

std::string MaskedNumber(double value, std::string_view mask) {
  size_t point = mask.find('.');
  int decimals = point == std::string_view::npos ? 0 : static_cast<int>(mask.size() - point - 1);
  if (!std::isfinite(value)) return std::string(mask.size(), '*');
  char buf[512];
  std::to_chars_result r =
      std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (r.ec != std::errc()) return std::string(mask.size(), '*');
  std::string shown(buf, r.ptr);
  // A small negative value rounds to zero, which is shown without a minus sign.
  if (shown[0] == '-' && shown.find_first_of("123456789") == std::string::npos) shown.erase(0, 1);
  // The minus sign takes a column too: -123 in ### is four characters and comes out as stars.
  if (shown.size() > mask.size()) return std::string(mask.size(), '*');
  return std::string(mask.size() - shown.size(), ' ') + shown;
}

namespace {

// The plain form most stored values have (blanks, a sign, digits with at most one point,
// blanks), read without the general path: the digits as a whole number over a power of ten,
// both exact, divide to the same correctly rounded value strtod gives. False for any other form.
bool ReadPlainDecimal(std::string_view text, double& out) {
  static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                     1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  const bool negative = i < n && text[i] == '-';
  if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
  unsigned long long digits = 0;
  int count = 0, decimals = 0;
  bool point = false;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = digits * 10 + static_cast<unsigned long long>(c - '0');
      ++count;
      decimals += point ? 1 : 0;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  while (i < n && text[i] == ' ') ++i;
  // The bound of 18 digits keeps decimals within kTens, whose last index is 18, and refuses long
  // inputs for which digits may have wrapped. A lone sign or point has count 0 and is refused too.
  if (i != n || count == 0 || count > 18) return false;
  const double v = static_cast<double>(digits) / kTens[decimals];
  out = negative ? -v : v;
  return true;
}

}  // namespace

double ReadNumber(std::string_view text) {
  if (double v = 0; ReadPlainDecimal(text, v)) return v;
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') s.push_back(c);
  size_t i = 0;
  std::string num;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
  size_t digitsStart = num.size();
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') num.push_back(s[i++]);
  if (i < s.size() && s[i] == '.') {
    num.push_back(s[i++]);
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') num.push_back(s[i++]);
  }
  bool anyDigit = false;
  for (size_t k = digitsStart; k < num.size(); ++k)
    if (num[k] >= '0' && num[k] <= '9') anyDigit = true;
  if (!anyDigit) return 0;
  // The exponent is passed on with an e, since strtod does not know D: 1.5D3 is read as 1.5e3. An
  // E with no digits after it is left off, so 5E is 5.
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    size_t j = i + 1;
    std::string ex = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex.push_back(s[j++]);
    size_t expDigits = 0;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
      ex.push_back(s[j++]);
      ++expDigits;
    }
    if (expDigits > 0) num += ex;
  }
  double v = std::strtod(num.c_str(), nullptr);
  // strtod gives an infinity on overflow; it keeps its sign and takes the bound that finite
  // results are held to next. The quick path needs no bound, as 18 digits stay below 1e18.
  if (!std::isfinite(v)) v = v < 0 ? -1e38 : 1e38;
  if (v > 1e38) v = 1e38;
  if (v < -1e38) v = -1e38;
  return v;
}

double RoundHalfEven(double value) {
  // nearbyint follows the current rounding mode; in the default mode 2.5 gives 2 and 3.5 gives 4.
  return std::nearbyint(value);
}

bool FitNumberText(std::string text, size_t width, std::string& out) {
  if (text.size() <= width) {
    out = text;
    return true;
  }
  size_t point = text.find('.');
  size_t ePos = text.find('E');
  if (ePos == std::string::npos && point != std::string::npos && point + 1 <= width) {
    // Dropping decimals keeps the magnitude: cut after the point (or at it).
    out = text.substr(0, width);
    return true;
  }
  // Here the point itself did not fit: " 150.63" in 4 gives " 150", in 3 the blank goes too, and
  // in 2 the call fails with out untouched. A text with an E is not cut, as that would change its
  // exponent.
  if (ePos == std::string::npos && point != std::string::npos) text = text.substr(0, point);
  if (ePos == std::string::npos && text.size() <= width) {
    out = text;
    return true;
  }
  if (ePos == std::string::npos && !text.empty() && text[0] == ' ' && text.size() - 1 <= width) {
    out = text.substr(1);
    return true;
  }
  return false;
}

}  // namespace nutra
