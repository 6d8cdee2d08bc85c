// DIETLOG through the whole program on the headless console: start-up and the day screen (the
// day's items by meal, the seventeen totals against the requirements with percents, bars and
// their colours, the upper limits), the keys that move between days, and the way back.
#include <gtest/gtest.h>

#include "dietlog/day_view.h"
#include "records/config_file.h"
#include "records/personnel_file.h"
#include "tests/dietlog/dietlog_fixture.h"
#include "tests/dietlog/year_diary.h"
#include "tests/support/diary_entries.h"

namespace nutra::test {
namespace {

// Breakfast: 8 ounces of whole milk (0.93 of a serving of 8.61 oz, 149 kcal: 138.57 kcal).
const std::string kAddMilk =
    "AB"
    "MIL{ENTER}"
    "O8{ENTER}"
    "Y";

TEST(DietlogDayScreen, StartsOnTodayForTheDefaultPerson) {
  DietlogInstallation inst;
  DietlogRun r(inst, "");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.run.Text(1, 1, 40), "NUTRALOG VERSION 1.1A   DAILY FOOD DIARY");
  EXPECT_EQ(r.run.screen().At(1, 1).bg, 1);
  EXPECT_EQ(r.run.Text(2, 1, 32), "TUESDAY 22 DECEMBER 2026 (today)");
  EXPECT_EQ(r.run.Text(2, 70, 10), "ANN SMITH ");
  EXPECT_EQ(r.run.screen().At(2, 70).bg, 7);
  for (const char* meal : {"BREAKFAST", "LUNCH", "DINNER", "SNACKS"})
    EXPECT_NE(r.run.Dump().find(meal), std::string::npos) << meal;
  // Needs: the person's own values (her 2243 kcal typed in NEEDCALC), else today's DRI for
  // women 31-50 (dri.csv: carbohydrate 130 g, thiamin and riboflavin 1.1 mg, vitamin D 600 IU),
  // not the 1980 table's 1.0, 1.2 and "400" (which was 10 µg).
  EXPECT_EQ(r.run.Text(4, 40, 25), "Calories      0.00   2243");
  EXPECT_EQ(r.run.Text(5, 40, 25), "Carbs g       0.00    130");
  EXPECT_EQ(r.run.Text(15, 40, 25), "Vit B1 mg     0.00    1.1");
  EXPECT_EQ(r.run.Text(18, 40, 25), "Vit B2 mg     0.00    1.1");
  EXPECT_EQ(r.run.Text(20, 40, 25), "Vit D IU      0.00    600");
  EXPECT_EQ(r.Row(24), "");
  // Nothing is created by looking.
  EXPECT_EQ(inst.DiaryBytes(), "");
}

TEST(DietlogDayScreen, TotalsPercentsAndBarsAgainstTheRequirements) {
  DietlogInstallation inst;
  // Three servings of cheese (114 kcal) and the milk: 480.57 kcal of 2243; B2 3.93 mg of 1.1.
  DietlogRun r(inst, kAddMilk +
                         "AL"
                         "CHED{ENTER}"
                         "S3{ENTER}"
                         "Y");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.Row(4).substr(0, 38), "BREAKFAST                          139");
  EXPECT_EQ(r.Row(5).substr(0, 38), "  1 MILK, WHOLE             8 oz   139");
  EXPECT_EQ(r.Row(6).substr(0, 38), "LUNCH                              342");
  EXPECT_EQ(r.Row(7).substr(0, 38), "  2 CHEESE, CHEDDAR       3 serv   342");
  EXPECT_EQ(r.run.Text(4, 40, 40),
            "Calories     480.6   2243  21%\xDB\xDB\xFA\xFA\xFA\xFA\xFA\xFA\xFA\xFA");
  EXPECT_EQ(r.run.screen().At(4, 70).fg, 7);  // a shortfall: the plain bar
  // Vitamin B2: 3.93 mg of 1.1 mg, met: the percent and the bar in green.
  EXPECT_EQ(r.run.Text(18, 40, 40),
            "Vit B2 mg     3.93    1.1 357%\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB");
  EXPECT_EQ(r.run.screen().At(18, 68).fg, 2);
  EXPECT_EQ(r.run.screen().At(18, 79).fg, 2);
  EXPECT_EQ(r.Row(24), "Stored: CHEESE, CHEDDAR, 3 serv.");
  EXPECT_EQ(r.run.screen().At(7, 1).bg, 7);  // the item just stored is the chosen one
}

