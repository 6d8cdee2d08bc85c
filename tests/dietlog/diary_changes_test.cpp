// DIETLOG's changes to the diary through the whole program: adding, changing and deleting an
// item, copying a meal, the day's weight and printing, with the bytes they leave in the diary
// and in the day records of the requirement file; bad input, a full disk and a damaged diary
// change nothing.
#include "dietlog/diary_changes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "needcalc/needcalc_program.h"
#include "platform/special_files.h"
#include "tests/dietlog/dietlog_fixture.h"
#include "tests/support/file_faults.h"

namespace nutra::test {
namespace {

const std::string kAddMilk =
    "AB"
    "MIL{ENTER}"
    "O8{ENTER}"
    "Y";
constexpr int kToday = 357;  // 22 December's day record
constexpr int kYesterday = 356;

std::string DayRecord(const DietlogInstallation& inst, int n) {
  return RecordOf(inst.Requirements("SMIT2"), kReqRecord, n);
}

// The day screen's message after a change that went through: the change's own words, or that
// the diary was read again beside another program's change, or that it cannot be read again.
TEST(DietlogChangeMessages, WhatTheDayScreenSaysAfterAChange) {
  DiaryChange done;
  EXPECT_EQ(MessageAfter(done, "Stored: MILK, WHOLE, 8 oz.").text, "Stored: MILK, WHOLE, 8 oz.");
  EXPECT_FALSE(MessageAfter(done, "x").warning);
  DiaryChange again;
  again.readAgain = true;
  EXPECT_EQ(MessageAfter(again, "x").text,
            "Done. Another program had changed this day meanwhile: it is read again.");
  EXPECT_FALSE(MessageAfter(again, "x").warning);
  DiaryChange lost;
  lost.readAgain = true;
  lost.lost = true;
  EXPECT_EQ(MessageAfter(lost, "x").text,
            "The diary cannot be read again after the change; choose the person again.");
  EXPECT_TRUE(MessageAfter(lost, "x").warning);
}

TEST(DietlogChanges, AddingAnItemStoresItsSnapshotAndTheDayRecord) {
  DietlogInstallation inst;
  const std::string before = inst.Requirements("SMIT2");
  DietlogRun r(inst, kAddMilk);
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  const std::string diary = inst.DiaryBytes();
  ASSERT_EQ(diary.size(), 2u * kDiaryRecordLength);
  EXPECT_EQ(RecordOf(diary, kDiaryRecordLength, 1), EncodeDiaryHeader(1, "SMIT2"));
  const std::string item = RecordOf(diary, kDiaryRecordLength, 2);
  EXPECT_EQ(item.substr(0, 23), "I20261222BDAIRY    2   ");
  EXPECT_EQ(item.substr(23, 30), Pad("MILK, WHOLE", 30));
  EXPECT_EQ(item.substr(53, 13), Pad(" 8", 13));
  EXPECT_EQ(item[66], 'O');
  EXPECT_EQ(item.substr(67, 13), Pad(" .93", 13));
  EXPECT_EQ(item.substr(80, 13), Pad(" 8.61", 13));     // ounces per serving, as stored
  EXPECT_EQ(item.substr(332, 13), Pad(" 138.57", 13));  // calories eaten: cut to hundredths
  EXPECT_EQ(item.substr(345, 13), Pad(" .93", 13));
  // The day record: calories 139 (138.57), one item, the year, no weight, the rest 0.93 -> 1.
  const std::string now = inst.Requirements("SMIT2");
  EXPECT_EQ(FieldInt(now, kToday, 1), 139);
  EXPECT_EQ(FieldInt(now, kToday, 2), 1);
  EXPECT_EQ(FieldInt(now, kToday, 3), 2026);
  EXPECT_EQ(FieldInt(now, kToday, 4), 0);
  for (int f = 5; f <= 20; ++f) EXPECT_EQ(FieldInt(now, kToday, f), 1) << f;
  // Every other record, 367 to 372 among them, as it was.
  for (int n = 1; n <= 372; ++n)
    if (n != kToday) {
      EXPECT_EQ(RecordOf(now, kReqRecord, n), RecordOf(before, kReqRecord, n)) << n;
    }
}

TEST(DietlogChanges, GivingUpOrAnsweringNoStoresNothing) {
  const char* cases[] = {
      "A{ESC}",                  // at the meal
      "AB{ESC}",                 // in the finder
      "ABMIL{ENTER}{ESC}",       // at the amount
      "ABMIL{ENTER}A",           // A at the amount
      "ABMIL{ENTER}O8{ENTER}N",  // no at the values
      "ABMIL{ENTER}O8{ENTER}{ESC}",
  };
  for (const char* keys : cases) {
    DietlogInstallation inst;
    const std::string req = inst.Requirements("SMIT2");
    DietlogRun r(inst, keys);
    ASSERT_TRUE(r.Go().exhausted) << keys;
    EXPECT_EQ(inst.DiaryBytes(), "") << keys;
    EXPECT_EQ(inst.Requirements("SMIT2"), req) << keys;
    EXPECT_EQ(r.run.Text(1, 25, 16), "DAILY FOOD DIARY") << keys;
  }
}

TEST(DietlogChanges, AmountsOutOfRangeAreRefusedWithAReason) {
  struct Case {
    const char* keys;
    const char* message;
  };
  const Case cases[] = {
      {"{ENTER}", "Type the amount eaten, then Enter"},
      {"0{ENTER}", "The amount must be more than 0"},
      {"1..2{ENTER}", "\"1..2\" is not an amount: type it again"},
      {"-2{ENTER}", "The amount must be more than 0"},
      {"S400{ENTER}", "That is more than 327.67 servings: type a smaller amount"},
      {"S327.68{ENTER}", "That is more than 327.67 servings: type a smaller amount"},
      {"G99999{ENTER}", "That is more than 327.67 servings: type a smaller amount"},
      {"G.001{ENTER}", "\".001\" is not an amount: type it again"},
      {"G.01{ENTER}", "That is less than a hundredth of a serving: type a larger amount"},
  };
  for (const Case& c : cases) {
    DietlogInstallation inst;
    DietlogRun r(inst, std::string("ABMIL{ENTER}") + c.keys);
    ASSERT_TRUE(r.Go().exhausted) << c.keys;
    EXPECT_EQ(r.Row(6), c.message) << c.keys;
    EXPECT_EQ(r.run.screen().At(6, 1).fg, 4) << c.keys;
    EXPECT_EQ(inst.DiaryBytes(), "") << c.keys;
  }
  // A food without grams per serving cannot be logged in grams.
  DietlogInstallation inst;
  std::string food = FoodRecordFixture({"MYSTERY", 1, 0, 50});
  WriteFile(inst.dir / "FOOD/PERSITM.DAT", Pad(" 2", 31) + Pad("VERSION 1.1A", 99) + "\r\n" + food);
  DietlogRun r(inst, "ABMYST{ENTER}G10{ENTER}");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Row(6), "No grams per serving stored: choose another unit");
}

TEST(DietlogChanges, ChangingAnAmountRewritesTheItemInPlace) {
  DietlogInstallation inst;
  {
    DietlogRun r(inst, kAddMilk +
                           "AL"
                           "APP{ENTER}"
                           "S1{ENTER}"
                           "Y");
    ASSERT_TRUE(r.Go().exhausted);
  }
  const std::string before = inst.DiaryBytes();
  // Down chooses the first item, the milk: 2 servings of it.
  DietlogRun r(inst, "{DOWN}ES2{ENTER}Y");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.Row(24), "Changed: MILK, WHOLE, now 2 serv.");
  const std::string after = inst.DiaryBytes();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(RecordOf(after, kDiaryRecordLength, 1), RecordOf(before, kDiaryRecordLength, 1));
  EXPECT_EQ(RecordOf(after, kDiaryRecordLength, 3), RecordOf(before, kDiaryRecordLength, 3));
  const Diary d = inst.LoadedDiary();
  EXPECT_EQ(d.entries[0].amount, 2);
  EXPECT_EQ(d.entries[0].unit, AmountUnit::kServings);
  EXPECT_FLOAT_EQ(d.entries[0].eaten[0], 298);
  EXPECT_EQ(FieldInt(inst.Requirements("SMIT2"), kToday, 1), 298 + 95);
  // Without a chosen item E and D say so.
  DietlogInstallation empty;
  DietlogRun none(empty, "E");
  ASSERT_TRUE(none.Go().exhausted);
  EXPECT_EQ(none.Row(24), "This day has no item yet: A adds one.");
}

