// An import stopped at any write: the import is run failing its k-th write and every later
// one (a full disk, or a process killed there), for every k. Every file must stay whole with
// nothing lost, the database must still export, and running the same import again must leave
// exactly the files an import that was never stopped leaves. Also when the import makes the
// database's 49th and 50th categories, its limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "suite/food_export.h"
#include "suite/food_import.h"
#include "tests/support/data_invariants.h"
#include "tests/support/file_faults.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::suite {
namespace {

using test::TempDir;

// The food directory's files (the import writes nowhere else).
std::map<std::string, std::string> FoodFiles(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir + "/FOOD"))
    if (e.is_regular_file())
      out[std::filesystem::relative(e.path(), dir).string()] = test::ReadFile(e.path().string());
  return out;
}

const char* kTable =
    "category,category_file,name,units_per_serving,serving_code,ounces,grams,calories_kcal,"
    "carbohydrate_g,fat_g,protein_g,fiber_g,sodium_mg,calcium_mg,phosphorus_mg,potassium_mg,"
    "magnesium_mg,iron_mg,thiamin_mg,niacin_mg,vitamin_a_iu,riboflavin_mg,vitamin_c_mg,"
    "vitamin_d_iu\n"
    "SNACKS,SNACKS,PRETZELS,1,2,1,28,108,22,1,3,1,385,10,32,41,10,1.2,.13,1.5,0,.08,0,0\n"
    "DAIRY AND EGG PRODUCTS,DAIRY,YOGURT,1,2,8,227,140,16,3,12,0,160,400,320,530,40,.2,.1,.3,"
    "100,.5,2,0\n"
    "SNACKS,SNACKS,POPCORN,1,2,.3,8,31,6,.4,1,1.2,1,1,29,24,12,.3,0,.2,16,0,0,0\n"
    "SWEETS,SWEETS,FUDGE,1,11,.6,17,70,13,2,.4,.1,8,8,12,23,6,.3,0,0,7,0,0,0\n";

// The same table with vitamin A in µg for the yogurt and the fudge (the snacks have none).
std::string WithMicrograms(const std::string& table) {
  const char* values[] = {",,", ",12,0", ",,", ",1.2,1.2"};  // a row that gives none has none
  std::string out;
  size_t line = 0, from = 0;
  for (size_t end; (end = table.find('\n', from)) != std::string::npos; from = end + 1, ++line)
    out += table.substr(from, end - from) +
           (line == 0 ? ",vitamin_a_ug_rae,vitamin_a_ug_retinol" : values[line - 1]) + "\n";
  return out;
}

struct Outcome {
  ExitStatus status;
  std::string err;
  long writes;
  bool faulted;  // the injected fault failed a write
};

Outcome Import(const std::string& dir, long failAt, const std::string& table = kTable) {
  ImportFoodsOptions options;
  options.installation = dir;
  options.input = "-";
  std::istringstream in(table);
  std::ostringstream out, err;
  Installation inst(dir);
  if (failAt > 0)
    test::InjectFault(inst.files, FileSystem::FaultOp::kWrite, failAt, FileError::kDiskFull, true);
  ExitStatus status = ImportFoodsInto(inst, options, {in, out, err});
  return {status, err.str(), inst.files.writes(), test::FaultFired(inst.files)};
}

// The standard installation (four categories) or the same with 44 empty categories more, so
// that the import's two new categories are the 49th and the 50th.
void WriteStart(const std::string& dir, int extraCategories) {
  test::WriteStandardInstallation(dir);
  if (extraCategories == 0) return;
  std::vector<test::FixtureCategory> categories = {
      {"DAIRY",
       "DAIRY AND EGG PRODUCTS",
       {{"MILK, WHOLE", 8.61, 244, 149},
        {"CHEESE, CHEDDAR", 1, 28.35, 114},
        {"EGG, WHOLE", 1.76, 50, 72}}},
      {"FRUITS", "FRUITS AND FRUIT JUICES", {{"APPLE, RAW", 6.42, 182, 95}}},
      {"GRAINS", "CEREAL GRAINS AND PASTA", {{"RICE, WHITE, CKD", 5.57, 158, 205}}},
      {"PERSITM", "PERSONAL ITEMS", {}}};
  for (int i = 1; i <= extraCategories; ++i)
    categories.push_back({"X" + std::to_string(i), "EXTRA " + std::to_string(i), {}});
  test::WriteInstallation(dir, categories, {});
}