TEST(DietlogDayScreen, AboveAnUpperLimitTheDayWarnsInRed) {
  DietlogInstallation inst;
  // A salty soup in the personal category: 1200 mg of sodium a serving.
  std::string food = FoodRecordFixture({"SALTY SOUP", 8, 227, 80});
  food.replace(65, 5, " 1200");
  WriteFile(inst.dir / "FOOD/PERSITM.DAT", Pad(" 2", 31) + Pad("VERSION 1.1A", 99) + "\r\n" + food);
  DietlogRun r(inst,
               "AD"
               "SOUP{ENTER}"
               "S2{ENTER}"
               "Y");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  // The AI of women 31-50 (1500 mg; her saved 475 is NEEDCALC's 500 less 25 for who salts, no
  // value of her own); the warning is their CDRR (2300 mg).
  EXPECT_EQ(r.Row(9).substr(39), "Sodium mg   2400.0   1500 160%>CDRR 2300");
  EXPECT_EQ(r.run.screen().At(9, 71).fg, 4);
  EXPECT_EQ(r.run.screen().At(9, 67).fg, 4);
  EXPECT_EQ(r.Row(24), "Stored: SALTY SOUP, 2 serv.");
  // The warning stands on the row above the keys in place of the colours' legend, and the
  // status line is free for the item chosen with the arrows: both are seen at once.
  EXPECT_EQ(r.Row(21), "Above the CDRR for women 31-50: Sodium");
  EXPECT_EQ(r.run.screen().At(21, 1).fg, 4);
  struct Case {
    const char* keys;
    const char* status;
  };
  const Case cases[] = {
      {"", ""},
      {"{DOWN}", "1 SALTY SOUP, 2 serv (PERSITM)"},
      {"{UP}", "1 SALTY SOUP, 2 serv (PERSITM)"},
      {"{DOWN}{DOWN}", "1 SALTY SOUP, 2 serv (PERSITM)"},
  };
  for (const Case& c : cases) {
    DietlogRun again(inst, c.keys);
    ASSERT_TRUE(again.Go().exhausted);
    EXPECT_EQ(again.Row(24), c.status) << c.keys;
    EXPECT_EQ(again.Row(21), "Above the CDRR for women 31-50: Sodium") << c.keys;
    EXPECT_EQ(again.run.screen().At(7, 5).bg, *c.keys ? 7 : 0) << c.keys;  // the soup
  }
  // A day within the limits keeps the legend there.
  DietlogRun before(inst, "{LEFT}");
  ASSERT_TRUE(before.Go().exhausted);
  EXPECT_EQ(before.Row(21), "RED above a limit  GREEN hot key, need met");
}

// The percent and the bar follow one figure, the percent rounded to a whole: Vitamin D against
// the RDA of women 31-50, 600 IU. 150 + 89.97 IU are 39.995 %, shown as 40 % beside four cells;
// 599.2 IU are 99.87 %, shown as 100 % beside a full bar in green, as the need shown met.
TEST(DietlogDayScreen, ThePercentAndTheBarShowTheSameFigure) {
  struct Case {
    std::vector<const char*> vitaminD;  // IU of each food, one serving each
    const char* percent;                // columns 65 to 69 of the Vit D row
    int cells;                          // full cells of the bar
    int fg;                             // the colour of the percent and the bar
  };
  const std::string dot(1, '\xFA'), cell(1, '\xDB');
  auto bar = [&](int full) {
    std::string b;
    for (int i = 0; i < 10; ++i) b += i < full ? cell : dot;
    return b;
  };
  const Case cases[] = {
      {{"150", "89.97"}, "  40%", 4, 7},
      {{"599.2"}, " 100%", 10, 2},
      {{"236.8"}, "  39%", 3, 7},  // 39.47 %
      {{"599.9", "599.9"}, " 200%", 10, 2},
  };
  for (const Case& c : cases) {
    DietlogInstallation inst;
    std::string foods =
        Pad(" " + std::to_string(c.vitaminD.size() + 1), 31) + Pad("VERSION 1.1A", 99) + "\r\n";
    std::string keys;
    for (size_t f = 0; f < c.vitaminD.size(); ++f) {
      std::string food = FoodRecordFixture({"SUNNY FOOD " + std::to_string(f + 1), 1, 28, 10});
      food.replace(120, 5, Pad(c.vitaminD[f], 5));  // Vit D: the last nutrient field
      foods += food;
      keys += "ABSUNNY FOOD " + std::to_string(f + 1) + "{ENTER}S1{ENTER}Y";
    }
    WriteFile(inst.dir / "FOOD/PERSITM.DAT", foods);
    DietlogRun r(inst, keys);
    ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
    EXPECT_EQ(r.run.Text(20, 65, 15), std::string(c.percent) + bar(c.cells)) << c.percent;
    EXPECT_EQ(r.run.screen().At(20, 68).fg, c.fg) << c.percent;
    EXPECT_EQ(r.run.screen().At(20, 70).fg, c.fg) << c.percent;
  }
}

