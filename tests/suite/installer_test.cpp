// The installer on an empty directory, on a complete and on an interrupted installation, with
// a small table whose bytes are known and with the real starter database.
#include "suite/installer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "base/numbers.h"
#include "common/config_file.h"
#include "platform/child_process.h"
#include "platform/special_files.h"
#include "suite/starter_foods.h"
#include "tests/support/data_invariants.h"
#include "tests/support/headless.h"

namespace nutra::suite {
namespace {

using test::Pad;
using test::ReadFile;
using test::RecordOf;
using test::TempDir;

// The 26 column names end with a line break, so a test makes a table by appending rows straight
// after them. A row must bring one cell for each name, and the refused row with seven cells relies
// on that.
const char* kHeader =
    "category,category_file,usda_ndb,name,serving_desc,units_per_serving,serving_code,grams,ounces,"
    "calories_kcal,carbohydrate_g,fat_g,protein_g,fiber_g,sodium_mg,calcium_mg,phosphorus_mg,"
    "potassium_mg,magnesium_mg,iron_mg,thiamin_mg,niacin_mg,vitamin_a_iu,riboflavin_mg,vitamin_c_"
    "mg,"
    "vitamin_d_iu\n";

// Two categories; the second has a display name and a food name longer than their fields, an
// empty nutrient (fiber), a value that needs all five characters (vitamin A 45132.6) and one
// that does not fit even without decimals (potassium 123456).
std::string SmallTable() {
  // Names that contain commas stand in quotes, because a bare comma would split them into two
  // cells. The table gives grams before ounces, while the food record holds ounces first, so the
  // cheese's 28.35,1.00 is expected as " 1   " followed by "28.35".
  return std::string(kHeader) +
         "DAIRY AND EGG PRODUCTS,DAIRY,01004,\"CHEESE, BLUE\",1 oz,1,8,28.35,1.00,100.1,0.66,8.15,"
         "6.07,0.00,324.9,149.7,109.7,72.6,6.5,0.09,0.008,0.288,204.4,0.108,0.0,6.0\n"
         "DAIRY AND EGG PRODUCTS,DAIRY,01077,\"MILK, WHOLE\",1 "
         "cup,0.25,2,244,8.61,148.8,11.71,7.93,"
         "7.69,0.0,102.5,275.7,224.5,322.1,24.4,0.07,0.112,0.217,395.3,0.412,0.0,124.4\n"
         "A CATEGORY NAME LONGER THAN ITS FIELD,LONG,11124,"
         "\"CARROTS, RAW, A NAME WELL OVER THIRTY\",\"1 cup, chopped\",1.94,19,128,4.52,52.5,12.26,"
         "0.31,1.19,,88.3,42.2,44.8,123456,15.4,0.38,0.084,1.263,45132.6,0.074,7.6,0.0\n";
}

// The foods' vitamin A in µg per serving: RAE and retinol for the cheese, RAE alone for the
// carrots (retinol not analysed), a row for a food the table does not hold; milk has none.
std::string SmallVitaminA() {
  return "category_file,usda_ndb,name,vitamin_a_ug_rae,vitamin_a_ug_retinol\n"
         "DAIRY,01004,\"CHEESE, BLUE\",56.1,54.4\n"
         "LONG,11124,\"CARROTS, RAW, A NAME WELL OVER THIRTY\",1068.5,\n"
         "DAIRY,99999,NOT IN THE TABLE,1,1\n";
}

// A directory with stand-ins for the three built programs.
std::string ProgramDir(const TempDir& t) {
  // The returned path is the one the installer links to. A repeated call for the same TempDir
  // rewrites the same four scripts, so tests may call this again for a second run.
  std::string dir = t / "bin";
  for (const char* p : {"hubmenu", "pantry", "needcalc", "dietlog"})
    test::WriteFile(dir + "/" + p, "#!/bin/sh\n");
  return dir;
}

// Runs the installer as one separate run would. The FileSystem is new on each call, so a later run
// knows about an earlier one just through what lies on disk, and an injected fault is not carried
// over. The password goes to Install without passing through ParseInstallArgs; turning "secret"
// into SECRET is therefore expected of Install itself.
InstallReport RunInstaller(const std::string& dir, const std::string& programDir,
                           const std::string& table, const std::string& password = "secret",
                           const std::string& vitaminA = SmallVitaminA()) {
  std::filesystem::create_directories(dir);
  FileSystem files(dir);
  InstallOptions options;
  options.masterPassword = password;
  options.programDir = programDir;
  options.starterFoods = table;
  options.starterVitaminA = vitaminA;
  return Install(files, options);
}

// Maps each file's path relative to the directory to its bytes, so two installations in different
// places can be compared with ==. Links are left out: is_regular_file follows a link and would
// otherwise read the program behind it. Equal maps thus prove the same files and contents, but say
// nothing about links or empty directories, which tests must check on their own.
std::map<std::string, std::string> AllFiles(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    if (e.is_regular_file() && !e.is_symlink())
      out[std::filesystem::relative(e.path(), dir).string()] = ReadFile(e.path().string());
  return out;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

TEST(Installer, EmptyDirectoryGetsEveryFileByteForByte) {
  TempDir t;
  std::string dir = t / "inst";
  InstallReport report = RunInstaller(dir, ProgramDir(t), SmallTable());
  ASSERT_TRUE(report.ok) << Joined(report.lines);

  const std::string crlf = "\r\n";
  std::string config = ReadFile(dir + "/DIETFIG.DAT");
  // The configuration is four records of 68 bytes, 66 of text and a CRLF. Even the unused password
  // field of record 1 is not plain blanks but eight blanks put through ScramblePassword. In record
  // 2 the password is put in capitals and filled to eight characters before it is scrambled.
  ASSERT_EQ(config.size(), 4u * 68);
  EXPECT_EQ(RecordOf(config, 68, 1),
            Pad("NUTRALOG", 50) + ScramblePassword(Pad("", 8)) + Pad("", 8) + crlf);
  EXPECT_EQ(RecordOf(config, 68, 2), Pad("CONFIGURED", 25) + Pad("VERSION 1.1A", 25) +
                                         ScramblePassword("SECRET  ") + Pad("", 8) + crlf);
  // The stored directory names keep their backslash although the files lie under FOOD/ and
  // PERSONS/ on disk.
  EXPECT_EQ(RecordOf(config, 68, 3), Pad("FOOD\\", 66) + crlf);
  EXPECT_EQ(RecordOf(config, 68, 4), Pad("PERSONS\\", 66) + crlf);

  // The count in the header includes the header itself: two categories from the table, PERSITM and
  // the header make 4. Each record is 8 characters of file name, 26 of display name and a CRLF,
  // which is why the long category name ends at "THA".
  EXPECT_EQ(ReadFile(dir + "/FOOD/CATTY.DAT"), " 4      VERSION 1.1A              " + crlf +
                                                   "DAIRY   DAIRY AND EGG PRODUCTS    " + crlf +
                                                   "LONG    A CATEGORY NAME LONGER THA" + crlf +
                                                   "PERSITM PERSONAL ITEMS            " + crlf);

  // The header is 31 + 14 + 85 characters and a CRLF, the same 132 bytes as a food record. Its 3
  // counts the header and two foods.
  const std::string foodHeader3 = Pad(" 3", 31) + Pad("VERSION 1.1A", 14) + Pad("", 85) + crlf;
  std::string dairy = ReadFile(dir + "/FOOD/DAIRY.DAT");
  // A food record is 30 characters of name, 19 numbers of 5, units in 3, the serving code in 2 and
  // a CRLF: 30 + 95 + 3 + 2 + 2 = 132.
  ASSERT_EQ(dairy.size(), 3u * 132);
  // Numbers below one lose the zero before the point, so 0.66 becomes " .66" and is filled to five
  // characters on the right. A measured zero is written as " 0   ", which keeps it apart from a
  // blank field.
  EXPECT_EQ(RecordOf(dairy, 132, 1), foodHeader3);
  // Values of five characters without their leading blank keep every digit (28.35, 100.1,
  // 324.9); longer ones lose decimals (150.63 would be " 150.").
  EXPECT_EQ(RecordOf(dairy, 132, 2), Pad("CHEESE, BLUE", 30) +
                                         " 1   "
                                         "28.35"
                                         "100.1"
                                         " .66 "
                                         " 8.15"
                                         " 6.07"
                                         " 0   "
                                         "324.9"
                                         "149.7"
                                         "109.7"
                                         " 72.6"
                                         " 6.5 "
                                         " .09 "
                                         " .008"
                                         " .288"
                                         "204.4"
                                         " .108"
                                         " 0   "
                                         " 6   "
                                         "001"
                                         "08" +
                                         crlf);
  EXPECT_EQ(RecordOf(dairy, 132, 3).substr(125), ".2502" + crlf);  // units 0.25, cup

  // The name is cut to 30; the empty fiber (not analysed) stays blank, never 0; vitamin A needs all
  // five characters and drops its blank, rounded; potassium 123456 keeps its magnitude in E form;
  // units 1.94 keep one decimal.
  std::string carrots = RecordOf(ReadFile(dir + "/FOOD/LONG.DAT"), 132, 2);
  // Number k of a record, counted from 0, starts at 30 + 5k. Fiber is number 6 and starts at 60,
  // potassium is number 10 at 80, vitamin A is number 15 at 105. The units follow at 125, directly
  // before the code, so "1.9" and "19" read as "1.919".
  EXPECT_EQ(carrots.substr(0, 30), "CARROTS, RAW, A NAME WELL OVER");
  EXPECT_EQ(carrots.substr(60, 5), "     ");
  EXPECT_EQ(carrots.substr(80, 5), "123E3");
  EXPECT_EQ(carrots.substr(105, 5), "45133");
  EXPECT_EQ(carrots.substr(125, 5), "1.919");
  // Reading back shows what the short field costs: 123456 returns as 123000, with its size kept
  // and its last three digits gone.
  EXPECT_EQ(ReadNumber(carrots.substr(80, 5)), 123000);
  EXPECT_EQ(ReadNumber(carrots.substr(105, 5)), 45133);

  // The vitamin A companions: name, the food's IU text, µg RAE and µg retinol per serving, a
  // blank field for the retinol USDA did not analyse; no record for milk.
  EXPECT_EQ(ReadFile(dir + "/FOOD/DAIRY.RAE"),
            Pad("CHEESE, BLUE", 30) + "204.4" + Pad(" 56.1", 8) + Pad(" 54.4", 8) + crlf);
  // A companion record is 30 + 5 + 8 + 8 characters and a CRLF, 53 bytes, with no header before
  // the first one. The IU text is the food record's own rounded "45133", not the table's 45132.6,
  // while the wider µg fields hold 1068.5 in full.
  EXPECT_EQ(ReadFile(dir + "/FOOD/LONG.RAE"), Pad("CARROTS, RAW, A NAME WELL OVER", 30) + "45133" +
                                                  Pad(" 1068.5", 8) + Pad("", 8) + crlf);

  // A file without entries still has its header, whose count of 1 is the header alone.
  EXPECT_EQ(ReadFile(dir + "/FOOD/PERSITM.DAT"),
            Pad(" 1", 31) + Pad("VERSION 1.1A", 14) + Pad("", 85) + crlf);
  EXPECT_EQ(ReadFile(dir + "/PERSONS/DIETPRS.PRS"),
            Pad(" 1", 25) + Pad("VERSION 1.1A", 25) + Pad("", 16) + crlf);

  for (const auto& [file, program] : {std::pair{"HUBMENU.EXE", "hubmenu"},
                                      {"PANTRY.EXE", "pantry"},
                                      {"NEEDCALC.EXE", "needcalc"},
                                      {"DIETLOG.EXE", "dietlog"}}) {
    ASSERT_TRUE(std::filesystem::is_symlink(dir + "/" + file)) << file;
    // read_symlink gives the target as it was written into the link, so this checks the path
    // itself and not merely that some program is reached. The / of TempDir binds before the +, so
    // the target is the bin directory, a slash and the program name.
    EXPECT_EQ(std::filesystem::read_symlink(dir + "/" + file).string(), t / "bin" + "/" + program);
  }
  test::InstallationContents contents = test::CheckInstallation(dir);
  EXPECT_TRUE(contents.ok()) << Joined(contents.problems);
}

TEST(Installer, SecondRunOverwritesNothingAndSaysWhatItKept) {
  TempDir t;
  std::string dir = t / "inst", bin = ProgramDir(t);
  ASSERT_TRUE(RunInstaller(dir, bin, SmallTable(), "first").ok);
  // The user's own changes since: a food added to PERSITM.DAT, another default person.
  test::WriteFile(dir + "/FOOD/PERSITM.DAT", Pad(" 2", 31) + Pad("VERSION 1.1A", 99) + "\r\n" +
                                                 Pad("MY RECIPE", 130) + "\r\n");
  // Taken after the user's change, so the comparison below fails if the second run puts back its
  // own empty PERSITM.DAT.
  std::map<std::string, std::string> before = AllFiles(dir);

  InstallReport again = RunInstaller(dir, bin, SmallTable(), "second");
  EXPECT_TRUE(again.ok) << Joined(again.lines);
  // DIETFIG.DAT is among the compared files, so this also proves that the second password did not
  // replace the first.
  EXPECT_EQ(AllFiles(dir), before);
  std::string said = Joined(again.lines);
  for (const char* kept :
       {"kept DIETFIG.DAT", "kept FOOD\\CATTY.DAT", "kept FOOD\\DAIRY.DAT", "kept FOOD\\DAIRY.RAE",
        "kept FOOD\\PERSITM.DAT", "kept PERSONS\\DIETPRS.PRS", "kept PANTRY.EXE"})
    EXPECT_NE(said.find(kept), std::string::npos) << kept << "\n" << said;
  EXPECT_EQ(said.find("created"), std::string::npos) << said;
  // The search is for capitals because that is the form in which the installer stores a password;
  // the report must not give it away.
  EXPECT_EQ(said.find("SECOND"), std::string::npos) << said;
}

// An installation made before the food diary existed gains its DIETLOG.EXE link, and only that.
TEST(Installer, AnOlderInstallationGainsTheDiaryLinkOnTheNextRun) {
  TempDir t;
  std::string dir = t / "inst", bin = ProgramDir(t);
  ASSERT_TRUE(RunInstaller(dir, bin, SmallTable(), "first").ok);
  // Removes the link itself; the program in the bin directory stays, so the next run can link to
  // it again.
  std::filesystem::remove(dir + "/DIETLOG.EXE");
  std::map<std::string, std::string> before = AllFiles(dir);
  InstallReport again = RunInstaller(dir, bin, SmallTable(), "second");
  EXPECT_TRUE(again.ok) << Joined(again.lines);
  ASSERT_TRUE(std::filesystem::is_symlink(dir + "/DIETLOG.EXE"));
  EXPECT_EQ(std::filesystem::read_symlink(dir + "/DIETLOG.EXE").string(), bin + "/dietlog");
  EXPECT_NE(Joined(again.lines).find("linked DIETLOG.EXE"), std::string::npos);
  std::map<std::string, std::string> after = AllFiles(dir);
  after.erase("DIETLOG.EXE");
  before.erase("DIETLOG.EXE");
  EXPECT_EQ(after, before);
}

TEST(Installer, CompletesAPartOfAnInstallationAndKeepsWhatIsThere) {
  TempDir t;
  std::string dir = t / "inst";
  // A valid catalog of two 36-byte records that does not list DAIRY. The installer must leave it
  // as it is and still write the missing DAIRY.DAT beside it.
  std::string ownCatalog =
      " 2      VERSION 1.1A              \r\nMINE    MY OWN FOODS              \r\n";
  test::WriteFile(dir + "/FOOD/CATTY.DAT", ownCatalog);
  InstallReport report = RunInstaller(dir, ProgramDir(t), SmallTable());
  EXPECT_TRUE(report.ok) << Joined(report.lines);
  EXPECT_EQ(ReadFile(dir + "/FOOD/CATTY.DAT"), ownCatalog);
  EXPECT_TRUE(std::filesystem::exists(dir + "/FOOD/DAIRY.DAT"));
  EXPECT_TRUE(std::filesystem::exists(dir + "/DIETFIG.DAT"));
}

// A run killed after any write, then run again, gives the same installation as one run.
TEST(Installer, RunCutShortAtAnyWriteIsCompletedByTheNextRun) {
  TempDir t;
  std::string bin = ProgramDir(t);
  std::string clean = t / "clean";
  ASSERT_TRUE(RunInstaller(clean, bin, SmallTable()).ok);
  std::map<std::string, std::string> expected = AllFiles(clean);
  // Each round fails write number k in a fresh directory and then finishes the job with a run that
  // has no fault. The loop ends at the first k for which the faulty run succeeds, so it depends on
  // Install returning ok as false whenever a write fails: a swallowed error would end the test
  // early instead of failing it.
  for (long k = 1;; ++k) {
    std::string dir = t / ("cut" + std::to_string(k));
    std::filesystem::create_directories(dir);
    FileSystem files(dir);
    files.InjectFault(FileSystem::FaultOp::kWrite, k, FileError::kDiskFull, true);
    // The options are filled by position: password, the flag for a made-up password, program
    // directory, foods, vitamin A. Changing the order of the fields in InstallOptions changes what
    // this line means.
    InstallOptions options{"secret", false, bin, SmallTable(), SmallVitaminA()};
    InstallReport cut = Install(files, options);
    if (cut.ok) break;  // k is beyond the last write
    // Stops the loop if the installer keeps failing even when k lies far beyond the writes it
    // should need.
    ASSERT_LT(k, 100);
    InstallReport again = RunInstaller(dir, bin, SmallTable());
    ASSERT_TRUE(again.ok) << "cut at write " << k << "\n" << Joined(again.lines);
    // The whole map is compared, so a half-written file that was kept fails here, and so does a
    // leftover file that a clean run would not have.
    EXPECT_EQ(AllFiles(dir), expected) << "cut at write " << k;
  }
}

// A link, dangling or not, or a FIFO in place of a file the installer writes is refused with the
// reason and never written through (nor waited on); a food file left with its header alone is
// completed with its foods.
TEST(Installer, RefusesLinksAndFifosAndCompletesAHeaderOnlyFoodFile) {
  struct Case {
    const char* path;  // in the installation
    const char* thing;
    const char* said;
  };
  // The path has forward slashes because the test creates the object on the host's file system.
  // The expected message has backslashes because the installer names its files that way.
  const Case cases[] = {
      {"DIETFIG.DAT", "dangling link", "cannot use DIETFIG.DAT: Symbolic link refused"},
      {"FOOD/CATTY.DAT", "link", "cannot use FOOD\\CATTY.DAT: Symbolic link refused"},
      {"FOOD/DAIRY.DAT", "fifo", "cannot use FOOD\\DAIRY.DAT: Not a plain file"},
  };
  for (const Case& c : cases) {
    TempDir t;
    std::string dir = t / "inst";
    std::filesystem::create_directories(dir + "/FOOD");
    // The target lies outside the installation, so a write that followed the link would show
    // there: a dangling link's target would come into being, and the other's "mine" would change.
    const std::string target = t / "outside.dat";
    if (std::string(c.thing) == "fifo") {
      // Opening a FIFO normally waits for the other end, and nobody opens it here. An installer
      // that opened it without looking first could hang the test instead of failing it.
      ASSERT_TRUE(MakeFifo(dir + "/" + c.path));
    } else {
      if (std::string(c.thing) == "link") test::WriteFile(target, "mine");
      std::filesystem::create_symlink(target, dir + "/" + c.path);
    }
    InstallReport report = RunInstaller(dir, ProgramDir(t), SmallTable());
    EXPECT_FALSE(report.ok) << c.path;
    EXPECT_NE(Joined(report.lines).find(c.said), std::string::npos) << Joined(report.lines);
    if (std::string(c.thing) == "dangling link") {
      EXPECT_FALSE(std::filesystem::exists(target));
    } else if (std::string(c.thing) == "link") {
      EXPECT_EQ(ReadFile(target), "mine");
    }
  }
  TempDir t;
  std::string clean = t / "clean", cut = t / "cut";
  ASSERT_TRUE(RunInstaller(clean, ProgramDir(t), SmallTable()).ok);
  // Builds the header-only file from a real header. The first 30 characters, which hold " 3", are
  // replaced by " 1", so the count says that the header is the sole record. This is what sets the
  // file apart from one with foods, which a second run keeps.
  test::WriteFile(
      cut + "/FOOD/DAIRY.DAT",
      RecordOf(ReadFile(clean + "/FOOD/DAIRY.DAT"), 132, 1).replace(0, 30, Pad(" 1", 30)));
  InstallReport again = RunInstaller(cut, ProgramDir(t), SmallTable());
  EXPECT_TRUE(again.ok) << Joined(again.lines);
  EXPECT_EQ(ReadFile(cut + "/FOOD/DAIRY.DAT"), ReadFile(clean + "/FOOD/DAIRY.DAT"));
}

TEST(Installer, RefusesABadTableOrPasswordAndWritesNothing) {
  struct Case {
    std::string table, password, reason;
  };
  // The end of a correct row from the units on, so each case below spoils one thing. Where a
  // number is to be wrong, the start of this text is cut off and replaced: substr(2) drops ",1" to
  // put in units of 0, substr(4) drops ",1,8" to put in code 24, and the cut at ",1.00" leaves the
  // place of the grams for "lots".
  std::string row =
      ",1,8,28.35,1.00,100.1,0.66,8.15,6.07,0.00,324.9,149.7,109.7,72.6,6.5,0.09,0.008,0.288,"
      "204.4,0.108,0.0,6.0\n";
  // The category file becomes a file name under FOOD, hence the refusal of "../X", and PERSITM is
  // taken by the installer's own file. "two word" has exactly eight characters, so its length
  // passes and the blank alone is the reason for refusing it.
  const Case cases[] = {
      {"", "secret", "empty"},
      {std::string(kHeader) + "D,DAIRY,1,\"CHEESE,1 oz" + row, "secret", "not closed"},
      {std::string(kHeader) + "D,DAIRY,1,CHEESE,1 oz,1,8\n", "secret", "cells"},
      {std::string(kHeader) + "D,../X,1,CHEESE,1 oz" + row, "secret", "letters and digits"},
      {std::string(kHeader) + "D,PERSITM,1,CHEESE,1 oz" + row, "secret", "personal"},
      {std::string(kHeader) + "D,DAIRY,1,CHEESE,1 oz,1,8,lots" + row.substr(row.find(",1.00")),
       "secret", "grams"},
      {std::string(kHeader) + "D,DAIRY,1,CHEESE,1 oz,0" + row.substr(2), "secret", "units"},
      {std::string(kHeader) + "D,DAIRY,1,CHEESE,1 oz,1,24" + row.substr(4), "secret",
       "serving_code"},
      {SmallTable(), "", "1 to 8"},
      {SmallTable(), "ninechars", "1 to 8"},
      {SmallTable(), "two word", "blanks"},
  };
  for (const Case& c : cases) {
    TempDir t;
    std::string dir = t / "inst";
    InstallReport report = RunInstaller(dir, ProgramDir(t), c.table, c.password);
    EXPECT_FALSE(report.ok) << c.reason;
    EXPECT_NE(Joined(report.lines).find(c.reason), std::string::npos) << Joined(report.lines);
    // RunInstaller has made the directory, so empty means that not even FOOD was created: the
    // table and the password must be checked before the first change on disk.
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << c.reason;
  }
}

TEST(Installer, MissingProgramLeavesTheInstallationUnconfigured) {
  TempDir t;
  std::string dir = t / "inst", bin = ProgramDir(t);
  std::filesystem::remove(bin + "/needcalc");
  InstallReport report = RunInstaller(dir, bin, SmallTable());
  EXPECT_FALSE(report.ok);
  EXPECT_NE(Joined(report.lines).find("cannot link NEEDCALC.EXE"), std::string::npos)
      << Joined(report.lines);
  // DIETFIG.DAT must not appear while a program link is missing, so the links have to be made
  // before it. Writing it earlier would leave a directory that looks configured but lacks a
  // program.
  EXPECT_FALSE(std::filesystem::exists(dir + "/DIETFIG.DAT"));
  test::WriteFile(bin + "/needcalc", "#!/bin/sh\n");
  EXPECT_TRUE(RunInstaller(dir, bin, SmallTable()).ok);
  EXPECT_TRUE(std::filesystem::exists(dir + "/DIETFIG.DAT"));
}

TEST(Installer, CommandLine) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::string dir, password, error;
    bool help;
  };
  // Accepted passwords come back in capitals from the parser. With --password-stdin the parse
  // succeeds and leaves the password empty, since it is read later. For refused lines the test
  // compares a part of the error and does not look at the other results.
  const Case cases[] = {
      {{"demo"}, true, "demo", "", "", false},
      {{"--master-password", "abc12", "demo"}, true, "demo", "ABC12", "", false},
      {{"demo", "--master-password=Zz"}, true, "demo", "ZZ", "", false},
      {{"--help"}, true, "", "", "", true},
      {{}, false, "", "", "no directory", false},
      {{"a", "b"}, false, "", "", "only one", false},
      {{"--force", "demo"}, false, "", "", "unknown option --force", false},
      {{"demo", "--master-password"}, false, "", "", "needs a value", false},
      {{"--master-password", "123456789", "demo"}, false, "", "", "1 to 8", false},
      {{"--password-stdin", "demo"}, true, "demo", "", "", false},
      {{"--password-stdin", "--master-password", "A", "demo"}, false, "", "", "choose one", false},
  };
  for (const Case& c : cases) {
    InstallArgs args;
    std::string error;
    EXPECT_EQ(ParseInstallArgs(c.args, args, error), c.ok) << error;
    if (c.ok) {
      EXPECT_EQ(args.dir, c.dir);
      EXPECT_EQ(args.masterPassword, c.password);
      EXPECT_EQ(args.help, c.help);
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
  EXPECT_NE(InstallHelp().find("--master-password"), std::string::npos);
  std::istringstream help(InstallHelp());
  for (std::string line; std::getline(help, line);) EXPECT_LE(line.size(), 80u) << line;
}

TEST(Installer, MadeUpPasswordIsShownOnceAndStoredScrambled) {
  std::string password = RandomMasterPassword();
  ASSERT_EQ(password.size(), 8u);
  // The digits 0 and 1 are not accepted. The length is exactly eight, so the password fills its
  // field and can be scrambled below without being padded.
  for (char c : password) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '2' && c <= '9')) << password;
  TempDir t;
  std::string dir = t / "inst";
  std::filesystem::create_directories(dir);
  FileSystem files(dir);
  // The true marks the password as made up. The report then hands it over in newMasterPassword and
  // keeps it out of its lines, so the caller decides where it is shown.
  InstallReport report =
      Install(files, InstallOptions{password, true, ProgramDir(t), SmallTable()});
  ASSERT_TRUE(report.ok);
  EXPECT_EQ(Joined(report.lines).find(password), std::string::npos);  // shown by the command
  EXPECT_EQ(report.newMasterPassword, password);
  EXPECT_EQ(RecordOf(ReadFile(dir + "/DIETFIG.DAT"), 68, 2).substr(50, 8),
            ScramblePassword(password));
  FileSystem again(dir);
  // DIETFIG.DAT exists by now, so this run's new random password is not the one in force, and
  // announcing it would mislead the user.
  InstallReport second =
      Install(again, InstallOptions{RandomMasterPassword(), true, ProgramDir(t), SmallTable()});
  EXPECT_EQ(Joined(second.lines).find("master password:"), std::string::npos);
}

TEST(StarterFoods, NumbersFitTheirFieldsAndKeepTheirMagnitude) {
  struct Case {
    double value;
    const char* five;
  };
  // A number gets a leading blank when that fits: 12.5 gives " 12.5". The blank is dropped for
  // digits that just fill the field, as in "28.35" and "45133", and a minus sign takes its place.
  // Otherwise decimals are rounded away, so 150.63 gives " 151". Past five digits the E form takes
  // over, and rounding decides when: 99999.4 stays "99999", but 99999.7 rounds to 100000 and
  // becomes "100E3".
  const Case cases[] = {
      {0, " 0"},
      {12.5, " 12.5"},
      {28.35, "28.35"},
      {150.63, " 151"},
      {1234.56, " 1235"},
      {45132.6, "45133"},
      {99999.4, "99999"},
      {123456, "123E3"},
      {2.5e7, "250E5"},
      {0.002, " .002"},
      {0.0004, ".0004"},
      {1e-9, " 0"},
      {-1234.5, "-1235"},
      {-12345, "-12E3"},
      // Too long for the field: rounded to the digits it holds, never cut.
      {11.792, " 11.8"},
      {114.81, " 115"},
      {0.12345, " .123"},
      {9.9996, " 10"},
      {99999.7, "100E3"},
  };
  for (const Case& c : cases) {
    std::string text = FittedNumber(c.value, 5);
    EXPECT_EQ(text, c.five) << c.value;
    EXPECT_LE(text.size(), 5u);
  }
  struct Units {
    double value;
    const char* text;
  };
  // Units have three characters. Whole numbers are filled with zeros, as in "012", and fractions
  // lose their leading zero. 1.97 rounds to 2.0 and is written as "2", without zeros. 1.25 lies
  // exactly halfway in binary and must go up to "1.3", where formatting that rounds halves to even
  // would give 1.2.
  for (const Units& u : {Units{1, "001"},
                         {12, "012"},
                         {0.25, ".25"},
                         {0.5, ".5"},
                         {1.94, "1.9"},
                         {1.97, "2"},
                         {1.25, "1.3"}})
    EXPECT_EQ(UnitsText(u.value), u.text) << u.value;
  EXPECT_EQ(ServingCodeText(8), "08");
  EXPECT_EQ(ServingCodeText(23), "23");
}

// The real starter database: every food of the table becomes a record that reads back as the
// table's numbers, within what the field's five characters can hold.
TEST(StarterFoods, RealDatabaseInstallsWhole) {
  std::string table = ReadFile(NUTRALOG_STARTER_FOODS);
  ASSERT_FALSE(table.empty());
  StarterDatabase db;
  std::string error;
  ASSERT_TRUE(ParseStarterFoods(table, db, error)) << error;
  // These counts belong to the starter table itself and must change with it, as must the totals
  // checked after the installation.
  EXPECT_EQ(db.categories.size(), 29u);
  EXPECT_EQ(db.foodCount, 1355);

  TempDir t;
  std::string dir = t / "inst";
  InstallReport report =
      RunInstaller(dir, ProgramDir(t), table, "secret", ReadFile(NUTRALOG_STARTER_VITAMIN_A));
  ASSERT_TRUE(report.ok) << Joined(report.lines);
  // Whole milk, 1 cup (244 g): USDA's 46 µg RAE and 45 µg retinol per 100 g.
  records::VitaminARecord milk{"MILK, WHOLE, 3.25%", "395.3", 112.2, 109.8}, read;
  bool milkFound = false;
  const std::string companion = ReadFile(dir + "/FOOD/DAIRY.RAE");
  // Companion records are 53 bytes with no header, so the walk starts at 0. The bound keeps a
  // short tail from being decoded.
  for (size_t at = 0; at + 53 <= companion.size(); at += 53)
    if (records::DecodeVitaminARecord(companion.substr(at, 53), read) && read.name == milk.name) {
      milkFound = true;
      // 244 g is 2.44 times 100 g, so 46 gives 112.24, stored as 112.2, and 45 gives 109.8.
      EXPECT_EQ(read, milk);
    }
  EXPECT_TRUE(milkFound);
  test::InstallationContents contents = test::CheckInstallation(dir);
  EXPECT_TRUE(contents.ok()) << Joined(contents.problems);
  size_t foods = 0;
  for (const auto& [file, names] : contents.foods) foods += names.size();
  EXPECT_EQ(foods, 1355u);
  // One file more than the 29 categories: PERSITM.DAT is there too and adds no foods to the total.
  EXPECT_EQ(contents.foods.size(), 30u);

  // Whole milk, 1 cup (244 g): the record byte for byte.
  std::string dairy = ReadFile(dir + "/FOOD/DAIRY.DAT");
  bool found = false;
  // Starts at 2 because record 1 is the header. The rfind from position 0 tests whether the record
  // begins with the name, which is padded in the file.
  for (int r = 2; r <= 68; ++r) {
    std::string rec = RecordOf(dairy, 132, r);
    if (rec.rfind("MILK, WHOLE, 3.25%", 0) != 0) continue;
    found = true;
    EXPECT_EQ(rec.substr(30),
              " 8.61"
              " 244 "
              "148.8"
              "11.71"
              " 7.93"
              " 7.69"
              " 0   "
              "104.9"
              "275.7"
              " 205 "
              "322.1"
              " 24.4"
              " .07 "
              " .112"
              " .217"
              "395.3"
              " .412"
              " 0   "
              "124.4"
              "001"
              "02\r\n");
  }
  EXPECT_TRUE(found);
}

// ---- The command ----

size_t Occurrences(const std::string& text, const std::string& word) {
  size_t n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

std::string StoredPassword(const std::string& dir) {
  // Returns the eight bytes as stored, still scrambled, so callers compare them with the scrambled
  // form of the password they expect.
  return RecordOf(ReadFile(dir + "/DIETFIG.DAT"), 68, 2).substr(50, 8);
}

TEST(InstallerCommand, AMadeUpPasswordIsShownOnceAtTheEnd) {
  TempDir t;
  ChildRun r = RunChild({NUTRALOG_INSTALLER, t / "demo"}, "", "");
  ASSERT_EQ(r.status, 0) << r.err;
  size_t at = r.out.find("The suite's master password:  ");
  ASSERT_NE(at, std::string::npos) << r.out;
  // The label is 30 characters long including its two blanks, and the password follows at once.
  // Comparing it with the stored field proves that the password shown is the one that works.
  const std::string password = r.out.substr(at + 30, 8);
  EXPECT_EQ(StoredPassword(t / "demo"), records::ScramblePassword(password));
  EXPECT_EQ(Occurrences(r.out, password), 1u) << r.out;
  EXPECT_EQ(Occurrences(r.out, "only this once"), 1u) << r.out;
  // If the installed message were absent, find would give npos, the largest value, and this check
  // would fail as well.
  EXPECT_GT(at, r.out.find("NUTRALOG is installed in"));  // last, after the report
}

// The password from standard input: never an argument that the process list shows.
TEST(InstallerCommand, ThePasswordComesFromStandardInput) {
  struct Case {
    std::string input;
    int status;
    std::string stored;  // in capitals; "" when nothing is installed
    std::string err;
  };
  const Case cases[] = {
      {"secret\n", 0, "SECRET", ""},
      {"pw2\r\nignored\n", 0, "PW2", ""},  // the first line, without its line end
      {"", 2, "", "nutralog-install: no password given\n"},
      {"\n", 2, "", "nutralog-install: no password given\n"},
      {"toolongpw\n", 2, "", "nutralog-install: the master password must have 1 to 8 characters\n"},
  };
  for (const Case& c : cases) {
    TempDir t;
    ChildRun r = RunChild({NUTRALOG_INSTALLER, "--password-stdin", t / "demo"}, "", c.input);
    EXPECT_EQ(r.status, c.status) << c.input << r.err;
    if (c.stored.empty()) {
      // A refused password gives exactly the error and the hint. The directory must not exist
      // afterwards, so the password has to be read and checked before anything is created.
      EXPECT_EQ(r.err, c.err + "Try 'nutralog-install --help' for more information.\n");
      EXPECT_FALSE(std::filesystem::exists(t / "demo")) << c.input;
      continue;
    }
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(StoredPassword(t / "demo"), records::ScramblePassword(Pad(c.stored, 8)));
    EXPECT_EQ(r.out.find(c.stored), std::string::npos) << r.out;  // never shown
    EXPECT_NE(r.out.find("master password: as given"), std::string::npos) << r.out;
  }
}

// The printer's character set: UTF-8 unless chosen, kept where older versions never read.
TEST(InstallerCommand, ThePrinterFileIsUtf8UnlessCodePage437IsChosen) {
  for (bool dos : {false, true}) {
    TempDir t;
    std::vector<std::string> argv = {NUTRALOG_INSTALLER, "--password-stdin"};
    if (dos) argv.push_back("--printer-cp437");
    argv.push_back(t / "demo");
    ChildRun r = RunChild(argv, "", "pw\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The character set takes the last four characters before the CRLF in record 3, the record
    // that starts with the food directory: 62 + 4 + 2 = 68. UTF-8 is stored as blanks, so the
    // record is then the same as one without any choice.
    EXPECT_EQ(RecordOf(ReadFile(t / "demo/DIETFIG.DAT"), 68, 3).substr(62),
              dos ? "437 \r\n" : "    \r\n");
  }
}

TEST(InstallerCommand, AnErrorGivesTheErrorAndOneHint) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--force", "x"}, "unknown option --force"},
      {{}, "no directory given"},
      {{"a", "b"}, "only one directory may be given"},
      {{"--master-password"}, "--master-password needs a value"},
  };
  for (const auto& [args, error] : cases) {
    std::vector<std::string> argv = {NUTRALOG_INSTALLER};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildRun r = RunChild(argv, "", "");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // The whole error output is compared, so a second message or a printed help text would fail
    // here, which the partial matches of the parser test would let pass.
    EXPECT_EQ(r.err, "nutralog-install: " + error +
                         "\nTry 'nutralog-install --help' for more information.\n");
  }
}

}  // namespace
}  // namespace nutra::suite
