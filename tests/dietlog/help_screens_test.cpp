// DIETLOG's help through the whole program: F1 on every screen (and ? or H where they type
// nothing) shows that screen's help, any key goes back to the screen as it was, and where ? is
// a character of an entry it is typed, not taken for help.
#include "dietlog/help_screens.h"

#include <gtest/gtest.h>

#include "tests/dietlog/dietlog_fixture.h"
#include "tests/needcalc/needcalc_fixture.h"

namespace nutra::test {
namespace {

// Each screen, reached from the start (the day screen of ANN SMITH), the row that shows it is
// there, its help's title and the keys that open the help on it.
struct HelpCase {
  const char* keys;
  int row;
  const char* shown;  // the row's start
  const char* title;
  std::vector<const char*> helpKeys;
};
const HelpCase kCases[] = {
    {"",
     1,
     "NUTRALOG VERSION 1.1A   DAILY FOOD DIARY",
     "HELP: THE DAY SCREEN",
     {"{F1}", "?", "h", "H"}},
    {"{ESC}", 4, "             DAILY FOOD DIARY", "HELP: DIETLOG'S MENU", {"{F1}", "?", "h"}},
    {"{ESC}2",
     3,
     "No.  First name                Last name",
     "HELP: CHOOSING A PERSON",
     {"{F1}", "?"}},
    {"AB",
     4,
     "Type part of a food's name, or choose a category to look through:",
     "HELP: FINDING A FOOD",
     {"{F1}"}},
    {"ABMIL{ENTER}",
     2,
     "               Standard Serving Sizes for MILK, WHOLE",
     "HELP: THE AMOUNT EATEN",
     {"{F1}", "?"}},
    {"ABMIL{ENTER}S1{ENTER}",
     1,
     "Name----------------------  MILK, WHOLE",
     "HELP: THE VALUES BEFORE STORING",
     {"{F1}", "?", "h"}},
    {"V",
     4,
     "CALORIES (KCAL) - WEEK 2026-12-20 TO 2026-12-26",
     "HELP: THE WEEK",
     {"{F1}", "?", "h"}},
    {"M", 4, "CALORIES (KCAL) - DECEMBER 2026", "HELP: THE MONTH", {"{F1}", "?"}},
    {"Y", 4, "CALORIES (KCAL) - YEAR 2026", "HELP: THE YEAR", {"{F1}"}},
    {"R",
     4,
     "TOP FOODS FOR CALORIES (KCAL) - WEEK 2026-12-20 TO 2026-12-26",
     "HELP: THE TOP FOODS",
     {"{F1}", "?"}},
    {"VW", 4, "WEIGHT (LBS) - DECEMBER 2026", "HELP: THE WEIGHTS OF THE MONTH", {"{F1}", "?"}},
    {"FABMIL{ENTER}S1{ENTER}",
     1,
     "NUTRALOG VERSION 1.1A   A MEAL FOR SEVERAL PERSONS",
     "HELP: A MEAL FOR SEVERAL PERSONS",
     {"{F1}", "?"}},
    {"S", 1, "NUTRALOG VERSION 1.1A   SAVED MEALS", "HELP: SAVED MEALS", {"{F1}", "?"}},
    {"VN", 4, "CHOOSE A NUTRIENT", "HELP: CHOOSING A NUTRIENT", {"{F1}", "?"}},
};

TEST(DietlogHelp, EveryScreenHasItsHelpAndAnyKeyGoesBack) {
  DietlogInstallation inst;
  for (const HelpCase& c : kCases) {
    const std::string title = c.title, shown = c.shown;
    for (const char* key : c.helpKeys) {
      const std::string keys = std::string(c.keys) + key;
      DietlogRun help(inst, keys);
      ASSERT_TRUE(help.Go().exhausted) << keys;
      EXPECT_EQ(help.run.Text(4, 1, static_cast<int>(title.size())), title) << keys << "\n"
                                                                            << help.run.Dump();
      EXPECT_EQ(help.Row(24), "Press any key to go back") << keys;
      DietlogRun back(inst, keys + "x");
      ASSERT_TRUE(back.Go().exhausted) << keys;
      EXPECT_EQ(back.Row(c.row).substr(0, shown.size()), shown) << keys << "x\n" << back.run.Dump();
    }
  }
  EXPECT_EQ(inst.DiaryBytes(), "");  // looking at the help stores nothing
}

// Where ? is typed into an entry it stays a character; H is no longer a shortcut to the weights.
// A page longer than the rows between the title and the status line loses its last lines
// unseen; every topic has a page that fits.
TEST(DietlogHelp, EveryTopicHasAPageThatFitsTheScreen) {
  for (int t = static_cast<int>(HelpTopic::kMenu); t <= static_cast<int>(HelpTopic::kHousehold);
       ++t) {
    const std::vector<const char*>* lines = HelpLines(static_cast<HelpTopic>(t));
    ASSERT_NE(lines, nullptr) << t;
    EXPECT_LE(lines->size(), static_cast<size_t>(kHelpRows)) << t;
    for (const char* line : *lines) EXPECT_LE(std::string(line).size(), 79u) << t << ": " << line;
  }
}

TEST(DietlogHelp, TheQuestionMarkIsTypedWhereItIsACharacter) {
  DietlogInstallation inst;
  DietlogRun finder(inst, "AB?");
  ASSERT_TRUE(finder.Go().exhausted);
  EXPECT_EQ(finder.run.Text(3, 1, 8), "Name: ? ");
  DietlogRun weights(inst, "H");
  ASSERT_TRUE(weights.Go().exhausted);
  EXPECT_EQ(weights.run.Dump().find("WEIGHT (LBS)"), std::string::npos);
}

// A person's password: F1 explains it; the password typed afterwards still opens the person.
TEST(DietlogHelp, ThePasswordScreenHasItsHelp) {
  DietlogInstallation inst;
  WriteFile(inst.Person("DIETPRS.PRS"),
            PersonnelFileBytes({{"SMITH", "ANN", "ROSE", "SMIT2"}, {"JONES", "BOB", "", "JONE3"}}));
  WriteFile(inst.dir / "DIETFIG.DAT",
            ConfigFileBytes("VERSION 1.1A", "FOOD\\", "PERSONS\\", "SMIT2", "MASTER"));
  DietlogRun help(inst, "{F1}");
  ASSERT_TRUE(help.Go().exhausted);
  EXPECT_EQ(help.run.Text(4, 1, 18), "HELP: THE PASSWORD");
  DietlogRun open(inst, "{F1}xROSE{ENTER}");
  ASSERT_TRUE(open.Go().exhausted);
  EXPECT_EQ(open.run.Text(2, 70, 9), "ANN SMITH");
}

}  // namespace
}  // namespace nutra::test
