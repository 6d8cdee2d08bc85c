// The household's week through the whole of DIETLOG on the headless console: ANN SMITH (the
// default person, a woman whose needs are today's for her group: iron 18 mg, sodium 1500 mg with
// its CDRR 2300 mg) and BOB JONES, protected
// by the password OAK, each with a diary in the week of 20 to 26 December 2026 (the clock at the
// 22nd); U on the day screen, his password given with his column's number, P prints the week.
#include <gtest/gtest.h>

#include "records/config_file.h"
#include "tests/dietlog/dietlog_fixture.h"
#include "tests/needcalc/needcalc_fixture.h"
#include "tests/support/diary_entries.h"

namespace nutra::test {
namespace {

DiaryEntry Item(CalendarDate d, float iron, float sodium) {
  DiaryEntry e = Serving(d, Meal::kBreakfast, "DAIRY", 2, "MILK, WHOLE");
  e.eaten[0] = 300;
  e.eaten[10] = iron;
  e.eaten[5] = sodium;
  return e;
}

class HouseholdProgramTest : public ::testing::Test {
 protected:
  HouseholdProgramTest() {
    WriteFile(inst.Person("DIETPRS.PRS"), PersonnelFileBytes({{"SMITH", "ANN", "", "SMIT2"},
                                                              {"JONES", "BOB", "OAK", "JONE3"}}));
    WriteFile(inst.dir / "DIETFIG.DAT",
              ConfigFileBytes("VERSION 1.1A", "FOOD\\", "PERSONS\\", "SMIT2", "MASTER"));
    // Ann: iron met on the 20th (20 mg) and the 22nd (18 mg, the need itself), short on the
    // 21st (4 mg); sodium met every day (1600 mg and more), above its CDRR 2300 mg on the 20th
    // only (2300 mg is not above); the week before an item that must not count. Weighed 150
    // and 149.2 lbs.
    Write("SMIT2", {Item({2026, 12, 20}, 20, 3000), Item({2026, 12, 21}, 4, 1600),
                    Item({2026, 12, 22}, 18, 2300), Item({2026, 12, 19}, 50, 9000),
                    Weighed({2026, 12, 21}, 150), Weighed({2026, 12, 22}, 149.2)});
    // Bob: one day, iron 20 mg (a man's need is 8 mg).
    Write("JONE3", {Item({2026, 12, 23}, 20, 500)});
  }
  void Write(const std::string& id, const std::vector<DiaryEntry>& entries) {
    EXPECT_TRUE(AddToDiary(inst.dir.path(), id, entries).ok());
  }
  DietlogInstallation inst;
};

constexpr int kAnn = 14, kBob = 27, kCell = 12;                       // their columns
constexpr int kCalories = 5, kSodium = 10, kIron = 15, kWeight = 22;  // rows

// Vitamin A counts in µg RAE against her RDA of 700 µg (women 31-50), as on the day screen:
// these items' foods have no companion figures, so 4000 IU on the 24th is an estimated 800 µg
// (met); the other days hold 0 IU (short). The row names no unit: another member may be
// measured in IU.
TEST_F(HouseholdProgramTest, VitaminAIsCountedInMicrogramsAgainstTheNeed) {
  DiaryEntry carrot = Item({2026, 12, 24}, 0, 0);
  carrot.eaten[13] = 4000;
  {
    Diary d = inst.LoadedDiary();
    FileSystem fs(inst.dir.path());
    ASSERT_TRUE(AppendEntries(fs, 3, d, {carrot}).ok());
  }
  DietlogRun r(inst, "U");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.run.Text(18, 1, 13), "Vit A        ");
  EXPECT_EQ(r.run.Text(18, kAnn, kCell), "       1/3/-");
}

TEST_F(HouseholdProgramTest, EveryPersonsWeekTheProtectedOneOnceThePasswordIsGiven) {
  DietlogRun r(inst, "U");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.run.Text(1, 25, 20), "THE HOUSEHOLD'S WEEK");
  EXPECT_EQ(r.Row(2).substr(0, 29), "WEEK 2026-12-20 TO 2026-12-26");
  EXPECT_EQ(r.run.Text(3, kAnn, kCell), " 1 ANN SMITH");
  EXPECT_EQ(r.run.Text(4, kAnn, kCell), "      3 of 7");
  EXPECT_EQ(r.run.Text(kIron, kAnn, kCell), "       2/1/0");
  EXPECT_EQ(r.run.Text(kSodium, kAnn, kCell), "       3/0/1");
  EXPECT_EQ(r.run.screen().At(kSodium, kAnn + kCell - 1).fg, 4);  // red: a day over
  EXPECT_EQ(r.run.Text(kCalories, kAnn, kCell), "       0/3/-");
  EXPECT_EQ(r.run.Text(kWeight, kAnn, kCell), "  149.2 -0.8");
  // Bob's name, but none of his figures, until his password is given.
  EXPECT_EQ(r.run.Text(3, kBob, kCell), " 2 BOB JONES");
  EXPECT_EQ(r.run.Text(4, kBob, kCell), "    password");
  EXPECT_EQ(r.run.Text(kIron, kBob, kCell), std::string(kCell, ' '));