// E opens the amount screen at the item's own amount, on its unit's row: Enter keeps it,
// Backspace edits it, a typed figure replaces it, a unit letter starts that unit afresh.
TEST(DietlogChanges, ChangingAnAmountStartsAtTheItemsAmountAndUnit) {
  DietlogInstallation inst;
  {
    DietlogRun r(inst, kAddMilk);  // 8 oz
    ASSERT_TRUE(r.Go().exhausted);
  }
  DietlogRun screen(inst, "{DOWN}E");
  ASSERT_TRUE(screen.Go().exhausted) << screen.run.Dump();
  EXPECT_EQ(screen.run.Text(4, 1, 14), "8     Ounces  ");
  EXPECT_EQ(screen.run.screen().At(4, 8).bg, 7);  // the unit's row is the chosen one
  EXPECT_EQ(screen.run.Text(3, 1, 6), "      ");
  struct Case {
    const char* keys;
    const char* stored;  // the status line after storing
  };
  const Case cases[] = {
      {"{ENTER}Y", "Changed: MILK, WHOLE, now 8 oz."},
      {"12{ENTER}Y", "Changed: MILK, WHOLE, now 12 oz."},
      {"{BS}6{ENTER}Y", "Changed: MILK, WHOLE, now 6 oz."},
      {"G200{ENTER}Y", "Changed: MILK, WHOLE, now 200 g."},
      {"S{ENTER}", ""},  // servings start empty: Enter asks for the amount
  };
  for (const Case& c : cases) {
    DietlogInstallation fresh;
    DietlogRun add(fresh, kAddMilk);
    ASSERT_TRUE(add.Go().exhausted);
    DietlogRun r(fresh, std::string("{DOWN}E") + c.keys);
    ASSERT_TRUE(r.Go().exhausted) << c.keys;
    if (*c.stored == 0) {
      EXPECT_EQ(r.Row(6), "Type the amount eaten, then Enter") << c.keys;
      continue;
    }
    EXPECT_EQ(r.Row(24), c.stored) << c.keys << "\n" << r.run.Dump();
  }
}

