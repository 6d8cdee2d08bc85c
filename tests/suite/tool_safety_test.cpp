// The command-line tools where a user's shell or files are hostile: an output file whose name
// (or its part file's) is taken by a link, a FIFO or a directory; the file size limit of
// `ulimit -f` on an export, an import and the installer; tables made to flood standard error
// (a 20 MB cell, 100,000 bad rows) and tables with each form of line end; food names that a
// spreadsheet would run as formulas.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "base/csv_table.h"
#include "platform/child_process.h"
#include "platform/special_files.h"
#include "suite/person_tables.h"
#include "tests/support/data_invariants.h"
#include "tests/support/diary_entries.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Every run under an alarm: a tool that waits for a FIFO's reader ends with 128 + SIGALRM.
constexpr unsigned kTimeout = 30;

ChildRun Tool(std::vector<std::string> args, ChildLimits limits = {}) {
  args.insert(args.begin(), NUTRALOG_TOOL);
  limits.timeoutSeconds = kTimeout;
  return RunChild(args, "", "", limits);
}

std::map<std::string, std::string> FilesUnder(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && !e.is_symlink())
      out[fs::relative(e.path(), dir).string()] = ReadFile(e.path().string());
  return out;
}

// ---- The output file ----

enum class Squatter { kLink, kDanglingLink, kFifo, kDirectory };

// What stands in the way, made at path: a link to the 10-byte file outside, a link to nothing,
// a FIFO nobody reads, a directory with a file in it.
void Place(Squatter s, const std::string& path, const std::string& outside,
           const std::string& nowhere) {
  switch (s) {
    case Squatter::kLink:
      fs::create_symlink(outside, path);
      break;
    case Squatter::kDanglingLink:
      fs::create_symlink(nowhere, path);
      break;
    case Squatter::kFifo:
      ASSERT_TRUE(MakeFifo(path));
      break;
    case Squatter::kDirectory:
      fs::create_directory(path);
      WriteFile(path + "/inside", "kept");
      break;
  }
}

