// The gap list's ranking over a small catalogue: the share of the remaining need one serving
// fills, per serving and per 100 kcal, for one nutrient and for every short one, the foods a
// limit leaves out (over it, or not analysed), and the filters. Expected figures worked by hand
// from the foods' values below.
#include "dietlog/gap_model.h"

#include <gtest/gtest.h>

namespace nutra {
namespace {

constexpr int kKcal = 0, kSodium = 5, kIron = 10, kVitC = 15;

struct Values {
  const char* name;
  int category;
  double kcal, iron, sodium, vitC;
  bool sodiumUnknown = false, ironUnknown = false;
};

// Two categories: 0 meats, 1 vegetables.
std::vector<FoodItem> Catalogue(const std::vector<Values>& foods) {
  std::vector<FoodItem> c;
  for (const Values& v : foods) {
    FoodItem f;
    f.name = v.name;
    f.category = v.category;
    f.perServing[2 + kKcal] = static_cast<float>(v.kcal);
    f.perServing[2 + kIron] = static_cast<float>(v.iron);
    f.perServing[2 + kSodium] = static_cast<float>(v.sodium);
    f.perServing[2 + kVitC] = static_cast<float>(v.vitC);
    if (v.sodiumUnknown) f.unknown.set(kSodium);
    if (v.ironUnknown) f.unknown.set(kIron);
    c.push_back(f);
  }
  return c;
}

const std::vector<FoodItem> kFoods = Catalogue({
    {"BEEF LIVER", 0, 135, 5, 70, 1},
    {"HAM", 0, 140, 6, 1500, 0},
    {"SPINACH", 1, 23, 3, 80, 28},
    {"SEAWEED", 1, 30, 4, 0, 3, true},  // sodium not analysed
    {"TOFU", 1, 70, 2, 0, 0},
    {"MUSHROOM", 1, 20, 0, 5, 2, false, true},  // iron not analysed
});

// Iron need 10 mg, vitamin C 60 mg; sodium held to its CDRR of 2300 mg.
NeedsAndLimits Targets() {
  NeedsAndLimits t;
  t.need[kIron] = 10;
  t.need[kVitC] = 60;
  t.need[kKcal] = 2000;  // calories are never sought
  t.limit[kSodium] = 2300;
  t.limitName[kSodium] = "CDRR";
  return t;
}

std::array<double, kNutrientCount> Eaten(double iron, double sodium, double vitC = 0) {
  std::array<double, kNutrientCount> e{};
  e[kIron] = iron;
  e[kSodium] = sodium;
  e[kVitC] = vitC;
  e[kKcal] = 900;
  return e;
}

std::vector<std::string> Names(const GapRanking& r) {
  std::vector<std::string> out;
  for (const GapRow& row : r.rows) out.push_back(kFoods[static_cast<size_t>(row.food)].name);
  return out;
}

struct RankCase {
  const char* what;
  GapQuery query;
  std::array<double, kNutrientCount> eaten;
  std::vector<std::string> expected;
  std::vector<double> shares;  // of the rows, by hand
  int overLimit, unknownLimit;
};

TEST(GapModel, RanksByTheShareOfTheRemainingNeedAndKeepsTheLimits) {
  const std::vector<bool> none;
  const RankCase cases[] = {
      // 6 mg iron lacking: liver 5/6, spinach 3/6, tofu 2/6; the ham's 1500 mg would take the
      // day's 1000 mg of sodium to 2500; the seaweed's sodium is not known to be safe.
      {"iron per serving",
       {kIron},
       Eaten(4, 1000),
       {"BEEF LIVER", "SPINACH", "TOFU"},
       {5.0 / 6, 0.5, 2.0 / 6},
       1,
       1},
      // Per 100 kcal: spinach 0.5 * 100 / 23 = 2.17, tofu 0.333 * 100 / 70 = 0.476, liver
      // 0.833 * 100 / 135 = 0.617.
      {"iron per 100 kcal",
       {kIron, GapBasis::kPer100Kcal},
       Eaten(4, 1000),
       {"SPINACH", "BEEF LIVER", "TOFU"},
       {0.5, 5.0 / 6, 2.0 / 6},
       1,
       1},
      // At the sodium limit every food with sodium goes; tofu has none.
      {"at the sodium limit", {kIron}, Eaten(4, 2300), {"TOFU"}, {2.0 / 6}, 3, 1},
      // Iron 6 and vitamin C 60 lacking, each counted to its need and the two averaged:
      // spinach (0.5 + 28/60) / 2 = 0.483, liver (0.833 + 1/60) / 2 = 0.425, tofu 0.167, the
      // mushroom by its vitamin C alone (0 + 2/60) / 2 = 0.017.
      {"every short nutrient",
       {-1},
       Eaten(4, 1000),
       {"SPINACH", "BEEF LIVER", "TOFU", "MUSHROOM"},
       {(0.5 + 28.0 / 60) / 2, (5.0 / 6 + 1.0 / 60) / 2, 1.0 / 6, 1.0 / 60},
       1,
       1},
      // Only 1 mg iron lacking and no sodium eaten: spinach, tofu, liver and ham fill it all,
      // the fewest calories first among equals; the seaweed is still not known to be safe.
      {"a need nearly met",
       {kIron},
       Eaten(9, 0),
       {"SPINACH", "TOFU", "BEEF LIVER", "HAM"},
       {1, 1, 1, 1},
       0,
       1},
      {"one category",
       {kIron, GapBasis::kPerServing, 0},
       Eaten(4, 1000),
       {"BEEF LIVER"},
       {5.0 / 6},
       1,
       0},
      {"a met need lists nothing", {kIron}, Eaten(12, 0), {}, {}, 0, 0},
  };
  for (const RankCase& c : cases) {
    const GapRanking r = RankGapFoods(kFoods, Targets(), c.eaten, c.query, none);
    EXPECT_EQ(Names(r), c.expected) << c.what;
    for (size_t i = 0; i < r.rows.size() && i < c.shares.size(); ++i)
      EXPECT_NEAR(r.rows[i].share, c.shares[i], 1e-6) << c.what << " row " << i;
    EXPECT_EQ(r.overLimit, c.overLimit) << c.what;
    EXPECT_EQ(r.unknownLimit, c.unknownLimit) << c.what;
  }
}

TEST(GapModel, AnUnknownValueFillsNothingAndIsNeverSafe) {
  // The mushroom's iron is not analysed: never ranked for iron, however little is lacking.
  const GapRanking iron = RankGapFoods(kFoods, Targets(), Eaten(9.9, 0), {kIron}, {});
  for (const std::string& n : Names(iron)) EXPECT_NE(n, "MUSHROOM");
  // For every short nutrient it counts for its vitamin C alone, and says it lacks the iron.
  const GapRanking all = RankGapFoods(kFoods, Targets(), Eaten(4, 0), {-1}, {});
  bool found = false;
  for (const GapRow& row : all.rows) {
    if (kFoods[static_cast<size_t>(row.food)].name != "MUSHROOM") continue;
    found = true;
    EXPECT_NEAR(row.share, (2.0 / 60) / 2, 1e-6);
    EXPECT_EQ(row.unknownSought, 1);
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(all.overLimitOf[kSodium], 0);
  EXPECT_EQ(all.unknownLimit, 1);  // the seaweed's sodium
}

TEST(GapModel, FoodsEatenBeforeOnly) {
  std::vector<bool> before(kFoods.size(), false);
  before[4] = true;  // tofu
  before[1] = true;  // ham: still over the limit
  GapQuery q{kIron};
  q.eatenBefore = true;
  const GapRanking r = RankGapFoods(kFoods, Targets(), Eaten(4, 1000), q, before);
  EXPECT_EQ(Names(r), std::vector<std::string>{"TOFU"});
  EXPECT_EQ(r.overLimit, 1);
}

// Vitamin A: one serving of each food, its IU (the food field) and its µg from the companion
// record or estimated from the IU (USDA ABBREV.txt per 100 g times the grams: carrots 11124
// 128 g, beef liver 13327 82 g, Greek yogurt 01276 150 g; the soups typed by hand).
struct VitaminAFood {
  const char* name;
  std::optional<double> iu;
  nutrition::ItemVitaminA ug;
};
const VitaminAFood kVitaminAFoods[] = {
    {"LIVER", 21392, {6350.1, 6337.0}},
    {"CARROT", 21384, {1068.8, 0}},
    {"YOGURT", 19.5, {1.5, std::nullopt}},      // retinol not analysed: at most its 1.5 µg RAE
    {"SOUP", 2000, {400, std::nullopt, true}},  // retinol at most 600 µg
    {"BIG SOUP", 12000, {2400, std::nullopt, true}},  // retinol at most 3600 µg
    {"STEW", std::nullopt, {}},                       // vitamin A not analysed at all
    {"PLAIN", 0, {0, std::nullopt, true}},            // none: fills nothing, retinol 0
};

struct VitaminACase {
  const char* what;
  bool micrograms;
  double need, eaten, retinolEaten;
  std::vector<std::string> expected;
  std::vector<double> shares;
  int overLimit, unknownLimit;
  std::vector<bool> estimated;
};

TEST(GapModel, VitaminAInMicrogramsRaeAndItsRetinolLimit) {
  std::vector<FoodItem> foods;
  GapVitaminA a;
  a.retinolLimitUg = 3000;  // women 31-50
  for (const VitaminAFood& f : kVitaminAFoods) {
    FoodItem item;
    item.name = f.name;
    item.perServing[2 + 13] = static_cast<float>(f.iu.value_or(0));
    if (!f.iu) item.unknown.set(13);
    foods.push_back(item);
    a.perServing.push_back(f.ug);
  }
  const VitaminACase cases[] = {
      // A cup of whole milk eaten (112.24 µg RAE, 109.8 retinol): 587.76 of 700 lacking. The
      // liver's 6337 µg retinol passes 3000; the big soup's could (at most 3600).
      {"a cup of milk eaten",
       true,
       700,
       112.24,
       109.8,
       {"CARROT", "SOUP", "YOGURT"},
       {1, 400 / 587.76, 1.5 / 587.76},
       1,
       1,
       {false, true, false}},
      // 2500 µg retinol eaten: the soup's 600 at most could pass it too, the yogurt's 1.5 not.
      {"much retinol eaten",
       true,
       700,
       112.24,
       2500,
       {"CARROT", "YOGURT"},
       {1, 1.5 / 587.76},
       1,
       2,
       {false, false}},
      // NEEDCALC's 4000 IU: the foods' IU against 4000 - 395.3 = 3604.7 IU lacking; the retinol
      // limit still holds.
      {"a need in IU",
       false,
       4000,
       395.3,
       109.8,
       {"CARROT", "SOUP", "YOGURT"},
       {1, 2000 / 3604.7, 19.5 / 3604.7},
       1,
       1,
       {false, false, false}},
  };
  for (const VitaminACase& c : cases) {
    NeedsAndLimits t;
    std::array<double, kNutrientCount> eaten{};
    a.inMicrograms = c.micrograms;
    a.needUg = c.micrograms ? c.need : 0;
    a.eatenUg = c.micrograms ? c.eaten : 0;
    t.need[13] = c.micrograms ? 0 : c.need;
    eaten[13] = c.micrograms ? 0 : c.eaten;
    a.retinolEatenUg = c.retinolEaten;
    const GapRanking r = RankGapFoods(foods, t, eaten, {13}, {}, a);
    std::vector<std::string> names;
    for (const GapRow& row : r.rows) names.push_back(foods[static_cast<size_t>(row.food)].name);
    EXPECT_EQ(names, c.expected) << c.what;
    for (size_t i = 0; i < r.rows.size() && i < c.shares.size(); ++i) {
      EXPECT_NEAR(r.rows[i].share, c.shares[i], 1e-6) << c.what << " row " << i;
      EXPECT_EQ(r.rows[i].estimated, c.estimated[i]) << c.what << " row " << i;
    }
    EXPECT_EQ(r.overLimit, c.overLimit) << c.what;
    EXPECT_EQ(r.overLimitOf[13], c.overLimit) << c.what;
    EXPECT_EQ(r.unknownLimit, c.unknownLimit) << c.what;
    EXPECT_EQ(r.vitaminAInMicrograms, c.micrograms) << c.what;
  }
}

}  // namespace
}  // namespace nutra