// The amount field holds the most servings an item can hold, and the values screen shows the
// weight as it was typed: 12 oz of milk (8.61 oz, 244 g a serving) are 12.00 oz and
// 12 x 244 / 8.61 = 340.0697, cut to 340.06 g, though the item counts as 1.39 servings.
TEST(DietlogChanges, TheAmountIsShownAsTyped) {
  DietlogInstallation inst;
  DietlogRun most(inst, "ABMIL{ENTER}S327.67{ENTER}");
  ASSERT_TRUE(most.Go().exhausted) << most.run.Dump();
  EXPECT_EQ(most.Row(2), "Amount eaten  327.67 servings = 327.67 servings");
  DietlogRun r(inst, "ABMIL{ENTER}O12{ENTER}");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.Row(2), "Amount eaten  12 oz = 1.39 servings");
  EXPECT_EQ(r.run.Text(4, 40, 9), "    12.00");
  EXPECT_EQ(r.run.Text(5, 40, 9), "   340.06");
  DietlogRun grams(inst, "ABMIL{ENTER}G250{ENTER}");  // 250 x 8.61 / 244 = 8.8217
  ASSERT_TRUE(grams.Go().exhausted);
  EXPECT_EQ(grams.run.Text(4, 40, 9), "     8.82");
  EXPECT_EQ(grams.run.Text(5, 40, 9), "   250.00");
  DietlogRun stored(inst, "ABMIL{ENTER}S327.67{ENTER}Y");
  ASSERT_TRUE(stored.Go().exhausted);
  EXPECT_EQ(stored.Row(24), "Stored: MILK, WHOLE, 327.67 serv.");
  EXPECT_FLOAT_EQ(inst.LoadedDiary().entries[0].factor, 327.67f);
}

TEST(DietlogChanges, DeletingAsksFirstAndMarksTheItemDeleted) {
  DietlogInstallation inst;
  {
    DietlogRun r(inst, kAddMilk);
    ASSERT_TRUE(r.Go().exhausted);
  }
  const std::string before = inst.DiaryBytes();
  DietlogRun no(inst, "{DOWN}DN");
  ASSERT_TRUE(no.Go().exhausted);
  EXPECT_EQ(inst.DiaryBytes(), before);

  DietlogRun yes(inst, "{DOWN}D");
  ASSERT_TRUE(yes.Go().exhausted);
  EXPECT_EQ(yes.Row(24), "Delete MILK, WHOLE, 8 oz? (Y/N)");
  DietlogRun del(inst, "{DOWN}Dy");
  ASSERT_TRUE(del.Go().exhausted);
  EXPECT_EQ(del.Row(24), "Deleted: MILK, WHOLE.");
  EXPECT_EQ(del.Row(5).substr(0, 5), "LUNCH");
  const std::string after = inst.DiaryBytes();
  EXPECT_EQ(RecordOf(after, kDiaryRecordLength, 2)[0], 'X');
  EXPECT_EQ(RecordOf(after, kDiaryRecordLength, 2).substr(1),
            RecordOf(before, kDiaryRecordLength, 2).substr(1));
  EXPECT_EQ(DayRecord(inst, kToday), std::string(kReqRecord, '\0'));
}

