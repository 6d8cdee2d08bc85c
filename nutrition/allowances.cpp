#include "nutrition/allowances.h"

#include <cmath>

#include "base/numbers.h"

namespace nutra {
namespace {

constexpr int kAllowanceCount = static_cast<int>(kAllowanceEntries.size());

// The nutrients of a table row, in the order of kAllowanceEntries:
// protein, sodium, calcium, phosphorus, potassium, magnesium, iron, B1, B3, A, B2, C, D.
// Vitamins A and D in IU, as their labels say: the 1980 table's µg retinol equivalents x 5 (its
// own rule for a mixed diet, 1 RE = 5 IU) and µg of vitamin D x 40.
using AllowanceRow = const char* [kAllowanceCount];

constexpr AllowanceRow kChild = {"34",  "600", "800",  "800", "2000", "250", "10",
                                 "1.2", "16",  "3500", "1.4", "45",   "400"};

// Brackets 12 to 14, above 14 to 18, above 18 to 22, above 22 to 50, above 50.
constexpr AllowanceRow kMen[5] = {
    {"45", "900", "1200", "1200", "1525", "350", "18", "1.4", "18", "5000", "1.6", "50", "400"},
    {"56", "900", "1200", "1200", "775", "400", "18", "1.4", "18", "5000", "1.7", "60", "400"},
    {"56", "1100", "800", "800", "1875", "350", "10", "1.5", "19", "5000", "1.7", "60", "300"},
    {"56", "1100", "800", "800", "1875", "350", "10", "1.4", "18", "5000", "1.6", "60", "200"},
    {"56", "1100", "800", "800", "1875", "350", "10", "1.2", "16", "5000", "1.4", "60", "200"},
};
constexpr AllowanceRow kWomen[5] = {
    {"46", "900", "1200", "1200", "1525", "300", "18", "1.1", "15", "4000", "1.3", "50", "400"},
    {"46", "900", "1200", "1200", "1525", "300", "18", "1.1", "14", "4000", "1.3", "60", "400"},
    {"44", "1100", "800", "800", "1875", "300", "18", "1.1", "14", "4000", "1.3", "60", "300"},
    {"44", "1100", "800", "800", "1875", "300", "18", "1.0", "13", "4000", "1.2", "60", "200"},
    {"44", "1100", "800", "800", "1875", "300", "10", "1.0", "13", "4000", "1.2", "60", "200"},
};

// Upper bounds of the first four brackets; each bound belongs to the lower bracket.
constexpr double kBracketUpper[4] = {14, 18, 22, 50};

// The row of the age and sex: the children's row below 12, else the sex's row of the bracket.
const AllowanceRow& RowFor(double age, char sex) {
  if (age < 12) return kChild;
  const AllowanceRow* rows = sex == 'F' ? kWomen : kMen;
  int bracket = 4;
  for (int b = 0; b < 4; ++b) {
    if (age <= kBracketUpper[b]) {
      bracket = b;
      break;
    }
  }
  return rows[bracket];
}

// Manual start values of entries 9 to 19.
constexpr const char* kManualStart[] = {"500", "200",  "25", "250",  "10", "10",
                                        "50",  "2000", "10", "1000", "350"};

// Whole inches 60 to 76; below 60 and above the last row a rule takes over.
constexpr RecommendedWeight kWomenWeights[] = {{109, 9},  {112, 9},  {115, 9},  {119, 10},
                                               {122, 10}, {125, 10}, {129, 10}, {134, 10},
                                               {136, 10}, {140, 11}, {144, 11}, {148, 11}};
constexpr RecommendedWeight kMenWeights[] = {{115, 11}, {120, 11}, {124, 11}, {128, 11}, {133, 11},
                                             {138, 11}, {142, 11}, {147, 12}, {151, 14}, {155, 14},
                                             {159, 14}, {164, 15}, {167, 15}, {171, 15}, {175, 15},
                                             {180, 16}, {182, 16}};

}  // namespace

std::string ManualStartText(int entry) {
  return entry >= 9 && entry <= 19 ? kManualStart[entry - 9] : "0";
}

std::string AllowanceText(double age, char sex, int entry) {
  const AllowanceRow& row = RowFor(age, sex);
  for (int i = 0; i < kAllowanceCount; ++i)
    if (kAllowanceEntries[static_cast<size_t>(i)] == entry) return row[i];
  return "";
}

bool IsAnyAllowance(int entry, double value) {
  int column = -1;
  for (int i = 0; i < kAllowanceCount; ++i)
    if (kAllowanceEntries[static_cast<size_t>(i)] == entry) column = i;
  if (column < 0) return false;
  auto in = [&](const AllowanceRow& row) {
    const double v = ReadNumber(row[column]);
    // NEEDCALC keeps whole numbers: a copy of 1.4 comes back as 1.
    return v == value || RoundHalfEven(v) == value;
  };
  if (in(kChild)) return true;
  for (int b = 0; b < 5; ++b)
    if (in(kMen[b]) || in(kWomen[b])) return true;
  return false;
}

int StandardCalories(double age, char sex) {
  int kcal;
  if (sex == 'F') {
    kcal = age < 51 ? 2000 : 1800;
    if (age < 23) kcal = 2100;
    return kcal;
  }
  kcal = 2400;
  if (age < 51) kcal = 2700;
  if (age < 23) kcal = 2900;
  if (age > 10 && age < 19) kcal = 2800;
  return kcal;
}

RecommendedWeight RecommendedWeightFor(char sex, int h) {
  if (sex == 'F') {
    if (h < 60) return {88, 7};
    if (h > 71) return {static_cast<float>((h - 71) * 4 + 148), 12};
    return kWomenWeights[h - 60];
  }
  if (h < 60) return {100, 10};
  if (h > 76) return {static_cast<float>((h - 76) * 4 + 182), 16};
  return kMenWeights[h - 60];
}

float CalculatedDailyCalories(char sex, char frame, float heightInches, bool exercises) {
  constexpr float kPoundsPerKilogram = 2.2046f;
  RecommendedWeight rw = RecommendedWeightFor(sex, static_cast<int>(std::floor(heightInches)));
  float weight = rw.weight;
  if (frame == 'L') weight = weight + rw.frameStep;
  if (frame == 'S') weight = weight - rw.frameStep;
  const float activityFactor = exercises ? 1.5f : 1.3f;
  const float sexFactor = sex == 'M' ? 1.05f : 0.97f;
  const float basalPerHour = weight * sexFactor / kPoundsPerKilogram;
  return std::floor(activityFactor * basalPerHour * 24);
}

}  // namespace nutra
