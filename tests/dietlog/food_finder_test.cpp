// Finding a food: the matching rule as a table over a small catalogue, and through the whole
// program the list narrowing with every key across the categories (the personal one among
// them), the categories beside the foods, choosing by arrows or by number, and browsing a
// category.
#include "dietlog/food_finder.h"

#include <gtest/gtest.h>

#include "tests/dietlog/dietlog_fixture.h"

namespace nutra::test {
namespace {

// The foods, each of the category of its number in `categories` (the first by default).
FoodCatalog Catalog(const std::vector<std::string>& names,
                    const std::vector<int>& categories = {}) {
  FoodCatalog c;
  c.categories.push_back(FoodCategory{"X", "X", true});
  c.categories.push_back(FoodCategory{"Y", "Y", true});
  for (size_t i = 0; i < names.size(); ++i) {
    CatalogFood f;
    f.name = names[i];
    f.category = i < categories.size() ? categories[i] : 0;
    c.foods.push_back(f);
  }
  std::vector<NameSearch::Entry> entries;
  for (const CatalogFood& f : c.foods) entries.push_back({f.name, f.description});
  c.search.Build(entries);
  return c;
}

TEST(FoodMatching, EveryWordInAnyOrderCaseIgnoredWordBeginningsBeforeInsides) {
  const FoodCatalog c = Catalog({"MILK, WHOLE", "CHOCOLATE MILK", "APPLE, RAW", "MILLET, COOKED",
                                 "RAW MILK CHEESE", "BUTTERMILK"});
  struct Case {
    const char* text;
    std::vector<int> matches;
  };
  const Case cases[] = {
      {"mil", {0, 3, 1, 4, 5}},  // names that begin with the word first, BUTTERMILK last
      {"MILK RAW", {4}},        {"raw milk", {4}}, {"  raw   ", {4, 2}},
      {"APPLE,", {2}},          {"PEAR", {}},      {"", {}},
      {"ilk who", {0}},
  };
  for (const Case& k : cases) EXPECT_EQ(FindFoods(c, k.text), k.matches) << k.text;
}

// The finder's keys on its own, without a screen: what each one lists, takes or refuses.
Key Enter() {
  return CharKey(code::kEnter);
}
Key Escape() {
  return CharKey(code::kEscape);
}
FinderStep Type(const FoodCatalog& c, Finder& f, const std::string& text) {
  FinderStep step = FinderStep::kGoOn;
  for (char ch : text) step = ApplyFinderKey(c, f, Key(1, ch));
  return step;
}

TEST(DietlogFinderModel, RecentFoodsThenCategoriesAndTheNameNarrowsTheList) {
  const FoodCatalog c = Catalog({"MILK, WHOLE", "APPLE, RAW", "MILLET, COOKED"}, {0, 1, 1});
  FoodHabits habits;
  habits.recent = {2};
  Finder f = StartFinder(c, habits);
  EXPECT_EQ(f.mode, FinderMode::kCategories);
  EXPECT_EQ(f.recentRows, 1);
  EXPECT_EQ(f.matches, (std::vector<int>{2, 0, 1}));  // MILLET, then the categories X and Y
  EXPECT_EQ(Type(c, f, "mil"), FinderStep::kGoOn);
  EXPECT_EQ(f.text, "MIL");
  EXPECT_EQ(f.mode, FinderMode::kSearch);
  EXPECT_EQ(f.matches, (std::vector<int>{0, 2}));
  EXPECT_EQ(ApplyFinderKey(c, f, ExtendedKey(scan::kDown)), FinderStep::kGoOn);
  EXPECT_EQ(ApplyFinderKey(c, f, Enter()), FinderStep::kTaken);
  EXPECT_EQ(f.taken, 2);
  // Backspace to nothing lists the recent food and the categories again.
  for (int i = 0; i < 3; ++i) ApplyFinderKey(c, f, CharKey(code::kBackspace));
  EXPECT_EQ(f.mode, FinderMode::kCategories);
  EXPECT_EQ(f.matches, (std::vector<int>{2, 0, 1}));
}

TEST(DietlogFinderModel, ACategoryIsBrowsedAndEscapeStepsBackOneLevelAtATime) {
  const FoodCatalog c = Catalog({"MILK, WHOLE", "APPLE, RAW", "MILLET, COOKED"}, {0, 1, 1});
  Finder f = StartFinder(c, {});
  ApplyFinderKey(c, f, ExtendedKey(scan::kEnd));  // the last row: category Y
  EXPECT_EQ(ApplyFinderKey(c, f, Enter()), FinderStep::kGoOn);
  EXPECT_EQ(f.mode, FinderMode::kCategoryFoods);
  EXPECT_EQ(f.matches, (std::vector<int>{1, 2}));
  EXPECT_EQ(ApplyFinderKey(c, f, Escape()), FinderStep::kGoOn);  // back to the categories,
  EXPECT_EQ(f.mode, FinderMode::kCategories);
  EXPECT_EQ(f.highlight, 1);  // Y highlighted
  Type(c, f, "apple");
  EXPECT_EQ(ApplyFinderKey(c, f, Escape()), FinderStep::kGoOn);  // the name cleared first
  EXPECT_EQ(f.text, "");
  EXPECT_EQ(ApplyFinderKey(c, f, Escape()), FinderStep::kGiveUp);
}

TEST(DietlogFinderModel, TabAndANumberTakeItsRowAndANumberNotListedIsRefused) {
  const FoodCatalog c = Catalog({"MILK, WHOLE", "APPLE, RAW", "MILLET, COOKED"}, {0, 1, 1});
  Finder f = StartFinder(c, {});
  Type(c, f, "mil");
  ApplyFinderKey(c, f, CharKey(code::kTab));
  EXPECT_TRUE(f.numberEntry);
  Type(c, f, "9");
  EXPECT_EQ(ApplyFinderKey(c, f, Enter()), FinderStep::kRefused);
  EXPECT_EQ(f.message, "There is no number 9 in the list");
  EXPECT_FALSE(f.numberEntry);
  EXPECT_EQ(f.text, "MIL");  // the digits went to the number box, not the name
  ApplyFinderKey(c, f, CharKey(code::kTab));
  Type(c, f, "2");
  EXPECT_EQ(ApplyFinderKey(c, f, Enter()), FinderStep::kTaken);
  EXPECT_EQ(f.taken, 2);
  EXPECT_EQ(f.message, "");
  EXPECT_EQ(ApplyFinderKey(c, f, ExtendedKey(scan::kF1)), FinderStep::kHelp);
}

// The fixture with a food of the personal category.
void AddPersonalFood(const DietlogInstallation& inst) {
  WriteFile(inst.dir / "FOOD/PERSITM.DAT",
            Pad(" 2", 31) + Pad("VERSION 1.1A", 99) + "\r\n" +
                FoodRecordFixture({"GRANNY'S APPLE PIE", 5, 142, 320}));
}

TEST(DietlogFinder, TheListNarrowsWithEveryKeyAndShowsTheCategories) {
  DietlogInstallation inst;
  AddPersonalFood(inst);
  DietlogRun r(inst,
               "AB"
               "ap");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.run.Text(1, 25, 11), "FIND A FOOD");
  EXPECT_EQ(r.Row(2), "Add to BREAKFAST of 2026-12-22");
  EXPECT_EQ(r.run.Text(3, 1, 10), "Name: AP  ");
  EXPECT_EQ(r.Row(4), "2 foods match");
  EXPECT_EQ(r.Row(6), "    1  APPLE, RAW                      FRUITS AND FRUIT JUICES");
  EXPECT_EQ(r.Row(7), "    2  GRANNY'S APPLE PIE              PERSONAL ITEMS");
  EXPECT_EQ(r.run.screen().At(6, 5).bg, 7);  // the highlighted one