// Far above a limit the percent keeps its column (no stars, no text run into the limit), and
// the row stays inside the screen.
TEST(DietlogDayScreen, FarAboveAnUpperLimitThePercentStaysReadable) {
  DietlogInstallation inst;
  std::string food = FoodRecordFixture({"SALTY SOUP", 8, 227, 80});
  food.replace(65, 5, " 1200");
  WriteFile(inst.dir / "FOOD/PERSITM.DAT", Pad(" 2", 31) + Pad("VERSION 1.1A", 99) + "\r\n" + food);
  DietlogRun r(inst,
               "AD"
               "SOUP{ENTER}"
               "S20{ENTER}"
               "Y");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.Row(9).substr(39), "Sodium mg    24000   1500>999%>CDRR 2300");
  EXPECT_EQ(r.run.screen().At(9, 65).fg, 4);
}

// A long name (24 and 24 characters) beside a long date: the date stays whole, the name is
// cut one blank after it and still ends at column 78.
TEST(DietlogDayScreen, ALongNameNeverCoversTheDate) {
  DietlogInstallation inst;
  const std::string last = "WORTHINGTON-FITZWILLIAMS";   // 24
  const std::string first = "ALEXANDRA-KATHERINE-JOAN";  // 24
  WriteFile(inst.Person("DIETPRS.PRS"),
            records::EncodePersonnelHeader(3) +
                records::EncodePerson(
                    {last, first, records::ScramblePassword(Pad("", records::kPersonPasswordWidth)),
                     "SMIT2"}) +
                records::EncodePerson(
                    {"JONES", "BOB",
                     records::ScramblePassword(Pad("", records::kPersonPasswordWidth)), "JONE3"}));
  DietlogRun r(inst, "G9-30-2025{ENTER}");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  const std::string date = "TUESDAY 30 SEPTEMBER 2025 (448 days ago)";
  EXPECT_EQ(r.Row(2), date + " " + (first + " " + last).substr(0, 77 - date.size()));
  EXPECT_EQ(r.run.screen().At(2, 41).bg, 0);
  EXPECT_EQ(r.run.screen().At(2, 78).bg, 7);
}

