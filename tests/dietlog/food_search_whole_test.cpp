// The food search over the whole USDA table as the installer puts it in place (8,790 foods,
// their fitted names and USDA's descriptions beside them): what people type against the foods
// they mean, each food named by its USDA description (FOOD_DES.txt), so that the expectations
// hold whatever name the table fitted to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dietlog/food_finder.h"
#include "suite/installer.h"
#include "tests/support/headless.h"

namespace nutra::test {
namespace {

// The whole table installed once for the binary.
const FoodCatalog& WholeCatalog() {
  static TempDir dir;
  static const FoodCatalog catalog = [] {
    const std::string bin = dir / "bin";
    for (const char* p : {"hubmenu", "pantry", "needcalc", "dietlog"})
      WriteFile(bin + "/" + p, "#!/bin/sh\n");
    const std::string inst = dir / "inst";
    std::filesystem::create_directories(inst);
    FileSystem files(inst);
    const suite::InstallReport report =
        suite::Install(files, suite::InstallOptions{"secret", false, bin,
                                                    ReadFile(NUTRALOG_WHOLE_FOODS), false, "", ""});
    EXPECT_TRUE(report.ok);
    FoodCatalog c;
    LoadFoodCatalog(files, 2, "FOOD\\", c);
    return c;
  }();
  return catalog;
}

// The places of the foods found, by USDA description.
std::vector<std::string> Found(const FoodCatalog& c, const std::string& typed) {
  std::vector<std::string> out;
  for (int i : FindFoods(c, typed)) out.push_back(c.foods[static_cast<size_t>(i)].description);
  return out;
}

long Place(const std::vector<std::string>& found, const std::string& description) {
  auto it = std::find(found.begin(), found.end(), description);
  return it == found.end() ? -1 : it - found.begin();
}

TEST(FoodSearchWholeTable, WhatPeopleTypeFindsTheFoodTheyMean) {
  const FoodCatalog& c = WholeCatalog();
  ASSERT_EQ(c.foods.size(), 8790u);
  struct Case {
    const char* typed;
    const char* first;  // "" when any hit may come first
    std::vector<const char*> hits, misses;
    std::vector<const char*> before, after;  // each of before is listed before each of after
  };
  const Case cases[] = {
      {"eggs", "Egg, whole, raw, fresh", {"Egg, whole, cooked, scrambled", "Egg, yolk, raw, fresh"},
       {"Eggnog", "Eggplant, raw"}},
      {"egg", "Egg, whole, raw, fresh", {}, {}, {"Egg, whole, cooked, scrambled"}, {"Eggnog"}},
      {"bananas", "Bananas, raw", {"Babyfood, fruit, bananas with tapioca, strained"}, {}},
      {"potatoes", "Potatoes, flesh and skin, raw",
       {"Potatoes, baked, flesh and skin, without salt"}, {}},
      {"yoghurt", "Yogurt, plain, whole milk, 8 grams protein per 8 ounce",
       {"Yogurt, Greek, plain, whole milk"}, {}},
      {"musli", "Cereals ready-to-eat, FAMILIA", {}, {}},
      {"M\x9ASLI", "Cereals ready-to-eat, FAMILIA", {}, {}},  // MÜSLI in code page 437
      {"m\x81sli", "Cereals ready-to-eat, FAMILIA", {}, {}},
      {"rice white cooked", "",
       {"Rice, white, long-grain, regular, enriched, cooked",
        "Rice, white, short-grain, enriched, cooked"},
       {"Rice, brown, long-grain, cooked", "Rice, white, long-grain, regular, raw, enriched"}},
      {"chicken with skin", "", {"Chicken, broilers or fryers, breast, meat and skin, raw"}, {}},
      {"water", "Beverages, water, tap, drinking", {}, {}, {"Beverages, water, bottled, PERRIER"},
       {"Watermelon, raw"}},
      {"bacon", "", {}, {},
       {"Pork, cured, bacon, cooked, baked", "Pork, cured, bacon, cooked, microwaved"},
       {"Animal fat, bacon grease"}},
      {"apple", "Apples, raw, with skin", {}, {}, {"Apples, raw, without skin"},
       {"Cereals ready-to-eat, KELLOGG, KELLOGG'S APPLE JACKS"}},
      {"coffee", "Beverages, coffee, brewed, prepared with tap water", {}, {}},
      {"salmon farmed cooked", "Fish, salmon, Atlantic, farmed, cooked, dry heat", {},
       {"Fish, salmon, Atlantic, farmed, raw"}},
      {"acai", "", {"Beverages, Acai berry drink, fortified"}, {}},
      {"frozen peas", "", {"Peas, green, frozen, unprepared"}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    const std::vector<std::string> found = Found(c, k.typed);
    if (*k.first != '\0') {
      ASSERT_FALSE(found.empty());
      EXPECT_EQ(found.front(), k.first);
    }
    for (const char* h : k.hits) EXPECT_GE(Place(found, h), 0) << h;
    for (const char* m : k.misses) EXPECT_EQ(Place(found, m), -1) << m;
    for (const char* b : k.before) {
      EXPECT_GE(Place(found, b), 0) << b;
      for (const char* a : k.after) EXPECT_LT(Place(found, b), Place(found, a)) << b << " < " << a;
    }
  }
  // "bacon" first lists a food that is bacon, not one made with it.
  const std::vector<std::string> bacon = Found(c, "bacon");
  ASSERT_FALSE(bacon.empty());
  EXPECT_NE(bacon.front().find("bacon"), std::string::npos);
  EXPECT_EQ(bacon.front().find("grease"), std::string::npos);
}

}  // namespace
}  // namespace nutra::test