  DietlogRun more(inst,
                  "AB"
                  "appl pie");
  ASSERT_TRUE(more.Go().exhausted);
  EXPECT_EQ(more.Row(4), "1 food matches");
  DietlogRun none(inst,
                  "AB"
                  "apx");
  ASSERT_TRUE(none.Go().exhausted);
  EXPECT_EQ(none.Row(6), "       No food's name holds all of these words.");
  DietlogRun back(inst,
                  "AB"
                  "apx{BS}{BS}{BS}");
  ASSERT_TRUE(back.Go().exhausted);
  EXPECT_EQ(back.Row(4), "Type part of a food's name, or choose a category to look through:");
}

TEST(DietlogFinder, ArrowsOrTheNumberChoose) {
  struct Case {
    const char* keys;
    const char* food;
  };
  // Two foods match "ap". In the third case the second {DOWN} has to stay on the last food: a
  // highlight that ran past the end, or wrapped round at both ends, would finish on food 2 after
  // {UP}. {TAB} leads to the number field.
  const Case cases[] = {
      {"A{ENTER}ap{ENTER}", "APPLE, RAW"},
      {"A{ENTER}ap{DOWN}{ENTER}", "GRANNY'S APPLE PIE"},
      {"A{ENTER}ap{DOWN}{DOWN}{UP}{ENTER}", "APPLE, RAW"},
      {"A{ENTER}ap{TAB}2{ENTER}", "GRANNY'S APPLE PIE"},
      {"A{ENTER}ap{TAB}1{ENTER}", "APPLE, RAW"},
      {"A{ENTER}ap{END}{ENTER}", "GRANNY'S APPLE PIE"},
  };
  for (const Case& c : cases) {
    DietlogInstallation inst;
    AddPersonalFood(inst);
    DietlogRun r(inst, c.keys);
    ASSERT_TRUE(r.Go().exhausted) << c.keys;
    EXPECT_EQ(r.Row(2), std::string("               Standard Serving Sizes for ") + c.food)
        << c.keys;
  }
  // Without the personal food only APPLE, RAW matches, so 9 is out of range. The finder must say
  // so and stay open.
  DietlogInstallation inst;
  DietlogRun wrong(inst, "A{ENTER}ap{TAB}9{ENTER}");
  ASSERT_TRUE(wrong.Go().exhausted);
  EXPECT_EQ(wrong.Row(24), "There is no number 9 in the list");
  EXPECT_EQ(wrong.run.Text(1, 25, 11), "FIND A FOOD");
}

TEST(DietlogFinder, BrowsingACategory) {
  DietlogInstallation inst;
  DietlogRun r(inst, "AB");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Row(6), "    1  DAIRY AND EGG PRODUCTS");
  EXPECT_EQ(r.Row(9), "    4  PERSONAL ITEMS");
  DietlogRun foods(inst, "AB{DOWN}{ENTER}");
  ASSERT_TRUE(foods.Go().exhausted);
  EXPECT_EQ(foods.Row(4), "Foods of FRUITS AND FRUIT JUICES");
  EXPECT_EQ(foods.Row(7), "    2  BANANA, RAW                     FRUITS AND FRUIT JUICES");
  // The same keys mean two things here: the first 2 is a category's number, the second a food's
  // number within that category.
  DietlogRun take(inst, "AB{TAB}2{ENTER}{TAB}2{ENTER}");
  ASSERT_TRUE(take.Go().exhausted);
  EXPECT_EQ(take.Row(2), "               Standard Serving Sizes for BANANA, RAW");
  DietlogRun esc(inst, "AB{DOWN}{ENTER}{ESC}");
  ASSERT_TRUE(esc.Go().exhausted);
  EXPECT_EQ(esc.Row(4), "Type part of a food's name, or choose a category to look through:");
  EXPECT_EQ(esc.run.screen().At(7, 5).bg, 7);  // back on the category browsed
}

