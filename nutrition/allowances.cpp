#include "nutrition/allowances.h"

namespace nutra {
namespace {

constexpr int kAllowanceCount = static_cast<int>(kAllowanceEntries.size());

// The nutrients of a table row, in the order of kAllowanceEntries:
// protein, sodium, calcium, phosphorus, potassium, magnesium, iron, B1, B3, A, B2, C, D
using AllowanceRow = const char* [kAllowanceCount];

constexpr AllowanceRow kChild = {"34",  "600", "800", "800", "2000", "250", "10",
                                 "1.2", "16",  "700", "1.4", "45",   "10"};

// Brackets 12 to 14, above 14 to 18, above 18 to 22, above 22 to 50, above 50.
constexpr AllowanceRow kMen[5] = {
    {"45", "900", "1200", "1200", "1525", "350", "18", "1.4", "18", "1000", "1.6", "50", "10"},
    {"56", "900", "1200", "1200", "775", "400", "18", "1.4", "18", "1000", "1.7", "60", "10"},
    {"56", "1100", "800", "800", "1875", "350", "10", "1.5", "19", "1000", "1.7", "60", "7.5"},
    {"56", "1100", "800", "800", "1875", "350", "10", "1.4", "18", "1000", "1.6", "60", "5"},
    {"56", "1100", "800", "800", "1875", "350", "10", "1.2", "16", "1000", "1.4", "60", "5"},
};
constexpr AllowanceRow kWomen[5] = {
    {"46", "900", "1200", "1200", "1525", "300", "18", "1.1", "15", "800", "1.3", "50", "10"},
    {"46", "900", "1200", "1200", "1525", "300", "18", "1.1", "14", "800", "1.3", "60", "10"},
    {"44", "1100", "800", "800", "1875", "300", "18", "1.1", "14", "800", "1.3", "60", "7.5"},
    {"44", "1100", "800", "800", "1875", "300", "18", "1.0", "13", "800", "1.2", "60", "5"},
    {"44", "1100", "800", "800", "1875", "300", "10", "1.0", "13", "800", "1.2", "60", "5"},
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

}  // namespace

std::string AllowanceText(double age, char sex, int entry) {
  const AllowanceRow& row = RowFor(age, sex);
  for (int i = 0; i < kAllowanceCount; ++i)
    if (kAllowanceEntries[static_cast<size_t>(i)] == entry) return row[i];
  return "";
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

}  // namespace nutra
