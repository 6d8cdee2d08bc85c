// A person's needs and limits and a day's standing against them, for foods of the starter
// table at the ages the diary meets. Every expected figure is worked by hand: the needs and
// limits from dri.csv, the foods' values per serving from the USDA SR28 (foods.csv and
// ABBREV.txt's Vit_A_RAE and Retinol_(µg) x grams / 100).
#include "nutrition/person_needs.h"

#include <gtest/gtest.h>

#include "nutrition/day_total.h"
#include "nutrition/intake_status.h"

namespace nutra::nutrition {
namespace {

constexpr int kCalories = static_cast<int>(Nutrient::kCalories);
constexpr int kSodium = static_cast<int>(Nutrient::kSodium);
constexpr int kPotassium = static_cast<int>(Nutrient::kPotassium);
constexpr int kMagnesium = static_cast<int>(Nutrient::kMagnesium);
constexpr int kNiacin = static_cast<int>(Nutrient::kVitaminB3);
constexpr int kThiamin = static_cast<int>(Nutrient::kVitaminB1);
constexpr int kVitaminA = static_cast<int>(Nutrient::kVitaminA);
constexpr int kVitaminC = static_cast<int>(Nutrient::kVitaminC);
constexpr int kVitaminD = static_cast<int>(Nutrient::kVitaminD);

// A food of the starter table: one serving's values of the nutrients the cases look at, and
// its vitamin A companion record (µg RAE, µg retinol).
struct TestFood {
  const char* name;
  std::array<std::pair<int, float>, 4> values;
  double raeUg;
  double retinolUg;
};
const TestFood kMilk{
    "MILK, WHOLE, 3.25%",
    {{{kVitaminD, 124.4f}, {kPotassium, 322.1f}, {kSodium, 104.9f}, {kVitaminA, 395.3f}}},
    112.2,
    109.8};
const TestFood kCarrot{"CARROT, RAW", {{{kVitaminA, 10190.7f}, {kPotassium, 195.2f}}}, 509.4, 0};
const TestFood kLiver{
    "BEEF LIVER, PAN-FRIED", {{{kVitaminA, 21392.2f}, {kNiacin, 14.33f}}}, 6350.1, 6337.0};
const TestFood kOrangeJuice{
    "ORANGE JUICE, FRESH", {{{kVitaminC, 124.0f}, {kPotassium, 496.0f}}}, 24.8, 0};
const TestFood kSoup{
    "SOUP, CHICKEN NOODLE, CHUNKY", {{{kSodium, 743.6f}, {kVitaminA, 2974.3f}}}, 150.7, 2.4};
const TestFood kCereal{"TOTAL, WHOLE GRAIN",
                       {{{kNiacin, 20.01f}, {kMagnesium, 24.0f}, {kVitaminC, 60.0f}}},
                       149.4,
                       149.4};

const CalendarDate kDay{2026, 3, 14};

DiaryEntry Item(const TestFood& f, float servings) {
  DiaryEntry e;
  e.date = kDay;
  e.categoryFile = "TEST";
  e.foodName = f.name;
  e.factor = servings;
  for (const auto& [k, v] : f.values) {
    if (k == 0 && v == 0) continue;
    e.perServing[static_cast<size_t>(k + 2)] = v;
    e.eaten[static_cast<size_t>(k)] = v * servings;
  }
  return e;
}

struct Person {
  Sex sex;
  double age;
  LifeStage stage = LifeStage::kNone;
};

struct Day {
  DayTotals totals;
  VitaminATotals vitaminA;
};
Day DayOf(const TestFood& f, float servings) {
  Diary d;
  d.entries.push_back(Item(f, servings));
  IndexDiary(d);
  records::VitaminARecord companion{f.name, "", f.raeUg, f.retinolUg};
  return {ComputeDayTotals(d, kDay),
          VitaminAOfDay(d, kDay, [&](const DiaryEntry&) { return &companion; })};
}

PersonNeeds NeedsOf(const Person& p) {
  BodyFigures b;
  b.sex = p.sex;
  b.ageYears = p.age;
  b.stage = p.stage;
  return NeedsFor(b, NeedcalcSaved{}, ReferenceChoice::kCurrentDri);
}

TEST(PersonNeeds, FoodsAtEachAgeAgainstTodaysReferences) {
  struct Case {
    Person person;
    const TestFood* food;
    float servings;
    int nutrient;
    const char* group;
    double need;
    double percent;
    bool above;
  };
  const Person kBoy3{Sex::kMale, 3}, kGirl8{Sex::kFemale, 8}, kBoy16{Sex::kMale, 16},
      kGirl16{Sex::kFemale, 16}, kMan30{Sex::kMale, 30}, kMan60{Sex::kMale, 60},
      kWoman75{Sex::kFemale, 75}, kPregnant30{Sex::kFemale, 30, LifeStage::kPregnant};
  const Case kCases[] = {
      // Vitamin D compares IU with IU: 124.4 IU of 600 IU, 800 from 71.
      {kMan30, &kMilk, 1, kVitaminD, "men 19-30", 600, 20.733, false},
      {kMan60, &kMilk, 1, kVitaminD, "men 51-70", 600, 20.733, false},
      {kWoman75, &kMilk, 1, kVitaminD, "women 71+", 800, 15.55, false},
      {kBoy3, &kMilk, 2, kVitaminD, "ages 1-3", 600, 41.467, false},
      // Vitamin A in µg RAE: a carrot is 509.4 of 900, not 1019 %; its carotene never counts
      // against the retinol limit, even three carrots for a child of 3.
      {kMan30, &kCarrot, 1, kVitaminA, "men 19-30", 900, 56.6, false},
      {kBoy3, &kCarrot, 3, kVitaminA, "ages 1-3", 300, 509.4, false},
      {kPregnant30, &kCarrot, 1, kVitaminA, "pregnancy 19-30", 770, 66.156, false},
      {kGirl16, &kCarrot, 1, kVitaminA, "girls 14-18", 700, 72.771, false},
      // Beef liver's 6,337 µg retinol passes the upper limit at every age (600 at 3, 3000 at 30).
      {kBoy3, &kLiver, 1, kVitaminA, "ages 1-3", 300, 2116.7, true},
      {kMan30, &kLiver, 1, kVitaminA, "men 19-30", 900, 705.57, true},
      // Potassium: six cups of milk (1,932.6 mg) are not "met" against the AI.
      {kMan30, &kMilk, 6, kPotassium, "men 19-30", 3400, 56.841, false},
      {kWoman75, &kMilk, 6, kPotassium, "women 71+", 2600, 74.331, false},
      // Vitamin C: six cups of orange juice (744 mg) pass a child's 650, not a man's 2000.
      {kGirl8, &kOrangeJuice, 6, kVitaminC, "ages 4-8", 25, 2976, true},
      {kMan30, &kOrangeJuice, 6, kVitaminC, "men 19-30", 90, 826.67, false},
      {kBoy16, &kOrangeJuice, 6, kVitaminC, "boys 14-18", 75, 992, false},
      // Sodium: the AI is the target, the CDRR the warning (2 cups 1,487.2 mg, 4 cups 2,974.4).
      {kMan30, &kSoup, 2, kSodium, "men 19-30", 1500, 99.147, false},
      {kMan30, &kSoup, 4, kSodium, "men 19-30", 1500, 198.29, true},
      {kBoy3, &kSoup, 2, kSodium, "ages 1-3", 800, 185.9, true},
      {kMan60, &kSoup, 3, kSodium, "men 51-70", 1500, 148.72, false},
      // Fortified cereal: its niacin (20 mg, more than a child's UL of 15) and magnesium are
      // never held against limits that count supplements and fortificants only.
      {kGirl8, &kCereal, 1, kNiacin, "ages 4-8", 8, 250.13, false},
      {kGirl8, &kCereal, 5, kMagnesium, "ages 4-8", 130, 92.308, false},
      {kMan60, &kCereal, 1, kVitaminC, "men 51-70", 90, 66.667, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.food->name) + " x" + std::to_string(c.servings) + " at " +
                 std::to_string(c.person.age) + ", nutrient " + std::to_string(c.nutrient));
    const PersonNeeds p = NeedsOf(c.person);
    const Day day = DayOf(*c.food, c.servings);
    const NutrientStanding s = StandingOf(p, day.totals, day.vitaminA, c.nutrient);
    EXPECT_EQ(p.group, c.group);
    EXPECT_DOUBLE_EQ(s.need, c.need);
    EXPECT_NEAR(s.percent, c.percent, 0.01);
    EXPECT_EQ(s.aboveLimit, c.above);
  }
}

// The estimated energy requirement (IOM 2005) worked by hand; calories never pass a limit.
TEST(PersonNeeds, EnergyIsTheEstimatedRequirementWithoutALimit) {
  struct Case {
    Sex sex;
    double age, kg, m;
    bool exercises;
    LifeStage stage;
    double kcal;
  };
  const Case kCases[] = {
      // 662 - 9.53 x 30 + 1.11 x (15.91 x 70 + 539.6 x 1.75) = 2660.48
      {Sex::kMale, 30, 70, 1.75, true, LifeStage::kNone, 2660},
      // 354 - 207.3 + 1.00 x (561.6 + 1197.9) + 340 (second trimester) = 2246.2
      {Sex::kFemale, 30, 60, 1.65, false, LifeStage::kPregnant, 2246},
      // 135.3 - 30.8 x 16 + 1.00 x (10 x 55 + 934 x 1.63) + 25 = 1739.92
      {Sex::kFemale, 16, 55, 1.63, false, LifeStage::kNone, 1740},
      // 88.5 - 495.2 + 1.13 x (694.2 + 1155.84) + 20 = 1703.85
      {Sex::kMale, 8, 26, 1.28, true, LifeStage::kNone, 1704},
      // 89 x 14 - 100 + 20 = 1166 (13 to 35 months)
      {Sex::kFemale, 2.5, 14, 0.9, false, LifeStage::kNone, 1166},
      // 662 - 714.75 + 1.00 x (1272.8 + 917.32) = 2137.37
      {Sex::kMale, 75, 80, 1.7, false, LifeStage::kNone, 2137},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.age);
    BodyFigures b{c.sex, c.age, c.kg, c.m, ActivityOfExerciseAnswer(c.exercises), c.stage};
    EXPECT_EQ(EstimatedEnergyRequirement(b), c.kcal);
    const PersonNeeds p = NeedsFor(b, NeedcalcSaved{}, ReferenceChoice::kCurrentDri);
    EXPECT_EQ(p.need[kCalories].value, c.kcal);
    EXPECT_EQ(p.need[kCalories].source, NeedSource::kEnergyEquation);
    DayTotals t;
    t.nutrients[kCalories] = 2 * c.kcal;
    const NutrientStanding s = StandingOf(p, t, {}, kCalories);
    EXPECT_NEAR(s.percent, 200, 1e-9);
    EXPECT_FALSE(s.aboveLimit);
    EXPECT_TRUE(s.energy);
  }
  // 150 pounds and 68 inches are 68.04 kg and 1.7272 m.
  BodyFigures b = BodyOfAnswers(Sex::kMale, 30, 150, 68, false, false, LifeStage::kNone);
  EXPECT_NEAR(b.weightKg, 68.039, 0.001);
  EXPECT_NEAR(b.heightM, 1.7272, 1e-9);
  EXPECT_EQ(b.activity, ActivityLevel::kSedentary);
}