TEST(ToolOutputFile, ALinkFifoOrDirectoryAtTheFileOrItsPartFileIsRefusedAndLeftAlone) {
  struct Case {
    Squatter squatter;
    bool atPart;  // at out.csv.part instead of out.csv
    const char* words;
  };
  const Case cases[] = {
      {Squatter::kLink, false, "out.csv: cannot write: a symbolic link is in its place"},
      {Squatter::kDanglingLink, false, "out.csv: cannot write: a symbolic link is in its place"},
      {Squatter::kFifo, false, "out.csv: cannot write: a FIFO, device or socket is in its place"},
      {Squatter::kDirectory, false, "out.csv: cannot write: a directory is in its place"},
      {Squatter::kLink, true, "out.csv.part: cannot write: a symbolic link is in its place"},
      {Squatter::kDanglingLink, true,
       "out.csv.part: cannot write: a symbolic link is in its place"},
      {Squatter::kFifo, true, "out.csv.part: cannot write: a FIFO, device or socket is in its"},
      {Squatter::kDirectory, true, "out.csv.part: cannot write: a directory is in its place"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    TempDir t;
    test::WriteStandardInstallation(t / "inst");
    const std::string out = t / "out.csv", part = out + ".part";
    const std::string outside = t / "outside.txt", nowhere = t / "nowhere.txt";
    WriteFile(outside, "0123456789");
    Place(c.squatter, c.atPart ? part : out, outside, nowhere);
    const auto installation = FilesUnder(t / "inst");

    ChildRun r = Tool({"export-foods", "-o", out, t / "inst"});
    EXPECT_EQ(r.status, 1) << r.err;  // 142: it hung on the FIFO
    EXPECT_NE(r.err.find(c.words), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("nothing was written"), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(outside), "0123456789");
    EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
    EXPECT_EQ(fs::exists(fs::symlink_status(c.atPart ? out : part)), false);
    fs::file_status left = fs::symlink_status(c.atPart ? part : out);
    EXPECT_EQ(fs::is_symlink(left),
              c.squatter == Squatter::kLink || c.squatter == Squatter::kDanglingLink);
    EXPECT_EQ(fs::is_fifo(left), c.squatter == Squatter::kFifo);
    if (c.squatter == Squatter::kDirectory) {
      EXPECT_EQ(ReadFile((c.atPart ? part : out) + "/inside"), "kept");
    }
    EXPECT_EQ(FilesUnder(t / "inst"), installation);
  }
}

TEST(ToolOutputFile, APlainFileIsReplacedWholeAndAPartFileLeftByAStoppedRunIsTakenOver) {
  TempDir t;
  test::WriteStandardInstallation(t / "inst");
  ChildRun fresh = Tool({"export-foods", "-o", t / "fresh.csv", t / "inst"});
  ASSERT_EQ(fresh.status, 0) << fresh.err;
  const std::string expected = ReadFile(t / "fresh.csv");
  ASSERT_NE(expected.find("APPLE, RAW"), std::string::npos);

  WriteFile(t / "out.csv", std::string(100000, 'x'));      // longer than the export
  WriteFile(t / "out.csv.part", std::string(50000, 'y'));  // a run stopped part-way
  ChildRun r = Tool({"export-foods", "-o", t / "out.csv", t / "inst"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFile(t / "out.csv"), expected);
  EXPECT_FALSE(fs::exists(t / "out.csv.part"));

  ChildRun noDir = Tool({"export-foods", "-o", t / "missing/out.csv", t / "inst"});
  EXPECT_EQ(noDir.status, 1);
  EXPECT_NE(noDir.err.find("the directory it goes in is missing"), std::string::npos) << noDir.err;
}

// ---- The file size limit ----

// A table of n foods for a new category: one food file of 132 bytes a food.
std::string ManyFoods(int n) {
  std::string csv =
      "category,category_file,name,units_per_serving,serving_code,ounces,grams,calories_kcal,"
      "carbohydrate_g,fat_g,protein_g,fiber_g,sodium_mg,calcium_mg,phosphorus_mg,potassium_mg,"
      "magnesium_mg,iron_mg,thiamin_mg,niacin_mg,vitamin_a_iu,riboflavin_mg,vitamin_c_mg,"
      "vitamin_d_iu\r\n";
  for (int i = 1; i <= n; ++i)
    csv += "SNACKS,SNACKS,SNACK " + std::to_string(i) +
           ",1,2,1,28,108,22,1,3,1,385,10,32,41,10,1.2,.13,1.5,0,.08,0,0\r\n";
  return csv;
}

// ---- What the import says ----

ChildRun Import(const std::string& inst, const std::string& table, bool check = false) {
  std::vector<std::string> args = {"import-foods", inst, table};
  if (check) args.insert(args.begin() + 1, "--check");
  return Tool(args);
}

TEST(ToolMessages, AHugeCellIsQuotedAsAShortPieceWithItsLength) {
  TempDir t;
  test::WriteStandardInstallation(t / "inst");
  const std::string huge(20 * 1024 * 1024, 'X');  // 20,971,520 characters
  struct Case {
    const char* where;
    std::string row;
    std::string words;
  };
  const std::string rest = ",1,2,1,28,108,22,1,3,1,385,10,32,41,10,1.2,.13,1.5,0,.08,0,0\r\n";
  const Case cases[] = {
      {"name", "SNACKS,SNACKS," + huge + rest,
       "the name \"" + std::string(40, 'X') + "…\" (20,971,520 characters) is longer than 30\n"},
      {"calories", "SNACKS,SNACKS,PRETZELS,1,2,1,28," + huge + rest.substr(rest.find(",22")),
       "calories_kcal: \"" + std::string(40, 'X') + "…\" (20,971,520 characters) is not a number"},
      {"file name", "SNACKS," + huge + ",PRETZELS" + rest,
       "the category file name \"" + std::string(40, 'X') + "…\" (20,971,520 characters) is not"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    WriteFile(t / "in.csv", ManyFoods(0) + c.row);
    ChildRun r = Import(t / "inst", t / "in.csv");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.words), std::string::npos) << r.err.substr(0, 2000);
    EXPECT_LT(r.err.size(), 1000u);
  }
}

TEST(ToolMessages, AHeadingOfAHundredThousandUnknownColumnsNamesTenOfThem) {
  TempDir t;
  test::WriteStandardInstallation(t / "inst");
  std::string heading = ManyFoods(0), row = ManyFoods(1).substr(heading.size());
  heading.resize(heading.size() - 2);
  row.resize(row.size() - 2);
  for (int i = 1; i <= 100000; ++i) {
    heading += ",extra" + std::to_string(i);
    row += ",x";
  }
  WriteFile(t / "in.csv", heading + "\r\n" + row + "\r\n");
  ChildRun r = Import(t / "inst", t / "in.csv", true);
  EXPECT_EQ(r.status, 0) << r.err.substr(0, 2000);
  EXPECT_NE(r.err.find("not imported: the columns extra1, extra2, extra3, extra4, extra5, "
                       "extra6, extra7, extra8, extra9, extra10 … and 99,990 more\n"),
            std::string::npos)
      << r.err.substr(0, 2000);
  EXPECT_LT(r.err.size(), 1000u);
  EXPECT_NE(r.out.find("1 food can be added"), std::string::npos) << r.out;
}

TEST(ToolMessages, AHundredThousandBadRowsGetTwentyLinesAndTheirCount) {
  TempDir t;
  test::WriteStandardInstallation(t / "inst");
  std::string table = ManyFoods(0);
  for (int i = 0; i < 100000; ++i) table += "SNACKS,SNACKS,X,1,99\r\n";  // 5 cells of 24
  WriteFile(t / "in.csv", table);
  const auto before = FilesUnder(t / "inst");
  ChildRun r = Import(t / "inst", t / "in.csv");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("in.csv, line 2: the row has 5 cells, the heading 24"), std::string::npos)
      << r.err.substr(0, 2000);
  EXPECT_NE(r.err.find("in.csv, line 21: the row has 5 cells"), std::string::npos);
  EXPECT_EQ(r.err.find("in.csv, line 22:"), std::string::npos);
  EXPECT_NE(r.err.find("… and 99,980 more rows refused\n"), std::string::npos);
  EXPECT_NE(r.err.find("100,000 rows refused; nothing was imported"), std::string::npos);
  EXPECT_LT(r.err.size(), 3000u);
  EXPECT_EQ(FilesUnder(t / "inst"), before);
}