TEST(DietlogChanges, CopyingAMealFromAnotherDay) {
  DietlogInstallation inst;
  {
    // Yesterday: milk and an apple at breakfast, rice at dinner.
    DietlogRun r(inst, "{LEFT}" + kAddMilk +
                           "AB"
                           "APP{ENTER}"
                           "S1{ENTER}Y"
                           "AD"
                           "RICE{ENTER}S1{ENTER}Y");
    ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  }
  // The default day is yesterday, the default meal breakfast, into the same meal.
  DietlogRun r(inst, "C{ENTER}{ENTER}{ENTER}Y");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.Row(24), "Copied 2 items of BREAKFAST of 2026-12-21.");
  EXPECT_EQ(r.Row(5).substr(0, 15), "  1 MILK, WHOLE");
  EXPECT_EQ(r.Row(6).substr(0, 14), "  2 APPLE, RAW");
  const Diary d = inst.LoadedDiary();
  ASSERT_EQ(d.count(), 5);
  EXPECT_EQ(d.entries[3].date, (CalendarDate{2026, 12, 22}));
  EXPECT_EQ(d.entries[3].foodName, "MILK, WHOLE");
  EXPECT_EQ(FieldInt(inst.Requirements("SMIT2"), kToday, 2), 2);
  EXPECT_EQ(FieldInt(inst.Requirements("SMIT2"), kYesterday, 2), 3);

  DietlogRun asking(inst, "C{ENTER}");
  ASSERT_TRUE(asking.Go().exhausted);
  EXPECT_EQ(asking.Row(24), "Which meal of 2026-12-21? B, L, D or S (Enter: BREAKFAST)");
  DietlogRun into(inst, "C{ENTER}{ENTER}");
  ASSERT_TRUE(into.Go().exhausted);
  EXPECT_EQ(into.Row(24),
            "BREAKFAST of 2026-12-21 into which meal? B, L, D or S (Enter: BREAKFAST)");

  struct Case {
    const char* keys;
    const char* message;
  };
  const Case refusals[] = {
      {"C{ENTER}L", "LUNCH of 2026-12-21 has no item to copy."},
      {"C12-22{ENTER}B{ENTER}", "That is the meal itself: choose another day or another meal."},
      {"C2-30{ENTER}", "There is no such date: 2-30"},
      {"C{ENTER}{ENTER}{ENTER}N", ""},
      {"C{ENTER}{ENTER}{ESC}", ""},
  };
  for (const Case& c : refusals) {
    const std::string bytes = inst.DiaryBytes();
    DietlogRun x(inst, c.keys);
    ASSERT_TRUE(x.Go().exhausted) << c.keys;
    EXPECT_EQ(x.Row(24), c.message) << c.keys;
    EXPECT_EQ(inst.DiaryBytes(), bytes) << c.keys;
  }
}

// A meal of any day goes into any meal of this day, also another meal of this day itself; when
// the meal already holds the same items (the same food, place and amount) the question says so.
TEST(DietlogChanges, CopyingAMealIntoAnotherMeal) {
  DietlogInstallation inst;
  {
    // Yesterday: milk and an apple at breakfast, rice at dinner; today: milk as a snack.
    DietlogRun r(inst, "{LEFT}" + kAddMilk + "ABAPP{ENTER}S1{ENTER}Y" +
                           "ADRICE{ENTER}S1{ENTER}Y{RIGHT}" + "ASMIL{ENTER}O8{ENTER}Y");
    ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  }
  struct Case {
    const char* keys;
    const char* question;
  };
  const Case cases[] = {
      {"C{ENTER}DL", "Copy the 1 item of DINNER of 2026-12-21 to LUNCH? (Y/N)"},
      {"C{ENTER}BS",
       "Copy the 2 items of BREAKFAST of 2026-12-21 to SNACKS (1 already there)? (Y/N)"},
      {"C{ENTER}B{ENTER}", "Copy the 2 items of BREAKFAST of 2026-12-21 to this day? (Y/N)"},
      {"C{ENTER}S", "SNACKS of 2026-12-21 has no item to copy."},
      {"C2026-12-22{ENTER}SD", "Copy the 1 item of SNACKS of 2026-12-22 to DINNER? (Y/N)"},
  };
  for (const Case& c : cases) {
    const std::string before = inst.DiaryBytes();
    DietlogRun ask(inst, c.keys);
    ASSERT_TRUE(ask.Go().exhausted) << c.keys;
    EXPECT_EQ(ask.Row(24), c.question) << c.keys << "\n" << ask.run.Dump();
    EXPECT_EQ(inst.DiaryBytes(), before) << c.keys;
  }
  // Dinner of yesterday into today's lunch: the rice stands under LUNCH, logged as lunch.
  DietlogRun lunch(inst, "C{ENTER}DLY");
  ASSERT_TRUE(lunch.Go().exhausted);
  EXPECT_EQ(lunch.Row(24), "Copied 1 item of DINNER of 2026-12-21 into LUNCH.");
  EXPECT_EQ(lunch.Row(5).substr(0, 5), "LUNCH");
  EXPECT_EQ(lunch.Row(6).substr(0, 13), "  1 RICE, WHI");
  Diary d = inst.LoadedDiary();
  ASSERT_EQ(d.count(), 5);
  EXPECT_EQ(d.entries[4].meal, Meal::kLunch);
  EXPECT_EQ(d.entries[4].date, (CalendarDate{2026, 12, 22}));
  // The same again: the question says that lunch holds it already; N stores nothing.
  DietlogRun again(inst, "C{ENTER}DL");
  ASSERT_TRUE(again.Go().exhausted);
  EXPECT_EQ(again.Row(24), "LUNCH of this day already holds this item: copy again? (Y/N)");
  DietlogRun no(inst, "C{ENTER}DLN");
  ASSERT_TRUE(no.Go().exhausted);
  EXPECT_EQ(inst.LoadedDiary().count(), 5);
}