// The person's own values typed in NEEDCALC win over the references; values NEEDCALC itself
// put there (its calculated calories, its start values, its table's allowance) do not.
TEST(PersonNeeds, OwnValuesWinAndNeedcalcsChoiceIsItsSavedRequirements) {
  NeedcalcSaved saved;
  saved.calculatedCalories = 2459;
  saved.manual[1] = 2459;   // the calculation's: not own
  saved.manual[15] = 1.3;   // thiamin typed 1.3: own
  saved.manual[9] = 500;    // sodium's start value: not own
  saved.manual[12] = 3000;  // potassium typed 3000
  saved.manual[7] = 56;     // protein: the table's figure for a man, left from an earlier
  saved.allowance[7] = 46;  // calculation (the allowance is now a woman's): not own
  saved.allowance[12] = 1875;
  saved.allowance[15] = 1.4;
  saved.allowance[20] = TrueUnitsNeed(20, 5);     // an old file's 5 µg vitamin D: 200 IU
  saved.allowance[17] = TrueUnitsNeed(17, 1000);  // 1000 µg RE: 5000 IU
  BodyFigures man{Sex::kMale, 60, 80, 1.8, ActivityLevel::kSedentary, LifeStage::kNone};

  PersonNeeds dri = NeedsFor(man, saved, ReferenceChoice::kCurrentDri);
  EXPECT_EQ(dri.need[kThiamin].value, 1.3);
  EXPECT_EQ(dri.need[kThiamin].source, NeedSource::kOwnValue);
  EXPECT_EQ(dri.need[kPotassium].value, 3000);
  EXPECT_EQ(dri.need[static_cast<int>(Nutrient::kProtein)].source, NeedSource::kDri);
  EXPECT_EQ(dri.need[kSodium].value, 1500);
  EXPECT_EQ(dri.need[kSodium].source, NeedSource::kDri);
  EXPECT_EQ(dri.need[kCalories].source, NeedSource::kEnergyEquation);
  EXPECT_EQ(dri.need[kVitaminD].value, 600);
  EXPECT_FALSE(dri.vitaminAInIu);
  EXPECT_EQ(NeedSourceText(dri, kSodium), "AI men 51-70");
  EXPECT_EQ(NeedSourceText(dri, kThiamin), "own value");
  EXPECT_EQ(LimitText(dri, kSodium), "CDRR 2300 reduce above");
  EXPECT_EQ(LimitText(dri, kVitaminA), "UL 3000 retinol");

  PersonNeeds old = NeedsFor(man, saved, ReferenceChoice::kNeedcalcSaved);
  EXPECT_EQ(old.need[kCalories].value, 2459);
  EXPECT_EQ(old.need[kThiamin].value, 1.3);
  EXPECT_EQ(old.need[kSodium].value, 0);  // the start value is no requirement
  EXPECT_EQ(old.need[kVitaminD].value, 200);
  EXPECT_EQ(old.need[kVitaminA].value, 5000);
  EXPECT_TRUE(old.vitaminAInIu);
  EXPECT_EQ(NeedSourceText(old, kVitaminD), "NEEDCALC 1980");
  // The limits are the group's whatever the need's reference.
  EXPECT_EQ(old.limit[kVitaminC].value, 2000);
}