// A table of two foods with LF, CR LF or CR alone as its line ends, and a name with a line
// break inside its quotes: the same foods go in, on the same lines; the unusual forms are named.
TEST(ToolMessages, EveryLineEndFormIsReadAndTheUnusualOnesNamed) {
  struct Case {
    const char* form;
    const char* end;
    const char* note;  // on standard error, "" for none
  };
  const Case cases[] = {
      {"LF", "\n", ""},
      {"CR LF", "\r\n", ""},
      {"CR", "\r", "in.csv: its lines end in CR alone"},
  };
  std::map<std::string, std::string> first;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    TempDir t;
    test::WriteStandardInstallation(t / "inst");
    std::string table =
        ManyFoods(2) +
        "SNACKS,SNACKS,\"TWO\r\nLINES\",1,2,1,28,1,2,3,4,5,6,7,8,9,1,2,3,4,5,6,7,8\r\n";
    std::string converted;
    for (size_t i = 0; i < table.size(); ++i) {
      if (table.compare(i, 2, "\r\n") == 0) {
        converted += c.end;
        ++i;
      } else {
        converted += table[i];
      }
    }
    WriteFile(t / "in.csv", converted);
    ChildRun r = Import(t / "inst", t / "in.csv");
    // The name with the line break is refused (a control character) on line 4, after two foods.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("in.csv, line 4: the name \"TWO\\"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("LINES\" holds a control character"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("1 row refused"), std::string::npos) << r.err;
    if (*c.note) {
      EXPECT_NE(r.err.find(c.note), std::string::npos) << r.err;
    } else {
      EXPECT_EQ(r.err.find("line end"), std::string::npos) << r.err;
    }
    // Without that row the two foods go in, the same whatever the line ends.
    WriteFile(t / "in.csv", converted.substr(0, converted.find("SNACKS,SNACKS,\"TWO")));
    ChildRun fine = Import(t / "inst", t / "in.csv");
    EXPECT_EQ(fine.status, 0) << fine.err;
    EXPECT_NE(fine.out.find("2 foods added: SNACKS (new category) 2"), std::string::npos)
        << fine.out;
    auto files = FilesUnder(t / "inst/FOOD");
    if (first.empty()) first = files;
    EXPECT_EQ(files, first);
  }
}

// ---- Formulas ----