TEST(DietlogChanges, TheDaysWeight) {
  DietlogInstallation inst;
  DietlogRun r(inst, "W161.5{ENTER}");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.Row(24), "Weight 161.5 pounds stored.");
  EXPECT_EQ(r.Row(21).substr(0, 17), "Weight 161.5 lbs ");
  EXPECT_EQ(FieldInt(inst.Requirements("SMIT2"), kToday, 4), 162);
  EXPECT_EQ(FieldInt(inst.Requirements("SMIT2"), kToday, 1), 0);
  DietlogRun change(inst, "W158{ENTER}");
  ASSERT_TRUE(change.Go().exhausted);
  EXPECT_EQ(inst.LoadedDiary().count(), 1);  // the same entry, changed in place
  EXPECT_EQ(FieldInt(inst.Requirements("SMIT2"), kToday, 4), 158);
  DietlogRun bad(inst, "W5{ENTER}");
  ASSERT_TRUE(bad.Go().exhausted);
  EXPECT_EQ(bad.Row(24), "A weight is from 20 to 1000 pounds; nothing was stored.");
  DietlogRun remove(inst, "W0{ENTER}");
  ASSERT_TRUE(remove.Go().exhausted);
  EXPECT_EQ(remove.Row(24), "The weight of this day was removed.");
  EXPECT_EQ(DayRecord(inst, kToday), std::string(kReqRecord, '\0'));
  // Once more: there is nothing left to remove, and the user is told so.
  const std::string diary = inst.DiaryBytes();
  DietlogRun again(inst, "W0{ENTER}");
  ASSERT_TRUE(again.Go().exhausted);
  EXPECT_EQ(again.Row(24), "This day has no weight to remove.");
  EXPECT_EQ(inst.DiaryBytes(), diary);
}

TEST(DietlogChanges, PrintingAppendsTheDaysReport) {
  DietlogInstallation inst;
  DietlogRun r(inst, kAddMilk +
                         "P"
                         "P");
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.Row(24), "The day's report was added to the printer file LPT1.TXT.");
  const std::string printed = ReadFile(inst.dir / "LPT1.TXT");
  const std::string expectedStart =
      "\r\n              NUTRALOG VERSION 1.1A\r\n"
      "       Your personal diet and nutrition suite\r\n\r\n"
      "Print Out as of 14:05:09   on 12-22-2026\r\n\r\n"
      "Daily Food Diary  ANN SMITH\r\n"
      "TUESDAY 22 DECEMBER 2026   (2026-12-22)\r\n\r\n";
  ASSERT_EQ(printed.substr(0, expectedStart.size()), expectedStart);
  EXPECT_NE(printed.find("BREAKFAST                                            138.6 kcal\r\n"
                         "   1  MILK, WHOLE                           8 oz      138.6\r\n"),
            std::string::npos)
      << printed;
  // Each need with its reference: her own calories, the RDA of women 31-50 for riboflavin.
  EXPECT_NE(printed.find("Calories (kcal)       138.57      2243      6%   own value\r\n"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("Vit B2 (mg)             0.93       1.1     85%   RDA women 31-50\r\n"),
            std::string::npos)
      << printed;
  EXPECT_EQ(printed.substr(printed.size() - 3), "\f\r\n");
  // Printed twice: two reports, one after the other.
  EXPECT_EQ(printed.size() % 2, 0u);
  EXPECT_EQ(printed.substr(0, printed.size() / 2), printed.substr(printed.size() / 2));
}

