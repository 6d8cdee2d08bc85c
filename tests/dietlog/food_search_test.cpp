// The food search over real USDA names: a fixture installation of USDA SR28 foods (the starter
// table's names where it has the food, else USDA's abbreviated name fitted to the name field,
// and USDA's long description kept beside the food file), with a few foods of the person's own
// typed with accents. A table of what people type against the food they mean first, foods
// that must be found and foods that must not; the person's own foods first; a food added to
// the files after the catalogue was read is found at the next search.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "dietlog/food_finder.h"
#include "dietlog/food_habits.h"
#include "records/description_file.h"
#include "suite/nutralog_tool.h"
#include "tests/dietlog/dietlog_fixture.h"

namespace nutra::test {
namespace {

// One food of the test installation. WriteUsdaFoods turns the rows into food and description
// files, LoadFoodCatalog reads those back into a catalogue, and FindFoods or a run of DIETLOG
// searches that catalogue, so the tests cover the reading of the files as well as the matching.
// Results come back as indexes and are compared by name, so two rows must not share a name. A
// row's file must also be listed in kCategories, or the row is left out of the installation.
struct UsdaFood {
  const char* file;
  const char* name;         // as the food file holds it
  const char* description;  // USDA's long description (FOOD_DES.txt), "" for none
};

// USDA SR28 (FOOD_DES.txt), NDB numbers in the comments.
const UsdaFood kFoods[] = {
    {"DAIRY", "BUTTER, SALTED", "Butter, salted"},  // 01001
    {"DAIRY", "EGGNOG", "Eggnog"},                  // 01057
    {"DAIRY", "YOGURT, PLAIN, WHOLE MILK",
     "Yogurt, plain, whole milk, 8 grams protein per 8 ounce"},  // 01116
    {"DAIRY", "YOGURT, PLAIN, LOW FAT",
     "Yogurt, plain, low fat, 12 grams protein per 8 ounce"},  // 01117
    {"DAIRY", "YOGURT, PLAIN, NONFAT",
     "Yogurt, plain, skim milk, 13 grams protein per 8 ounce"},                 // 01118
    {"DAIRY", "EGG, WHOLE, RAW, LARGE", "Egg, whole, raw, fresh"},              // 01123
    {"DAIRY", "EGG WHITE, RAW, LARGE", "Egg, white, raw, fresh"},               // 01124
    {"DAIRY", "EGG, FRIED, LARGE", "Egg, whole, cooked, fried"},                // 01128
    {"DAIRY", "EGG, HARD-BOILED, LARGE", "Egg, whole, cooked, hard-boiled"},    // 01129
    {"DAIRY", "EGG, POACHED, LARGE", "Egg, whole, cooked, poached"},            // 01131
    {"DAIRY", "EGG, SCRAMBLED, LARGE", "Egg, whole, cooked, scrambled"},        // 01132
    {"DAIRY", "BUTTER, UNSALTED", "Butter, without salt"},                      // 01145
    {"DAIRY", "EGG,YOLK,RAW,FRSH", "Egg, yolk, raw, fresh"},                    // 01125
    {"DAIRY", "EGG,YOLK,RAW,FRZ,PAST", "Egg, yolk, raw, frozen, pasteurized"},  // 01126
    {"DAIRY", "EGG,YOLK,RAW,FRZ,SUGARED,PAST",
     "Egg, yolk, raw, frozen, sugared, pasteurized"},                    // 01127
    {"DAIRY", "EGG,WHOLE,COOKED,OMELET", "Egg, whole, cooked, omelet"},  // 01130
    {"DAIRY", "EGG,WHL,DRIED", "Egg, whole, dried"},                     // 01133
    {"DAIRY", "EGG,WHL,DRIED,STABILIZED",
     "Egg, whole, dried, stabilized, glucose reduced"},  // 01134
    {"DAIRY", "EGG,WHITE,DRIED,FLAKES",
     "Egg, white, dried, flakes, stabilized, glucose reduced"},  // 01135
    {"DAIRY", "EGG,WHITE,DRIED,PDR",
     "Egg, white, dried, powder, stabilized, glucose reduced"},  // 01136
    {"DAIRY", "EGG,YOLK,DRIED", "Egg, yolk, dried"},             // 01137
    {"DAIRY", "EGG,YOLK,RAW,FRZ,SALTED,PAST",
     "Egg, yolk, raw, frozen, salted, pasteurized"},                              // 01160
    {"DAIRY", "EGG,WHL,RAW,FRZ,PAST", "Egg, whole, raw, frozen, pasteurized"},    // 01171
    {"DAIRY", "EGG,WHITE,RAW,FRZ,PAST", "Egg, white, raw, frozen, pasteurized"},  // 01172
    {"DAIRY", "EGG,WHITE,DRIED", "Egg, white, dried"},                            // 01173
    {"DAIRY", "EGG,WHL,RAW,FRZ,SALTED,PAST",
     "Egg, whole, raw, frozen, salted, pasteurized"},  // 01255
    {"DAIRY", "EGG,WHITE,DRIED,STABILIZED",
     "Egg, white, dried, stabilized, glucose reduced"},                                     // 01258
    {"BABY", "BABY BANANAS, STRAINED", "Babyfood, fruit, bananas with tapioca, strained"},  // 03129
    {"BABY", "BABYFOOD,DINNER,VEG&BACON,STR",
     "Babyfood, dinner, vegetables and bacon, strained"},  // 03059
    {"BABY", "BABYFOOD,FRUIT,BANANAS&PNAPPL",
     "Babyfood, fruit, bananas and pineapple with tapioca, junior"},  // 03156
    {"BABY", "BABYFOOD,FRUIT,BANANAS",
     "Babyfood, fruit, bananas with apples and pears, strained"},  // 03163
    {"BABY", "BABYFOOD,CRL,EGG YOLKS&BACON",
     "Babyfood, cereal, egg yolks and bacon, junior"},                         // 03201
    {"FATS", "BACON GREASE", "Animal fat, bacon grease"},                      // 04609
    {"FATS", "SALAD DRSNG,BACON&TOMATO", "Salad dressing, bacon and tomato"},  // 43331
    {"POULTRY", "CHICKEN BREAST, W/ SKIN, ROAST",
     "Chicken, broilers or fryers, breast, meat and skin, cooked, roasted"},  // 05060
    {"POULTRY", "CHICKEN BREAST, NO SKIN, ROAST",
     "Chicken, broilers or fryers, breast, meat only, cooked, roasted"},  // 05064
    {"POULTRY", "CHICKEN THIGH, W/ SKIN, RAW",
     "Chicken, broilers or fryers, thigh, meat and skin, raw"},  // 05091
    {"SOUPS", "SOUP,BEAN W/BACON,COND,SINGLE",
     "Soup, bean with bacon, condensed, single brand"},  // 06731
    {"SOUPS", "SOUP,SPLIT PEA W/HAM&BACON",
     "Soup, split pea with ham and bacon, canned, condensed, single brand"},             // 06738
    {"SAUSAGE", "TURKEY BACON, MICROWAVED", "Turkey bacon, microwaved"},                 // 07973
    {"SAUSAGE", "TURKEY BACON,UNPREP", "Turkey bacon, unprepared"},                      // 07254
    {"CEREALS", "APPLE JACKS", "Cereals ready-to-eat, KELLOGG, KELLOGG'S APPLE JACKS"},  // 08003
    {"CEREALS", "CEREALS RTE,KELLOGG,KELLOGG'S",
     "Cereals ready-to-eat, KELLOGG, KELLOGG'S MUESLIX"},  // 08286
    {"CEREALS", "CEREALS RTE,KELLOGG'S APPL",
     "Cereals ready-to-eat, KELLOGG'S APPLE JACKS with marshmallows"},    // 08660
    {"FRUITS", "APPLE, RAW, WITH SKIN", "Apples, raw, with skin"},        // 09003
    {"FRUITS", "APPLE, RAW, WITHOUT SKIN", "Apples, raw, without skin"},  // 09004
    {"FRUITS", "APPLESAUCE, UNSWEETENED",
     "Applesauce, canned, unsweetened, without added ascorbic acid (includes USDA "
     "commodity)"},                                                                         // 09019
    {"FRUITS", "BANANA, RAW", "Bananas, raw"},                                              // 09040
    {"FRUITS", "WATERMELON, RAW", "Watermelon, raw"},                                       // 09326
    {"FRUITS", "APPLES,RAW,WO/SKN,CKD,BLD", "Apples, raw, without skin, cooked, boiled"},   // 09005
    {"FRUITS", "APPLES,RAW,WO/ SKN,CKD", "Apples, raw, without skin, cooked, microwave"},   // 09006
    {"FRUITS", "APPLES,RAW,RED DELICIOUS,W/", "Apples, raw, red delicious, with skin"},     // 09500
    {"FRUITS", "APPLES,RAW,GOLDEN DELICIOUS", "Apples, raw, golden delicious, with skin"},  // 09501
    {"FRUITS", "APPLES,RAW,GRANNY SMITH,W/ SKN", "Apples, raw, granny smith, with skin"},   // 09502
    {"FRUITS", "APPLES,RAW,GALA,W/ SKN", "Apples, raw, gala, with skin"},                   // 09503
    {"FRUITS", "APPLES,RAW,FUJI,W/ SKN", "Apples, raw, fuji, with skin"},                   // 09504
    {"PORK", "BACON, BAKED", "Pork, cured, bacon, cooked, baked"},                          // 10860
    {"PORK", "BACON, MICROWAVED", "Pork, cured, bacon, cooked, microwaved"},                // 10861
    {"PORK", "BACON, PAN-FRIED", "Pork, cured, bacon, pre-sliced, cooked, pan-fried"},      // 10862
    {"PORK", "CANADIAN BACON, PAN-FRIED", "Canadian bacon, cooked, pan-fried"},             // 10998
    {"PORK", "BACON, REDUCED SODIUM, COOKED",
     "Pork, cured, bacon, cooked, broiled, pan-fried or roasted, reduced sodium"},  // 43378
    {"PORK", "PORK,CURED,BACON,UNPREP", "Pork, cured, bacon, unprepared"},          // 10123
    {"PORK", "CANADIAN BACON,UNPREP", "Canadian bacon, unprepared"},                // 10130
    {"PORK", "PORK,BACON,RENDERED FAT,CKD", "Pork, bacon, rendered fat, cooked"},   // 10864
    {"VEGETABL", "CORN, CANNED, DRAINED",
     "Corn, sweet, yellow, canned, whole kernel, drained solids"},  // 11172
    {"VEGETABL", "CORN, CREAM STYLE, CANNED",
     "Corn, sweet, yellow, canned, cream style, regular pack"},  // 11174
    {"VEGETABL", "EGGPLANT, RAW", "Eggplant, raw"},              // 11209
    {"VEGETABL", "GREEN PEAS, FROZEN, BOILED",
     "Peas, green, frozen, cooked, boiled, drained, without salt"},  // 11313
    {"VEGETABL", "CORN,SWT,YEL,CND,BRINE PK,REG",
     "Corn, sweet, yellow, canned, brine pack, regular pack, solids and liquids"},  // 11170
    {"VEGETABL", "CORN,SWT,YEL,CND,VACUUM PK",
     "Corn, sweet, yellow, canned, vacuum pack, regular pack"},  // 11176
    {"VEGETABL", "CORN,SWT,YEL,CND,DRND SOL",
     "Corn, sweet, yellow, canned, drained solids, rinsed with tap water"},  // 11177
    {"VEGETABL", "PEAS,GRN,FRZ,UNPREP", "Peas, green, frozen, unprepared"},  // 11312
    {"VEGETABL", "CORN,SWT,YEL,CND,NO SALT",
     "Corn, sweet, yellow, canned, no salt added, solids and liquids"},  // 11771
    {"VEGETABL", "CORN,SWT,YEL,CND,CRM STYLE,NO",
     "Corn, sweet, yellow, canned, cream style, no salt added"},  // 11772
    {"VEGETABL", "CORN,SWT,YEL,CND,VACUUM PK,NO",
     "Corn, sweet, yellow, canned, vacuum pack, no salt added"},  // 11773
    {"VEGETABL", "PEAS,GRN,FRZ,CKD,BLD,DRND",
     "Peas, green, frozen, cooked, boiled, drained, with salt"},                        // 11814
    {"POTATOES", "POTATO, RAW, WITH SKIN", "Potatoes, flesh and skin, raw"},            // 11352
    {"POTATOES", "POTATO, BAKED, FLESH ONLY", "Potatoes, baked, flesh, without salt"},  // 11363
    {"POTATOES", "POTATO SKIN, BAKED", "Potatoes, baked, skin, without salt"},          // 11364
    {"POTATOES", "POTATO, BOILED IN SKIN",
     "Potatoes, boiled, cooked in skin, flesh, without salt"},  // 11365
    {"POTATOES", "POTATO, BOILED, PEELED",
     "Potatoes, boiled, cooked without skin, flesh, without salt"},  // 11367
    {"POTATOES", "POTATO, BAKED, WITH SKIN",
     "Potatoes, baked, flesh and skin, without salt"},  // 11674
    {"POTATOES", "POTATOES,BLD,CKD IN SKN,SKN",
     "Potatoes, boiled, cooked in skin, skin, without salt"},  // 11366
    {"POTATOES", "POTATOES,BKD,FLESH & SKN,W/",
     "Potatoes, baked, flesh and skin, with salt"},                                  // 11828
    {"POTATOES", "POTATOES,BKD,FLESH,W/SALT", "Potatoes, baked, flesh, with salt"},  // 11829
    {"POTATOES", "POTATOES,BKD,SKN ONLY,W/ SALT",
     "Potatoes, baked, skin only, with salt"},  // 11830
    {"POTATOES", "POTATOES,BLD,CKD IN SKN,FLESH",
     "Potatoes, boiled, cooked in skin, flesh, with salt"},  // 11831
    {"POTATOES", "POTATOES,BLD,CKD WO/ SKN",
     "Potatoes, boiled, cooked without skin, flesh, with salt"},  // 11833
    {"BEVERAGE", "COFFEE, BREWED, DECAF",
     "Beverages, coffee, brewed, prepared with tap water, decaffeinated"},                 // 14201
    {"BEVERAGE", "COFFEE, BREWED", "Beverages, coffee, brewed, prepared with tap water"},  // 14209
    {"BEVERAGE", "ESPRESSO", "Beverages, coffee, brewed, espresso, restaurant-prepared"},  // 14210
    {"BEVERAGE", "COFFEE, INSTANT, PREPARED",
     "Beverages, coffee, instant, regular, prepared with water"},   // 14215
    {"BEVERAGE", "WATER, TAP", "Beverages, water, tap, drinking"},  // 14411
    {"BEVERAGE", "BEV,H2O,BTLD,YUMBERRY",
     "Beverages, water, bottled, yumberry, pomegranate with anti-oxidants, zero "
     "calories"},  // 14031
    {"BEVERAGE", "BEVERAGES,ACAI BERRY DRK,FORT",
     "Beverages, Acai berry drink, fortified"},                                             // 14056
    {"BEVERAGE", "BEVERAGES,COFFEE,BREWED", "Beverages, coffee, brewed, breakfast blend"},  // 14180
    {"BEVERAGE", "BEVERAGES,COFFEE,INST,REG",
     "Beverages, coffee, instant, regular, half the caffeine"},  // 14203
    {"BEVERAGE", "BEVERAGES,COFFEE,INST,REG,PDR",
     "Beverages, coffee, instant, regular, powder"},  // 14214
    {"BEVERAGE", "BEVERAGES,COFFEE,INST",
     "Beverages, coffee, instant, decaffeinated, powder"},                                 // 14218
    {"BEVERAGE", "BEVERAGES,COFFEE,INST,W/", "Beverages, coffee, instant, with chicory"},  // 14222
    {"BEVERAGE", "BEVERAGES,COFFEE,INST,CHICORY", "Beverages, coffee, instant, chicory"},  // 14223
    {"BEVERAGE", "BEVERAGES,COFFEE,INST,MOCHA",
     "Beverages, coffee, instant, mocha, sweetened"},  // 14224
    {"BEVERAGE", "BEVERAGES,COFFEE,INST,VANILA",
     "Beverages, coffee, instant, vanilla, sweetened, decaffeinated, with non dairy "
     "creamer"},                                                                            // 14270
    {"BEVERAGE", "BEVERAGES,H2O,BTLD,PERRIER", "Beverages, water, bottled, PERRIER"},       // 14384
    {"BEVERAGE", "BEVERAGES,H2O,BTLD,POLAND", "Beverages, water, bottled, POLAND SPRING"},  // 14385
    {"BEVERAGE", "BEVERAGES,H2O,TAP,WELL", "Beverages, water, tap, well"},                  // 14412
    {"BEVERAGE", "BEVERAGES,H2O,TAP,MUNICIPAL", "Beverages, water, tap, municipal"},        // 14429
    {"BEVERAGE", "BEVERAGES,H2O,BTLD",
     "Beverages, water, bottled, non-carbonated, DANNON"},  // 14432
    {"FISH", "SALMON, ATLANTIC, WILD, COOKED",
     "Fish, salmon, Atlantic, wild, cooked, dry heat"},                                // 15209
    {"FISH", "SALMON, ATLANTIC, FARMED, RAW", "Fish, salmon, Atlantic, farmed, raw"},  // 15236
    {"FISH", "SALMON, ATLANTIC, FARMED, CKD",
     "Fish, salmon, Atlantic, farmed, cooked, dry heat"},                       // 15237
    {"FISH", "SALMON,ATLANTIC,WILD,RAW", "Fish, salmon, Atlantic, wild, raw"},  // 15076
    {"CAKES", "COFFEECAKE, CINNAMON CRUMB",
     "Coffeecake, cinnamon with crumb topping, commercially prepared, enriched"},  // 18104
    {"CAKES", "DOUGHNUT, CAKE, PLAIN",
     "Doughnuts, cake-type, plain (includes unsugared, old-fashioned)"},  // 18248
    {"CAKES", "COFFEECAKE,CHEESE", "Coffeecake, cheese"},                 // 18103
    {"CAKES", "COFFEECAKE,CREME-FILLED",
     "Coffeecake, creme-filled with chocolate frosting"},  // 18105
    {"CAKES", "COFFEECAKE,FRUIT", "Coffeecake, fruit"},    // 18106
    {"CAKES", "COFFEECAKE,CINN W/CRUMB",
     "Coffeecake, cinnamon with crumb topping, dry mix"},                  // 18107
    {"GRAINS", "RICE, BROWN, COOKED", "Rice, brown, long-grain, cooked"},  // 20037
    {"GRAINS", "RICE, WHITE, LONG GRAIN, CKD",
     "Rice, white, long-grain, regular, enriched, cooked"},  // 20045
    {"GRAINS", "RICE,WHITE,LONG-GRAIN,REG,CKD",
     "Rice, white, long-grain, regular, cooked, enriched, with salt"},  // 20345
    {"FASTFOOD", "EGG MUFFIN, CHEESE, CAN BACON",
     "Fast foods, english muffin, with egg, cheese, and canadian bacon"},  // 21021
    {"FASTFOOD", "BACON CHEESEBURGER, LARGE",
     "Fast foods, cheeseburger; single, large patty; with condiments and bacon"},  // 21097
    {"FASTFOOD", "FAST FOODS,BISCUIT,W/EGG&BACON",
     "Fast foods, biscuit, with egg and bacon"},  // 21003
    {"FASTFOOD", "FAST FOODS,BISCUIT,W/EGG,CHS",
     "Fast foods, biscuit, with egg, cheese, and bacon"},  // 21007
    {"FASTFOOD", "FAST FOODS,CROISSANT,W/EGG",
     "Fast foods, croissant, with egg, cheese, and bacon"},  // 21012
    {"FASTFOOD", "SUBWAY,B.L.T. SUB ON WHITE",
     "SUBWAY, B.L.T. sub on white bread with bacon, lettuce and tomato"},  // 21161
    {"FASTFOOD", "FAST FOODS,SUBMARINE SNDWCH",
     "Fast foods, submarine sandwich, bacon, lettuce, and tomato on white bread"},  // 21162
    {"FASTFOOD", "FAST FOODS,GRIDDLE CAKE",
     "Fast foods, griddle cake sandwich, egg, cheese, and bacon"},  // 21307
    {"FASTFOOD", "GRILLED CHICK,BACON & TOMO",
     "Fast foods, grilled chicken, bacon and tomato club sandwich, with cheese, lettuce, "
     "and mayonnaise"},  // 21461
    {"FASTFOOD", "CRISPY CHICK,BACON,& TOMATO",
     "Fast foods, crispy chicken, bacon, and tomato club sandwich, with cheese, lettuce, "
     "and mayonnaise"},  // 21462
    // The person's own, typed with accents (code page 437).
    {"PERSITM",
     "Cr\x8Ame fra\x8C"
     "che",
     ""},
    {"PERSITM", "M\x9ASLI, HOMEMADE", ""},
    {"PERSITM",
     "A\x80"
     "A\xA1 BOWL",
     ""},
};

// Pairs of a category's file name without extension and the name shown on screen. Their order
// becomes the order of the category directory, and so of the finder's list: the whole-program test
// expects DAIRY as the first category, right below the recent foods. A new file name in kFoods
// needs its pair here.
const std::pair<const char*, const char*> kCategories[] = {
    {"DAIRY", "DAIRY AND EGG PRODUCTS"},
    {"BABY", "BABY FOODS"},
    {"FATS", "FATS AND OILS"},
    {"POULTRY", "POULTRY PRODUCTS"},
    {"SOUPS", "SOUPS AND SAUCES"},
    {"SAUSAGE", "SAUSAGES AND COLD CUTS"},
    {"CEREALS", "BREAKFAST CEREALS"},
    {"FRUITS", "FRUITS AND FRUIT JUICES"},
    {"PORK", "PORK PRODUCTS"},
    {"VEGETABL", "VEGETABLES"},
    {"POTATOES", "POTATOES"},
    {"BEVERAGE", "BEVERAGES"},
    {"FISH", "FINFISH AND SHELLFISH"},
    {"CAKES", "CAKES, COOKIES AND PIES"},
    {"GRAINS", "CEREAL GRAINS AND PASTA"},
    {"FASTFOOD", "FAST FOODS"},
    {"PERSITM", "PERSONAL ITEMS"},
};

// The fixture's food directory: CATTY.DAT, a food file and a description file per category.
void WriteUsdaFoods(const std::string& dir) {
  // Collects the categories with their foods, because the directory file is built from the whole
  // list after the loop.
  std::vector<FixtureCategory> categories;
  std::string descriptions;
  // The outer loop goes by category, so the rows of kFoods may stand in any order between
  // categories; within one category they keep their order from the table.
  for (const auto& [file, display] : kCategories) {
    FixtureCategory k{file, display, {}};
    std::string dsc;
    for (const UsdaFood& f : kFoods) {
      // One side is made a std::string so that the characters are compared. Both are const char
      // pointers, and a plain comparison would compare addresses.
      if (std::string(f.file) != file) continue;
      // The figures are the same for each food, so within a category only the name and the
      // description can make a search prefer one food to another.
      k.foods.push_back({f.name, 1, 28.35, 100});
      // A food without a description gets no record in the description file and can be found by
      // its name alone. That is how the person's own foods are set up.
      if (*f.description != '\0')
        dsc += records::EncodeDescription({f.name, "00000", f.description});
    }
    WriteFile(dir + "/FOOD/" + file + ".DAT", FoodFileFixture(k.foods));
    // A category in which no food has a description gets no DSC file at all, as with PERSITM,
    // whose three rows all have "". The catalogue therefore has to load with a description file
    // absent.
    if (!dsc.empty()) WriteFile(dir + "/FOOD/" + file + ".DSC", dsc);
    // Added only after the inner loop, since push_back copies the category together with the foods
    // it holds at that moment.
    categories.push_back(k);
  }
  // Written into the same FOOD directory the standard fixture has already filled, so from here on
  // the directory names the categories of kCategories.
  WriteFile(dir + "/FOOD/CATTY.DAT", CategoryDirectoryFixture(categories));
}

// The base constructor runs first and writes the standard installation and the persons' files;
// only then does this one put the USDA foods in place of the standard directory. The order
// matters, as the standard files written last would hide these foods. Each test makes its own
// installation, so files changed by one test do not reach another.
struct UsdaInstallation : DietlogInstallation {
  UsdaInstallation() { WriteUsdaFoods(dir.path()); }
  // Reads the catalogue from the files anew at each call, so the result shows the files as they
  // are at that moment. A test of refreshing has to keep one catalogue of its own instead.
  FoodCatalog Catalog() const {
    FileSystem fs(dir.path());
    FoodCatalog c;
    LoadFoodCatalog(fs, 2, "FOOD\\", c);
    return c;
  }
};

// Turns the indexes a search returns into names, keeping their order, so that the front is the
// food listed first. The indexes are places in c.foods and hold only for the very catalogue that
// was searched; after a refresh the search has to be made again.
std::vector<std::string> Names(const FoodCatalog& c, const std::vector<int>& found) {
  std::vector<std::string> names;
  for (int i : found) names.push_back(c.foods[static_cast<size_t>(i)].name);
  return names;
}

// The place of a name in the list, counted from 0, or -1 when it is not there. A hit is thus
// checked as 0 or more and a miss as exactly -1.
long Place(const std::vector<std::string>& names, const std::string& name) {
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : it - names.begin();
}

// Runs each typed text through FindFoods without any standing, so the order seen comes from the
// matching alone and not from a person's habits.
TEST(FoodSearchUsda, WhatPeopleTypeFindsTheFoodTheyMean) {
  const UsdaInstallation inst;
  const FoodCatalog c = inst.Catalog();
  // Stops the test when a row of kFoods did not get through the files, for example because its
  // category is not in kCategories or a food file could not be read. Without this a miss further
  // down could pass merely because the food was not loaded.
  ASSERT_EQ(c.foods.size(), std::size(kFoods));
  // Rows may leave out the trailing lists: aggregate initialization makes them empty, and an empty
  // list checks nothing.
  struct Case {
    const char* typed;
    const char* first;                // "" when any of the hits may come first
    std::vector<const char*> hits;    // found, in any place
    std::vector<const char*> misses;  // not found
    std::vector<const char*> before;  // the first is listed before each of these ...
    std::vector<const char*> after;   // ... and every one of these after them
  };
  // The accented rows show that accents are ignored on both sides: "musli" and "m\x81sli" (a small
  // ü) both find the name with the capital Ü, and "CR\x90ME" with É finds the name with è. Those
  // foods have no description, so the match must come from the name. Literals are split where a
  // letter that is also a hex digit follows a hex escape: in "\x8C" "che" the c would otherwise be
  // read as part of the escape.
  const Case cases[] = {
      {"eggs",
       "EGG, WHOLE, RAW, LARGE",
       {"EGG, FRIED, LARGE", "EGG WHITE, RAW, LARGE", "EGG,YOLK,RAW,FRSH",
        "BABYFOOD,CRL,EGG YOLKS&BACON", "FAST FOODS,BISCUIT,W/EGG&BACON"},
       {"EGGNOG", "EGGPLANT, RAW"}},
      {"egg",
       "EGG, WHOLE, RAW, LARGE",
       {"EGGNOG", "EGGPLANT, RAW"},
       {},
       {"EGG, POACHED, LARGE", "EGG,WHITE,DRIED,STABILIZED"},
       {"EGGNOG", "EGGPLANT, RAW"}},
      {"bananas", "BANANA, RAW", {"BABY BANANAS, STRAINED", "BABYFOOD,FRUIT,BANANAS"}, {}},
      {"potatoes",
       "POTATO, RAW, WITH SKIN",
       {"POTATO, BAKED, WITH SKIN", "POTATO SKIN, BAKED", "POTATOES,BKD,FLESH,W/SALT"},
       {}},
      {"yoghurt",
       "YOGURT, PLAIN, WHOLE MILK",
       {"YOGURT, PLAIN, LOW FAT", "YOGURT, PLAIN, NONFAT"},
       {}},
      {"musli", "M\x9ASLI, HOMEMADE", {}, {}},
      {"M\x9ASLI", "M\x9ASLI, HOMEMADE", {}, {}},  // MÜSLI: a typed Ü is code page 437's 0x9A
      {"m\x81sli", "M\x9ASLI, HOMEMADE", {}, {}},
      {"creme fraiche",
       "Cr\x8Ame fra\x8C"
       "che",
       {},
       {}},
      {"CR\x90ME",
       "Cr\x8Ame fra\x8C"
       "che",
       {},
       {}},
      {"acai",
       "A\x80"
       "A\xA1 BOWL",
       {"BEVERAGES,ACAI BERRY DRK,FORT"},
       {}},
      {"rice white cooked",
       "RICE, WHITE, LONG GRAIN, CKD",
       {"RICE,WHITE,LONG-GRAIN,REG,CKD"},
       {"RICE, BROWN, COOKED"}},
      {"cooked white rice", "RICE, WHITE, LONG GRAIN, CKD", {}, {"RICE, BROWN, COOKED"}},
      {"ckd rice", "", {"RICE, BROWN, COOKED", "RICE, WHITE, LONG GRAIN, CKD"}, {}},
      // "with" may still be growing into "without": that food comes after
      {"chicken with skin",
       "",
       {"CHICKEN BREAST, W/ SKIN, ROAST", "CHICKEN THIGH, W/ SKIN, RAW"},
       {},
       {"CHICKEN BREAST, W/ SKIN, ROAST", "CHICKEN THIGH, W/ SKIN, RAW"},
       {"CHICKEN BREAST, NO SKIN, ROAST"}},
      {"chicken without skin",
       "CHICKEN BREAST, NO SKIN, ROAST",
       {},
       {"CHICKEN BREAST, W/ SKIN, ROAST", "CHICKEN THIGH, W/ SKIN, RAW"}},
      {"water",
       "WATER, TAP",
       {"BEVERAGES,H2O,TAP,WELL", "BEVERAGES,H2O,BTLD,PERRIER", "WATERMELON, RAW"},
       {},
       {"BEVERAGES,H2O,BTLD"},
       {"WATERMELON, RAW"}},
      {"bacon",
       "BACON, BAKED",
       {"BACON, PAN-FRIED", "PORK,CURED,BACON,UNPREP", "TURKEY BACON, MICROWAVED"},
       {},
       {"BACON, PAN-FRIED", "BACON, REDUCED SODIUM, COOKED"},
       {"BACON GREASE"}},
      {"apple",
       "APPLE, RAW, WITH SKIN",
       {"APPLES,RAW,GALA,W/ SKN"},
       {},
       {"APPLE, RAW, WITHOUT SKIN", "APPLES,RAW,FUJI,W/ SKN"},
       {"APPLE JACKS", "APPLESAUCE, UNSWEETENED"}},
      {"coffee",
       "COFFEE, BREWED",
       {"COFFEE, BREWED, DECAF", "ESPRESSO", "COFFEECAKE,FRUIT"},
       {},
       {"BEVERAGES,COFFEE,INST,MOCHA"},
       {"ESPRESSO", "COFFEECAKE,FRUIT"}},
      {"salmon farmed cooked",
       "SALMON, ATLANTIC, FARMED, CKD",
       {},
       {"SALMON, ATLANTIC, FARMED, RAW", "SALMON, ATLANTIC, WILD, COOKED"}},
      {"frozen peas",
       "",
       {"GREEN PEAS, FROZEN, BOILED", "PEAS,GRN,FRZ,UNPREP", "PEAS,GRN,FRZ,CKD,BLD,DRND"},
       {}},
      {"canned corn without salt",
       "",
       {"CORN,SWT,YEL,CND,NO SALT", "CORN,SWT,YEL,CND,VACUUM PK,NO"},
       {"CORN, CANNED, DRAINED"}},
      {"donuts", "DOUGHNUT, CAKE, PLAIN", {}, {}},
      {"raw eggplant", "EGGPLANT, RAW", {}, {"EGG, WHOLE, RAW, LARGE"}},
      {"pear", "BABYFOOD,FRUIT,BANANAS", {}, {"PEAS,GRN,FRZ,UNPREP", "APPLE, RAW, WITH SKIN"}},
      {"quinoa", "", {}, {"RICE, BROWN, COOKED"}},
  };
  // The checks for a row are independent of each other, except that an empty result where a first
  // food is expected ends the whole test and leaves the later rows untried.
  for (const Case& k : cases) {
    const std::vector<std::string> found = Names(c, FindFoods(c, k.typed));
    // Adds the typed text to each failure reported in this round of the loop, since the checks
    // below print only food names.
    SCOPED_TRACE(k.typed);
    if (*k.first != '\0') {
      // Must come before front(), which is undefined on an empty vector.
      ASSERT_FALSE(found.empty());
      EXPECT_EQ(found.front(), k.first);
    }
    for (const char* h : k.hits) EXPECT_GE(Place(found, h), 0) << h;
    for (const char* m : k.misses) EXPECT_EQ(Place(found, m), -1) << m;
    // Compares every food of before with every food of after, and claims no order inside either
    // list. The row "egg" makes 2 x 2 = 4 comparisons: EGG, POACHED, LARGE and
    // EGG,WHITE,DRIED,STABILIZED must each stand ahead of both EGGNOG and EGGPLANT, RAW.
    for (const char* b : k.before)
      for (const char* a : k.after) EXPECT_LT(Place(found, b), Place(found, a)) << b << " < " << a;
  }
  // The table can name foods that must be missing but cannot say that nothing else was found, so
  // the size of the result is checked here for two of its texts.
  EXPECT_TRUE(FindFoods(c, "quinoa").empty());
  EXPECT_EQ(FindFoods(c, "pear").size(), 1u);  // "with apples and pears" in its description
}

// The person's own foods come first: the better match first, and of two that match alike the
// one logged more often and lately.
TEST(FoodSearchUsda, ThePersonsOwnFoodsComeFirst) {
  const UsdaInstallation inst;
  const FoodCatalog c = inst.Catalog();
  // One number per food, at the same index as in c.foods; 0 stands for a food the person has not
  // logged.
  std::vector<uint16_t> standing(c.foods.size(), 0);
  // Sets the standing by name, because the indexes follow from the order of the files. A name that
  // is not in the catalogue changes nothing and raises no failure, so the names below must be
  // spelled exactly as in kFoods.
  auto set = [&](const std::string& name, uint16_t s) {
    for (size_t i = 0; i < c.foods.size(); ++i)
      if (c.foods[i].name == name) standing[i] = s;
  };
  set("BACON GREASE", 1);
  set("TURKEY BACON, MICROWAVED", 9);
  set("BACON, BAKED", 2);
  set("BACON, MICROWAVED", 3);
  // The third argument brings in the person's foods. Without it the same text lists BACON, BAKED
  // first, as the table in the test above expects.
  const std::vector<std::string> found = Names(c, FindFoods(c, "bacon", standing));
  // Guards the begin() + 5 below, which would run past the end of a shorter list.
  ASSERT_GE(found.size(), 5u);
  // The two rules can be read off the numbers. BACON, MICROWAVED (3) precedes BACON, BAKED (2)
  // because they match alike and the standing decides. BACON GREASE (1) still precedes TURKEY
  // BACON, MICROWAVED (9), as the better match outweighs any lead in standing here. BACON,
  // PAN-FRIED matches as well as the first two but has standing 0, so it follows all four of the
  // person's foods.
  EXPECT_EQ(std::vector<std::string>(found.begin(), found.begin() + 5),
            (std::vector<std::string>{"BACON, MICROWAVED", "BACON, BAKED", "BACON GREASE",
                                      "TURKEY BACON, MICROWAVED", "BACON, PAN-FRIED"}));
  // Standing reorders only what the text finds. The four foods set above are not found by "eggs",
  // so the first food is the same as without standing.
  EXPECT_EQ(Names(c, FindFoods(c, "eggs", standing)).front(), "EGG, WHOLE, RAW, LARGE");
}

// A diary of items: name, category file, days before today.
void WriteDiary(const DietlogInstallation& inst,
                const std::vector<std::tuple<std::string, std::string, int>>& items) {
  // The entries differ only in date, file and name; the amounts and codes are the same throughout,
  // since these tests look at how recently and how often a food was logged.
  std::vector<DiaryEntry> entries;
  for (const auto& [name, file, daysAgo] : items) {
    DiaryEntry e;
    // Counted back from the day at which the headless clock stands and which the tests pass to
    // ReadFoodHabits, so 3 gives 19 December 2026 and 400 gives 17 November 2025. If that day is
    // changed in one place, the ages seen by the others shift.
    e.date = AddDays(CalendarDate{2026, 12, 22}, -daysAgo);
    e.categoryFile = file;
    // The same record number for each entry, although the foods lie at different places in their
    // files. The tests expect the right foods all the same, so a logged food has to be recognized
    // by its file and name and not by this number.
    e.foodRecord = 2;
    e.foodName = name;
    e.amount = 1;
    e.factor = 1;
    e.unitsPerServing = "001";
    e.servingCode = "01";
    entries.push_back(e);
  }
  FileSystem fs(inst.dir.path());
  Diary d;
  // The diary is loaded before anything is appended, because AppendEntries works on a Diary that
  // belongs to the person's log. The path and the person's id must name the same person, here the
  // default one whom the DIETLOG runs open.
  LoadDiary(fs, 3, "PERSONS\\SMIT2.LOG", "SMIT2", d);
  // A fatal assertion leaves only the function it stands in and needs that function to return
  // void; the calling test would carry on after a failure here.
  ASSERT_TRUE(AppendEntries(fs, 3, d, entries).ok());
}

// The diary is written out of date order and with entries that must drop out, so that the order,
// the merging of repeated foods and the filtering are seen in one result.
TEST(FoodSearchUsda, TheDiaryGivesTheRecentFoodsAndTheirStanding) {
  const UsdaInstallation inst;
  WriteDiary(inst, {{"EGG, FRIED, LARGE", "DAIRY", 400},  // more than a year ago: not counted
                    {"BANANA, RAW", "FRUITS", 40},
                    {"BANANA, RAW", "FRUITS", 3},
                    {"COFFEE, BREWED", "beverage", 2},  // the file's name in any case
                    {"NO SUCH FOOD", "FRUITS", 1},
                    {"WATER, TAP", "BEVERAGE", 20}});
  const FoodCatalog c = inst.Catalog();
  // The last argument limits the number of recent foods; 10 is more than this diary can give, so
  // nothing is cut off here.
  const FoodHabits h = ReadFoodHabits(inst.LoadedDiary(), c, CalendarDate{2026, 12, 22}, 10);
  // Newest first: coffee 2 days ago, banana 3, water 20. The banana logged twice appears once, at
  // its later date. NO SUCH FOOD is the newest entry of all but is not in the catalogue, and the
  // fried egg is too old, so neither is listed.
  EXPECT_EQ(Names(c, h.recent),
            (std::vector<std::string>{"COFFEE, BREWED", "BANANA, RAW", "WATER, TAP"}));
  // Has to hold before the lambda below indexes standing with places taken from c.foods.
  ASSERT_EQ(h.standing.size(), c.foods.size());
  // Returns -1 for a name not in the catalogue, so that a misspelled name cannot pass for a food
  // whose standing is 0.
  auto standing = [&](const std::string& name) {
    for (size_t i = 0; i < c.foods.size(); ++i)
      if (c.foods[i].name == name) return static_cast<int>(h.standing[i]);
    return -1;
  };
  // Each entry adds its own weight, and a recent one weighs more: 3 days ago gives 8 and 40 days
  // ago gives 2, together 10. The lines below show 8 for 2 days and 4 for 20 days, while 400 days
  // adds nothing.
  EXPECT_EQ(standing("BANANA, RAW"), 8 + 2);  // 3 days ago and 40 days ago
  EXPECT_EQ(standing("COFFEE, BREWED"), 8);
  EXPECT_EQ(standing("WATER, TAP"), 4);
  EXPECT_EQ(standing("EGG, FRIED, LARGE"), 0);
  // Three foods qualify, and the limit of 1 leaves one.
  EXPECT_EQ(ReadFoodHabits(inst.LoadedDiary(), c, CalendarDate{2026, 12, 22}, 1).recent.size(), 1u);
}

// Keeps a single catalogue through all the steps, since RefreshFoodCatalog compares the files with
// what that catalogue was read from and updates it in place. Its return value tells whether
// anything was read again.
TEST(FoodSearchUsda, AFoodAddedToTheFilesIsFoundAtTheNextSearch) {
  const UsdaInstallation inst;
  FileSystem fs(inst.dir.path());
  FoodCatalog c;
  LoadFoodCatalog(fs, 2, "FOOD\\", c);
  // Has to be asked before any file is changed: it shows that true further down is the answer to a
  // change and not given at each call.
  EXPECT_FALSE(RefreshFoodCatalog(fs, 2, "FOOD\\", c));  // nothing changed: nothing read
  EXPECT_TRUE(FindFoods(c, "quinoa").empty());
  // Replaces the whole file, so GRAINS now holds these two foods only and the white rice foods are
  // gone from it.
  WriteFile(inst.dir / "FOOD/GRAINS.DAT", FoodFileFixture({{"RICE, BROWN, COOKED", 1, 28.35, 100},
                                                           {"QUINOA, COOKED", 1, 28.35, 120}}));
  // The refresh both reports the change and brings it into c; the search below would find nothing
  // without it. It also settles the change of GRAINS.DAT, so the refresh after the description
  // file is written can be true only because of that file.
  EXPECT_TRUE(RefreshFoodCatalog(fs, 2, "FOOD\\", c));
  EXPECT_EQ(Names(c, FindFoods(c, "quinoa")), std::vector<std::string>{"QUINOA, COOKED"});
  // A description changed alone is read again too.
  WriteFile(inst.dir / "FOOD/GRAINS.DSC",
            records::EncodeDescription({"QUINOA, COOKED", "20137", "Quinoa, cooked"}));
  EXPECT_TRUE(RefreshFoodCatalog(fs, 2, "FOOD\\", c));
}

// Through the whole program: the recent foods stand above the categories before anything is
// typed, and the food searched for comes first with the typed words in any case and accents.
TEST(DietlogFoodSearch, RecentFoodsAreOfferedFirstAndTypedWordsFindTheMeantFood) {
  const UsdaInstallation inst;
  // The banana is written first but the coffee was logged later, so the rows below show that the
  // list goes by date and not by the order in the diary.
  WriteDiary(inst, {{"BANANA, RAW", "FRUITS", 3}, {"COFFEE, BREWED", "BEVERAGE", 1}});
  DietlogRun open(inst, "AB");
  ASSERT_TRUE(open.Go().exhausted) << open.run.Dump();
  // The prompt names recent foods only when there are some; with an empty diary the finder asks
  // for a category alone.
  EXPECT_EQ(open.Row(4), "Type part of a food's name, or choose a recent food or a category:");
  // Recent foods and categories share one numbering. With two recent foods the categories start at
  // 3, on screen row 8.
  EXPECT_EQ(open.Row(6), "    1  COFFEE, BREWED                  BEVERAGES");
  EXPECT_EQ(open.Row(7), "    2  BANANA, RAW                     FRUITS AND FRUIT JUICES");
  EXPECT_EQ(open.Row(8), "    3  DAIRY AND EGG PRODUCTS");
  // The highlight starts on the first row, so one Down reaches the banana, and Enter takes it
  // straight to its serving sizes as a found food would be.
  DietlogRun take(inst, "AB{DOWN}{ENTER}");
  ASSERT_TRUE(take.Go().exhausted);
  EXPECT_EQ(take.Row(2), "               Standard Serving Sizes for BANANA, RAW");
  // The number typed counts the recent foods too: 3 is the first category here, where it would be
  // 1 with an empty diary.
  DietlogRun browse(inst, "AB{TAB}3{ENTER}");  // the first category, as before
  ASSERT_TRUE(browse.Go().exhausted);
  EXPECT_EQ(browse.Row(4), "Foods of DAIRY AND EGG PRODUCTS");

  struct Case {
    const char* keys;
    const char* text;   // the name box
    const char* first;  // row 6
  };
  // The name box shows capitals, accented letters included: key 129 (0x81, ü) and key 154 (0x9A,
  // Ü) both appear as 0x9A and find the same food.
  const Case cases[] = {
      {"ABeggs", "EGGS", "    1  EGG, WHOLE, RAW, LARGE          DAIRY AND EGG PRODUCTS"},
      {"ABm{#154}sli", "M\x9ASLI", "    1  M\x9ASLI, HOMEMADE                 PERSONAL ITEMS"},
      {"ABm{#129}sli", "M\x9ASLI", "    1  M\x9ASLI, HOMEMADE                 PERSONAL ITEMS"},
      {"ABcooked white rice", "COOKED WHITE RICE",
       "    1  RICE, WHITE, LONG GRAIN, CKD    CEREAL GRAINS AND PASTA"},
      {"ABbananas", "BANANAS", "    1  BANANA, RAW                     FRUITS AND FRUIT JUICES"},
      {"ABbacon", "BACON", "    1  BACON, BAKED                    PORK PRODUCTS"},
  };
  for (const Case& c : cases) {
    DietlogRun r(inst, c.keys);
    ASSERT_TRUE(r.Go().exhausted) << c.keys;
    // Reads only as many columns as the label and the text take, for example 6 + 4 = 10 for "Name:
    // EGGS", so that the number box further right on the same row stays out of the comparison.
    EXPECT_EQ(r.run.Text(3, 1, 6 + std::string(c.text).size()), std::string("Name: ") + c.text)
        << c.keys;
    EXPECT_EQ(r.Row(6), c.first) << c.keys;
  }
}

// A food imported by the nutralog tool while DIETLOG runs is found at the next search,
// without DIETLOG starting again.
TEST(DietlogFoodSearch, AFoodImportedWhileDietlogRunsIsFoundAtTheNextSearch) {
  // Both searches are made in one run of DIETLOG, with the import in between. Two separate runs
  // would each read the files at their start and would show nothing about a catalogue already in
  // use.
  const UsdaInstallation inst;
  // A header and one food of the existing category GRAINS. The name is quoted because it contains
  // a comma, which would otherwise split it into two fields.
  WriteFile(inst.dir / "quinoa.csv",
            "category,category_file,name,units_per_serving,serving_code,ounces,grams,calories_kcal,"
            "carbohydrate_g,fat_g,protein_g,fiber_g,sodium_mg,calcium_mg,phosphorus_mg,"
            "potassium_mg,magnesium_mg,iron_mg,thiamin_mg,niacin_mg,vitamin_a_iu,riboflavin_mg,"
            "vitamin_c_mg,vitamin_d_iu\r\n"
            "CEREAL GRAINS AND PASTA,GRAINS,\"QUINOA, COOKED\",1,2,6.53,185,222,39.4,3.6,8.1,5.2,"
            "13,31,281,318,118,2.76,.2,.76,9,.2,0,0\r\n");
  // Search, take the name back and give up, import, search again.
  const std::string first = "ABquinoa", between = "{BS}{BS}{BS}{BS}{BS}{BS}{ESC}",
                    again = "ABquinoa";
  DietlogRun r(inst, first + between + again);
  std::string before;
  bool imported = false;
  // Counted in keys, not in characters, since {BS} is four characters but one key. The first part
  // has 8 keys and the second 7, so the import is due at key 15.
  const size_t importAt = ParseKeys(first + between).size();
  // Called each time the program waits for a key, with the screen as it stands and the number of
  // the key to be read next, counted from 0. It must be set before Go() starts the run, and the
  // variables it captures by reference have to outlive that run.
  r.run.console.onKeyWait = [&](const Screen& screen, size_t key) {
    // 15 - 7 = 8 is the first Backspace. While the program waits for it, the screen still shows
    // the result of the first search, which the next keys will wipe out.
    if (key == importAt - ParseKeys(between).size()) before = screen.RowTrimmed(6);
    // At this key the finder has been left and the second search has not begun, so the files
    // change between two searches and not in the middle of one.
    if (key != importAt) return;
    std::istringstream in;
    std::ostringstream out, err;
    imported = suite::RunNutralogTool(
                   {"nutralog", "import-foods", inst.dir.path(), inst.dir / "quinoa.csv"},
                   {in, out, err}) == suite::ExitStatus::kOk;
    // Checked inside the callback because the tool's error text lives only here.
    EXPECT_TRUE(imported) << err.str();
  };
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  // Shows that the food was missing before the import, so that finding it afterwards is due to the
  // import.
  EXPECT_EQ(before, "       No food's name holds all of these words.");
  // Checked again after the run: if the callback never reached its key, the check inside it was
  // not made and imported is still false.
  EXPECT_TRUE(imported);
  EXPECT_EQ(r.Row(4), "1 food matches");
  EXPECT_EQ(r.Row(6), "    1  QUINOA, COOKED                  CEREAL GRAINS AND PASTA");
}

}  // namespace
}  // namespace nutra::test
