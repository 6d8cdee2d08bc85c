// The whole USDA table: the names fitted to the name field, the split of the large food groups,
// the installed values against figures computed here from the USDA files themselves, and the
// installation cut short at every write.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "base/csv_table.h"
#include "base/numbers.h"
#include "base/text.h"
#include "pantry/pantry_program.h"
#include "records/config_file.h"
#include "records/description_file.h"
#include "records/fixed_text.h"
#include "records/food_file.h"
#include "suite/installer.h"
#include "suite/usda_categories.h"
#include "suite/usda_names.h"
#include "tests/support/data_invariants.h"
#include "tests/support/file_faults.h"
#include "tests/support/headless.h"

namespace nutra::suite {
namespace {

using test::ReadFile;
using test::TempDir;

// The built whole table as rows of named cells.
struct Table {
  std::vector<std::map<std::string, std::string>> rows;
};
const Table& WholeTable() {
  static const Table table = [] {
    Table t;
    CsvReadResult csv = ReadCsv(ReadFile(NUTRALOG_WHOLE_FOODS));
    EXPECT_TRUE(csv.ok) << csv.fault;
    for (size_t r = 1; r < csv.records.size(); ++r) {
      std::map<std::string, std::string> row;
      for (size_t c = 0; c < csv.records[0].cells.size(); ++c)
        row[csv.records[0].cells[c]] = csv.records[r].cells[c];
      t.rows.push_back(std::move(row));
    }
    return t;
  }();
  return table;
}

std::string ProgramDir(const TempDir& t) {
  std::string dir = t / "bin";
  for (const char* p : {"hubmenu", "pantry", "needcalc", "dietlog"})
    test::WriteFile(dir + "/" + p, "#!/bin/sh\n");
  return dir;
}

InstallReport RunInstaller(const std::string& dir, const std::string& bin,
                           const std::string& table) {
  std::filesystem::create_directories(dir);
  FileSystem files(dir);
  return Install(files, InstallOptions{"secret", false, bin, table});
}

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

// Descriptions as USDA writes them and the names the rules give them, worked by hand from the
// rules table of the README.
TEST(FittedNames, DescriptionsBecomeTheNamesTheRulesGive) {
  struct Case {
    const char* description;
    const char* name;
  };
  const Case kCases[] = {
      // fits as it is: upper case, nothing shortened
      {"Rhubarb, raw", "RHUBARB, RAW"},
      // a first phrase that only says the category is left out
      {"Nuts, ginkgo nuts, raw", "GINKGO NUTS, RAW"},
      {"Alcoholic beverage, wine, dessert, dry", "WINE, DESSERT, DRY"},
      // phrase rules: the default "separable lean and fat" written short and, with
      // "imported", left out when the name is too long; COOKED before its method left out
      {"Veal, rib, separable lean and fat, cooked, braised", "VEAL, RIB, LEAN & FAT, BRAISED"},
      {"Beef, New Zealand, imported, hind shin, separable lean and fat, raw",
       "BEEF, NZ, HIND SHIN, RAW"},
      // word abbreviations of the first level
      {"Onions, frozen, chopped, unprepared", "ONIONS, FRZ, CHOPPED, UNPREP"},
      // "solids and liquids", then the blanks after the commas go
      {"Carrots, canned, regular pack, solids and liquids", "CARROTS,CND,REG PACK,W/ LIQUID"},
      // a parenthetical remark that does not fit goes before the blanks after the commas
      {"Bread, multi-grain (includes whole-grain)", "BREAD, MULTI-GRAIN"},
      // too long even so: the last phrases go, those saying how it is prepared last
      {"Soup, cream of mushroom, canned, condensed, reduced sodium", "SOUP,CREAM OF MUSHROOM,CND"},
  };
  for (const Case& c : kCases) EXPECT_EQ(FitName(c.description), c.name) << c.description;
}

// Two foods of a file that would share a name keep what tells them apart; a name taken by a
// starter food is not given again.
TEST(FittedNames, FoodsOfOneFileNeverShareAName) {
  std::vector<std::string> descriptions = {
      "Beef, chuck, blade roast, separable lean and fat, trimmed to 1/8\" fat, select, raw",
      "Beef, chuck, blade roast, separable lean and fat, trimmed to 1/8\" fat, choice, raw",
      "Beef, chuck, blade roast, separable lean only, trimmed to 1/8\" fat, select, raw",
      "Rhubarb, raw",
  };
  std::vector<std::string> names = FitNamesOfFile(descriptions, {"RHUBARB, RAW"});
  std::set<std::string> distinct(names.begin(), names.end());
  EXPECT_EQ(distinct.size(), names.size());
  EXPECT_FALSE(distinct.count("RHUBARB, RAW"));
  for (const std::string& n : names) EXPECT_LE(n.size(), kFittedNameWidth) << n;
  EXPECT_NE(names[0].find("SELECT"), std::string::npos) << names[0];
  EXPECT_NE(names[1].find("CHOICE"), std::string::npos) << names[1];
}

// Every name of the whole table: within the field, unique in its food file, and each word of a
// name without the cut mark is a word of its description or of the rules (no word cut short
// unmarked); the starter table's foods keep their names.
TEST(FittedNames, EveryNameOfTheWholeTableFitsIsUniqueAndCutOnlyWithTheMark) {
  const Table& t = WholeTable();
  ASSERT_EQ(t.rows.size(), 8790u);  // ABBREV.txt's lines
  std::set<std::string> ruleWords = NameRuleWords();
  std::map<std::string, std::set<std::string>> byFile;
  std::map<std::string, std::string> starterNames;
  {
    CsvReadResult starter = ReadCsv(ReadFile(NUTRALOG_STARTER_FOODS));
    ASSERT_TRUE(starter.ok);
    for (size_t r = 1; r < starter.records.size(); ++r)
      starterNames[starter.records[r].cells[2]] = starter.records[r].cells[3];
  }
  int unmarked = 0;
  for (const auto& row : t.rows) {
    const std::string& name = row.at("name");
    EXPECT_LE(name.size(), kFittedNameWidth) << name;
    EXPECT_TRUE(byFile[row.at("category_file")].insert(name).second)
        << name << " twice in " << row.at("category_file");
    auto starter = starterNames.find(row.at("usda_ndb"));
    if (starter != starterNames.end()) {
      EXPECT_EQ(name, starter->second);
      continue;
    }
    if (name.find(kCutMark) != std::string::npos) continue;
    ++unmarked;
    std::string description = row.at("description");
    for (char& c : description) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::set<std::string> words;
    const std::string* texts[] = {&description, &name};
    for (const std::string* text : texts) {
      std::string word;
      for (size_t i = 0; i <= text->size(); ++i) {
        char c = i < text->size() ? (*text)[i] : ' ';
        if (c != ' ' && c != ',' && c != '(' && c != ')') {
          word.push_back(c);
          continue;
        }
        for (const char* glued : {"W/", "WO/"})  // "W/SKIN": the mark is written to its word
          if (text == &name && word.size() > std::strlen(glued) && word.rfind(glued, 0) == 0)
            word.erase(0, std::strlen(glued));
        if (text == &description)
          words.insert(word);
        else if (!word.empty() && !words.count(word) && !ruleWords.count(word))
          ADD_FAILURE() << "\"" << word << "\" of " << name << " is not a word of \""
                        << row.at("description") << "\"";
        word.clear();
      }
    }
  }
  EXPECT_GT(unmarked, 4000);  // most names need no mark
}

// The split of the food groups too large for one file: by sub-kind, never numbered.
TEST(WholeTableCategories, LargeGroupsAreSplitBySubKind) {
  struct Case {
    const char* group;
    const char* description;
    const char* file;
  };
  const Case kCases[] = {
      {"1300", "Beef, chuck, arm pot roast, separable lean only, all grades, raw", "BEEFCHUK"},
      {"1300", "Beef, rib eye steak, boneless, lip off, separable lean only, raw", "BEEFRIB"},
      {"1300", "Beef, loin, tenderloin steak, boneless, separable lean only, raw", "BEEFLOIN"},
      {"1300", "Beef, round, eye of round roast, boneless, separable lean only, raw", "BEEFRND"},
      {"1300", "Beef, ground, 80% lean meat / 20% fat, raw", "BEEF"},
      {"1300", "Beef, plate steak, boneless, outside skirt, separable lean only, raw", "BEEF"},
      {"1300", "Beef, variety meats and by-products, liver, raw", "BEEF"},
      {"1100", "Potatoes, baked, flesh and skin, without salt", "POTATOES"},
      {"1100", "Sweet potato, cooked, baked in skin, flesh, without salt", "POTATOES"},
      {"1100", "Peas, green, canned, regular pack, drained solids", "VEGCAN"},
      {"1100", "Broccoli, frozen, chopped, unprepared", "VEGFROZ"},
      {"1100", "Broccoli, raw", "VEGRAW"},
      {"1100", "Broccoli, cooked, boiled, drained, without salt", "VEGETABL"},
      {"0600", "Soup, chicken noodle, canned, condensed", "SOUPS"},
      {"0600", "Gravy, brown, dry", "SAUCES"},
      {"1700", "Lamb, domestic, leg, whole (shank and sirloin), raw", "LAMBVEAL"},
      {"1700", "Veal, loin, separable lean only, raw", "VEALGAME"},
      {"1700", "Game meat, deer, raw", "VEALGAME"},
      {"1800", "Crackers, saltines (includes oyster, soda, soup)", "CRACKERS"},
      {"1800", "Cookies, graham crackers, chocolate-coated", "COOKIES"},
      {"1800", "Cake, cherry fudge with chocolate frosting", "CAKES"},
      {"1800", "Pancakes, plain, frozen, ready-to-heat", "BREADS"},
      {"1800", "Bread, rye", "BREADS"},
      {"1400", "Alcoholic beverage, beer, light", "ALCOHOL"},
      {"1400", "Beverages, cranberry juice cocktail", "BEVERAGE"},
      {"1900", "Candies, caramels", "CANDY"},
      {"1900", "Ice creams, chocolate", "FROZEN"},
      {"3500", "Agutuk, fish/berry with seal oil (Alaskan ice cream) (Alaska Native)", "NATIVE"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(CategoryOfUsdaFood(c.group, c.description), c.file) << c.description;
}

// The whole table's categories: every USDA food once, every food file within 399 foods, the
// starter categories first of their groups, room for the personal category and nine of the
// user's own, no category named by a number.
TEST(WholeTableCategories, EveryFoodOnceWithinTheLimitsAndRoomForTheUsersOwn) {
  const Table& t = WholeTable();
  std::map<std::string, int> foods;
  std::map<std::string, std::string> display;
  std::set<std::string> ndbs;
  for (const auto& row : t.rows) {
    ++foods[row.at("category_file")];
    display[row.at("category_file")] = row.at("category");
    EXPECT_TRUE(ndbs.insert(row.at("usda_ndb")).second) << row.at("usda_ndb");
  }
  EXPECT_EQ(ndbs.size(), 8790u);
  EXPECT_LE(foods.size() + 1, 50u - 8u);  // with PERSONAL ITEMS, eight or more left
  for (const auto& [file, n] : foods) {
    EXPECT_LE(n, 399) << file;
    EXPECT_LE(display[file].size(), 26u) << file;
    EXPECT_EQ(display[file].find_first_of("0123456789"), std::string::npos) << display[file];
  }
  // The groups USDA lists with more than 399 foods (FOOD_DES.txt): beef 961, vegetables 836,
  // baked products 879, soups 465, lamb/veal/game 464, each spread over its sub-kinds.
  EXPECT_EQ(
      foods["BEEF"] + foods["BEEFCHUK"] + foods["BEEFRIB"] + foods["BEEFLOIN"] + foods["BEEFRND"],
      961);
  EXPECT_EQ(foods["SOUPS"] + foods["SAUCES"], 465);
  EXPECT_EQ(foods["LAMBVEAL"] + foods["VEALGAME"], 464);
}

// The USDA values of one food, read here from ABBREV.txt by field number.
struct UsdaValues {
  std::vector<std::string> fields;  // the 53 fields, "~" removed
};
std::map<std::string, UsdaValues> ReadAbbrev() {
  std::map<std::string, UsdaValues> out;
  std::istringstream in(ReadFile(std::string(NUTRALOG_SR28_DIR) + "/ABBREV.txt"));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    UsdaValues v;
    std::string f;
    for (char c : line + "^") {
      if (c == '^') {
        v.fields.push_back(f);
        f.clear();
      } else if (c != '~') {
        f.push_back(c);
      }
    }
    out[v.fields[0]] = v;
  }
  return out;
}

// Install the whole table, then for a sample of every category (its first, a middle and its
// last food) each stored nutrient is the USDA value per 100 g × the serving's grams / 100, as
// closely as its five characters hold it, and blank exactly where USDA's field is empty.
TEST(WholeTableInstall, ValuesAreTheUsdaFiguresPerServing) {
  // ABBREV.txt's field of each food record nutrient field, in the record's order.
  const int kField[17] = {3, 7, 5, 4, 8, 15, 10, 13, 14, 12, 11, 21, 23, 32, 22, 20, 42};
  const std::map<std::string, UsdaValues> usda = ReadAbbrev();
  TempDir t;
  std::string dir = t / "inst";
  InstallReport report = RunInstaller(dir, ProgramDir(t), ReadFile(NUTRALOG_WHOLE_FOODS));
  ASSERT_TRUE(report.ok) << Joined(report.lines);
  test::InstallationContents contents = test::CheckInstallation(dir);
  EXPECT_TRUE(contents.ok()) << Joined(contents.problems);

  std::map<std::string, std::vector<const std::map<std::string, std::string>*>> rowsOf;
  for (const auto& row : WholeTable().rows) rowsOf[row.at("category_file")].push_back(&row);
  int checked = 0;
  for (const auto& [file, rows] : rowsOf) {
    std::string bytes = ReadFile(dir + "/FOOD/" + file + ".DAT");
    ASSERT_EQ(bytes.size(), (rows.size() + 1) * 132) << file;
    for (size_t i : {size_t{0}, rows.size() / 2, rows.size() - 1}) {
      const auto& row = *rows[i];
      records::Food food = records::DecodeFood(test::RecordOf(bytes, 132, static_cast<int>(i) + 2));
      EXPECT_EQ(TrimRight(food.name), row.at("name"));
      const UsdaValues& v = usda.at(row.at("usda_ndb"));
      const double grams = ReadNumber(food.grams);
      EXPECT_NEAR(grams, std::stod(row.at("grams")), 0.5) << row.at("name");
      for (int n = 0; n < 17; ++n) {
        const std::string& text = food.nutrients[static_cast<size_t>(n)];
        const std::string& field = v.fields[static_cast<size_t>(kField[n])];
        if (field.empty()) {
          EXPECT_EQ(text, "     ") << row.at("name") << " nutrient " << n;
          continue;
        }
        const double expected = std::stod(field) * std::stod(row.at("grams")) / 100.0;
        // Five characters hold a value to the last digit they show: half of it either way.
        std::string shown = TrimRight(text);
        size_t point = shown.find('.');
        double half = point == std::string::npos
                          ? 0.5
                          : 0.5 * std::pow(10.0, -static_cast<double>(shown.size() - point - 1));
        if (shown.find('E') != std::string::npos) half = std::fabs(expected) * 0.05;
        half += 1e-9;
        EXPECT_NEAR(ReadNumber(text), expected, half)
            << row.at("name") << " nutrient " << n << " \"" << text << "\"";
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 41 * 3 * 12);
}

// The description files: one record per food of the category, found by the food's name.
TEST(WholeTableInstall, EveryFoodHasItsUsdaDescriptionBesideIt) {
  TempDir t;
  std::string dir = t / "inst";
  ASSERT_TRUE(RunInstaller(dir, ProgramDir(t), ReadFile(NUTRALOG_WHOLE_FOODS)).ok);
  FileSystem files(dir);
  ASSERT_EQ(
      files.Open(1, "FOOD\\VEGRAW.DSC", records::kDescriptionRecordLength, OpenMode::kExisting),
      FileError::kNone);
  std::vector<records::FoodDescription> d;
  ASSERT_TRUE(records::ReadDescriptions(files, 1, d).ok());
  std::map<std::string, records::FoodDescription> byName;
  for (const auto& x : d) byName[x.name] = x;
  ASSERT_TRUE(byName.count("AMARANTH LEAVES, RAW"));
  EXPECT_EQ(byName["AMARANTH LEAVES, RAW"].ndb, "11003");  // FOOD_DES.txt: ~11003~
  EXPECT_EQ(byName["AMARANTH LEAVES, RAW"].text, "Amaranth leaves, raw");
  int vegraw = 0;
  for (const auto& row : WholeTable().rows) vegraw += row.at("category_file") == "VEGRAW";
  EXPECT_EQ(d.size(), static_cast<size_t>(vegraw));
}

// The starter installation takes its foods' USDA descriptions from the whole table and keeps
// every other file as it was.
TEST(WholeTableInstall, TheStarterTableGetsItsFoodsDescriptionsToo) {
  TempDir t;
  std::string bin = ProgramDir(t);
  const std::string starter = ReadFile(NUTRALOG_STARTER_FOODS);
  std::string plain = t / "plain", described = t / "described";
  ASSERT_TRUE(RunInstaller(plain, bin, starter).ok);
  std::filesystem::create_directories(described);
  {
    FileSystem files(described);
    InstallOptions options{"secret", false, bin, starter};
    options.descriptionsFrom = ReadFile(NUTRALOG_WHOLE_FOODS);
    InstallReport report = Install(files, options);
    ASSERT_TRUE(report.ok) << Joined(report.lines);
  }
  std::map<std::string, std::string> before = AllFiles(plain), after = AllFiles(described);
  for (const auto& [path, bytes] : after) {
    if (path.size() > 4 && path.substr(path.size() - 4) == ".DSC") continue;
    EXPECT_EQ(bytes, before[path]) << path;
  }
  EXPECT_EQ(after.size(), before.size() + 29);  // a description file per starter category
  FileSystem files(described);
  ASSERT_EQ(
      files.Open(1, "FOOD\\POULTRY.DSC", records::kDescriptionRecordLength, OpenMode::kExisting),
      FileError::kNone);
  std::vector<records::FoodDescription> d;
  ASSERT_TRUE(records::ReadDescriptions(files, 1, d).ok());
  bool found = false;
  for (const auto& x : d)
    if (x.name == "CHICKEN BREAST, W/ SKIN, ROAST") {
      found = true;
      EXPECT_EQ(x.ndb, "05060");  // FOOD_DES.txt
      EXPECT_EQ(x.text, "Chicken, broilers or fryers, breast, meat and skin, cooked, roasted");
    }
  EXPECT_TRUE(found);
}

// A small table in the whole table's form: two categories with descriptions and vitamin A.
std::string SmallWholeTable() {
  return "category,category_file,usda_ndb,name,serving_desc,units_per_serving,serving_code,"
         "grams,ounces,calories_kcal,carbohydrate_g,fat_g,protein_g,fiber_g,sodium_mg,"
         "calcium_mg,phosphorus_mg,potassium_mg,magnesium_mg,iron_mg,thiamin_mg,niacin_mg,"
         "vitamin_a_iu,riboflavin_mg,vitamin_c_mg,vitamin_d_iu,description,vitamin_a_ug_rae,"
         "vitamin_a_ug_retinol\r\n"
         "VEGETABLES RAW,VEGRAW,11090,\"BROCCOLI, RAW\",1 cup chopped,1,2,91,3.21,30.94,6.04,"
         "0.34,2.57,2.37,30.03,42.77,60.06,287.56,19.11,0.6643,0.0646,0.5823,566.02,0.1056,"
         "81.172,0,\"Broccoli, raw\",28.2,0\r\n"
         "VEGETABLES RAW,VEGRAW,11124,\"CARROTS, RAW\",1 cup chopped,1,2,128,4.51,52.48,12.26,"
         "0.31,1.19,3.58,88.32,42.24,44.8,407.04,15.36,0.384,0.0845,1.2634,21383.7,0.0742,"
         "7.552,0,\"Carrots, raw\",1070.1,0\r\n"
         "BEEF ROUND,BEEFRND,13364,\"BEEF,EYE OF ROUND,LEAN,RAW\",3 oz,3,8,85,3,,0,3.5,19.7,0,"
         "51,3.4,180.2,314.5,20.4,1.46,,,0,0.1,0,,\"Beef, round, eye of round, raw\",0,\r\n";
}

// An installation the programs take for one: DIETFIG.DAT with its first record written (the
// installer writes it last of all).
bool LooksWhole(const std::string& dir) {
  if (!std::filesystem::exists(dir + "/DIETFIG.DAT")) return false;
  std::string first = ReadFile(dir + "/DIETFIG.DAT").substr(0, records::kConfigRecordLength);
  return first.find_first_not_of(' ') != std::string::npos;
}

// The whole installation cut short at every one of its writes (a kill, a full disk), then run
// again: the same files as one run never stopped; until the last write no program takes the
// installation for whole.
TEST(WholeTableInstall, CutShortAtEveryWriteIsNeverWholeAndIsCompletedByTheNextRun) {
  TempDir t;
  std::string bin = ProgramDir(t);
  std::string clean = t / "clean";
  ASSERT_TRUE(RunInstaller(clean, bin, SmallWholeTable()).ok);
  const std::map<std::string, std::string> expected = AllFiles(clean);
  ASSERT_TRUE(expected.count("FOOD/BEEFRND.DSC"));
  ASSERT_TRUE(expected.count("FOOD/VEGRAW.RAE"));
  const long points = test::ForEachWritePoint([&](long k) {
    std::string dir = t / ("cut" + std::to_string(k));
    std::filesystem::create_directories(dir);
    FileSystem files(dir);
    test::InjectFault(files, FileSystem::FaultOp::kWrite, k, FileError::kDiskFull, true);
    InstallReport cut = Install(files, InstallOptions{"secret", false, bin, SmallWholeTable()});
    if (!test::FaultFired(files)) {  // k is beyond the last write
      EXPECT_TRUE(cut.ok) << Joined(cut.lines);
      return false;
    }
    EXPECT_FALSE(cut.ok) << "cut at write " << k;
    EXPECT_FALSE(LooksWhole(dir)) << "cut at write " << k;
    InstallReport again = RunInstaller(dir, bin, SmallWholeTable());
    EXPECT_TRUE(again.ok) << "cut at write " << k << "\n" << Joined(again.lines);
    EXPECT_EQ(AllFiles(dir), expected) << "cut at write " << k;
    return true;
  });
  EXPECT_GT(points, 10);
}

// The real whole table cut at writes spread over the whole run: the same.
TEST(WholeTableInstall, RealTableCutShortAnywhereIsCompletedByTheNextRun) {
  TempDir t;
  std::string bin = ProgramDir(t);
  const std::string table = ReadFile(NUTRALOG_WHOLE_FOODS);
  std::string clean = t / "clean";
  long writes = 0;
  {
    std::filesystem::create_directories(clean);
    FileSystem files(clean);
    ASSERT_TRUE(Install(files, InstallOptions{"secret", false, bin, table}).ok);
    writes = files.writes();
  }
  const std::map<std::string, std::string> expected = AllFiles(clean);
  for (long k : {1L, 2L, 3L, writes / 7, writes / 3, writes / 2, writes - 3, writes}) {
    std::string dir = t / ("cut" + std::to_string(k));
    std::filesystem::create_directories(dir);
    {
      FileSystem files(dir);
      test::InjectFault(files, FileSystem::FaultOp::kWrite, k, FileError::kDiskFull, true);
      EXPECT_FALSE(Install(files, InstallOptions{"secret", false, bin, table}).ok) << k;
    }
    EXPECT_FALSE(LooksWhole(dir)) << "cut at write " << k;
    InstallReport again = RunInstaller(dir, bin, table);
    ASSERT_TRUE(again.ok) << "cut at write " << k << "\n" << Joined(again.lines);
    EXPECT_EQ(AllFiles(dir), expected) << "cut at write " << k;
  }
}

// An installation begun with one table and cut short is not completed with the other: that
// would give food files of both.
TEST(WholeTableInstall, AnInstallationBegunWithTheOtherTableIsNotMixed) {
  TempDir t;
  std::string bin = ProgramDir(t);
  const std::string whole = ReadFile(NUTRALOG_WHOLE_FOODS);
  const std::string starter = ReadFile(NUTRALOG_STARTER_FOODS);
  for (bool wholeFirst : {true, false}) {
    std::string dir = t / (wholeFirst ? "whole-first" : "starter-first");
    std::filesystem::create_directories(dir);
    {
      FileSystem files(dir);
      test::InjectFault(files, FileSystem::FaultOp::kWrite, 60, FileError::kDiskFull, true);
      ASSERT_FALSE(
          Install(files, InstallOptions{"secret", false, bin, wholeFirst ? whole : starter}).ok);
    }
    InstallReport other = RunInstaller(dir, bin, wholeFirst ? starter : whole);
    EXPECT_FALSE(other.ok);
    EXPECT_NE(Joined(other.lines).find("begun with the other table"), std::string::npos)
        << Joined(other.lines);
    EXPECT_FALSE(std::filesystem::exists(dir + "/DIETFIG.DAT"));
    EXPECT_TRUE(RunInstaller(dir, bin, wholeFirst ? whole : starter).ok);
  }
}

// The whole table as a user meets it in PANTRY: every category opens, every page of its food
// list shows the table's names, and its last food can be looked at.
TEST(WholeTableInstall, EveryCategoryAndEveryFoodListPageWorksInPantry) {
  TempDir t;
  std::string dir = t / "inst";
  ASSERT_TRUE(RunInstaller(dir, ProgramDir(t), ReadFile(NUTRALOG_WHOLE_FOODS)).ok);
  std::vector<std::string> order;
  std::map<std::string, std::set<std::string>> names;
  for (const auto& row : WholeTable().rows) {
    if (names.find(row.at("category_file")) == names.end())
      order.push_back(row.at("category_file"));
    names[row.at("category_file")].insert(row.at("name"));
  }
  std::string keys;
  for (size_t k = 0; k < order.size(); ++k) {
    const int last = static_cast<int>(names[order[k]].size()) + 1;
    const int pages = last <= 29 ? 0 : (last - 29 + 25) / 26;
    keys += "6" + std::to_string(k + 1) + "{ENTER}" + std::string(static_cast<size_t>(pages), 'N') +
            std::to_string(last) + "{ENTER}1{ENTER} ";
  }
  test::HeadlessRun run(dir, keys);
  std::map<std::string, std::set<std::string>> listed;
  std::set<std::string> looked;
  size_t lookups = 0;
  std::string category;
  run.console.onKeyWait = [&](const Screen& screen, size_t) {
    if (screen.RowText(4).rfind("             ADD/MODIFY A FOOD ITEM", 0) == 0 &&
        lookups < order.size())
      category = order[lookups++];
    if (screen.RowText(5).rfind("Enter number", 0) == 0)
      for (int row = 10; row <= 23; ++row)
        for (size_t col : {size_t{4}, size_t{43}}) {
          std::string name = TrimRight(screen.RowText(row).substr(col, 30));
          if (!name.empty()) listed[category].insert(name);
        }
    if (screen.RowText(1).rfind("Name---", 0) == 0 && screen.RowText(3).substr(49, 6) == "TOTALS")
      looked.insert(category);
  };
  test::RunResult& result = run.Run(RunPantry);
  ASSERT_TRUE(result.exhausted) << (result.ended ? result.end.report : "") << run.Dump();
  EXPECT_EQ(lookups, order.size());
  for (const std::string& file : order) {
    EXPECT_EQ(listed[file], names[file]) << file;
    EXPECT_TRUE(looked.count(file)) << file;
  }
}

TEST(WholeTableInstall, CommandLineChoosesTheTable) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    FoodTable foods;
  };
  const Case kCases[] = {
      {{"DIR"}, true, FoodTable::kStarter},
      {{"--foods", "whole", "DIR"}, true, FoodTable::kWhole},
      {{"--foods=starter", "DIR"}, true, FoodTable::kStarter},
      {{"--foods=all", "DIR"}, false, FoodTable::kStarter},
      {{"DIR", "--foods"}, false, FoodTable::kStarter},
  };
  for (const Case& c : kCases) {
    InstallArgs args;
    std::string error;
    EXPECT_EQ(ParseInstallArgs(c.args, args, error), c.ok) << c.args[0] << " " << error;
    if (c.ok) {
      EXPECT_EQ(args.foods, c.foods) << c.args[0];
    }
  }
  EXPECT_STREQ(FoodTableFile(FoodTable::kWhole), "sr28_foods.csv");
}

}  // namespace
}  // namespace nutra::suite