// LPT1.TXT that is not a plain file: the day screen and the views both say why, whole, within
// the status line; nothing is written through a link and nothing waits on a FIFO.
TEST(DietlogChanges, APrinterFileThatIsNoPlainFileIsReportedWholeOnEveryScreen) {
  struct Case {
    const char* what;
    const char* words;
  };
  const Case cases[] = {
      {"link", "Printer not ready: Symbolic link refused (a data file must be a plain file)"},
      {"dangling link",
       "Printer not ready: Symbolic link refused (a data file must be a plain file)"},
      {"FIFO", "Printer not ready: Not a plain file (a FIFO, device or socket is in its place)"},
      {"directory", "Printer not ready: Path/File access error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DietlogInstallation inst;
    const std::string printer = inst.dir / "LPT1.TXT", outside = inst.dir / "outside.txt";
    WriteFile(outside, "0123456789");
    const std::string kind = c.what;
    if (kind == "link") std::filesystem::create_symlink(outside, printer);
    if (kind == "dangling link") std::filesystem::create_symlink(inst.dir / "none.txt", printer);
    if (kind == "FIFO") {
      ASSERT_TRUE(MakeFifo(printer));
    }
    if (kind == "directory") std::filesystem::create_directory(printer);
    ASSERT_LE(std::string(c.words).size(), 79u);
    for (const char* keys : {"P", "VMP"}) {  // the day screen, a view
      DietlogRun r(inst, kAddMilk + keys);
      ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
      EXPECT_EQ(r.Row(24), c.words) << keys;
    }
    EXPECT_EQ(ReadFile(outside), "0123456789");
    EXPECT_FALSE(std::filesystem::exists(inst.dir / "none.txt"));
  }
}

// A status message longer than the status line (the reason of a failure after DIETLOG's own
// words) goes on over the bottom row, broken between words, never cut.
TEST(DietlogChanges, ALongStatusMessageIsKeptWhole) {
  struct Case {
    long write;  // the write that fails, counted from the Y that stores
    const char* row24;
    const char* row25;
  };
  const Case cases[] = {
      {3, "The diary could not be written (Not a plain file (a FIFO, device or socket is",
       "in its place)); nothing was stored."},
      {4, "Diary changed; day record not written (Not a plain file (a FIFO, device or",
       "socket is in its place)): redone at next start"},
  };
  for (const Case& c : cases) {
    DietlogInstallation inst;
    DietlogRun r(inst, kAddMilk);
    r.run.console.onKeyWait = [&](const Screen&, size_t key) {
      if (key + 1 == ParseKeys(kAddMilk).size())  // before the Y that stores
        test::InjectFault(r.run.files, FileSystem::FaultOp::kWrite, c.write,
                          FileError::kNotRegularFile);
    };
    ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
    EXPECT_EQ(r.Row(24), c.row24);
    EXPECT_EQ(r.Row(25), c.row25);
  }
}

TEST(DietlogChanges, AFullDiskChangesNothingAndSaysSo) {
  DietlogInstallation inst;
  DietlogRun r(inst, kAddMilk);
  r.run.console.onKeyWait = [&](const Screen&, size_t key) {
    if (key + 1 == ParseKeys(kAddMilk).size())  // before the Y that stores
      test::InjectFault(r.run.files, FileSystem::FaultOp::kWrite, 1, FileError::kDiskFull, true);
  };
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  EXPECT_EQ(r.Row(24), "The disk is full: nothing was stored. Make room and try again.");
  EXPECT_EQ(r.run.screen().At(24, 1).fg, 4);
  EXPECT_EQ(r.Row(5).substr(0, 5), "LUNCH");
  const std::string diary = inst.DiaryBytes();
  EXPECT_TRUE(diary.empty() || inst.LoadedDiary().count() == 0);
}

// Another program (a second DIETLOG on the installation) stores an item while this one shows
// the values: nothing of this one's is written, the diary is read again, and the next try
// stores after the other's item.
TEST(DietlogChanges, AChangeAnotherProgramMadeMeanwhileIsKeptAndReadAgain) {
  DietlogInstallation inst;
  {
    DietlogRun first(inst, kAddMilk);
    ASSERT_TRUE(first.Go().exhausted);
  }
  const std::string keys =
      "AL"
      "APP{ENTER}"
      "S1{ENTER}"
      "Y";
  DietlogRun r(inst, keys + keys);
  r.run.console.onKeyWait = [&](const Screen&, size_t key) {
    if (key + 1 != ParseKeys(keys).size()) return;  // before the first Y
    FileSystem other(inst.dir.path());
    Diary d;
    ASSERT_TRUE(LoadDiary(other, 3, "PERSONS\\SMIT2.LOG", "SMIT2", d).ok());
    DiaryEntry rice = d.entries[0];
    rice.foodName = "RICE OF THE OTHER";
    ASSERT_TRUE(AppendEntries(other, 3, d, {rice}).ok());
  };
  r.run.console.recordFrames = true;
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  bool told = false;
  for (const Screen& f : r.run.console.frames())
    told = told || f.RowTrimmed(24) ==
                       "Not stored: another program has changed the diary. Read again: try once "
                       "more.";
  EXPECT_TRUE(told);
  const Diary d = inst.LoadedDiary();
  ASSERT_EQ(d.count(), 3);
  EXPECT_EQ(d.entries[1].foodName, "RICE OF THE OTHER");
  EXPECT_EQ(d.entries[2].foodName, "APPLE, RAW");
  EXPECT_EQ(FieldInt(inst.Requirements("SMIT2"), kToday, 2), 3);
}

// Another program changes this day in place meanwhile (deletes the milk, or changes its
// amount): the count stays, so this program's change goes through, and then the day is read
// again, so that neither the day record nor the screen keeps the other's old item.
TEST(DietlogChanges, AnInPlaceChangeOfAnotherProgramIsNotUndoneInTheDayRecord) {
  struct Case {
    const char* name;
    bool deleteMilk;
    int items;
  };
  const Case cases[] = {{"delete", true, 1}, {"change", false, 2}};
  const std::string keys =
      "AL"
      "APP{ENTER}"
      "S1{ENTER}"
      "Y";
  for (const Case& c : cases) {
    DietlogInstallation inst;
    {
      DietlogRun first(inst, kAddMilk);
      ASSERT_TRUE(first.Go().exhausted);
    }
    DietlogRun r(inst, keys);
    r.run.console.onKeyWait = [&](const Screen&, size_t key) {
      if (key + 1 != ParseKeys(keys).size()) return;  // before the Y
      FileSystem other(inst.dir.path());
      Diary d;
      ASSERT_TRUE(LoadDiary(other, 3, "PERSONS\\SMIT2.LOG", "SMIT2", d).ok());
      if (c.deleteMilk) {
        ASSERT_TRUE(DeleteEntry(other, 3, d, 0).ok());
      } else {
        DiaryEntry less = d.entries[0];
        less.factor = 0.1f;  // a tenth of a serving
        for (float& v : less.eaten) v *= 0.1f / d.entries[0].factor;
        ASSERT_TRUE(ReplaceEntry(other, 3, d, 0, less).ok());
      }
    };
    ASSERT_TRUE(r.Go().exhausted) << c.name << r.run.Dump();
    const std::string req = inst.Requirements("SMIT2");
    // The day record holds the day as the diary has it.
    const Diary d = inst.LoadedDiary();
    double calories = 0;
    for (const DiaryEntry& e : d.entries)
      if (e.kind == EntryKind::kItem) calories += e.eaten[0];
    EXPECT_EQ(FieldInt(req, kToday, 2), c.items) << c.name;
    EXPECT_EQ(FieldInt(req, kToday, 1), std::lrint(calories)) << c.name;
    EXPECT_EQ(r.Row(24), "Done. Another program had changed this day meanwhile: it is read again.")
        << c.name;
    EXPECT_EQ(r.Row(5).find("MILK") != std::string::npos, !c.deleteMilk) << c.name << r.run.Dump();
  }
}

TEST(DietlogChanges, ADamagedDiaryIsNeverWritten) {
  DietlogInstallation inst;
  {
    DietlogRun r(inst, kAddMilk);
    ASSERT_TRUE(r.Go().exhausted);
  }
  std::string bytes = inst.DiaryBytes();
  bytes.replace(0, 30, Pad(" 5", 30));
  WriteFile(inst.Person("SMIT2.LOG"), bytes);
  const std::string req = inst.Requirements("SMIT2");
  DietlogRun r(inst, "");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Row(8),
            "    The diary PERSONS\\SMIT2.LOG is damaged: its header counts 5 entries, it");
  EXPECT_EQ(r.Row(9), "    holds 1.");
  EXPECT_EQ(r.run.screen().At(8, 5).fg, 4);
  EXPECT_EQ(r.Row(11), "    It is left exactly as it is; nothing is written to it.");
  EXPECT_EQ(inst.DiaryBytes(), bytes);
  EXPECT_EQ(inst.Requirements("SMIT2"), req);
}