  for (const char* password : {"oak", "MASTER"}) {
    DietlogRun open(inst, std::string("U2") + password + "{ENTER}");
    ASSERT_TRUE(open.Go().exhausted) << open.run.Dump();
    EXPECT_EQ(open.run.Text(4, kBob, kCell), "      1 of 7") << password;
    EXPECT_EQ(open.run.Text(kIron, kBob, kCell), "       1/0/0") << password;
    EXPECT_EQ(open.run.Text(kWeight, kBob, kCell), "   no weight") << password;
  }
  DietlogRun wrong(inst, "U2ASH{ENTER}x");
  ASSERT_TRUE(wrong.Go().exhausted) << wrong.run.Dump();
  EXPECT_EQ(wrong.run.Text(4, kBob, kCell), "    password");
  // Asked once a run: after Esc and U again, his week shows at once.
  DietlogRun again(inst, "U2OAK{ENTER}{ESC}U");
  ASSERT_TRUE(again.Go().exhausted) << again.run.Dump();
  EXPECT_EQ(again.run.Text(4, kBob, kCell), "      1 of 7");
}

TEST_F(HouseholdProgramTest, TheWeekBeforeAndThePrint) {
  DietlogRun before(inst, "U{LEFT}");
  ASSERT_TRUE(before.Go().exhausted) << before.run.Dump();
  EXPECT_EQ(before.Row(2).substr(0, 29), "WEEK 2026-12-13 TO 2026-12-19");
  EXPECT_EQ(before.run.Text(4, kAnn, kCell), "      1 of 7");
  EXPECT_EQ(before.run.Text(kIron, kAnn, kCell), "       1/0/1");  // 50 mg: above the UL 45

  DietlogRun print(inst, "UP");
  ASSERT_TRUE(print.Go().exhausted) << print.run.Dump();
  EXPECT_EQ(print.Row(24), "The household's week was added to the printer file LPT1.TXT.");
  const std::string printed = ReadFile(inst.dir / "LPT1.TXT");
  for (const char* line : {
           "THE HOUSEHOLD'S WEEK - WEEK 2026-12-20 TO 2026-12-26\r\n",
           "ANN SMITH: 3 of 7 days logged; weight 149.2 -0.8 lbs\r\n",
           "  Iron mg             2      1               0\r\n",
           "  Sodium mg           3      0               1\r\n",
           "  Calories            0      3               -\r\n",
           "BOB JONES: protected by a password not given, not shown\r\n",
       })
    EXPECT_NE(printed.find(line), std::string::npos) << line << printed;
  EXPECT_EQ(printed.back(), '\n');
  EXPECT_NE(printed.find("\f\r\n"), std::string::npos);
}

// Seven persons: five a page, ↓ the next; a digit is the column on the page shown. The sixth
// (protected) has no requirement file and no diary, the seventh a diary of another version.
TEST_F(HouseholdProgramTest, MorePersonsThanColumnsAndTheirProblems) {
  std::vector<FixturePerson> persons = {{"SMITH", "ANN", "", "SMIT2"},
                                        {"JONES", "BOB", "OAK", "JONE3"}};
  for (const char* id : {"CAT4", "DAN5", "EVE6", "FAY7", "GUS8"})
    persons.push_back({id, id, id[0] == 'F' ? "ELM" : "", id});
  WriteFile(inst.Person("DIETPRS.PRS"), PersonnelFileBytes(persons));
  for (const char* id : {"CAT4", "DAN5", "EVE6", "GUS8"})
    inst.WriteRequirements(id, RequirementFixture());
  std::string other = ReadFile(inst.Person("SMIT2.LOG"));
  const size_t version = other.find("VERSION 1.1A");
  ASSERT_NE(version, std::string::npos);
  other.replace(version, 12, "VERSION 9.9Z");
  WriteFile(inst.Person("GUS8.LOG"), other);

  DietlogRun r(inst, "U{DOWN}");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.run.Text(3, kAnn, kCell), " 1 FAY7 FAY7");
  EXPECT_EQ(r.run.Text(4, kAnn, kCell), "    password");
  EXPECT_EQ(r.run.Text(3, kBob, kCell), " 2 GUS8 GUS8");
  EXPECT_EQ(r.run.Text(4, kBob, kCell), "other format");
  DietlogRun open(inst, "U{DOWN}1ELM{ENTER}");
  ASSERT_TRUE(open.Go().exhausted) << open.run.Dump();
  EXPECT_EQ(open.run.Text(4, kAnn, kCell), "    no needs");
  // No requirement file: no sex and age, so neither a need nor a limit to count days against.
  EXPECT_EQ(open.run.Text(kIron, kAnn, kCell), "       -/-/-");
  DietlogRun back(inst, "U{DOWN}{UP}");
  ASSERT_TRUE(back.Go().exhausted) << back.run.Dump();
  EXPECT_EQ(back.run.Text(3, kAnn, kCell), " 1 ANN SMITH");
}

}  // namespace
}  // namespace nutra::test