// export-foods on the installation as it stands, in JSON: its status and the categories listed.
std::pair<ExitStatus, size_t> ExportedCategories(const std::string& dir) {
  ExportFoodsOptions options;
  options.target.installation = dir;
  options.target.format = TableFormat::kJson;
  std::istringstream in;
  std::ostringstream out, err;
  ExitStatus status = ExportFoods(options, {in, out, err});
  if (status != ExitStatus::kOk) return {status, 0};
  return {status, nlohmann::json::parse(out.str())["categories"].size()};
}

// The extra categories, and whether the table gives vitamin A in µg.
class FoodImportFaults : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(FoodImportFaults, AStoppedImportLosesNothingAndASecondRunCompletesIt) {
  const int extra = std::get<0>(GetParam());
  const std::string table = std::get<1>(GetParam()) ? WithMicrograms(kTable) : kTable;
  TempDir t;
  WriteStart(t / "whole", extra);
  Outcome whole = Import(t / "whole", 0, table);
  ASSERT_EQ(whole.status, ExitStatus::kOk) << whole.err;
  const auto expected = FoodFiles(t / "whole");
  ASSERT_GE(whole.writes, 9);  // two new categories (file, record, count) and four foods

  const long points = test::ForEachWritePoint([&](long k) {
    std::string dir = t / ("run" + std::to_string(k));
    WriteStart(dir, extra);
    test::InstallationContents before = test::CheckInstallation(dir);
    Outcome stopped = Import(dir, k, table);
    if (!stopped.faulted) return false;  // the whole import: checked above
    EXPECT_EQ(stopped.status, ExitStatus::kFailure) << "write " << k;
    EXPECT_NE(stopped.err.find("error 61"), std::string::npos) << stopped.err;
    EXPECT_NE(stopped.err.find("run the import again"), std::string::npos) << stopped.err;
    test::InstallationContents after = test::CheckInstallation(dir);
    EXPECT_TRUE(after.ok()) << "write " << k << ": " << after.problems.front();
    EXPECT_TRUE(test::MissingItems(before, after).empty()) << "write " << k;
    auto [exported, listed] = ExportedCategories(dir);
    EXPECT_EQ(exported, ExitStatus::kOk) << "write " << k;
    EXPECT_GE(listed, static_cast<size_t>(4 + extra)) << "write " << k;

    Outcome again = Import(dir, 0, table);
    EXPECT_EQ(again.status, ExitStatus::kOk) << "write " << k << ": " << again.err;
    EXPECT_EQ(FoodFiles(dir), expected) << "write " << k;
    return true;
  });
  EXPECT_EQ(points, whole.writes);
  // Both new categories are there: 6, or the 50 the database holds at most.
  EXPECT_EQ(ExportedCategories(t / "whole"), std::make_pair(ExitStatus::kOk, size_t(6 + extra)));
}

// 4 categories to start with; 48, so that the import makes the 49th and the 50th.
INSTANTIATE_TEST_SUITE_P(Start, FoodImportFaults,
                         ::testing::Combine(::testing::Values(0, 44), ::testing::Bool()),
                         [](const auto& p) {
                           return "Extra" + std::to_string(std::get<0>(p.param)) +
                                  (std::get<1>(p.param) ? "WithMicrograms" : "");
                         });

// A category's new foods go to its file in one write, and its count in one more, however many
// there are; a new category costs its food file's header, its directory record and the
// directory's count besides.
TEST(FoodImportWrites, EachCategorysNewFoodsTakeOneWriteAndItsCountAnother) {
  std::string dairy = std::string(kTable).substr(0, std::string(kTable).find('\n') + 1);
  for (int n = 1; n <= 40; ++n)
    dairy += "DAIRY AND EGG PRODUCTS,DAIRY,CHEESE " + std::to_string(n) +
             ",1,2,1,28,110,1,9,7,0,180,200,140,30,8,.2,0,0,300,.1,0,0\n";
  const struct {
    const char* what;
    std::string table;
    long writes;
  } cases[] = {
      // SNACKS (new) 3 + 1 + 1, DAIRY 1 + 1, SWEETS (new) 3 + 1 + 1.
      {"two new categories and an existing one", kTable, 12},
      {"forty foods into one existing category", dairy, 2},
      // And one write more for each category's vitamin A records: DAIRY's and SWEETS' (the
      // rows of SNACKS give none).
      {"with vitamin A in micrograms", WithMicrograms(kTable), 14},
  };
  for (const auto& c : cases) {
    TempDir t;
    test::WriteStandardInstallation(t.path());
    Outcome o = Import(t.path(), 0, c.table);
    ASSERT_EQ(o.status, ExitStatus::kOk) << c.what << ": " << o.err;
    EXPECT_EQ(o.writes, c.writes) << c.what;
    EXPECT_TRUE(test::CheckInstallation(t.path()).ok()) << c.what;
  }
}

}  // namespace
}  // namespace nutra::suite