TEST(DietlogChanges, DayRecordsThatDisagreeWithTheDiaryAreRewrittenAtOpen) {
  DietlogInstallation inst;
  {
    DietlogRun r(inst, kAddMilk);
    ASSERT_TRUE(r.Go().exhausted);
  }
  const std::string good = inst.Requirements("SMIT2");
  // As when NEEDCALC made the file again: all day records zero; and one stray record.
  std::string redone = good;
  redone.replace((kToday - 1) * kReqRecord, kReqRecord, std::string(kReqRecord, '\0'));
  redone.replace(9 * kReqRecord, 2, Int16Bytes(777));
  WriteFile(inst.Person("SMIT2.PRS"), redone);
  DietlogRun r(inst, "");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Row(24),
            "The requirement file's day records were rewritten from the diary (2 days).");
  EXPECT_EQ(inst.Requirements("SMIT2"), good);
}

// NEEDCALC reads the person as before and its save leaves the day records alone; DIETLOG then
// finds them in line with the diary.
TEST(DietlogChanges, NeedcalcStillReadsAndSavesTheSameFile) {
  DietlogInstallation inst;
  {
    DietlogRun r(inst, kAddMilk);
    ASSERT_TRUE(r.Go().exhausted);
  }
  const std::string logged = inst.Requirements("SMIT2");
  HeadlessRun needcalc(inst.dir.path(), "5");
  ASSERT_TRUE(needcalc.Run(RunNeedcalc).exhausted) << needcalc.Dump();
  EXPECT_EQ(needcalc.Row(8), "Working files for  -ANN SMITH") << needcalc.Dump();
  const std::string saved = inst.Requirements("SMIT2");
  ASSERT_EQ(saved.size(), logged.size());
  EXPECT_EQ(saved.substr(0, 366 * kReqRecord), logged.substr(0, 366 * kReqRecord));
  DietlogRun again(inst, "");
  ASSERT_TRUE(again.Go().exhausted);
  EXPECT_EQ(again.Row(24), "");
  EXPECT_EQ(inst.Requirements("SMIT2"), saved);
}

}  // namespace
}  // namespace nutra::test

