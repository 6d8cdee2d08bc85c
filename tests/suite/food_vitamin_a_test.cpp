// Vitamin A in µg through the nutralog tool: the companion records import-foods writes for a
// table's vitamin_a_ug_rae and vitamin_a_ug_retinol cells, the same cells exported back and
// imported again, a food there completed with the record a stopped run did not write, the rows
// refused, and DIETLOG measuring an imported food in µg, not as an estimate from its IU.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "base/csv_table.h"
#include "platform/child_process.h"
#include "platform/file_system.h"
#include "records/food_file.h"
#include "records/vitamin_a_file.h"
#include "tests/dietlog/dietlog_fixture.h"
#include "tests/suite/tool_run.h"
#include "tests/support/installation_fixture.h"

namespace nutra {
namespace {

using test::ReadFile;
using test::TempDir;
using test::Tool;
using test::WriteFile;

const char* kHeading =
    "name,grams,calories_kcal,vitamin_a_iu,vitamin_a_ug_rae,vitamin_a_ug_retinol\r\n";

// One serving of each, from SR28's ABBREV.txt (per 100 g, times the grams / 100), by hand.
struct Food {
  const char* name;
  const char* grams;
  const char* iu;
  const char* rae;  // the cells, as exported back
  const char* retinol;
  std::optional<double> raeUg, retinolUg;  // what the companion record holds
  bool hasRecord;
};
const Food kFoods[] = {
    // 01077: IU 162, RAE 46, retinol 45; a cup, 244 g: 395.28, 112.24, 109.8.
    {"MILK, WHOLE, 3.25%", "244", "395.3", "112.2", "109.8", 112.2, 109.8, true},
    // 11124: IU 16706, RAE 835, retinol 0 (all carotene); a cup chopped, 128 g.
    {"CARROTS, RAW", "128", "21384", "1068.8", "0", 1068.8, 0.0, true},
    // 13327: IU 26088, RAE 7744, retinol 7728; a slice, 82 g: 21392.16, 6350.08, 6336.96.
    {"BEEF LIVER, PAN-FRIED", "82", "21392", "6350.1", "6337", 6350.1, 6337.0, true},
    // 01276: IU 13, RAE 1, retinol not analysed; 150 g.
    {"YOGURT, GREEK, STRAWBERRY", "150", "19.5", "1.5", "", 1.5, std::nullopt, true},
    // A person's own food: no µg, no record (the diary estimates it from its IU).
    {"MY SOUP", "240", "2000", "", "", std::nullopt, std::nullopt, false},
};

std::string Table() {
  std::string csv = kHeading;
  for (const Food& f : kFoods)
    csv +=
        CsvCell(f.name) + "," + f.grams + ",100," + f.iu + "," + f.rae + "," + f.retinol + "\r\n";
  return csv;
}

void WriteEmptyInstallation(const std::string& dir) {
  test::WriteInstallation(dir, {{"PERSITM", "PERSONAL ITEMS", {}}}, {});
}

// The companion records that describe the personal foods, by name.
std::map<std::string, records::VitaminARecord> Described(const std::string& dir) {
  FileSystem fs(dir);
  std::map<std::string, records::VitaminARecord> out;
  records::VitaminATable table;
  if (fs.Open(1, "FOOD\\PERSITM.RAE", records::kVitaminARecordLength, OpenMode::kExisting) ==
      FileError::kNone) {
    EXPECT_TRUE(records::ReadVitaminATable(fs, 1, table).ok());
    fs.Close(1);
  }
  EXPECT_EQ(fs.Open(1, "FOOD\\PERSITM.DAT", records::kFoodRecordLength, OpenMode::kExisting),
            FileError::kNone);
  std::vector<records::Food> foods;
  EXPECT_TRUE(records::ReadFoods(fs, 1, 1 + static_cast<int>(std::size(kFoods)), foods).ok());
  fs.Close(1);
  for (const records::Food& f : foods)
    if (const records::VitaminARecord* a =
            records::VitaminAOf(table, f.name, f.nutrient(records::Nutrient::kVitaminA)))
      out[a->name] = *a;
  return out;
}

TEST(FoodVitaminA, TheImportWritesTheRecordsAndTheExportGivesTheCellsBack) {
  TempDir t;
  WriteEmptyInstallation(t / "a");
  ChildRun in = Tool({"import-foods", t / "a", "-"}, Table());
  ASSERT_EQ(in.status, 0) << in.err;
  EXPECT_EQ(in.out, "5 foods added: PERSONAL ITEMS 5; vitamin A in \xC2\xB5g for 4 foods\n");
  const auto described = Described(t / "a");
  for (const Food& f : kFoods) {
    auto it = described.find(f.name);
    ASSERT_EQ(it != described.end(), f.hasRecord) << f.name;
    if (!f.hasRecord) continue;
    EXPECT_EQ(it->second.raeUg, f.raeUg) << f.name;
    EXPECT_EQ(it->second.retinolUg, f.retinolUg) << f.name;
  }

  ChildRun csv = Tool({"export-foods", "-c", "PERSONAL ITEMS", t / "a"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  CsvReadResult table = ReadCsv(csv.out);
  ASSERT_EQ(table.records.size(), 1 + std::size(kFoods));
  const std::vector<std::string>& heading = table.records[0].cells;
  const size_t rae =
      std::find(heading.begin(), heading.end(), "vitamin_a_ug_rae") - heading.begin();
  ASSERT_EQ(heading.size(), rae + 2);
  ASSERT_EQ(heading[rae + 1], "vitamin_a_ug_retinol");
  for (size_t i = 0; i < std::size(kFoods); ++i) {
    EXPECT_EQ(table.records[i + 1].cells[rae], kFoods[i].rae) << kFoods[i].name;
    EXPECT_EQ(table.records[i + 1].cells[rae + 1], kFoods[i].retinol) << kFoods[i].name;
  }
  ChildRun json = Tool({"export-foods", "-f", "json", "-c", "PERSONAL ITEMS", t / "a"});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json foods = nlohmann::json::parse(json.out)["categories"][0]["foods"];
  EXPECT_EQ(foods[0]["nutrients"]["vitamin_a_ug_rae"], 112.2);
  EXPECT_TRUE(foods[3]["nutrients"]["vitamin_a_ug_retinol"].is_null());
  EXPECT_TRUE(foods[4]["nutrients"]["vitamin_a_ug_rae"].is_null());
  EXPECT_EQ(nlohmann::json::parse(json.out)["units"]["vitamin_a_ug_rae"], "\xC2\xB5g");

  // The export imported into another installation gives the same records; a second time, nothing.
  WriteFile(t / "foods.csv", csv.out);
  WriteEmptyInstallation(t / "b");
  for (const char* expected :
       {"5 foods added: PERSONAL ITEMS 5; vitamin A in \xC2\xB5g for 4 foods\n",
        "0 foods added; 5 rows were foods already there, left as they are\n"}) {
    ChildRun again = Tool({"import-foods", t / "b", t / "foods.csv"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, expected);
    EXPECT_EQ(ReadFile(t / "b/FOOD/PERSITM.RAE"), ReadFile(t / "a/FOOD/PERSITM.RAE"));
  }
}

// A run stopped between the foods and their records leaves foods without vitamin A in µg
// (estimated from the IU, never wrong): the next run writes the records.
TEST(FoodVitaminA, FoodsThereGetTheRecordsTheyLack) {
  TempDir t;
  WriteEmptyInstallation(t.path());
  ASSERT_EQ(Tool({"import-foods", t.path(), "-"}, Table()).status, 0);
  const std::string whole = ReadFile(t / "FOOD/PERSITM.RAE");
  std::filesystem::remove(t / "FOOD/PERSITM.RAE");
  ChildRun again = Tool({"import-foods", t.path(), "-"}, Table());
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out,
            "0 foods added; 5 rows were foods already there, left as they are; vitamin A in "
            "\xC2\xB5g for 4 foods\n");
  EXPECT_EQ(ReadFile(t / "FOOD/PERSITM.RAE"), whole);
}

TEST(FoodVitaminA, ValuesThatCannotBeStoredOrThatContradictAreRefused) {
  const std::string milk = "\"MILK, WHOLE, 3.25%\",244,100,395.3,";
  const struct {
    std::string rows;
    const char* reason;
  } cases[] = {
      {milk + "x,109.8\r\n", "line 2: vitamin_a_ug_rae: \"x\" is not a number of 0 or more"},
      {milk + "112.2,-1\r\n", "line 2: vitamin_a_ug_retinol: \"-1\" is not a number of 0 or more"},
      {milk + "123456789,\r\n",
       "line 2: vitamin_a_ug_rae: 123456789 needs more than the field's 8 places"},
      {milk + "112.2,109.8\r\n" + milk + "112.2,\r\n",
       "line 3: the food MILK, WHOLE, 3.25% is given other vitamin A values in \xC2\xB5g on an "
       "earlier row"},
      // The food there, with its record, given other values.
      {milk + "100,100\r\n",
       "line 2: category PERSONAL ITEMS already holds the food MILK, WHOLE, 3.25% (food 2) with "
       "other vitamin A values in \xC2\xB5g; existing foods are never changed"},
  };
  for (const auto& c : cases) {
    TempDir t;
    WriteEmptyInstallation(t.path());
    ASSERT_EQ(Tool({"import-foods", t.path(), "-"}, Table()).status, 0);
    const std::string rae = ReadFile(t / "FOOD/PERSITM.RAE");
    const std::string foods = ReadFile(t / "FOOD/PERSITM.DAT");
    ChildRun r = Tool({"import-foods", t.path(), "-"}, kHeading + c.rows);
    EXPECT_EQ(r.status, 1) << c.reason;
    EXPECT_NE(r.err.find(std::string("standard input, ") + c.reason), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(t / "FOOD/PERSITM.RAE"), rae) << c.reason;
    EXPECT_EQ(ReadFile(t / "FOOD/PERSITM.DAT"), foods) << c.reason;
  }
}

// The liver imported with its µg: DIETLOG measures it in µg RAE against 700 for a woman of 45,
// and holds its retinol against the upper limit of 3000, as for a food the installer wrote.
TEST(FoodVitaminA, DietlogMeasuresAnImportedFoodInMicrograms) {
  test::DietlogInstallation inst;
  ChildRun in = Tool({"import-foods", inst.dir.path(), "-"}, Table());
  ASSERT_EQ(in.status, 0) << in.err;
  test::DietlogRun liver(inst, "ASLIVER{ENTER}S1{ENTER}Y");
  ASSERT_TRUE(liver.Go().exhausted) << liver.run.Dump();
  // 6350.1 of 700 is 907 %; 6337.0 µg retinol is above 3000.
  EXPECT_EQ(liver.run.Text(17, 40, 38), "Vit A \xE6g    6350.1    700 907%>UL 3000");
}

}  // namespace
}  // namespace nutra
