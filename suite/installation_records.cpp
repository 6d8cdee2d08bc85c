/*
 * Builds fixed-width records as strings: texts and numbers turned into text pass through Fit, and
 * the pieces are joined and closed with carriage return and line feed. The widths in each function
 * must add up to its record length, since nothing checks the sum.
 */
#include "suite/installation_records.h"

#include "common/numbers.h"

namespace nutra::suite {

// The substr cuts a long text and the resize pads a short one, so the result has exactly width
// characters: "ABC" at width 5 gets two blanks.
std::string Fit(std::string_view text, size_t width) {
  std::string s(text.substr(0, width));
  s.resize(width, ' ');
  return s;
}

std::string ConfigRecord(std::string_view textA, std::string_view textB, std::string_view codeC,
                         std::string_view codeD) {
  return Fit(textA, kConfigTextWidth) + Fit(textB, kConfigTextWidth) +
         Fit(codeC, kConfigCodeWidth) + Fit(codeD, kConfigCodeWidth) + kCrLf;
}

std::string ConfigDirectoryRecord(std::string_view directory) {
  return Fit(directory, kConfigDirWidth) + "    " + kCrLf;
}

std::string CategoryHeaderRecord(int lastRecord) {
  return Fit(NumberText(lastRecord), kCategoryFileWidth) + Fit(kSuiteVersion, kCategoryNameWidth) +
         kCrLf;
}

std::string CategoryRecord(std::string_view fileName, std::string_view displayName) {
  return Fit(fileName, kCategoryFileWidth) + Fit(displayName, kCategoryNameWidth) + kCrLf;
}

// The 22 widths add up to 130 (30 + 19 * 5 + 3 + 2); the line end makes it kFoodBytes.
size_t FoodFieldWidth(int field) {
  if (field == 1) return 30;
  if (field == 21) return 3;
  if (field == 22) return 2;
  return 5;
}

std::string FoodHeaderRecord(int lastRecord) {
  return Fit(NumberText(lastRecord), 30) + " " + Fit(kSuiteVersion, 14) + std::string(85, ' ') +
         kCrLf;
}

std::string FoodRecordOf(const FoodFields& fields) {
  std::string out;
  out.reserve(kFoodBytes);
  for (int i = 1; i <= kFoodFields; ++i)
    out += Fit(fields[static_cast<size_t>(i)], FoodFieldWidth(i));
  return out + kCrLf;
}

std::string PersonnelHeaderRecord(int lastRecord) {
  return Fit(NumberText(lastRecord), 25) + Fit(kSuiteVersion, 25) + std::string(16, ' ') + kCrLf;
}

}  // namespace nutra::suite
