// The food entry form through "Add a food" and "Modify a food": its screen, the start values
// of a new food, zero filling, the serving type help, ounces and grams completing each other
// and percentages, run whole on the headless console.
#include <gtest/gtest.h>

#include <map>

#include "tests/pantry/pantry_fixture.h"

namespace nutra::test {
namespace {

// Key scripts drive the food form from the main menu, and the checks read back both the screen and
// the bytes of FRUITS.DAT. FormKeys turns a map of rows into key presses, and AddOne wraps one
// whole addition around it and returns the stored record. Run plays a script at once; Prepare and
// Start split it where the console must first be told to record frames or call back at a key wait.
// The file is a row of 132-byte records with the header as record 1, so foods count from 2 and the
// header gives the last record's number.
const std::vector<std::pair<std::string, std::string>> kCategories = {{"FRUITS", "FRUIT"},
                                                                      {"VEGGIES", "VEGETABLES"}};

// Keys that type each text at the start of its row (rows in increasing order), then Enter.
std::string FormKeys(const std::map<int, std::string>& rows) {
  std::string keys;
  int current = 1;
  // The map yields its rows in ascending order, which matters because the keys only move down.
  // Rows 2 and 3 with "2    " and "60   " give one TAB and then both texts with no TAB between, as
  // the first fills its five places.
  for (const auto& [row, text] : rows) {
    while (current < row) {
      keys += "{TAB}";
      ++current;
    }
    keys += text;
    // A text as wide as the value carries the cursor to the next row by itself.
    if (static_cast<int>(text.size()) == FoodFieldWidth(row)) ++current;
  }
  return keys + "{ENTER}";
}

// Nine foods after the header make ten records, so the first food added becomes record 11, the
// number the tests below look up.
struct Installed {
  PantryInstallation inst;
  Installed() {
    inst.WriteCategories(kCategories);
    inst.WriteFoodFile("FRUITS.DAT", FoodFileBytes(NumberedFoods("FRUIT ", 9)));  // L = 10
  }
};

// Adds one food to FRUITS (L = 10) with the rows typed and the servings answer; returns the
// new record 11.
std::string AddOne(Installed& f, const std::map<int, std::string>& rows,
                   const std::string& servings = "{ENTER}") {
  // Menu choice 2, category 1, the form, the servings answer, then "n" to the offer of another
  // food.
  HeadlessRun& run = f.inst.Run("21{ENTER}" + FormKeys(rows) + servings + "n");
  // EXPECT, not ASSERT: a fatal assertion returns without a value, so it cannot stand in a
  // function that returns a string.
  EXPECT_TRUE(run.result.exhausted);
  EXPECT_EQ(run.Row(7), "What do you want to do?") << run.Dump();
  std::string file = f.inst.FoodFile("FRUITS.DAT");
  EXPECT_EQ(file.substr(0, 30), Pad(" 11", 30));
  return FoodRecordOf(file, 11);
}

TEST(FoodFormTest, FormScreenLayout) {
  Installed f;
  // The script stops after the category, so the screen stays as the form waits for its first key.
  HeadlessRun& run = f.inst.Run("21{ENTER}");
  ASSERT_TRUE(run.result.exhausted);
  EXPECT_EQ(run.Row(1), "Name----------------------            |                              |");
  EXPECT_EQ(run.Row(2), "Ounces per serving -------            |    0|");
  EXPECT_EQ(run.Row(3), "Grams   ''   ''   --------(G          |    0|");
  EXPECT_EQ(run.Row(10), "Calcium ----------------(MG           |    0|");
  EXPECT_EQ(run.Row(19), "VIT. C --Ascorbic Acid--(MG           |    0|");
  EXPECT_EQ(run.Row(21), "Units per Serving----------           |001|");
  EXPECT_EQ(run.Row(22), "Code for serving ,0 for help          |01|");
  EXPECT_EQ(run.Row(23), "TAB WILL TAKE YOU TO BEGINNING OF NEXT LINE");
  EXPECT_EQ(run.Row(24), "CARRIAGE RETURN <CR> FINISHES INPUTS");
  // Editing starts on the name: its label and the cursor cell in Reverse.
  EXPECT_EQ(run.screen().At(1, 1).bg, 7);
  EXPECT_EQ(run.screen().At(2, 1).bg, 0);
  // The bar stands in column 39, so column 40 is the first cell of the value.
  EXPECT_EQ(run.screen().At(1, 40).bg, 7);
  EXPECT_EQ(run.screen().row(), 1);
  EXPECT_EQ(run.screen().col(), 40);
}

TEST(FoodFormTest, NewFoodLeftUnchangedButItsName) {
  Installed f;
  std::string rec = AddOne(f, {{1, "apple"}});
  // Ounces show 0 on the form but are stored as 1, and that 1 does not complete the grams, which
  // stay 0. The typed name is stored in capitals.
  std::string expected = Pad("APPLE", 30) + Pad(" 1", 5);
  // The widths add up to one record: 30 for the name, 5 for ounces, 18 fields of 5, then 3 for
  // units, 2 for the code and 2 for the line end, 132 in all.
  for (int i = 3; i <= 20; ++i) expected += "0    ";
  expected += "00101\r\n";
  EXPECT_EQ(rec, expected);
}

TEST(FoodFormTest, ThreeFoodsInOnePass) {
  Installed f;
  std::string before = f.inst.FoodFile("FRUITS.DAT");
  HeadlessRun& run =
      f.inst.Prepare("21{ENTER}A{ENTER}{ENTER}yB{ENTER}{ENTER}YC{ENTER}{ENTER}{ENTER}");
  // Must be set before Start, since the frames are taken while the script plays.
  run.console.recordFrames = true;
  f.inst.Start();
  ASSERT_TRUE(run.result.exhausted);
  std::string file = f.inst.FoodFile("FRUITS.DAT");
  // The header and 9 foods, plus the 3 new ones.
  EXPECT_EQ(file.size(), 13u * 132);
  EXPECT_EQ(file.substr(0, 30), Pad(" 13", 30));
  EXPECT_EQ(file.substr(30, 102), before.substr(30, 102));  // the rest of the header kept
  EXPECT_EQ(file.substr(132, 9 * 132), before.substr(132));
  EXPECT_EQ(FoodNameOf(file, 11), Pad("A", 30));
  EXPECT_EQ(FoodNameOf(file, 12), Pad("B", 30));
  EXPECT_EQ(FoodNameOf(file, 13), Pad("C", 30));
  // The servings question and the repeat question with their rows.
  const auto& frames = run.console.frames();
  // Frame n is the screen on which key n of the script, counted from 0, is awaited. Keys 0 to 4
  // are 2, 1, Enter, A and Enter, so frame 5 is the servings question.
  const Screen& servings = frames[5];
  EXPECT_EQ(servings.RowTrimmed(3), "How many servings will it make");
  EXPECT_EQ(servings.col(), 32);
  const Screen& again = frames[6];
  EXPECT_EQ(again.RowTrimmed(1), "");
  EXPECT_EQ(again.RowText(2).substr(0, 43), "Add another food to this categorie?  <Y/N> ");
  EXPECT_EQ(run.Row(7), "What do you want to do?");  // Enter counts as no
}

// Both maps go from field number to text: one is typed on the form, the other lists just the
// fields to compare in the record.
struct StoreCase {
  const char* what;
  std::map<int, std::string> rows;
  std::string servings;
  std::map<int, std::string> stored;
};

TEST(FoodFormTest, StoringRules) {
  // Results are cut to the field, not rounded. An ounce counts as about 28.3498 grams, so 2 ounces
  // give 56.6996, stored as " 56.6", and 85 grams give 2.998, stored as " 2.99". A percentage is
  // taken of a daily amount and divided by the servings: 25% of 1000 calcium is 250, and over 4
  // servings 62.5. The leading space is given up when the digits need all five places, as in
  // 25000.
  const StoreCase cases[] = {
      {"2 ounces", {{2, "2    "}}, "{ENTER}", {{2, "2    "}, {3, " 56.6"}}},
      {"85 grams", {{3, "85   "}}, "{ENTER}", {{2, " 2.99"}, {3, "85   "}}},
      {"1 ounce", {{2, "1    "}}, "{ENTER}", {{3, " 28.3"}}},
      {"100 grams", {{3, "100  "}}, "{ENTER}", {{2, " 3.52"}}},
      {"10000 grams keep their magnitude", {{3, "10000"}}, "{ENTER}", {{2, " 352."}}},
      {"400 ounces keep their magnitude", {{2, "400  "}}, "{ENTER}", {{3, "11339"}}},
      {"both given", {{2, "2    "}, {3, "60   "}}, "{ENTER}", {{2, "2    "}, {3, "60   "}}},
      // 25 typed over "    0" leaves "25  0", which reads as 250.
      {"blanks inside a number", {{2, "25"}}, "{ENTER}", {{2, "25  0"}, {3, " 7087"}}},
      {"text in a number row", {{6, "ABC"}}, "{ENTER}", {{6, "0    "}}},
      {"units of zero", {{21, "000"}}, "{ENTER}", {{21, "0  "}}},
      {"code outside the table", {{22, "99"}}, "{ENTER}", {{22, "99"}}},
      {"percent of Vit. C", {{19, "25%  "}}, "{ENTER}", {{19, " 15  "}}},
      {"percent of calcium", {{10, "25%  "}}, "{ENTER}", {{10, " 250 "}}},
      {"percent of calcium, 4 servings", {{10, "25%  "}}, "4{ENTER}", {{10, " 62.5"}}},
      {"percent of calcium, 3 servings", {{10, "10%  "}}, "3{ENTER}", {{10, " 33.3"}}},
      {"percent of calories", {{4, "10%  "}}, "{ENTER}", {{4, " 200 "}}},
      {"percent of iron", {{14, "50%  "}}, "{ENTER}", {{14, " 9   "}}},
      {"percent of Vit. B1", {{15, "100% "}}, "{ENTER}", {{15, " 1.5 "}}},
      {"percent of Vit. B2", {{18, "33%  "}}, "{ENTER}", {{18, " .5  "}}},
      {"percent of Vit. A", {{17, "500% "}}, "{ENTER}", {{17, "25000"}}},
      {"percent of fat, 33.3", {{6, "33.3%"}}, "{ENTER}", {{6, " 21.6"}}},
      {"percent of units", {{21, "50%"}}, "{ENTER}", {{21, " 0 "}}},
      {"servings 0 count as 1", {{10, "25%  "}}, "0{ENTER}", {{10, " 250 "}}},
      {"servings below 1 count as 1", {{10, "25%  "}}, "-2{ENTER}", {{10, " 250 "}}},
  };
  for (const StoreCase& c : cases) {
    // A fresh installation for each case keeps the new food at record 11.
    Installed f;
    std::map<int, std::string> rows = c.rows;
    rows[1] = "X";
    std::string rec = AddOne(f, rows, c.servings);
    for (const auto& [field, text] : c.stored)
      EXPECT_EQ(FieldOf(rec, field), text) << c.what << " field " << field;
    // The line end still sits at bytes 130 and 131, so no stored text has pushed the fields after
    // it out of place.
    EXPECT_EQ(rec.substr(130), "\r\n");
  }
}

TEST(FoodFormTest, ValueTooLongForItsFieldIsCorrectedOnTheForm) {
  Installed f;
  std::string before = f.inst.FoodFile("FRUITS.DAT");
  // 4000 ounces would be 113399 grams; the user is told, and corrects the ounces to 40.
  std::string keys = "21{ENTER}" + FormKeys({{1, "BIG"}, {2, "4000 "}}) + "{ENTER}x" +
                     FormKeys({{2, "40   "}}) + "{ENTER}n";
  // The "x" dismisses the message. The form comes back with its values and the cursor on row 1, so
  // the name is not typed again and one TAB reaches the ounces.
  HeadlessRun& run = f.inst.Prepare(keys);
  std::string message, fileAtMessage;
  run.console.onKeyWait = [&](const Screen& s, size_t) {
    // Only the first showing of the message is captured, and the file is read at that moment,
    // before the corrected values go in.
    if (message.empty() &&
        s.RowTrimmed(3) == "Nothing was stored.  Please correct the values on the form.") {
      message = s.RowTrimmed(1);
      fileAtMessage = f.inst.FoodFile("FRUITS.DAT");
    }
  };
  f.inst.Start();
  ASSERT_TRUE(run.result.exhausted);
  EXPECT_EQ(message, "The value for Grams (113399.2) does not fit in its 5 places.");
  EXPECT_EQ(fileAtMessage, before);
  std::string file = f.inst.FoodFile("FRUITS.DAT");
  // Two submissions of the form, but just one food added.
  EXPECT_EQ(file.substr(0, 30), Pad(" 11", 30));
  std::string rec = FoodRecordOf(file, 11);
  EXPECT_EQ(FieldOf(rec, 1), Pad("BIG", 30));
  EXPECT_EQ(FieldOf(rec, 2), "40   ");
  // 40 ounces are 1133.99 grams, cut to four digits behind the leading space.
  EXPECT_EQ(FieldOf(rec, 3), " 1133");
}

TEST(FoodFormTest, ServingTypeHelp) {
  struct Case {
    const char* answer;
    const char* code;
  };
  // A code of 0 on the form opens the list. Enter alone picks code 1, a single digit is stored
  // right-aligned, and 100 is refused before 7 is accepted.
  for (const Case& c : {Case{"12{ENTER}", "12"}, Case{"{ENTER}", " 1"}, Case{"5{ENTER}", " 5"},
                        Case{"100{ENTER}7{ENTER}", " 7"}}) {
    Installed f;
    HeadlessRun& run =
        f.inst.Prepare("21{ENTER}" + FormKeys({{1, "PIE"}, {22, "0 "}}) + c.answer + "{ENTER}n");
    run.console.recordFrames = true;
    f.inst.Start();
    ASSERT_TRUE(run.result.exhausted);
    EXPECT_EQ(FieldOf(FoodRecordOf(f.inst.FoodFile("FRUITS.DAT"), 11), 22), c.code) << c.answer;
    // The list of serving types as the first answer key was awaited.
    const Screen* list = nullptr;
    // Keeps the first match, because later frames already show typed digits and a cursor that has
    // moved on from column 27.
    for (const Screen& s : run.console.frames())
      if (!list && s.RowTrimmed(2) == "What is the serving size?") list = &s;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->RowTrimmed(1), "PIE");
    // Codes run across two columns, odd ones on the left and even ones from column 40, two to a
    // row from row 4. Code 22 is thus on row 14, and 23 stands alone on row 15.
    EXPECT_EQ(list->RowText(4).substr(0, 50), Pad("  1 Average", 39) + "  2  Cup   ");
    EXPECT_EQ(list->RowText(5).substr(0, 28), "  3 Cut 2 in x 2 in x 1/4 in");
    EXPECT_EQ(list->RowText(14).substr(39, 25), Pad(" 22  Shots", 25));
    EXPECT_EQ(list->RowTrimmed(15), " 23 Wine Glass");
    EXPECT_EQ(list->RowTrimmed(16), "");
    EXPECT_EQ(list->col(), 27);
    // Only the script with the refused 100 is longer than 10 characters; "12{ENTER}" has 9.
    if (std::string(c.answer).size() > 10) {
      EXPECT_EQ(run.console.beeps(), 1);
      bool refused = false;
      for (const Screen& s : run.console.frames())
        refused = refused || s.RowTrimmed(3) == "A serving code has at most two digits";
      EXPECT_TRUE(refused);
    }
  }
}

TEST(FoodFormTest, ModifyWithoutChangeRewritesOnlyWhatTheRulesComplete) {
  PantryInstallation inst;
  inst.WriteCategories(kCategories);
  std::string pear =
      FoodBytes("PEAR", {"  2.5", "   70", "  0.0", "   12", "25  0", "     ", "ABC  "});
  std::string plum = FoodBytes("PLUM", {"    2", "    0"});
  inst.WriteFoodFile("FRUITS.DAT", FoodFileBytes({pear, plum}));
  // Modify PEAR, then "y" and PLUM, then Enter (no).
  inst.Run("11{ENTER}2{ENTER}{ENTER}y3{ENTER}{ENTER}{ENTER}");
  std::string file = inst.FoodFile("FRUITS.DAT");
  // Modifying rewrites records in place, so the last record number stays 3.
  EXPECT_EQ(file.substr(0, 30), Pad(" 3", 30));
  // Field n from 2 to 20 starts at byte 30 + 5 x (n - 2), so byte 40 is field 4. The "25  0" at
  // byte 50 reads as 250 and keeps its text, as do the ounces and grams, which are both given.
  std::string expectedPear = pear;
  expectedPear.replace(40, 5, "0    ");  // 0.0 reads as 0
  expectedPear.replace(55, 5, "0    ");  // blanks read as 0
  expectedPear.replace(60, 5, "0    ");  // text reads as 0
  EXPECT_EQ(FoodRecordOf(file, 2), expectedPear);
  std::string expectedPlum = plum;
  // Grams of 0 are completed from the 2 ounces, while the ounces keep their own alignment.
  expectedPlum.replace(35, 5, " 56.6");
  EXPECT_EQ(FoodRecordOf(file, 3), expectedPlum);
}

TEST(FoodFormTest, RenamedFoodShowsUnderItsNewNameOnTheNextChoice) {
  PantryInstallation inst;
  inst.WriteCategories(kCategories);
  inst.WriteFoodFile("FRUITS.DAT", FoodFileBytes({FoodBytes("PEAR"), FoodBytes("PLUM")}));
  // KIWI is as long as PEAR, so typing over the old name leaves none of its letters. The "y" shows
  // the list again, Enter leaves it, and the second "11" opens the category anew.
  HeadlessRun& run = inst.Prepare("11{ENTER}2{ENTER}KIWI{ENTER}y{ENTER}11{ENTER}");
  run.console.recordFrames = true;
  inst.Start();
  ASSERT_TRUE(run.result.exhausted);
  const auto& f = run.console.frames();
  // The question, then the list of the same pass with the old name.
  const Screen& question = f[10];
  EXPECT_EQ(question.RowTrimmed(5), "Would you like to modify another food in this category? <Y/N>")
      << ScreenDump(question);
  EXPECT_EQ(f[11].RowText(10).substr(0, 8), "  2 PEAR");
  // The same cell as in the frame before: record 2 heads the list at row 10, column 1.
  EXPECT_EQ(run.Text(10, 1, 8), "  2 KIWI");
  EXPECT_EQ(FoodNameOf(inst.FoodFile("FRUITS.DAT"), 2), Pad("KIWI", 30));
}

}  // namespace
}  // namespace nutra::test
