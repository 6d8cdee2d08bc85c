#include "base/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace nutra {
namespace {

// Digits and decimal exponent of the shortest form that reads back as the value.
void ShortestDigits(double value, bool single, std::string& digits, int& exponent) {
  int maxDigits = single ? 7 : 16;
  char buf[64];
  for (int p = 1; p <= maxDigits; ++p) {
    std::snprintf(buf, sizeof buf, "%.*e", p - 1, value);
    bool same = single ? std::strtof(buf, nullptr) == static_cast<float>(value)
                       : std::strtod(buf, nullptr) == value;
    if (same || p == maxDigits) break;
  }
  // buf holds d.ddddde±xx
  std::string s = buf;
  size_t e = s.find('e');
  exponent = std::atoi(s.c_str() + e + 1);
  digits.clear();
  for (size_t i = 0; i < e; ++i)
    if (s[i] >= '0' && s[i] <= '9') digits.push_back(s[i]);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

std::string Format(double value, bool single) {
  if (single) value = static_cast<float>(value);
  if (value == 0 || !std::isfinite(value)) return " 0";
  std::string sign = value < 0 ? "-" : " ";
  double mag = std::fabs(value);
  std::string digits;
  int exp = 0;
  ShortestDigits(mag, single, digits, exp);
  int limit = single ? 7 : 16;
  if (exp >= limit || exp < -limit) {
    std::string m = digits.substr(0, 1);
    if (digits.size() > 1) m += "." + digits.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
    return sign + m + e;
  }
  std::string out;
  if (exp >= 0) {
    std::string whole = digits.substr(0, std::min(digits.size(), static_cast<size_t>(exp) + 1));
    while (whole.size() < static_cast<size_t>(exp) + 1) whole.push_back('0');
    std::string frac = digits.size() > whole.size() ? digits.substr(whole.size()) : "";
    out = whole;
    if (!frac.empty()) out += "." + frac;
  } else {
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

std::string MaskedNumber(double value, std::string_view mask) {
  size_t point = mask.find('.');
  int decimals = point == std::string_view::npos ? 0 : static_cast<int>(mask.size() - point - 1);
  int width = static_cast<int>(mask.size());
  if (!std::isfinite(value)) return std::string(mask.size(), '*');
  char buf[512];
  int n = std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, value);
  if (n < 0 || n > width) return std::string(mask.size(), '*');
  std::string shown(buf);
  // A small negative value rounds to zero, which is shown without a minus sign.
  bool zero = shown.find_first_of("123456789") == std::string::npos;
  if (zero && shown.find('-') != std::string::npos) {
    std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, 0.0);
    shown = buf;
  }
  return shown;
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
  if (!std::isfinite(v)) v = v < 0 ? -1e38 : 1e38;
  if (v > 1e38) v = 1e38;
  if (v < -1e38) v = -1e38;
  return v;
}

double RoundHalfEven(double value) {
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