TEST(PersonNeeds, OldRequirementFiguresReadInTrueUnits) {
  struct Case {
    int entry;
    double stored, read;
  };
  const Case kCases[] = {{20, 5, 200},     {20, 7.5, 300},   {20, 10, 400},   {20, 400, 400},
                         {20, 50, 50},     {17, 700, 3500},  {17, 800, 4000}, {17, 1000, 5000},
                         {17, 1500, 1500}, {17, 5000, 5000}, {15, 1, 1},      {20, 0, 0}};
  for (const Case& c : kCases) EXPECT_EQ(TrueUnitsNeed(c.entry, c.stored), c.read) << c.entry;
}

// The table's groups: pregnancy and lactation only for women, the nearest group outside their
// ages, every group with the needs of its age.
TEST(PersonNeeds, GroupsOfTheTable) {
  struct Case {
    Sex sex;
    double age;
    LifeStage stage;
    const char* group;
  };
  const Case kCases[] = {
      {Sex::kMale, 0.3, LifeStage::kNone, "infants 0-6 months"},
      {Sex::kFemale, 0.7, LifeStage::kNone, "infants 7-12 months"},
      {Sex::kMale, 8.9, LifeStage::kNone, "ages 4-8"},
      {Sex::kMale, 9, LifeStage::kNone, "boys 9-13"},
      {Sex::kMale, 30, LifeStage::kPregnant, "men 19-30"},
      {Sex::kFemale, 12, LifeStage::kPregnant, "pregnancy 14-18"},
      {Sex::kFemale, 55, LifeStage::kLactating, "lactation 31-50"},
      {Sex::kFemale, 140, LifeStage::kNone, "women 71+"},
  };
  for (const Case& c : kCases) EXPECT_EQ(GroupFor(c.sex, c.age, c.stage).Name(), c.group);
  EXPECT_EQ(ReferenceGroups().size(), 22u);
  for (const LifeStageGroup& g : ReferenceGroups()) {
    SCOPED_TRACE(g.Name());
    for (int k : {kSodium, kPotassium, kVitaminA, kVitaminC, kVitaminD})
      EXPECT_TRUE(g.intake[static_cast<size_t>(k)].present);
    EXPECT_FALSE(g.limit[kCalories].present);
  }
}