// Escape steps back one level at a time: a typed name is cleared first (the categories are
// back), a browsed category returns to the categories, and only then is the add given up.
TEST(DietlogFinder, EscapeClearsTheTypedNameBeforeItGivesUp) {
  struct Case {
    const char* keys;
    int row;
    const char* shown;
  };
  const Case cases[] = {
      {"ABapp{ESC}", 3, "Name:                                  No.:"},
      {"ABapp{ESC}", 4, "Type part of a food's name, or choose a category to look through:"},
      {"ABapp{ESC}", 6, "    1  DAIRY AND EGG PRODUCTS"},
      {"ABapp{ESC}{ESC}", 1, "NUTRALOG VERSION 1.1A   DAILY FOOD DIARY"},
      {"ABapp{ESC}mil{ENTER}", 2, "               Standard Serving Sizes for MILK, WHOLE"},
      {"AB{DOWN}{ENTER}b{ESC}", 4,
       "Type part of a food's name, or choose a category to look through:"},
      {"AB{ESC}", 1, "NUTRALOG VERSION 1.1A   DAILY FOOD DIARY"},
  };
  for (const Case& c : cases) {
    DietlogInstallation inst;
    DietlogRun r(inst, c.keys);
    ASSERT_TRUE(r.Go().exhausted) << c.keys;
    EXPECT_EQ(r.Row(c.row), c.shown) << c.keys << "\n" << r.run.Dump();
    EXPECT_EQ(inst.DiaryBytes(), "") << c.keys;
  }
  // What Escape does next is on the key line.
  DietlogInstallation inst;
  DietlogRun typed(inst, "ABapp");
  ASSERT_TRUE(typed.Go().exhausted);
  EXPECT_NE(typed.Row(22).find("Esc clear the name"), std::string::npos) << typed.Row(22);
  DietlogRun empty(inst, "AB");
  ASSERT_TRUE(empty.Go().exhausted);
  EXPECT_NE(empty.Row(22).find("Esc give up"), std::string::npos) << empty.Row(22);
}

TEST(DietlogFinder, ACategoryThatCannotBeReadIsNamedAndTheOthersSearched) {
  DietlogInstallation inst;
  // Only the file goes; the category is still known to the program. One unreadable file may cost
  // no more than its own foods, so the search has to go on and find RICE in another category.
  std::filesystem::remove(inst.dir / "FOOD/FRUITS.DAT");
  DietlogRun r(inst,
               "AB"
               "r");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Row(24), "Not searched: FRUITS AND FRUIT JUICES: FRUITS.DAT is not there");
  EXPECT_EQ(r.Row(6), "    1  RICE, WHITE, CKD                CEREAL GRAINS AND PASTA");
}

}  // namespace
}  // namespace nutra::test
