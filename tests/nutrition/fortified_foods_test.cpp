// Which foods carry synthetic niacin, told from USDA's own words: the long descriptions and
// the short ones (SR28 FOOD_DES.txt) of real foods.
#include "nutrition/fortified_foods.h"

#include <gtest/gtest.h>

namespace nutra::nutrition {
namespace {

// A bare search for a keyword cannot pass this table. UNFORTIFIED contains FORTIFIED and
// "unenriched" contains "enriched", yet both must give false, while the APPLE JACKS, protein
// supplement and infant formula rows hold no such word and must give true from the kind of food
// alone.
TEST(FortifiedFoods, UsdaDescriptionsOfFoodsWithAndWithoutAddedNiacin) {
  struct Case {
    // Several foods appear in both spellings, so a rule added for "fortified" or "enriched" also
    // has to hold for FORT and ENR: "DRY FORT" is true, "NOT FORT" and "PROT FORT" are false.
    const char* text;
    bool added;
  } cases[] = {
      {"Cereals ready-to-eat, KELLOGG, KELLOGG'S APPLE JACKS", true},
      {"CEREALS RTE,KELLOGG,KELLOGG'S APPL JACKS", true},
      {"Cereals, farina, enriched, assorted brands including CREAM OF WHEAT, quick (1-3 minutes), "
       "dry",
       true},
      {"CEREALS,CORN GRITS,WHITE,REG & QUICK,ENR,CKD W/ H2O,WO/ SALT", true},
      {"Babyfood, cereal, oatmeal, dry fortified", true},
      {"BABYFOOD,CRL,OATMEAL,DRY FORT", true},
      {"Protein supplement, milk based, Muscle Milk, powder", true},
      {"PROTEIN SUPP,MILK BSD,MUSCLE MILK,PDR", true},
      {"Infant formula, MEAD JOHNSON, ENFAMIL, with iron, ready-to-feed", true},
      {"SOYMILK, FORTIFIED", true},
      // Negated, or fortified with other nutrients only.
      {"Cereals, oats, regular and quick, unenriched, cooked with water (includes boiling and "
       "microwaving), without salt",
       false},
      {"CEREALS,OATS,REG & QUICK,NOT FORT,DRY", false},
      {"Cereals, oats, regular and quick, not fortified, dry", false},
      {"SOYMILK, UNFORTIFIED", false},
      {"Cheese, pasteurized process, American, fortified with vitamin D", false},
      {"CHEESE,PAST PROCESS,AMERICAN,FORT W/ VITAMIN D", false},
      {"Milk, reduced fat, fluid, 2% milkfat, protein fortified, with added vitamin A and vitamin "
       "D",
       false},
      {"MILK,RED FAT,FLUID,2% MILKFAT,PROT FORT,W/ ADDED VIT A & D", false},
      {"CAMPBELL'S, V8 Vegetable Juice, Calcium Enriched V8", false},
      {"V8 VEG JUC,CA ENR V8", false},
      {"Milk, whole, 3.25% milkfat, with added vitamin D", false},
      {"Beef, variety meats and by-products, liver, raw", false},
      {"", false},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row by its
  // text.
  for (const Case& c : cases) EXPECT_EQ(NamesAddedNiacin(c.text), c.added) << c.text;
  // With two texts, one that signals added niacin is enough: here the second does, through
  // "ready-to-eat".
  EXPECT_TRUE(CarriesSyntheticNiacin("MY CEREAL", "Cereals ready-to-eat, POST, ALPHA-BITS"));
  // Here the signal is ENRICHED in the first text.
  EXPECT_TRUE(CarriesSyntheticNiacin("ENRICHED NOODLES", ""));
  // A negated "fortified" must not count in this form either.
  EXPECT_FALSE(CarriesSyntheticNiacin("OATS", "Cereals, oats, instant, not fortified, dry"));
}

}  // namespace
}  // namespace nutra::nutrition