TEST(ToolFormulas, FormulaNamesAreGuardedInCsvKeptInJsonAndComeBackTheSame) {
  const std::vector<std::string> names = {"=HYPERLINK(\"http://x\",\"y\")",
                                          "=cmd|' /C calc'!A0",
                                          "+1+1",
                                          "-LOW FAT-",
                                          "@SUM(1)",
                                          "'=ALREADY GUARDED",
                                          "'TIS A FOOD",
                                          "PLAIN MILK"};
  TempDir t;
  test::WriteInstallation(t / "inst", {{"PERSITM", "PERSONAL ITEMS", {}}}, {});
  test::WriteInstallation(t / "back", {{"PERSITM", "PERSONAL ITEMS", {}}}, {});
  // The names in the export's own form, the category's as a spreadsheet saves them (unguarded).
  std::string table = ManyFoods(0);
  for (const std::string& n : names)
    table += "=EVIL,@EVIL," + CsvCell(FormulaGuarded(n)) +
             ",1,2,1,28,-1,22,1,3,1,385,10,32,41,10,1.2,.13,1.5,0,.08,0,0\r\n";
  WriteFile(t / "in.csv", table);
  ChildRun in = Tool({"import-foods", t / "inst", t / "in.csv"});
  ASSERT_EQ(in.status, 0) << in.err;

  ChildRun csv = Tool({"export-foods", "-o", t / "out.csv", t / "inst"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  CsvReadResult exported = ReadCsv(ReadFile(t / "out.csv"));
  ASSERT_EQ(exported.records.size(), names.size() + 1);
  const std::vector<std::string> guarded = {"'=HYPERLINK(\"http://x\",\"y\")",
                                            "'=cmd|' /C calc'!A0",
                                            "'+1+1",
                                            "'-LOW FAT-",
                                            "'@SUM(1)",
                                            "''=ALREADY GUARDED",
                                            "'TIS A FOOD",
                                            "PLAIN MILK"};
  for (size_t i = 0; i < names.size(); ++i) {
    const std::vector<std::string>& cells = exported.records[i + 1].cells;
    EXPECT_EQ(cells[0], "'=EVIL");
    EXPECT_EQ(cells[1], "'@EVIL");
    EXPECT_EQ(cells[2], guarded[i]);
    EXPECT_EQ(cells[8], "-1");  // a number is never guarded
  }

  ChildRun json = Tool({"export-foods", "-f", "json", t / "inst"});
  ASSERT_EQ(json.status, 0) << json.err;
  auto doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(doc["categories"][1]["name"], "=EVIL");
  EXPECT_EQ(doc["categories"][1]["file"], "@EVIL");
  for (size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(doc["categories"][1]["foods"][i]["name"], names[i]);

  // The CSV imported elsewhere gives back the very files.
  ChildRun back = Tool({"import-foods", t / "back", t / "out.csv"});
  ASSERT_EQ(back.status, 0) << back.err;
  EXPECT_EQ(FilesUnder(t / "back/FOOD"), FilesUnder(t / "inst/FOOD"));
}

// The diary's CSV guards the food's name and category file as the food table does; its JSON
// keeps them as they are.
TEST(ToolFormulas, DiaryNamesAreGuardedInCsvAndKeptInJson) {
  DiaryEntry e = test::Eaten({2026, 12, 22}, {});
  e.foodName = "=cmd|' /C calc'!A0";
  e.categoryFile = "@FILE";
  TempDir t;
  test::WriteStandardInstallation(t.path());
  ASSERT_TRUE(test::AddToDiary(t.path(), "SMIT2", {e}).ok());
  ChildRun table = Tool({"export-diary", "-p", "2", t.path()});
  ASSERT_EQ(table.status, 0) << table.err;
  CsvReadResult csv = ReadCsv(table.out);
  ASSERT_EQ(csv.records.size(), 2u);
  EXPECT_EQ(csv.records[1].cells[2], "'@FILE");
  EXPECT_EQ(csv.records[1].cells[3], "'=cmd|' /C calc'!A0");
  ChildRun document = Tool({"export-diary", "-f", "json", "-p", "2", t.path()});
  ASSERT_EQ(document.status, 0) << document.err;
  auto json = nlohmann::json::parse(document.out);
  EXPECT_EQ(json["items"][0]["food"], "=cmd|' /C calc'!A0");
  EXPECT_EQ(json["items"][0]["category_file"], "@FILE");
}

// Every record file of the installation holds whole records.
void ExpectWholeRecords(const std::string& dir) {
  test::InstallationContents contents = test::CheckInstallation(dir);
  EXPECT_TRUE(contents.ok()) << contents.problems.front();
  for (const auto& [name, bytes] : FilesUnder(dir + "/FOOD"))
    EXPECT_EQ(bytes.size() % (name == "CATTY.DAT" ? 36 : 132), 0u) << name;
}

TEST(ToolFileSizeLimit, AnImportAndAnExportStoppedByTheLimitSaySoAndLeaveWholeFiles) {
  TempDir t;
  test::WriteStandardInstallation(t / "inst");
  test::WriteStandardInstallation(t / "unlimited");
  WriteFile(t / "foods.csv", ManyFoods(300));  // a food file of 39,732 bytes
  const ChildLimits limit{20000, 0};

  ChildRun stopped = Tool({"import-foods", t / "inst", t / "foods.csv"}, limit);
  EXPECT_EQ(stopped.status, 1) << stopped.err;  // 153: killed by SIGXFSZ
  EXPECT_NE(stopped.err.find("Disk full (error 61)"), std::string::npos) << stopped.err;
  EXPECT_NE(stopped.err.find("run the import again"), std::string::npos) << stopped.err;
  ExpectWholeRecords(t / "inst");
  EXPECT_LE(fs::file_size(t / "inst/FOOD/SNACKS.DAT"), 20000u);

  ChildRun again = Tool({"import-foods", t / "inst", t / "foods.csv"});
  EXPECT_EQ(again.status, 0) << again.err;
  ChildRun whole = Tool({"import-foods", t / "unlimited", t / "foods.csv"});
  ASSERT_EQ(whole.status, 0) << whole.err;
  EXPECT_EQ(FilesUnder(t / "inst/FOOD"), FilesUnder(t / "unlimited/FOOD"));

  ChildRun exported = Tool({"export-foods", "-o", t / "out.csv", t / "inst"}, limit);
  EXPECT_EQ(exported.status, 1) << exported.err;
  EXPECT_NE(exported.err.find("out.csv: cannot write: the disk is full or the file size limit"),
            std::string::npos)
      << exported.err;
  EXPECT_FALSE(fs::exists(t / "out.csv"));
  EXPECT_FALSE(fs::exists(t / "out.csv.part"));
  // Standard output is a file under the same limit here.
  ChildRun piped = Tool({"export-foods", t / "inst"}, {2000, 0});
  EXPECT_EQ(piped.status, 1) << piped.err;
  EXPECT_NE(piped.err.find("cannot write standard output"), std::string::npos) << piped.err;
}

TEST(ToolFileSizeLimit, AnInstallationStoppedByTheLimitIsCompletedByTheNextRun) {
  TempDir t;
  ChildRun whole = RunChild({NUTRALOG_INSTALLER, t / "whole"}, "", "");
  ASSERT_EQ(whole.status, 0) << whole.err;
  // The largest starter food file holds about 13,000 bytes.
  for (long limit : {2000L, 10000L}) {
    SCOPED_TRACE(limit);
    const std::string dir = t / ("inst" + std::to_string(limit));
    ChildRun stopped = RunChild({NUTRALOG_INSTALLER, dir}, "", "", {limit, kTimeout});
    EXPECT_EQ(stopped.status, 1) << stopped.err;
    EXPECT_NE(stopped.out.find("Disk full"), std::string::npos) << stopped.out;
    EXPECT_NE(stopped.err.find("is not complete"), std::string::npos) << stopped.err;
    // Whole records only: CATTY.DAT's 36 bytes, a food file's 132, a vitamin A companion's 53,
    // a description file's 237.
    for (const auto& [name, bytes] : FilesUnder(dir + "/FOOD")) {
      const size_t length = name == "FOOD/CATTY.DAT" ? 36
                            : name.ends_with(".RAE") ? 53
                            : name.ends_with(".DSC") ? 237
                                                     : 132;
      EXPECT_EQ(bytes.size() % length, 0u) << name;
    }

    ChildRun again = RunChild({NUTRALOG_INSTALLER, dir}, "", "", {0, kTimeout});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(FilesUnder(dir + "/FOOD"), FilesUnder(t / "whole/FOOD"));
  }
}

}  // namespace
}  // namespace nutra