// The day screen's place on its own: the arrows and pages move by a day (the choice starts
// over) or by an item round the list; a day more than 31 days after today is refused unless the
// diary holds entries on it.
TEST(DietlogDayPlace, ArrowsMoveTheDayOrTheItemAndFarDaysAreRefused) {
  const CalendarDate today{2026, 12, 22};
  struct Case {
    int scan;
    DayPlace at;
    int items;
    DayPlace after;
  };
  const Case cases[] = {
      {scan::kLeft, {today, 2}, 3, {{2026, 12, 21}, 0}},
      {scan::kPgUp, {{2027, 1, 1}, 0}, 0, {{2026, 12, 31}, 0}},
      {scan::kRight, {{2026, 12, 31}, 1}, 3, {{2027, 1, 1}, 0}},
      {scan::kPgDn, {{2028, 2, 28}, 0}, 0, {{2028, 2, 29}, 0}},
      {scan::kUp, {today, 0}, 3, {today, 3}},  // from no item up to the last
      {scan::kUp, {today, 1}, 3, {today, 3}},
      {scan::kUp, {today, 3}, 3, {today, 2}},
      {scan::kDown, {today, 3}, 3, {today, 1}},
      {scan::kDown, {today, 0}, 3, {today, 1}},
      {scan::kDown, {today, 0}, 0, {today, 0}},  // a day without items
      {scan::kHome, {today, 2}, 3, {today, 2}},
  };
  for (const Case& k : cases) {
    const DayPlace p = PlaceAfterArrow(k.at, k.scan, k.items);
    EXPECT_EQ(p.day, k.after.day) << k.scan << " " << DateText(k.at.day);
    EXPECT_EQ(p.selected, k.after.selected) << k.scan << " " << k.at.selected;
  }

  const Diary diary = DiaryOf({Eaten({2027, 3, 1}, {})});
  std::string refusal;
  const DayPlace at{today, 2};
  const DayPlace last = PlaceOnDay(diary, at, {2027, 1, 22}, today, DateForm::kIso, refusal);
  EXPECT_EQ(last.day, (CalendarDate{2027, 1, 22}));  // the 31st day after today
  EXPECT_EQ(last.selected, 0);
  EXPECT_EQ(refusal, "");
  const DayPlace far = PlaceOnDay(diary, at, {2027, 1, 23}, today, DateForm::kIso, refusal);
  EXPECT_EQ(far.day, today);
  EXPECT_EQ(far.selected, 2);
  EXPECT_EQ(refusal, "2027-01-23 is more than 31 days after today: not a day to log yet.");
  const DayPlace logged =
      PlaceOnDay(diary, at, {2027, 3, 1}, today, DateForm::kMonthFirst, refusal);
  EXPECT_EQ(logged.day, (CalendarDate{2027, 3, 1}));  // far ahead, but the diary holds it
  EXPECT_EQ(refusal, "");
}

TEST(DietlogDayScreen, KeysMoveBetweenDays) {
  struct Case {
    const char* keys;
    const char* date;
    const char* status;
  };
  const Case cases[] = {
      {"{LEFT}", "MONDAY 21 DECEMBER 2026 (yesterday)", ""},
      {"{PGUP}{PGUP}", "SUNDAY 20 DECEMBER 2026 (2 days ago)", ""},
      {"{RIGHT}", "WEDNESDAY 23 DECEMBER 2026 (tomorrow)", ""},
      {"{PGDN}{PGDN}", "THURSDAY 24 DECEMBER 2026 (in 2 days)", ""},
      {"{LEFT}{LEFT}{LEFT}T", "TUESDAY 22 DECEMBER 2026 (today)", ""},
      {"t", "TUESDAY 22 DECEMBER 2026 (today)", ""},
      // Up to 31 days ahead, and no further: a year typed wrong makes no day far ahead.
      {"G1-22-2027{ENTER}", "FRIDAY 22 JANUARY 2027 (in 31 days)", ""},
      {"G1-22-2027{ENTER}{RIGHT}", "FRIDAY 22 JANUARY 2027 (in 31 days)",
       "2027-01-23 is more than 31 days after today: not a day to log yet."},
      {"G1-23-2027{ENTER}", "TUESDAY 22 DECEMBER 2026 (today)",
       "2027-01-23 is more than 31 days after today: not a day to log yet."},
      {"G2-29-2028{ENTER}", "TUESDAY 22 DECEMBER 2026 (today)",
       "2028-02-29 is more than 31 days after today: not a day to log yet."},
      {"G12-1{ENTER}", "TUESDAY 1 DECEMBER 2026 (21 days ago)", ""},
      {"G2-29-2027{ENTER}", "TUESDAY 22 DECEMBER 2026 (today)", "There is no such date: 2-29-2027"},
      {"G{ESC}", "TUESDAY 22 DECEMBER 2026 (today)", ""},
      {"G12-31-9999{ENTER}", "TUESDAY 22 DECEMBER 2026 (today)",
       "9999-12-31 is more than 31 days after today: not a day to log yet."},
      // Every form the suite shows a date in: ISO, the month first, the heading's own words.
      {"G2027-01-01{ENTER}", "FRIDAY 1 JANUARY 2027 (in 10 days)", ""},
      {"G01-02-2027{ENTER}", "SATURDAY 2 JANUARY 2027 (in 11 days)", ""},
      {"GSATURDAY 2 JANUARY 2027{ENTER}", "SATURDAY 2 JANUARY 2027 (in 11 days)", ""},
      {"G2 jan 2027{ENTER}", "SATURDAY 2 JANUARY 2027 (in 11 days)", ""},
      {"G20270102{ENTER}", "SATURDAY 2 JANUARY 2027 (in 11 days)", ""},
      {"GFRIDAY 2 JANUARY 2027{ENTER}", "TUESDAY 22 DECEMBER 2026 (today)",
       "There is no such date: FRIDAY 2 JANUARY 2027"},
  };
  for (const Case& c : cases) {
    DietlogInstallation inst;
    DietlogRun r(inst, c.keys);
    ASSERT_TRUE(r.Go().exhausted) << c.keys;
    EXPECT_EQ(r.Row(2).substr(0, std::string(c.date).size()), c.date) << c.keys;
    EXPECT_EQ(r.Row(24), c.status) << c.keys;
  }
}

