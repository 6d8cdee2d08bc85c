// The nutralog tool as a user runs it: the built program on fixture installations, its exit
// statuses, what it writes to standard output and error, and the files it leaves. Exports of
// the food database, a diary and requirements; imports with refused rows, the limits of the
// database, the round trip of an export into an empty installation.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "base/csv_table.h"
#include "base/numbers.h"
#include "base/text.h"
#include "pantry/pantry_program.h"
#include "platform/child_process.h"
#include "records/config_file.h"
#include "records/diary_file.h"
#include "records/fixed_text.h"
#include "records/food_file.h"
#include "records/person_settings_file.h"
#include "records/personnel_file.h"
#include "records/requirement_file.h"
#include "records/vitamin_a_file.h"
#include "tests/suite/tool_run.h"
#include "tests/support/diary_entries.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra {
namespace {

using test::FixtureCategory;
using test::FixtureFood;
using test::ReadFile;
using test::TempDir;
using test::Tool;
using test::WriteFile;

// Takes a snapshot of a directory tree, contents included. Comparing two of them with == shows a
// file added, removed or changed by a run. Directories are skipped, so an empty one that appears
// or goes is not noticed.
std::map<std::string, std::string> AllFiles(const std::string& dir) {
  std::map<std::string, std::string> out;
  // Keys are relative to the directory, so they do not depend on where the temporary directory
  // lies.
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    if (e.is_regular_file())
      out[std::filesystem::relative(e.path(), dir).string()] = ReadFile(e.path().string());
  return out;
}

// The food records (2 to the header's count) of a food file, and its count.
std::vector<std::string> FoodRecords(const std::string& path) {
  std::string bytes = ReadFile(path);
  // The header is record 1, and its first 30 characters hold the number of the last record, not
  // the number of foods: " 5" means records 2 to 5, which is four foods. A count of 1 gives an
  // empty list.
  int last = static_cast<int>(std::stod(test::RecordOf(bytes, 132, 1).substr(0, 30)));
  std::vector<std::string> out;
  for (int r = 2; r <= last; ++r) out.push_back(test::RecordOf(bytes, 132, r));
  return out;
}

// The categories of CATTY.DAT: file name -> display name.
std::map<std::string, std::string> Categories(const std::string& dir) {
  std::string bytes = ReadFile(dir + "/FOOD/CATTY.DAT");
  std::map<std::string, std::string> out;
  int last = static_cast<int>(std::stod(bytes.substr(0, 8)));
  for (int r = 2; r <= last; ++r) {
    std::string rec = test::RecordOf(bytes, 36, r);
    out[TrimRight(rec.substr(0, 8))] = TrimRight(rec.substr(8, 26));
  }
  return out;
}

// The target of the round trips. PERSONAL ITEMS must be there from the start: an empty category
// has no rows in a CSV export, so an import could not create it, and the comparison of categories
// would fail.
void WriteEmptyInstallation(const std::string& dir) {
  test::WriteInstallation(dir, {{"PERSITM", "PERSONAL ITEMS", {}}}, {});
}

// The heading serves two ways: exports must begin with exactly these bytes, the closing CR LF
// included, and most import tests put it before their rows. It has 25 columns, 8 that describe the
// food and its serving, then 17 nutrients.
const char* kHeading =
    "category,category_file,name,serving_type,units_per_serving,serving_code,ounces,grams,"
    "calories_kcal,carbohydrate_g,fat_g,protein_g,fiber_g,sodium_mg,calcium_mg,phosphorus_mg,"
    "potassium_mg,magnesium_mg,iron_mg,thiamin_mg,niacin_mg,vitamin_a_iu,riboflavin_mg,"
    "vitamin_c_mg,vitamin_d_iu\r\n";

// One row of the foods table: the category's names, the food's name and its calories; the
// other values small and fixed.
std::string Row(const std::string& category, const std::string& file, const std::string& name,
                const std::string& calories = "100") {
  return category + "," + file + "," + CsvCell(name) + ",Cup,001,02,8,227," + calories +
         ",10,2,3,0,50,100,80,150,12,.5,.1,1.2,500,.2,2,40\r\n";
}

// ---- The command line ----

TEST(NutralogTool, HelpFitsEightyColumnsAndUsageErrorsExitWithTwo) {
  for (const char* command : {"", "export-foods", "export-diary", "export-requirements", "report",
                              "import-foods", "persons"}) {
    std::vector<std::string> args;
    if (*command) args.push_back(command);
    args.push_back("--help");
    ChildRun r = Tool(args);
    EXPECT_EQ(r.status, 0) << command;
    EXPECT_EQ(r.err, "") << command;
    EXPECT_NE(r.out.find("Usage: nutralog " + std::string(command)), std::string::npos);
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
      EXPECT_LE(line.size(), 80u) << command << ": " << line;
  }
  struct Case {
    std::vector<std::string> args;
    const char* words;
  };
  const Case usage[] = {
      {{}, "no command given"},
      {{"frobnicate"}, "nutralog: unknown command 'frobnicate' (export-foods, export-diary"},
      {{"export-food", "x"}, "unknown command 'export-food'"},
      {{"--version"}, "nutralog: unknown option --version"},
      {{"export-foods"}, "no installation directory"},
      {{"export-foods", "--bogus", "x"}, "nutralog: export-foods: unknown option --bogus"},
      {{"persons", "x", "y"}, "nutralog: persons: unexpected argument 'y'"},
      {{"export-foods", "-f", "xml", "x"}, "unknown format 'xml'"},
      {{"export-diary", "--from", "2026-02-30", "x"}, "--from 2026-02-30 is not a date"},
      {{"export-diary", "--from", "2026-12-02", "--to", "2026-12-01", "x"}, "is after --to"},
      {{"import-foods", "x"}, "give the installation directory and the CSV file"},
      {{"import-foods", "--file", "SNACKS", "x", "y"}, "--file names the file"},
      {{"import-foods", "-c", "A NAME LONGER THAN TWENTY-SIX", "x", "y"}, "1 to 26 characters"},
  };
  for (const Case& c : usage) {
    ChildRun r = Tool(c.args);
    EXPECT_EQ(r.status, 2) << c.words;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("nutralog", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.words), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
  }
}

TEST(NutralogTool, AnythingButAnInstallationFailsWithOneAndSaysWhy) {
  TempDir t;
  std::filesystem::create_directories(t / "empty");
  test::WriteStandardInstallation(t / "old");
  WriteFile(t / "old/DIETFIG.DAT",
            test::ConfigFileBytes("VERSION 2.0", "FOOD\\", "PERSONS\\", "", "MASTER"));
  test::WriteStandardInstallation(t / "broken");
  std::filesystem::remove(t / "broken/FOOD/FRUITS.DAT");
  // A category whose stored file name leads out of the food directory: never opened.
  test::WriteStandardInstallation(t / "leading");
  std::string list = ReadFile(t / "leading/FOOD/CATTY.DAT");
  ASSERT_NE(list.find("FRUITS  "), std::string::npos);
  list.replace(list.find("FRUITS  "), 8, "..\\FRUIT");
  WriteFile(t / "leading/FOOD/CATTY.DAT", list);
  struct Case {
    std::string dir;
    const char* words;
  };
  const Case cases[] = {
      {t / "none", "no such directory"},
      {t / "empty", "no installation here (DIETFIG.DAT is missing)"},
      {t / "old", "DIETFIG.DAT is of another version (VERSION 2.0)"},
      {t / "broken", "category FRUITS AND FRUIT JUICES: FOOD\\FRUITS.DAT is missing"},
      {t / "leading",
       "category FRUITS AND FRUIT JUICES: its file name \"..\\FRUIT\" names no file the suite can "
       "use"},
  };
  for (const Case& c : cases) {
    ChildRun r = Tool({"export-foods", c.dir});
    EXPECT_EQ(r.status, 1) << c.dir;
    EXPECT_EQ(r.out, "") << c.dir;  // nothing half-exported
    EXPECT_NE(r.err.find("nutralog: export-foods: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.words), std::string::npos) << r.err;
  }
}

// ---- Exporting foods ----

TEST(NutralogTool, FoodsExportAsRfc4180CsvAndAsJson) {
  TempDir t;
  test::WriteStandardInstallation(t.path());
  ChildRun csv = Tool({"export-foods", t.path()});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.err, "");
  CsvReadResult table = ReadCsv(csv.out);
  ASSERT_TRUE(table.ok);
  ASSERT_EQ(table.records.size(), 7u);  // the heading and six foods
  // The heading of an own table, and the vitamin A in µg that the companion files hold.
  std::string heading = kHeading;
  heading.insert(heading.size() - 2, ",vitamin_a_ug_rae,vitamin_a_ug_retinol");
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n') + 1), heading);
  const std::vector<std::string> milk = {"DAIRY AND EGG PRODUCTS",
                                         "DAIRY",
                                         "MILK, WHOLE",
                                         "Average",
                                         "1",
                                         "1",
                                         "8.61",
                                         "244",
                                         "149",
                                         "1",
                                         "1",
                                         "1",
                                         "1",
                                         "1",
                                         "1",
                                         "1",
                                         "1",
                                         "1",
                                         "1",
                                         "1",
                                         "1",
                                         "1",
                                         "1",
                                         "1",
                                         "1",
                                         "",
                                         ""};
  EXPECT_EQ(table.records[1].cells, milk);
  EXPECT_NE(csv.out.find("\"MILK, WHOLE\""), std::string::npos);  // the comma is quoted

  ChildRun json = Tool({"export-foods", "--format", "json", t.path()});
  ASSERT_EQ(json.status, 0) << json.err;
  nlohmann::json doc = nlohmann::json::parse(json.out);
  ASSERT_EQ(doc["categories"].size(), 4u);
  const nlohmann::json& apple = doc["categories"][1]["foods"][0];
  EXPECT_EQ(doc["categories"][1]["file"], "FRUITS");
  EXPECT_EQ(apple["name"], "APPLE, RAW");
  EXPECT_EQ(apple["serving"]["grams"], 182);
  EXPECT_EQ(apple["serving"]["ounces"], 6.42);
  EXPECT_EQ(apple["serving"]["type"], "Average");
  EXPECT_EQ(apple["nutrients"]["calories_kcal"], 95);
  EXPECT_EQ(apple["nutrients"].size(), 19u);  // with vitamin A in µg, here not known
  EXPECT_TRUE(apple["nutrients"]["vitamin_a_ug_rae"].is_null());
  EXPECT_EQ(doc["units"]["sodium_mg"], "mg");
  EXPECT_EQ(doc["categories"][3]["foods"].size(), 0u);  // PERSONAL ITEMS, empty
}

TEST(NutralogTool, ChosenCategoriesAndAnOutputFile) {
  TempDir t;
  test::WriteStandardInstallation(t.path());
  ChildRun r = Tool({"export-foods", "-o", t / "out.csv", "-c", "fruits", "-c",
                     "Cereal Grains and Pasta", t.path()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  CsvReadResult table = ReadCsv(ReadFile(t / "out.csv"));
  ASSERT_EQ(table.records.size(), 4u);
  EXPECT_EQ(table.records[1].cells[2], "APPLE, RAW");
  EXPECT_EQ(table.records[3].cells[2], "RICE, WHITE, CKD");
  EXPECT_FALSE(std::filesystem::exists(t / "out.csv.part"));

  ChildRun missing = Tool({"export-foods", "-c", "SWEETS", "-o", t / "no.csv", t.path()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("no category \"SWEETS\""), std::string::npos) << missing.err;
  EXPECT_FALSE(std::filesystem::exists(t / "no.csv"));

  auto before = AllFiles(t.path());
  for (const char* data : {"FOOD/CATTY.DAT", "FOOD/NEW.CSV", "DIETFIG.DAT", "PERSONS/SMIT2.PRS"}) {
    ChildRun over = Tool({"export-foods", "-o", t / data, t.path()});
    EXPECT_EQ(over.status, 1) << data;
    EXPECT_NE(over.err.find("is among the installation's data files"), std::string::npos)
        << over.err;
  }
  EXPECT_EQ(AllFiles(t.path()), before);
}

// ---- The round trip ----

// Foods whose texts are not all in the form the import writes: typed in PANTRY without the
// leading blank, with blanks inside, a zero filled in by the form, names with quotes, commas
// and code page 437 letters, the same name twice (with other calories).
void WriteOddFoods(const std::string& dir) {
  auto food = [](std::string name, std::string values) {
    return test::Pad(name, 30) + values + "\r\n";
  };
  std::string values = std::string("2125 ") + "12  0" + "  2.5" + " 1   " + "0    " + "02125" +
                       std::string(11 * 5, ' ') + " 1E3 " + "  .5 " + "1  " + "8 ";
  ASSERT_EQ(values.size(), 100u);
  std::string header =
      test::Pad(" 5", 30) + " " + test::Pad("VERSION 1.1A", 14) + std::string(85, ' ') + "\r\n";
  std::string other = values;
  other.replace(10, 5, "  3.5");  // the calories
  WriteFile(dir + "/FOOD/ODD.DAT", header + food("CAF\x90 \"AU LAIT\", 1/2 \xAB", values) +
                                       food("DUP", values) + food(" LEADING BLANK", values) +
                                       food("DUP", other));
  WriteFile(dir + "/FOOD/CATTY.DAT", test::CategoryDirectoryFixture({
                                         {"DAIRY", "DAIRY AND EGG PRODUCTS", {}},
                                         {"FRUITS", "FRUITS AND FRUIT JUICES", {}},
                                         {"GRAINS", "CEREAL GRAINS AND PASTA", {}},
                                         {"PERSITM", "PERSONAL ITEMS", {}},
                                         {"ODD", "ODD TEXTS \x84", {}},
                                     }));
}

// A food record as its name and the values its number fields stand for.
std::vector<std::string> FoodValues(const std::string& record) {
  std::vector<std::string> out = {record.substr(0, records::kFoodNameWidth)};
  size_t at = records::kFoodNameWidth;
  for (int field = 2; field <= 22; ++field) {
    size_t width = records::FoodFieldWidth(field);
    out.push_back(PlainNumberDouble(ReadNumber(record.substr(at, width))));
    at += width;
  }
  return out;
}

// The same categories with the same foods: byte for byte, or (sameBytes false) the same names
// and values, the texts being those the import writes.
void ExpectSameFoods(const std::string& from, const std::string& to, bool sameBytes = true) {
  std::map<std::string, std::string> source = Categories(from), target = Categories(to);
  EXPECT_EQ(source, target);
  for (const auto& [file, name] : source) {
    std::vector<std::string> a = FoodRecords(from + "/FOOD/" + file + ".DAT");
    std::vector<std::string> b = FoodRecords(to + "/FOOD/" + file + ".DAT");
    if (sameBytes) {
      EXPECT_EQ(a, b) << name;
      continue;
    }
    ASSERT_EQ(a.size(), b.size()) << name;
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(FoodValues(a[i]), FoodValues(b[i])) << name;
  }
}

TEST(NutralogTool, AnExportImportedIntoAnEmptyInstallationGivesBackTheSameFoods) {
  TempDir t;
  test::WriteStandardInstallation(t / "from");
  WriteOddFoods(t / "from");
  WriteFile(t / "from/FOOD/PERSITM.DAT", test::FoodFileFixture({{"MY STEW", 12, 340, 410}}));
  ChildRun out = Tool({"export-foods", "-o", t / "foods.csv", t / "from"});
  ASSERT_EQ(out.status, 0) << out.err;
  WriteEmptyInstallation(t / "to");
  ChildRun in = Tool({"import-foods", t / "to", t / "foods.csv"});
  ASSERT_EQ(in.status, 0) << in.err;
  EXPECT_EQ(in.err, "");
  EXPECT_NE(in.out.find("11 foods added"), std::string::npos) << in.out;
  ExpectSameFoods(t / "from", t / "to", false);
  // And the second export is the first one.
  ChildRun again = Tool({"export-foods", "-c", "ODD", "-c", "DAIRY", t / "to"});
  ChildRun first = Tool({"export-foods", "-c", "ODD", "-c", "DAIRY", t / "from"});
  EXPECT_EQ(again.out, first.out);
}

// The vitamin A records of a category's companion file that know a value, by food name.
std::map<std::string, std::pair<std::optional<double>, std::optional<double>>> KnownVitaminA(
    const std::string& path) {
  std::map<std::string, std::pair<std::optional<double>, std::optional<double>>> out;
  const std::string bytes = std::filesystem::exists(path) ? ReadFile(path) : "";
  for (size_t at = 0; at + records::kVitaminARecordLength <= bytes.size();
       at += records::kVitaminARecordLength) {
    records::VitaminARecord r;
    EXPECT_TRUE(records::DecodeVitaminARecord(
        std::string_view(bytes).substr(at, records::kVitaminARecordLength), r));
    if (r.raeUg || r.retinolUg) out[r.name] = {r.raeUg, r.retinolUg};
  }
  return out;
}

TEST(NutralogTool, TheStarterDatabaseMakesTheRoundTrip) {
  TempDir t;
  ChildRun install =
      RunChild({NUTRALOG_INSTALLER, "--master-password", "SECRET", t / "demo"}, "", "");
  ASSERT_EQ(install.status, 0) << install.err;
  ChildRun out = Tool({"export-foods", "-o", t / "foods.csv", t / "demo"});
  ASSERT_EQ(out.status, 0) << out.err;
  WriteEmptyInstallation(t / "to");
  ChildRun in = Tool({"import-foods", t / "to", t / "foods.csv"});
  ASSERT_EQ(in.status, 0) << in.err;
  ExpectSameFoods(t / "demo", t / "to");
  // With their vitamin A in µg where USDA knows a value (1,294 of the 1,355 foods).
  size_t known = 0;
  for (const auto& [file, name] : Categories(t / "demo")) {
    const auto a = KnownVitaminA(t / ("demo/FOOD/" + file + ".RAE"));
    EXPECT_EQ(KnownVitaminA(t / ("to/FOOD/" + file + ".RAE")), a) << name;
    known += a.size();
  }
  EXPECT_EQ(known, 1294u);
}

// ---- Importing ----

TEST(NutralogTool, RefusedRowsAreReportedWithTheirLinesAndNothingIsWritten) {
  struct Case {
    std::string body;  // after the heading (line 1)
    std::vector<std::string> reports;
  };
  const std::string good = Row("SNACKS", "SNACKS", "PRETZELS");
  auto servingCode = [](std::string row, const std::string& code) {  // Row's type stays Cup
    return row.replace(row.find(",Cup,001,02,"), 12, ",Cup,001," + code + ",");
  };
  const Case cases[] = {
      {good + "SNACKS,SNACKS,CHIPS,Cup,001\r\n", {"line 3: the row has 5 cells, the heading 25"}},
      {Row("SNACKS", "SNACKS", "CHIPS", "lots"),
       {"line 2: calories_kcal: \"lots\" is not a number"}},
      {Row("SNACKS", "SNACKS", "A FOOD NAME OF THIRTY-ONE CHARS"),
       {"line 2: the name \"A FOOD NAME OF THIRTY-ONE CHARS\" has 31 characters, more than 30"}},
      {Row("SNACKS", "SNACKS", " "), {"line 2: no name"}},
      {Row("A CATEGORY NAME TOO LONG TO FIT", "LONG", "X"),
       {"line 2: the category", "more than 26"}},
      {Row("SNACKS", "A/B", "X"), {"line 2: new category SNACKS: the category file name \"A/B\""}},
      {Row("DEVICES", "CON", "X"),
       {"line 2: new category DEVICES: the category file name CON names no file"}},
      {Row("MORE DAIRY", "DAIRY", "X"),
       {"line 2: new category MORE DAIRY: the file name DAIRY is category DAIRY AND EGG "
        "PRODUCTS's"}},
      {Row("DAIRY AND EGG PRODUCTS", "DAIRY", "MILK, WHOLE"),
       {"line 2: category DAIRY AND EGG PRODUCTS already holds a food named MILK, WHOLE (food 2) "
        "with other values; existing foods are never changed"}},
      {good + Row("SNACKS", "SNACKS", "CAF\xE2\x82\xAC") + good + "\"open,\r\n",
       {"line 3: the name \"CAF\xE2\x82\xAC\" holds \"\xE2\x82\xAC\" (U+20AC), which the suite's "
        "character set does not have; the nearest it holds is \"CAFEUR\" (--nearest takes it)",
        "line 5: the file stops being a CSV table here: a quoted cell is never closed",
        "2 rows refused; nothing was imported"}},
      {Row("SNACKS", "SNACKS", "X") + Row("SNACKS", "NIBBLES", "Y"),
       {"line 3: category SNACKS is given the file name SNACKS on line 2, here NIBBLES"}},
      {good + servingCode(Row("SNACKS", "SNACKS", "X"), "01") +
           servingCode(Row("SNACKS", "SNACKS", "Y"), "99"),
       {"line 3: serving_type: \"Cup\" is not the type of serving code 1 (Average); Cup is "
        "serving code 2",
        "line 4: serving_code: the serving code 99 is not a serving type from 1 to 23"}},
  };
  for (const Case& c : cases) {
    TempDir t;
    test::WriteStandardInstallation(t.path());
    WriteFile(t / "in.csv", kHeading + c.body);
    auto before = AllFiles(t.path());
    ChildRun r = Tool({"import-foods", t.path(), t / "in.csv"});
    EXPECT_EQ(r.status, 1) << c.body;
    EXPECT_EQ(r.out, "");
    for (const std::string& words : c.reports)
      EXPECT_NE(r.err.find(words), std::string::npos) << "want: " << words << "\ngot: " << r.err;
    EXPECT_NE(r.err.find("nothing was imported"), std::string::npos);
    EXPECT_EQ(AllFiles(t.path()), before) << c.body;
  }
}

TEST(NutralogTool, AHeadingThatLacksColumnsIsRefusedAtLineOne) {
  TempDir t;
  test::WriteStandardInstallation(t.path());
  WriteFile(t / "in.csv", "category,category_file,name,calories\r\nSNACKS,SNACKS,X,1\r\n");
  auto before = AllFiles(t.path());
  ChildRun r = Tool({"import-foods", t.path(), t / "in.csv"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("in.csv, line 1: the heading lacks the column calories_kcal"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(AllFiles(t.path()), before);
  WriteFile(t / "semicolons.csv", "category;category_file;name;units_per_serving\r\n");
  ChildRun semicolons = Tool({"import-foods", t.path(), t / "semicolons.csv"});
  EXPECT_EQ(semicolons.status, 1);
  EXPECT_NE(semicolons.err.find("separated by semicolons, not commas"), std::string::npos)
      << semicolons.err;
  WriteFile(t / "empty.csv", "");
  ChildRun empty = Tool({"import-foods", t.path(), t / "empty.csv"});
  EXPECT_EQ(empty.status, 1);
  EXPECT_NE(empty.err.find("the file is empty"), std::string::npos) << empty.err;
  ChildRun absent = Tool({"import-foods", t.path(), t / "absent.csv"});
  EXPECT_EQ(absent.status, 1);
  EXPECT_NE(absent.err.find("absent.csv: No such file or directory"), std::string::npos);
}

TEST(NutralogTool, ImportedFoodsAppearInPantry) {
  TempDir t;
  test::WriteStandardInstallation(t.path());
  // A table as another program might write it: a column name with blanks and a capital, no
  // category columns and no serving type, lines that end in LF alone, and a column the tool does
  // not know. The last is reported and skipped, and the import still succeeds.
  std::string csv =
      std::string(" Name ,units_per_serving,serving_code,ounces,grams,") +
      "calories_kcal,carbohydrate_g,fat_g,protein_g,fiber_g,sodium_mg,calcium_mg," +
      "phosphorus_mg,potassium_mg,magnesium_mg,iron_mg,thiamin_mg,niacin_mg," +
      "vitamin_a_iu,riboflavin_mg,vitamin_c_mg,vitamin_d_iu,usda_ndb\n" +
      "Oat bar,1,11,1.5,42.5,190.25,29,7,4,3,150,20,100,130,30,1.2,.1,.8,0,.05,0,0,X\n" +
      "\"TRAIL MIX, SWEET\",1,2,5.3,150,693,67,44,21,0,344,0,0,0,0,0,0,0,0,0,0,0,Y\n";
  // The "-" makes the tool read the CSV from standard input. With no category columns, -c supplies
  // the category; its name is stored in capitals, and the file name is made from it by dropping
  // the blank, MYSNACKS.
  ChildRun r = Tool({"import-foods", "-c", "my snacks", t.path(), "-"}, csv);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "2 foods added: MY SNACKS (new category) 2\n");
  EXPECT_NE(r.err.find("not imported: the column usda_ndb"), std::string::npos) << r.err;
  EXPECT_EQ(Categories(t.path())["MYSNACKS"], "MY SNACKS");
  std::vector<std::string> foods = FoodRecords(t / "FOOD/MYSNACKS.DAT");
  ASSERT_EQ(foods.size(), 2u);
  // Numbers are written into 5 characters after a leading blank where there is room. 190.25 does
  // not fit and is stored as 190, while 42.5 fits exactly.
  EXPECT_EQ(foods[0].substr(0, 50),
            test::Pad("Oat bar", 30) + " 1.5 " + " 42.5" + " 190 " + " 29  ");
  // Offset 125 is the name's 30 characters plus 19 fields of 5. The units, given as 1, are filled
  // up with zeros to 001.
  EXPECT_EQ(foods[0].substr(125),
            "001"
            "11"
            "\r\n");

  // Runs PANTRY itself on the imported data, which shows that the program the files are meant for
  // can read them.
  test::HeadlessRun run(t.path(), "15{ENTER}");
  run.Run(RunPantry);
  // Foods are shown under their record numbers, so the first is 2. The text asked for is 14
  // characters wide, so the name is followed by three blanks.
  EXPECT_EQ(run.Text(10, 1, 14), "  2 Oat bar   ") << run.Dump();
  EXPECT_EQ(run.Text(10, 40, 20), "  3 TRAIL MIX, SWEET");
}

TEST(NutralogTool, ASecondRunLeavesTheFoodsThereAndCompletesAStoppedOne) {
  TempDir t;
  test::WriteStandardInstallation(t.path());
  WriteFile(t / "a.csv", kHeading + Row("SNACKS", "SNACKS", "PRETZELS"));
  // One row is already there after the first run, one adds to a category that exists, and one
  // needs a new category.
  WriteFile(t / "ab.csv", kHeading + Row("SNACKS", "SNACKS", "PRETZELS") +
                              Row("DAIRY AND EGG PRODUCTS", "DAIRY", "YOGURT") +
                              Row("SWEETS", "SWEETS", "FUDGE"));
  ASSERT_EQ(Tool({"import-foods", t.path(), t / "a.csv"}).status, 0);
  // A run stopped after creating a category's file, before listing it, left it behind.
  WriteFile(t / "FOOD/SWEETS.DAT", test::FoodFileFixture({}));
  // SWEETS.DAT now exists with no foods and is not in the directory. The import must take it over
  // and not stop at it.
  ChildRun r = Tool({"import-foods", t.path(), t / "ab.csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "2 foods added: DAIRY AND EGG PRODUCTS 1, SWEETS (new category) 1; 1 row was a food "
            "already there, left as it is\n");
  EXPECT_EQ(FoodRecords(t / "FOOD/SNACKS.DAT").size(), 1u);
  // The three dairy foods of the fixture and YOGURT. SNACKS stays at one because PRETZELS was
  // recognised by its name and equal values.
  EXPECT_EQ(FoodRecords(t / "FOOD/DAIRY.DAT").size(), 4u);
  EXPECT_EQ(FoodRecords(t / "FOOD/SWEETS.DAT").size(), 1u);
  auto before = AllFiles(t.path());
  // With --check the tool goes through the same rows and reports, but must write nothing. After
  // the run above all three rows are known foods, so the count to add is 0.
  ChildRun check = Tool({"import-foods", "--check", t.path(), t / "ab.csv"});
  EXPECT_EQ(check.status, 0);
  EXPECT_EQ(check.out,
            "0 foods can be added; 3 rows were foods already there, left as they "
            "are; nothing was changed\n");
  EXPECT_EQ(AllFiles(t.path()), before);
  // A file of the category's name that holds anything is not taken over.
  WriteFile(t / "FOOD/NUTS.DAT", "not a food file");
  // The rows name SNACKS as their category, but -c takes precedence, so the foods are meant for
  // NUTS and the file name derived from it is the one that clashes.
  ChildRun nuts = Tool({"import-foods", "-c", "NUTS", t.path(), t / "a.csv"});
  EXPECT_EQ(nuts.status, 1);
  EXPECT_NE(nuts.err.find("a file NUTS.DAT is already in the food directory; choose another "
                          "with --file"),
            std::string::npos)
      << nuts.err;
  // Another file name resolves the clash. It is turned into capitals, and the category keeps its
  // display name NUTS.
  ChildRun other = Tool({"import-foods", "-c", "NUTS", "--file", "nuts2", t.path(), t / "a.csv"});
  EXPECT_EQ(other.status, 0) << other.err;
  EXPECT_EQ(Categories(t.path())["NUTS2"], "NUTS");
}

TEST(NutralogTool, TheDatabaseKeepsItsLimitsOfFiftyCategoriesAndThreeHundredNinetyNineFoods) {
  TempDir t;
  std::vector<FixtureCategory> categories;
  // These 47 together with FULL and PERSITM make 49 categories, one below the limit.
  for (int i = 1; i <= 47; ++i)
    categories.push_back({"C" + std::to_string(i), "CATEGORY " + std::to_string(i), {}});
  std::vector<FixtureFood> foods;
  for (int i = 1; i <= 397; ++i) foods.push_back({"FOOD " + std::to_string(i), 1, 28, 10});
  categories.push_back({"FULL", "NEARLY FULL", foods});
  categories.push_back({"PERSITM", "PERSONAL ITEMS", {}});
  test::WriteInstallation(t.path(), categories, {});
  // 49 categories and 397 foods: one new category and two more foods fit, nothing more.
  WriteFile(t / "in.csv", kHeading + Row("NEARLY FULL", "FULL", "FOOD 398") +
                              Row("NEW ONE", "NEW1", "A") + Row("NEARLY FULL", "FULL", "FOOD 399") +
                              Row("NEARLY FULL", "FULL", "FOOD 400") + Row("NEW TWO", "NEW2", "B"));
  auto before = AllFiles(t.path());
  ChildRun r = Tool({"import-foods", t.path(), t / "in.csv"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("line 5: category NEARLY FULL is full: it would hold more than 399 foods"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("line 6: new category NEW TWO: the food database holds 50 categories, "
                       "the most it can"),
            std::string::npos)
      << r.err;
  // A row within the limits must not be blamed, although it is not imported either.
  EXPECT_EQ(r.err.find("line 2"), std::string::npos);
  EXPECT_EQ(AllFiles(t.path()), before);
  // Without the two rows beyond the limits the rest goes in, to the limits.
  WriteFile(t / "in.csv", kHeading + Row("NEARLY FULL", "FULL", "FOOD 398") +
                              Row("NEW ONE", "NEW1", "A") + Row("NEARLY FULL", "FULL", "FOOD 399"));
  ChildRun fits = Tool({"import-foods", t.path(), t / "in.csv"});
  EXPECT_EQ(fits.status, 0) << fits.err;
  EXPECT_EQ(Categories(t.path()).size(), 50u);
  EXPECT_EQ(FoodRecords(t / "FOOD/FULL.DAT").size(), 399u);
}

// A database at its limits is worked with, not refused: 49 or 50 categories (the count in
// CATTY.DAT's header is the last record, 50 or 51), one of them holding 399 foods.
TEST(NutralogTool, ADatabaseAtItsLimitsExportsAndImports) {
  struct Case {
    int categories;
    bool newCategoryFits;
  };
  for (Case c : {Case{49, true}, Case{50, false}}) {
    SCOPED_TRACE(c.categories);
    TempDir t;
    std::vector<FixtureCategory> categories;
    std::vector<FixtureFood> foods;
    for (int i = 1; i <= 399; ++i) foods.push_back({"FOOD " + std::to_string(i), 1, 28, 10});
    categories.push_back({"FULL", "FULL ONE", foods});
    categories.push_back({"PERSITM", "PERSONAL ITEMS", {}});
    for (int i = 3; i <= c.categories; ++i)
      categories.push_back({"C" + std::to_string(i), "CATEGORY " + std::to_string(i), {}});
    test::WriteInstallation(t.path(), categories, {});

    ChildRun json = Tool({"export-foods", "-f", "json", t.path()});
    ASSERT_EQ(json.status, 0) << json.err;
    auto doc = nlohmann::json::parse(json.out);
    EXPECT_EQ(doc["categories"].size(), static_cast<size_t>(c.categories));
    EXPECT_EQ(doc["categories"][0]["foods"].size(), 399u);
    ChildRun csv = Tool({"export-foods", "-o", t / "all.csv", t.path()});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(ReadCsv(ReadFile(t / "all.csv")).records.size(), 400u);

    // The full category's own foods come back as they are; a 400th food is refused.
    ChildRun again = Tool({"import-foods", t.path(), t / "all.csv"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("0 foods added; 399 rows were foods already there"), std::string::npos)
        << again.out;
    WriteFile(t / "more.csv", kHeading + Row("FULL ONE", "FULL", "FOOD 400"));
    ChildRun full = Tool({"import-foods", t.path(), t / "more.csv"});
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("category FULL ONE is full"), std::string::npos) << full.err;

    // A food for an existing category goes in; a new category only while there is room.
    WriteFile(t / "one.csv", kHeading + Row("CATEGORY 3", "C3", "A FOOD"));
    ChildRun one = Tool({"import-foods", t.path(), t / "one.csv"});
    EXPECT_EQ(one.status, 0) << one.err;
    WriteFile(t / "new.csv", kHeading + Row("BRAND NEW", "NEW", "B FOOD"));
    ChildRun made = Tool({"import-foods", t.path(), t / "new.csv"});
    EXPECT_EQ(made.status, c.newCategoryFits ? 0 : 1) << made.err;
    EXPECT_EQ(Categories(t.path()).size(), 50u);
  }
}

// ---- A person's data ----

// Ann Smith (record 2) with requirements and a diary over a month boundary; Bob Jones (3)
// protected by the password PW.
void WritePersons(const std::string& dir) {
  test::WriteStandardInstallation(dir);
  FileSystem fs(dir);
  ASSERT_EQ(
      fs.Open(1, "PERSONS\\SMIT2.PRS", records::kRequirementRecordLength, OpenMode::kExisting),
      FileError::kNone);
  records::RequirementRecord manual, allowance, answers;
  for (int i = 1; i <= 20; ++i) {
    manual.SetInt(i, 100 * i);
    allowance.SetInt(i, i);
  }
  answers.SetField(9, "Y ");
  ASSERT_TRUE(records::WriteRequirementRecord(fs, 1, records::kManualRecord, manual).ok());
  ASSERT_TRUE(records::WriteRequirementRecord(fs, 1, records::kAllowanceRecord, allowance).ok());
  ASSERT_TRUE(records::WriteRequirementRecord(fs, 1, records::kAnswersRecord, answers).ok());
  fs.Close(1);
  ASSERT_TRUE(test::SetPersonPassword(dir, 3, "PW").ok());  // Bob

  auto item = [](CalendarDate date, Meal meal, const char* name, float calories) {
    DiaryEntry e = test::Serving(date, meal, "DAIRY", 2, name);
    e.amount = 1.5;
    e.factor = 1.5f;
    e.eaten[0] = calories;
    e.eaten[5] = 12.5f;
    return e;
  };
  DiaryEntry deleted = item({2026, 12, 1}, Meal::kLunch, "GONE", 1);
  deleted.kind = EntryKind::kDeleted;
  // The weight of the 30th logged after the 1st's.
  ASSERT_TRUE(test::AddToDiary(dir, "SMIT2",
                               {item({2026, 12, 1}, Meal::kDinner, "MILK, WHOLE", 223.5f),
                                item({2026, 11, 30}, Meal::kSnack, "EGG, WHOLE", 108),
                                item({2026, 12, 1}, Meal::kBreakfast, "CHEESE, CHEDDAR", 171),
                                deleted, test::Weighed({2026, 12, 1}, 150.5),
                                item({2026, 12, 2}, Meal::kLunch, "LATER", 5),
                                test::Weighed({2026, 11, 30}, 151)})
                  .ok());
}

TEST(NutralogTool, PersonsAreListedAndChosenByNumberIdentifierOrName) {
  TempDir t;
  WritePersons(t.path());
  ChildRun list = Tool({"persons", t.path()});
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out,
            "   2  SMIT2     ANN SMITH  (default)\n   3  JONE3     BOB JONES  (password)\n");
  EXPECT_EQ(list.err, "");
  TempDir e;
  WriteEmptyInstallation(e.path());
  ChildRun empty = Tool({"persons", e.path()});
  EXPECT_EQ(empty.status, 0) << empty.err;
  EXPECT_EQ(empty.out, "");
  EXPECT_NE(empty.err.find("nutralog: persons: the installation has no persons yet"),
            std::string::npos)
      << empty.err;
  for (const char* who : {"", "2", "smit2", "Ann Smith"}) {
    ChildRun r = Tool({"export-requirements", "-p", who, t.path()});
    EXPECT_EQ(r.status, 0) << who << r.err;
    EXPECT_NE(r.out.find("1,RECCAL,calories_kcal,kcal,100,1\r\n"), std::string::npos) << who;
  }
  ChildRun nobody = Tool({"export-requirements", "-p", "9", t.path()});
  EXPECT_EQ(nobody.status, 1);
  EXPECT_NE(nobody.err.find("no person \"9\" (see 'nutralog persons')"), std::string::npos);
}

TEST(NutralogTool, RequirementsExportBothColumnsWithTheirUnits) {
  TempDir t;
  WritePersons(t.path());
  ChildRun csv = Tool({"export-requirements", t.path()});
  ASSERT_EQ(csv.status, 0) << csv.err;
  CsvReadResult table = ReadCsv(csv.out);
  ASSERT_EQ(table.records.size(), 21u);
  EXPECT_EQ(table.records[0].cells,
            (std::vector<std::string>{"entry", "key", "name", "unit", "manual", "allowance"}));
  EXPECT_EQ(table.records[4].cells,  // metric answers: the weight in kilograms
            (std::vector<std::string>{"4", "RECWET", "recommended_weight", "kg", "400", "4"}));
  // A vitamin D figure below 50 is the µg of a file written before its IU were mended: 20 µg
  // is exported as the 800 IU NEEDCALC and DIETLOG read it as.
  EXPECT_EQ(table.records[20].cells,
            (std::vector<std::string>{"20", "VIT D", "vitamin_d_iu", "IU", "2000", "800"}));
  ChildRun json = Tool({"export-requirements", "-f", "json", t.path()});
  nlohmann::json doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(doc["person"]["id"], "SMIT2");
  EXPECT_EQ(doc["requirements"][8]["name"], "sodium_mg");
  EXPECT_EQ(doc["requirements"][8]["manual"], 900);
  EXPECT_EQ(doc["requirements"][8]["allowance"], 9);
}

TEST(NutralogTool, AProtectedPersonsDataNeedsThePasswordOrTheMasterPassword) {
  TempDir t;
  WritePersons(t.path());
  struct Case {
    std::vector<std::string> options;
    const char* input;
    int status;
    const char* words;
  };
  const Case cases[] = {
      {{}, "", 1, "BOB JONES's data is protected by a password: give it with --password-stdin"},
      {{"--password-stdin"}, "WRONG\n", 1, "wrong password for BOB JONES"},
      {{"--password-stdin"}, "pw\n", 0, ""},
      {{"--password-stdin"}, "master\r\n", 0, ""},
      {{"--password-stdin"}, "", 1, "nutralog: export-requirements: no password given"},
      {{"--password-stdin"}, "\n", 1, "nutralog: export-requirements: no password given"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"export-requirements", "-p", "JONE3"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(t.path());
    ChildRun r = Tool(args, c.input);
    EXPECT_EQ(r.status, c.status) << c.input;
    EXPECT_NE(r.err.find(c.words), std::string::npos) << r.err;
    EXPECT_EQ(r.out.empty(), c.status != 0);
  }
}

TEST(NutralogTool, TheDiaryExportsOneRowPerItemOverTheDays) {
  TempDir t;
  WritePersons(t.path());
  ChildRun csv = Tool({"export-diary", "--from", "2026-11-30", "--to", "2026-12-01", t.path()});
  ASSERT_EQ(csv.status, 0) << csv.err;
  CsvReadResult table = ReadCsv(csv.out);
  ASSERT_EQ(table.records.size(), 4u);  // the heading and three items; not the deleted one
  const std::vector<std::string> heading = {"date",   "meal", "category_file", "food",
                                            "amount", "unit", "servings",      "calories_kcal"};
  EXPECT_EQ(
      std::vector<std::string>(table.records[0].cells.begin(), table.records[0].cells.begin() + 8),
      heading);
  // 7 of the item, 17 nutrients, the day's weight and unit, vitamin A in µg RAE and whether it
  // is estimated, the needs' reference and group and 18 needs (vitamin A's in IU or µg RAE).
  EXPECT_EQ(table.records[0].cells.size(), 48u);
  auto first = [&](size_t r) {
    const auto& c = table.records[r].cells;
    return std::vector<std::string>(c.begin(), c.begin() + 8);
  };
  EXPECT_EQ(first(1), (std::vector<std::string>{"2026-11-30", "SNACKS", "DAIRY", "EGG, WHOLE",
                                                "1.5", "servings", "1.5", "108"}));
  EXPECT_EQ(first(2)[3], "CHEESE, CHEDDAR");  // breakfast before dinner
  EXPECT_EQ(first(3)[3], "MILK, WHOLE");
  EXPECT_EQ(table.records[3].cells[7], "223.5");
  EXPECT_EQ(table.records[3].cells[12], "12.5");  // sodium

  ChildRun json = Tool({"export-diary", "-f", "json", "--from", "2026-12-01", t.path()});
  ASSERT_EQ(json.status, 0) << json.err;
  nlohmann::json doc = nlohmann::json::parse(json.out);
  ASSERT_EQ(doc["items"].size(), 3u);
  EXPECT_EQ(doc["items"][2]["food"], "LATER");
  EXPECT_EQ(doc["items"][0]["nutrients"]["calories_kcal"], 171);
  ASSERT_EQ(doc["weights"].size(), 1u);
  EXPECT_EQ(doc["weights"][0]["weight"], 150.5);
  ChildRun all = Tool({"export-diary", "-f", "json", t.path()});
  nlohmann::json whole = nlohmann::json::parse(all.out);
  ASSERT_EQ(whole["weights"].size(), 2u);
  EXPECT_EQ(whole["weights"][0]["date"], "2026-11-30");  // by day, not as logged
  EXPECT_EQ(whole["weights"][0]["unit"], "lb");
  EXPECT_EQ(doc["person"]["first_name"], "ANN");

  ChildRun none = Tool({"export-diary", "-p", "2", "--from", "2027-01-01", t.path()});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(ReadCsv(none.out).records.size(), 1u);  // the heading only
}

// ---- Numbers other programs read ----

// A number as a strict reader takes one: unquoted, no blanks, a digit before the point, no
// leading zeros, an optional exponent (the JSON number grammar, which spreadsheets also read).
bool IsStrictNumber(const std::string& cell) {
  static const std::regex number("-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][+-]?[0-9]+)?");
  return std::regex_match(cell, number);
}

// The raw cells of a CSV text whose cells hold no quotes, commas or line breaks of their own;
// a quoted cell keeps its quotes, so that a quoted number is seen as one.
std::vector<std::vector<std::string>> RawCells(const std::string& csv) {
  std::vector<std::vector<std::string>> out;
  std::istringstream lines(csv);
  std::string line;
  while (std::getline(lines, line)) {
    EXPECT_TRUE(!line.empty() && line.back() == '\r') << line;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (char c : line) {
      if (c == '"') quoted = !quoted;
      if (c == ',' && !quoted)
        cells.emplace_back();
      else
        cells.back().push_back(c);
    }
    out.push_back(cells);
  }
  return out;
}

TEST(NutralogTool, EveryNumberCellOfTheFoodsTableIsAPlainNumber) {
  TempDir t;
  test::WriteStandardInstallation(t.path());
  WriteOddFoods(t.path());  // texts as typed in PANTRY: "2125 ", "  2.5", "12  0", " .5 "
  ChildRun csv = Tool({"export-foods", t.path()});
  ASSERT_EQ(csv.status, 0) << csv.err;
  std::vector<std::vector<std::string>> rows = RawCells(csv.out);
  ASSERT_EQ(rows.size(), 11u);
  const std::vector<std::string> heading = rows[0];
  for (size_t r = 1; r < rows.size(); ++r) {
    ASSERT_EQ(rows[r].size(), heading.size()) << r;
    // units_per_serving onwards; a nutrient the food file leaves blank (not known) is an empty
    // cell, never 0.
    for (size_t c = 4; c < heading.size(); ++c)
      EXPECT_TRUE(IsStrictNumber(rows[r][c]) || (c >= 8 && rows[r][c].empty()))
          << heading[c] << " of row " << r << ": \"" << rows[r][c] << "\"";
  }
  // "2125 " 2125, "12  0" 120 (blanks are ignored), "  3.5" 3.5, " 1E3 " 1000, "  .5 " 0.5.
  EXPECT_EQ(rows.back()[12], "");  // fiber: a blank field, not known
  ChildRun json = Tool({"export-foods", "-f", "json", "-c", "ODD TEXTS \xC3\xA4", t.path()});
  ASSERT_EQ(json.status, 0) << json.err;
  nlohmann::json doc = nlohmann::json::parse(json.out);
  EXPECT_TRUE(doc["categories"][0]["foods"][0]["nutrients"]["fiber_g"].is_null()) << json.out;
  const std::vector<std::string> odd(rows.back().begin() + 4, rows.back().begin() + 12);
  EXPECT_EQ(odd, (std::vector<std::string>{"1", "8", "2125", "120", "3.5", "1", "0", "2125"}));
  EXPECT_EQ(rows.back()[23], "1000");  // vitamin C
  EXPECT_EQ(rows.back()[24], "0.5");
}

// A week of weights in both units and a figure that single precision does not hold exactly:
// the JSON gives back 63.1 and 198.2, the CSV has them as the day's weight beside its items.
TEST(NutralogTool, WeightsAndAmountsComeOutAsTyped) {
  TempDir t;
  WritePersons(t.path());
  DiaryEntry coffee = test::Serving({2026, 12, 6}, Meal::kBreakfast, "DAIRY", 2, "MILK, WHOLE");
  coffee.amount = 0.39f;
  coffee.factor = 0.39f;
  coffee.eaten[0] = 58.11f;  // 149 kcal x 0.39
  ASSERT_TRUE(test::AddToDiary(t.path(), "SMIT2",
                               {test::Weighed({2026, 12, 5}, 63.1f, WeightUnit::kKilograms), coffee,
                                test::Weighed({2026, 12, 6}, 198.2f)})
                  .ok());

  ChildRun json = Tool({"export-diary", "-f", "json", "--from", "2026-12-05", t.path()});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("\"weight\": 63.1,"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"weight\": 198.2,"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"amount\": 0.39,"), std::string::npos) << json.out;
  nlohmann::json doc = nlohmann::json::parse(json.out);
  ASSERT_EQ(doc["weights"].size(), 2u);
  EXPECT_EQ(doc["weights"][0]["weight"].get<double>(), 63.1);
  EXPECT_EQ(doc["weights"][0]["unit"], "kg");
  EXPECT_EQ(doc["weights"][1]["weight"].get<double>(), 198.2);
  EXPECT_EQ(static_cast<float>(doc["weights"][1]["weight"].get<double>()), 198.2f);
  EXPECT_EQ(doc["items"][0]["nutrients"]["calories_kcal"].get<double>(), 58.11);

  ChildRun csv = Tool({"export-diary", "--from", "2026-12-01", "--to", "2026-12-06", t.path()});
  ASSERT_EQ(csv.status, 0) << csv.err;
  std::vector<std::vector<std::string>> rows = RawCells(csv.out);
  // The heading, two items of the 1st, one of the 2nd, the 5th's weight, the 6th's item.
  ASSERT_EQ(rows.size(), 6u);
  const size_t w = 24;  // after the item's 7 cells and its 17 nutrients
  EXPECT_EQ(rows[0][w], "day_weight");
  EXPECT_EQ(rows[0][w + 1], "weight_unit");
  auto last2 = [&](size_t r) { return std::vector<std::string>{rows[r][w], rows[r][w + 1]}; };
  EXPECT_EQ(last2(1), (std::vector<std::string>{"150.5", "lb"}));  // the 1st's weight
  EXPECT_EQ(last2(2), (std::vector<std::string>{"150.5", "lb"}));
  EXPECT_EQ(last2(3), (std::vector<std::string>{"", ""}));  // the 2nd has none
  EXPECT_EQ(rows[4][0], "2026-12-05");
  EXPECT_EQ(rows[4][3], "");  // no food: the day has a weight alone
  EXPECT_EQ(last2(4), (std::vector<std::string>{"63.1", "kg"}));
  EXPECT_EQ(rows[5][3], "\"MILK, WHOLE\"");  // raw, with its quotes
  EXPECT_EQ(rows[5][4], "0.39");
  EXPECT_EQ(rows[5][7], "58.11");
  EXPECT_EQ(last2(5), (std::vector<std::string>{"198.2", "lb"}));
  for (size_t r = 1; r < rows.size(); ++r)
    for (size_t c : {4, 6, 7, 12, 24})
      EXPECT_TRUE(rows[r][c].empty() || IsStrictNumber(rows[r][c])) << rows[r][c];
}

TEST(NutralogTool, JsonWholeNumbersAreIntegers) {
  TempDir t;
  test::WriteStandardInstallation(t.path());
  ChildRun json = Tool({"export-foods", "-f", "json", "-c", "FRUITS", t.path()});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out.find(".0,"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"serving_code\": 1,"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"ounces\": 6.42,"), std::string::npos) << json.out;
}

// ---- A person's own table ----

// Tables as a person writes them: only some columns, cells left empty, a row given twice.
// Each lands in PERSONAL ITEMS with what is missing worked out as PANTRY works it out (the
// ounces from the grams at 28.3498 g an ounce, cut to the field) or as a new food's default.
TEST(NutralogTool, AnOwnTableNeedsOnlyNamesAndCalories) {
  struct Case {
    std::string csv;
    std::string record;   // the stored food's first 50 bytes: name, ounces, grams, calories, carbs
    std::string serving;  // units and serving code
    std::string summary;
  };
  const Case cases[] = {
      {"name,calories_kcal\nApple pie,411\n",  // no weight at all: 1 ounce, as in PANTRY
       test::Pad("Apple pie", 30) + " 1   " + " 0   " + " 411 " + " 0   ", "00101",
       "1 food added: PERSONAL ITEMS 1\n"},
      {"name,grams,ounces,calories_kcal\nOat bar,42.5,,190\n",  // 42.5 / 28.3498 = 1.4991
       test::Pad("Oat bar", 30) + " 1.49" + " 42.5" + " 190 " + " 0   ", "00101",
       "1 food added: PERSONAL ITEMS 1\n"},
      {"name,ounces,grams,calories_kcal\nSteak,8,,500\n",  // 8 x 28.3498 = 226.7984
       test::Pad("Steak", 30) + " 8   " + " 226." + " 500 " + " 0   ", "00101",
       "1 food added: PERSONAL ITEMS 1\n"},
      {"name,serving_type,serving_code,units_per_serving,calories_kcal\nSoup,cup,,2,120\n",
       test::Pad("Soup", 30) + " 1   " + " 0   " + " 120 " + " 0   ", "00202",
       "1 food added: PERSONAL ITEMS 1\n"},
      {"name,calories_kcal,protein_g\nEgg,72,6.3\nEgg,72,6.3\n",  // the same row twice
       test::Pad("Egg", 30) + " 1   " + " 0   " + " 72  " + " 0   ", "00101",
       "1 food added: PERSONAL ITEMS 1; 1 row repeated an earlier row, added once\n"},
  };
  for (const Case& c : cases) {
    TempDir t;
    test::WriteStandardInstallation(t.path());
    ChildRun r = Tool({"import-foods", t.path(), "-"}, c.csv);
    ASSERT_EQ(r.status, 0) << c.csv << r.err;
    EXPECT_EQ(r.out, c.summary) << c.csv;
    std::vector<std::string> foods = FoodRecords(t / "FOOD/PERSITM.DAT");
    ASSERT_EQ(foods.size(), 1u) << c.csv;
    EXPECT_EQ(foods[0].substr(0, 50), c.record) << c.csv;
    EXPECT_EQ(foods[0].substr(125, 5), c.serving) << c.csv;
  }
  // With -c the same table goes to that category.
  TempDir t;
  test::WriteStandardInstallation(t.path());
  ChildRun r = Tool({"import-foods", "-c", "Desserts", t.path(), "-"},
                    "name,calories_kcal\nApple pie,411\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1 food added: DESSERTS (new category) 1\n");
  EXPECT_EQ(FoodRecords(t / "FOOD/DESSERTS.DAT").size(), 1u);
}

TEST(NutralogTool, AnOwnTablesFaultsAreNamed) {
  const std::pair<std::string, std::string> cases[] = {
      {"name,serving_type,calories_kcal\nSoup,Bowl,120\n",
       "line 2: serving_type: \"Bowl\" is no serving type"},
      {"name\nSoup\n", "line 1: the heading lacks the column calories_kcal"},
      {"name,serving_code,serving_type,calories_kcal\nSoup,1,Cup,120\n",
       "line 2: serving_type: \"Cup\" is not the type of serving code 1 (Average)"},
  };
  for (const auto& [csv, words] : cases) {
    TempDir t;
    test::WriteStandardInstallation(t.path());
    auto before = AllFiles(t.path());
    ChildRun r = Tool({"import-foods", t.path(), "-"}, csv);
    EXPECT_EQ(r.status, 1) << csv;
    EXPECT_NE(r.err.find(words), std::string::npos) << "want: " << words << "\ngot: " << r.err;
    EXPECT_EQ(AllFiles(t.path()), before);
  }
}

// A name with characters code page 437 lacks is refused with the character named and the
// nearest text offered; --nearest takes that text.
TEST(NutralogTool, CharactersOutsideTheCharacterSetAreNamedWithTheNearestOffered) {
  struct Case {
    const char* name;
    const char* refusal;
    const char* stored;  // with --nearest; "" when it is still refused
  };
  const Case cases[] = {
      {"\xC5\x81oso\xC5\x9B",
       "the name \"\xC5\x81oso\xC5\x9B\" holds \"\xC5\x81\" (U+0141), which the suite's character "
       "set does not have; the nearest it holds is \"Losos\" (--nearest takes it)",
       "Losos"},
      {"Sm\xC3\xB8rrebr\xC3\xB8"
       "d",
       "holds \"\xC3\xB8\" (U+00F8)", "Smorrebrod"},
      {"Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
       "e",
       "",
       "Cr\x8Ame br\x96l\x82"
       "e"},  // all in it
      {"\xC5\x92uf", "the nearest it holds is \"OEuf\"", "OEuf"},
      {"\xF0\x9F\x8D\x95",
       "the name \"\xF0\x9F\x8D\x95\" holds \"\xF0\x9F\x8D\x95\" (U+1F355), which the suite's "
       "character set does not have and has nothing near",
       ""},
  };
  for (const Case& c : cases) {
    const std::string csv = std::string("name,calories_kcal\n") + c.name + ",1\n";
    TempDir t;
    test::WriteStandardInstallation(t.path());
    ChildRun plain = Tool({"import-foods", t.path(), "-"}, csv);
    if (*c.refusal) {
      EXPECT_EQ(plain.status, 1) << c.name;
      EXPECT_NE(plain.err.find(c.refusal), std::string::npos) << plain.err;
    } else {
      EXPECT_EQ(plain.status, 0) << plain.err;
      continue;
    }
    ChildRun nearest = Tool({"import-foods", "--nearest", t.path(), "-"}, csv);
    EXPECT_EQ(nearest.status, *c.stored ? 0 : 1) << c.name << nearest.err;
    std::vector<std::string> foods = FoodRecords(t / "FOOD/PERSITM.DAT");
    if (*c.stored) {
      ASSERT_EQ(foods.size(), 1u);
      EXPECT_EQ(foods[0].substr(0, 30), test::Pad(c.stored, 30));
    } else {
      EXPECT_TRUE(foods.empty());
    }
  }
}

// ---- A person whose name is not ASCII ----

// Anna Müller's files as an older version named them, with the code page byte (M\x9ALL2.PRS),
// and her data protected: every message and table of the tool is UTF-8, she is found by her
// name typed in small letters, and her diary file is found under its old name.
TEST(NutralogTool, ANonAsciiPersonsNameIsUtf8InEveryMessage) {
  TempDir t;
  test::WriteInstallation(t.path(), {{"PERSITM", "PERSONAL ITEMS", {}}}, {{"M\x9ALLER", "ANNA"}});
  FileSystem fs(t.path());
  ASSERT_EQ(
      fs.Open(1, "PERSONS\\DIETPRS.PRS", records::kPersonnelRecordLength, OpenMode::kExisting),
      FileError::kNone);
  records::Person anna;
  ASSERT_TRUE(records::ReadPerson(fs, 1, 2, anna).ok());
  ASSERT_EQ(anna.fileId, test::Pad("M\x9ALL2", 8));
  anna.password = records::ScramblePassword(records::FixedWidth("PW", 8));
  ASSERT_TRUE(records::WriteRecord(fs, 1, 2, records::EncodePerson(anna)).ok());
  fs.Close(1);
  ASSERT_TRUE(std::filesystem::exists(t / "PERSONS/M\x9ALL2.PRS"));  // the old byte name
  ASSERT_TRUE(test::AddToDiary(t.path(), "M\x9ALL2",
                               {test::Weighed({2026, 12, 1}, 63.1f, WeightUnit::kKilograms)})
                  .ok());
  ASSERT_TRUE(std::filesystem::exists(t / "PERSONS/M\xC3\x9CLL2.LOG"));  // a new name: UTF-8

  ChildRun list = Tool({"persons", t.path()});
  EXPECT_EQ(list.out, "   2  M\xC3\x9CLL2     ANNA M\xC3\x9CLLER  (password)  (default)\n");
  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"export-requirements", "-p", "anna m\xC3\xBCller", t.path()},
       "nutralog: export-requirements: ANNA M\xC3\x9CLLER's data is protected by a password: "
       "give it with --password-stdin\n"},
      {{"export-diary", "-p", "M\xC3\xBCll2", "--password-stdin", t.path()},
       "nutralog: export-diary: wrong password for ANNA M\xC3\x9CLLER\n"},
  };
  for (const auto& [args, err] : refused) {
    ChildRun r = Tool(args, "nope\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, err);
  }
  ChildRun json =
      Tool({"export-diary", "-f", "json", "-p", "2", "--password-stdin", t.path()}, "pw\n");
  ASSERT_EQ(json.status, 0) << json.err;
  nlohmann::json doc = nlohmann::json::parse(json.out);  // throws on text that is not UTF-8
  EXPECT_EQ(doc["person"]["last_name"], "M\xC3\x9CLLER");
  EXPECT_EQ(doc["person"]["id"], "M\xC3\x9CLL2");
  ASSERT_EQ(doc["weights"].size(), 1u);
  EXPECT_EQ(doc["weights"][0]["weight"].get<double>(), 63.1);
  ChildRun req = Tool({"export-requirements", "-p", "2", "--password-stdin", t.path()}, "pw\n");
  EXPECT_EQ(req.status, 0) << req.err;  // the requirement file under its old byte name
}

// --from and --to take a date in the forms DIETLOG takes at G: ISO, the month first as its
// screens showed it, or the day screen's heading; without a year there is nothing to take it
// from, so it is refused.
TEST(NutralogTool, TheDiaryExportTakesEveryFormOfADate) {
  TempDir t;
  WritePersons(t.path());
  struct Case {
    const char* from;
    const char* to;
    const char* error;  // "" when the export runs: the three items of 30 Nov and 1 Dec 2026
  };
  const Case cases[] = {
      {"2026-11-30", "2026-12-01", ""},
      {"11-30-2026", "12-01-2026", ""},
      {"11/30/2026", "12/1/2026", ""},
      {"11-30-26", "2026/12/01", ""},
      {"30 NOVEMBER 2026", "tuesday 1 december 2026", ""},
      {"20261130", "1 Dec 2026", ""},
      {"11-30", "2026-12-01", "--from 11-30 is not a date (YYYY-MM-DD or MM-DD-YYYY)"},
      {"2026-11-30", "MONDAY 1 DECEMBER 2026", "--to MONDAY 1 DECEMBER 2026 is not a date"},
      {"30-11-2026", "2026-12-01", "--from 30-11-2026 is not a date"},
  };
  for (const Case& c : cases) {
    ChildRun r = Tool({"export-diary", "--from", c.from, "--to", c.to, t.path()});
    if (*c.error != 0) {
      EXPECT_NE(r.status, 0) << c.from;
      EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
      continue;
    }
    ASSERT_EQ(r.status, 0) << c.from << " " << r.err;
    const CsvReadResult table = ReadCsv(r.out);
    ASSERT_EQ(table.records.size(), 4u) << c.from;
    EXPECT_EQ(table.records[1].cells[0], "2026-11-30") << c.from;
    EXPECT_EQ(table.records[3].cells[0], "2026-12-01") << c.from;
  }
}

}  // namespace
}  // namespace nutra

namespace nutra {
namespace {

// A value the food data does not know is an empty cell in CSV and null in JSON, never 0; an
// own requirement with decimals is exported as typed, as NEEDCALC and DIETLOG read it.
TEST(NutralogTool, UnknownValuesStayUnknownAndOwnDecimalsStayExact) {
  TempDir t;
  WritePersons(t.path());
  DiaryEntry stew;
  stew.date = {2027, 1, 5};
  stew.categoryFile = "PERSITM";
  stew.foodRecord = 2;
  stew.foodName = "FISH STEW";
  stew.amount = 1;
  stew.factor = 1;
  stew.eaten[0] = 300;
  stew.unknown.set(16);  // vitamin D not analysed
  ASSERT_TRUE(test::AddToDiary(t.path(), "SMIT2", {stew}).ok());
  FileSystem fs(t.path());
  std::array<std::string, 21> exact;
  exact[15] = "1.3";  // thiamin typed 1.3 in NEEDCALC; the requirement file holds 1
  ASSERT_TRUE(fs.Open(1, "PERSONS\\SMIT2.PRS", records::kRequirementRecordLength,
                      OpenMode::kExisting) == FileError::kNone);
  records::RequirementRecord manual;
  ASSERT_TRUE(records::ReadRequirementRecord(fs, 1, records::kManualRecord, manual).ok());
  manual.SetInt(15, 1);
  ASSERT_TRUE(records::WriteRequirementRecord(fs, 1, records::kManualRecord, manual).ok());
  fs.Close(1);
  ASSERT_TRUE(records::SaveExactValues(fs, 1, "PERSONS\\SMIT2.NDS", exact).ok());

  ChildRun csv = Tool({"export-diary", "--from", "2027-01-05", t.path()});
  ASSERT_EQ(csv.status, 0) << csv.err;
  CsvReadResult table = ReadCsv(csv.out);
  ASSERT_EQ(table.records.size(), 2u);
  EXPECT_EQ(table.records[0].cells[23], "vitamin_d_iu");
  EXPECT_EQ(table.records[1].cells[23], "");
  EXPECT_EQ(table.records[1].cells[22], "0");  // a known zero stays 0
  ChildRun json = Tool({"export-diary", "-f", "json", "--from", "2027-01-05", t.path()});
  nlohmann::json doc = nlohmann::json::parse(json.out);
  EXPECT_TRUE(doc["items"][0]["nutrients"]["vitamin_d_iu"].is_null());
  EXPECT_EQ(doc["items"][0]["nutrients"]["calories_kcal"], 300);
  // The needs that day was measured against, as DIETLOG measures it: her own 1.3 mg of thiamin
  // and her own 1700 IU of vitamin A (an IU need: keyed vitamin_a_iu); her answers hold no age,
  // so the group is the infants'.
  ASSERT_EQ(doc["days"].size(), 1u);
  EXPECT_EQ(doc["days"][0]["date"], "2027-01-05");
  EXPECT_EQ(doc["days"][0]["group"], "infants 0-6 months");
  EXPECT_EQ(doc["days"][0]["needs"]["thiamin_mg"], 1.3);
  EXPECT_EQ(doc["days"][0]["sources"]["thiamin_mg"], "own value");
  EXPECT_EQ(doc["days"][0]["needs"]["vitamin_a_iu"], 1700);

  ChildRun req = Tool({"export-requirements", t.path()});
  ASSERT_EQ(req.status, 0) << req.err;
  EXPECT_EQ(ReadCsv(req.out).records[15].cells[4], "1.3");
  ChildRun reqJson = Tool({"export-requirements", "-f", "json", t.path()});
  EXPECT_EQ(nlohmann::json::parse(reqJson.out)["requirements"][14]["manual"], 1.3);
}

}  // namespace
}  // namespace nutra
