// The allowance tables: every bracket with the ages at its bounds, the texts exactly as the
// tables hold them (vitamin A and D in IU, as labelled: the 1980 figures of 700/800/1000 µg RE
// x 5 and 5/7.5/10 µg x 40), and the standard calories with their own age bounds.
#include <gtest/gtest.h>

#include "tests/needcalc/requirements_fixture.h"

namespace nutra::test {
namespace {

// The allowances of entries 7 and 9 to 20 joined by "/".
std::string Allowances(RequirementsFixture& f) {
  std::string out;
  // Entry 8 is skipped because SetAllowances leaves it as it was, so 34/600 at the start of a row
  // means entry 7, then entry 9.
  for (int i : {7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
    if (!out.empty()) out += "/";
    out += f.Entry(i).allowance;
  }
  return out;
}

// Thirteen texts in the order Allowances joins them: the sixth is entry 13, the last entry 20.
// They are compared as text, so 1.0 and 1 would differ.
constexpr const char* kChild = "34/600/800/800/2000/250/10/1.2/16/3500/1.4/45/400";
constexpr const char* kMan12To14 = "45/900/1200/1200/1525/350/18/1.4/18/5000/1.6/50/400";
constexpr const char* kMan14To18 = "56/900/1200/1200/775/400/18/1.4/18/5000/1.7/60/400";
constexpr const char* kMan18To22 = "56/1100/800/800/1875/350/10/1.5/19/5000/1.7/60/300";
constexpr const char* kMan22To50 = "56/1100/800/800/1875/350/10/1.4/18/5000/1.6/60/200";
constexpr const char* kManAbove50 = "56/1100/800/800/1875/350/10/1.2/16/5000/1.4/60/200";
constexpr const char* kWoman12To14 = "46/900/1200/1200/1525/300/18/1.1/15/4000/1.3/50/400";
constexpr const char* kWoman14To18 = "46/900/1200/1200/1525/300/18/1.1/14/4000/1.3/60/400";
constexpr const char* kWoman18To22 = "44/1100/800/800/1875/300/18/1.1/14/4000/1.3/60/300";
constexpr const char* kWoman22To50 = "44/1100/800/800/1875/300/18/1.0/13/4000/1.2/60/200";
// Differs from the row for 22 to 50 only in entry 14, which drops from 18 to 10.
constexpr const char* kWomanAbove50 = "44/1100/800/800/1875/300/10/1.0/13/4000/1.2/60/200";

struct BracketCase {
  double age;
  char sex;
  const char* row;
};

// At 12 the new bracket starts on the birthday itself: 11.9 is still kChild. The later bounds
// belong to the younger bracket: 14, 18, 22 and 50 keep its row, and 14.5 or 50.5 takes the next.
const BracketCase kBrackets[] = {
    {0.5, 'M', kChild},         {11.9, 'M', kChild},      {11.9, 'F', kChild},
    {12, 'M', kMan12To14},      {14, 'M', kMan12To14},    {14.5, 'M', kMan14To18},
    {15, 'M', kMan14To18},      {18, 'M', kMan14To18},    {18.5, 'M', kMan18To22},
    {19, 'M', kMan18To22},      {22, 'M', kMan18To22},    {22.5, 'M', kMan22To50},
    {30, 'M', kMan22To50},      {50, 'M', kMan22To50},    {50.5, 'M', kManAbove50},
    {140, 'M', kManAbove50},    {12, 'F', kWoman12To14},  {14, 'F', kWoman12To14},
    {16, 'F', kWoman14To18},    {18, 'F', kWoman14To18},  {20, 'F', kWoman18To22},
    {22, 'F', kWoman18To22},    {45, 'F', kWoman22To50},  {50, 'F', kWoman22To50},
    {50.5, 'F', kWomanAbove50}, {51, 'F', kWomanAbove50},
};

TEST(AllowancesTest, EveryBracketWithItsBounds) {
  for (const BracketCase& c : kBrackets) {
    // A new fixture for each case, so that no text from the previous bracket can satisfy the
    // comparison.
    RequirementsFixture f;
    SetAllowances(f.s.requirements, c.age, c.sex);
    EXPECT_EQ(Allowances(f), c.row) << c.sex << " " << c.age;
  }
}

TEST(AllowancesTest, EntriesWithoutAllowanceAndTheManualColumnKeepWhatTheyHeld) {
  RequirementsFixture f;
  for (int i = 1; i <= 20; ++i) {
    f.Entry(i).allowance = "kept";
    // The number in the text would also reveal a manual value moved to another entry.
    f.Entry(i).manual = "manual " + std::to_string(i);
  }
  SetAllowances(f.s.requirements, 30, 'M');
  // Entry 1 is among these: its calories come from CalculateRequirements, not from SetAllowances.
  for (int i : {1, 2, 3, 4, 5, 6, 8}) EXPECT_EQ(f.Entry(i).allowance, "kept") << i;
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(f.Entry(i).manual, "manual " + std::to_string(i));
}

struct CaloriesCase {
  double age;
  char sex;
  int kcal;
};

// These bounds belong to the older group, unlike most in kBrackets: 18.9 gives a man 2800 and 19
// gives 2900. At 50.5 the calories are still those from 23 on, while the allowances are already
// those above 50.
const CaloriesCase kCalories[] = {
    {5, 'M', 2900},    {10, 'M', 2900},   {11, 'M', 2800},   {18.9, 'M', 2800}, {19, 'M', 2900},
    {22.9, 'M', 2900}, {23, 'M', 2700},   {50.9, 'M', 2700}, {51, 'M', 2400},   {80, 'M', 2400},
    {5, 'F', 2100},    {22.9, 'F', 2100}, {23, 'F', 2000},   {50.5, 'F', 2000}, {51, 'F', 1800},
};

TEST(StandardCaloriesTest, BySexAndAge) {
  for (const CaloriesCase& c : kCalories)
    EXPECT_EQ(StandardCalories(c.age, c.sex), c.kcal) << c.sex << " " << c.age;
}

// The calculation passes the repaired age and sex on to both tables.
TEST(StandardCaloriesTest, CalculationWritesBothTablesForTheAnswers) {
  // Calories are expected as text with a leading blank. The last case has an unusable sex and age
  // and must give the same results as M and 30.
  struct {
    const char* sex;
    const char* age;
    const char* calories;
    const char* row;
  } cases[] = {
      {"M", "30 ", " 2700", kMan22To50},     {"F", "16", " 2100", kWoman14To18},
      {"M", "11", " 2800", kChild},          {"M", "19", " 2900", kMan18To22},
      {"F", "50.5", " 2000", kWomanAbove50}, {"X", "0", " 2700", kMan22To50},
  };
  for (const auto& c : cases) {
    RequirementsFixture f;
    f.Answer(1) = c.sex;
    // Answers 1 and 5 are sex and age; both must be set before the calculation reads them.
    f.Answer(5) = c.age;
    CalculateRequirements(f.s);
    EXPECT_EQ(f.Entry(1).allowance, c.calories) << c.sex << " " << c.age;
    EXPECT_EQ(Allowances(f), c.row) << c.sex << " " << c.age;
  }
}

}  // namespace
}  // namespace nutra::test