// Unknown values: a total with items that lack the value is a lower bound; a known part above
// the limit is above it all the same.
TEST(PersonNeeds, UnknownPartsAndEstimatesAreCountedApart) {
  Diary d;
  DiaryEntry milk = Item(kMilk, 1);
  DiaryEntry typed = Item(kMilk, 1);  // a food typed in PANTRY: no companion record
  typed.foodName = "MY MILK";
  DiaryEntry blank = Item(kMilk, 1);
  blank.foodName = "BLANK";
  blank.unknown.set(kVitaminD);
  blank.unknown.set(kVitaminA);
  blank.eaten[kVitaminD] = 0;
  blank.eaten[kVitaminA] = 0;
  d.entries = {milk, typed, blank};
  IndexDiary(d);
  records::VitaminARecord companion{kMilk.name, "", kMilk.raeUg, kMilk.retinolUg};
  const VitaminATotals a = VitaminAOfDay(d, kDay, [&](const DiaryEntry& e) {
    return e.foodName == kMilk.name ? &companion : nullptr;
  });
  EXPECT_NEAR(a.raeUg, 112.2 + 395.3 * 0.2, 1e-4);
  EXPECT_EQ(a.raeEstimatedItems, 1);
  EXPECT_EQ(a.raeUnknownItems, 1);
  EXPECT_NEAR(a.retinolUg, 109.8, 1e-9);
  EXPECT_EQ(a.retinolUnknownItems, 2);
  const DayTotals t = ComputeDayTotals(d, kDay);
  const NutrientStanding s = StandingOf(NeedsOf({Sex::kMale, 30}), t, a, kVitaminD);
  EXPECT_NEAR(s.amount, 248.8, 1e-4);
  EXPECT_EQ(s.unknownItems, 1);
}