namespace nutra::test {
namespace {

// A program outside the suite moves yesterday's apple to the day before in place while DIETLOG
// shows today: the diary's index still lists it under yesterday, so asking for yesterday finds
// the record changed; the diary is read again and said so, and the apple is on its new day.
TEST(DietlogChanges, ADiaryChangedOutsideTheSuiteWhileShownIsReadAgain) {
  DietlogInstallation inst;
  {
    // The apple first, so that today's milk is read without it.
    DietlogRun first(inst,
                     "{LEFT}AL"
                     "APP{ENTER}"
                     "S1{ENTER}"
                     "YT" +
                         kAddMilk);
    ASSERT_TRUE(first.Go().exhausted) << first.run.Dump();
  }
  ASSERT_TRUE(std::filesystem::exists(inst.dir / "PERSONS/SMIT2.LDX"));
  DietlogRun r(inst, "{LEFT}{LEFT}");
  r.run.console.onKeyWait = [&](const Screen&, size_t key) {
    if (key != 0) return;
    std::fstream f(inst.dir / "PERSONS/SMIT2.LOG", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(560 + 1);  // the first entry's date
    f.write("20261220", 8);
  };
  r.run.console.recordFrames = true;
  ASSERT_TRUE(r.Go().exhausted) << r.run.Dump();
  bool told = false, yesterdayEmpty = false;
  for (const Screen& f : r.run.console.frames()) {
    told = told || f.RowTrimmed(24) == "Another program has changed the diary: it is read again.";
    yesterdayEmpty =
        yesterdayEmpty || (f.RowTrimmed(2).find("21 DECEMBER 2026") != std::string::npos &&
                           f.RowTrimmed(24).find("read again") != std::string::npos &&
                           f.RowTrimmed(5).find("APPLE") == std::string::npos);
  }
  EXPECT_TRUE(told);
  EXPECT_TRUE(yesterdayEmpty);
  EXPECT_NE(r.run.screen().RowTrimmed(2).find("20 DECEMBER 2026"), std::string::npos)
      << r.run.Dump();
  EXPECT_NE(r.run.Dump().find("APPLE"), std::string::npos) << r.run.Dump();
}

}  // namespace
}  // namespace nutra::test