// The short dates follow the installation's form: ISO unless the installation settings chose
// the month first; G takes either whichever is shown.
TEST(DietlogDayScreen, DatesShowInTheInstallationsForm) {
  struct Case {
    const char* dateCode;  // record 2's code D in DIETFIG.DAT
    const char* prompt;
    const char* finderTitle;
  };
  const Case cases[] = {
      {"", "Go to the date (yyyy-mm-dd):", "Add to BREAKFAST of 2026-12-22"},
      {"MDY", "Go to the date (mm-dd-yyyy):", "Add to BREAKFAST of 12-22-2026"},
  };
  for (const Case& c : cases) {
    DietlogInstallation inst;
    std::string config = ReadFile(inst.dir / "DIETFIG.DAT");
    config.replace(68 + 58, 8, Pad(c.dateCode, 8));
    WriteFile(inst.dir / "DIETFIG.DAT", config);
    DietlogRun prompt(inst, "G");
    ASSERT_TRUE(prompt.Go().exhausted);
    EXPECT_EQ(prompt.Row(24), c.prompt) << c.dateCode;
    DietlogRun finder(inst, "AB");
    ASSERT_TRUE(finder.Go().exhausted);
    EXPECT_EQ(finder.Row(2), c.finderTitle) << c.dateCode;
    for (const char* typed : {"G2027-01-02{ENTER}", "G01-02-2027{ENTER}"}) {
      DietlogRun go(inst, typed);
      ASSERT_TRUE(go.Go().exhausted);
      EXPECT_EQ(go.run.Text(2, 1, 23), "SATURDAY 2 JANUARY 2027") << c.dateCode << typed;
    }
  }
}

// A diary that holds an item on 31 December 9999 (logged before far days were refused): the
// day records stay on the real year, and that day can still be gone to, to delete the item.
TEST(DietlogDayScreen, AnItemFarAheadLeavesTheDayRecordsOnTheRealYear) {
  DietlogInstallation inst;
  DietlogRun today(inst, kAddMilk);
  ASSERT_TRUE(today.Go().exhausted);
  std::string diary = inst.DiaryBytes();
  std::string far = RecordOf(diary, kDiaryRecordLength, 2);
  ASSERT_EQ(far.substr(1, 8), "20261222");
  far.replace(1, 8, "99991231");
  WriteFile(
      inst.Person("SMIT2.LOG"),
      EncodeDiaryHeader(2, "SMIT2") + diary.substr(kDiaryRecordLength, kDiaryRecordLength) + far);
  DietlogRun r(inst, "G12-31-9999{ENTER}");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_TRUE(r.Row(2).starts_with("FRIDAY 31 DECEMBER 9999")) << r.Row(2);
  // Record 357 (22 December) holds today's milk: 139 kcal, one item, the year 2026.
  const std::string now = inst.Requirements("SMIT2");
  EXPECT_EQ(FieldInt(now, 357, 1), 139);
  EXPECT_EQ(FieldInt(now, 357, 2), 1);
  EXPECT_EQ(FieldInt(now, 357, 3), 2026);
}

TEST(DietlogDayScreen, YesterdayAndBackKeepTheirItems) {
  DietlogInstallation inst;
  DietlogRun r(inst, "{LEFT}" + kAddMilk + "{RIGHT}");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Row(5), "LUNCH                                  Carbs g       0.00    130   0%" +
                          std::string(10, '\xFA'));
  DietlogRun back(inst, "{LEFT}");
  ASSERT_TRUE(back.Go().exhausted);
  EXPECT_EQ(back.Row(5).substr(0, 38), "  1 MILK, WHOLE             8 oz   139");
}