// Fat's acceptable range by age (IOM 2005): the first year has the AI in grams (dri.csv: 31 g
// at 0-6 months, 30 g at 7-12), then 30-40 % of energy to the fourth birthday, 25-35 % to the
// nineteenth, 20-35 % after; a person's own fat figure in grams replaces the range.
TEST(PersonNeeds, FatsRangeOfEnergyByAge) {
  struct Case {
    double age;
    const char* range;  // "" for none
    double grams;       // the need in grams, 0 for none
  } cases[] = {
      {0.25, "", 31},   {0.75, "", 30},      {1, "30-40%", 0},  {3.9, "30-40%", 0},
      {4, "25-35%", 0}, {18.5, "25-35%", 0}, {19, "20-35%", 0}, {75, "20-35%", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    const PersonNeeds p = NeedsOf({Sex::kFemale, c.age, LifeStage::kNone});
    const EnergyShareRange r = FatRangeOf(p);
    EXPECT_EQ(r.present ? RangeText(r) : "", c.range);
    EXPECT_EQ(p.need[static_cast<size_t>(Nutrient::kFat)].value, c.grams);
  }
  NeedcalcSaved own;
  own.manual[EntryOfNutrient(static_cast<int>(Nutrient::kFat))] = 60;  // typed 60 g
  BodyFigures woman{Sex::kFemale, 45, 60, 1.65, ActivityLevel::kSedentary, LifeStage::kNone};
  const PersonNeeds p = NeedsFor(woman, own, ReferenceChoice::kCurrentDri);
  EXPECT_EQ(p.need[static_cast<size_t>(Nutrient::kFat)].value, 60);
  EXPECT_FALSE(FatRangeOf(p).present);
}

}  // namespace
}  // namespace nutra::nutrition