TEST(DietlogDayScreen, ArrowsChooseTheItemAndTheStatusLineNamesIt) {
  DietlogInstallation inst;
  DietlogRun r(inst, kAddMilk +
                         "AS"
                         "APPLE{ENTER}"
                         "G100{ENTER}"
                         "Y"
                         "{DOWN}{DOWN}{UP}");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  // Two items; Down from 2 wraps to 1, Down to 2, Up to 1.
  EXPECT_EQ(r.Row(24), "1 MILK, WHOLE, 8 oz (DAIRY)");
  EXPECT_EQ(r.run.screen().At(5, 5).bg, 7);
  EXPECT_EQ(r.run.screen().At(10, 5).bg, 0);
}

// A day of twenty items holds more rows than the item column: the column follows the chosen
// item and arrows show that more rows are above or below.
TEST(DietlogDayScreen, ALongDayScrollsWithTheChosenItem) {
  DietlogInstallation inst;
  WriteYearDiary(inst.dir.path(), {2026, 12, 22}, 1, 20);
  DietlogRun top(inst, "");
  ASSERT_TRUE(top.Go().exhausted);
  EXPECT_EQ(top.Row(4).substr(0, 9), "BREAKFAST");
  EXPECT_EQ(top.run.Text(20, 39, 1), "\x19");
  DietlogRun last(inst, "{UP}");  // from no item, Up chooses the last one
  ASSERT_TRUE(last.Go().exhausted);
  EXPECT_EQ(last.run.Text(4, 39, 1), "\x18");
  EXPECT_EQ(last.Row(24), "20 FOOD 20 OF THE DAY, 2 serv (DAIRY)");
  EXPECT_EQ(last.Row(20).substr(0, 38), " 20 FOOD 20 OF THE DAY    2 serv   238");
  EXPECT_EQ(last.run.screen().At(20, 5).bg, 7);
  EXPECT_EQ(last.Row(4).substr(0, 39), "  6 FOOD 2 OF THE DAY     2 serv   202\x18");
}

TEST(DietlogDayScreen, EscapeLeadsToTheMenuAndItsLastChoiceToTheCentralMenu) {
  DietlogInstallation inst;
  DietlogRun r(inst, "{ESC}");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.run.Text(4, 14, 16), "DAILY FOOD DIARY");
  EXPECT_EQ(r.Row(6), "Diary of  -ANN SMITH");
  EXPECT_EQ(r.Row(9), "  1 - The day's diary: items, totals against the requirements");
  EXPECT_EQ(r.Row(10), "  2 - Keep the diary for a different person");
  EXPECT_EQ(r.Row(11), "  3 - Week, month and year views, top foods, weight trend");
  EXPECT_EQ(r.Row(12), "  4 - Return to Central Menu");
  EXPECT_EQ(r.run.screen().At(12, 3).fg, 2);

  DietlogRun day(inst, "{ESC}1");
  ASSERT_TRUE(day.Go().exhausted);
  EXPECT_EQ(day.run.Text(1, 25, 16), "DAILY FOOD DIARY");

  DietlogRun leave(inst, "{ESC}4");
  RunResult& end = leave.Go();
  ASSERT_TRUE(end.ended);
  EXPECT_EQ(end.end.handOff, "HUBMENU.EXE");
  EXPECT_EQ(leave.run.Text(10, 10, 25), "Returning to Central Menu");

  DietlogRun brk(inst, "{^C}");
  ASSERT_TRUE(brk.Go().ended);
  EXPECT_EQ(brk.run.result.end.status, kExitBreak);
}

TEST(DietlogDayScreen, AConfigurationOfAnotherVersionHandsBackToTheCentralMenu) {
  DietlogInstallation inst;
  WriteFile(inst.dir / "DIETFIG.DAT",
            ConfigFileBytes("VERSION 2.0", "FOOD\\", "PERSONS\\", "SMIT2"));
  DietlogRun r(inst, "x");
  RunResult& end = r.Go();
  ASSERT_TRUE(end.ended) << r.run.Dump();
  EXPECT_EQ(end.end.handOff, "HUBMENU.EXE");
  EXPECT_EQ(inst.DiaryBytes(), "");
}

}  // namespace
}  // namespace nutra::test
