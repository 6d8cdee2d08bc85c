/*
 * Builds installations at the food database's limits, with made-up names or with rows of the USDA
 * table, for the measurements to run on. Both writers put together a list of categories and hand
 * it to the test fixture; the USDA one writes the description files itself. The accessors write
 * theirs on first use into a static directory and return the same path afterwards, so a
 * measurement that alters the files alters them for those that follow.
 */
#include "bench/limits_installation.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/cp437_text.h"
#include "base/csv_table.h"
#include "platform/process.h"
#include "records/description_file.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::bench {

void WriteLimitsInstallation(const std::string& dir, CategoryNames names) {
  static const char* const kKinds[] = {"FRESH", "DRIED", "FROZEN", "CANNED", "SMOKED"};
  static const char* const kFoods[] = {
      "FRUITS AND BERRIES", "GREEN VEGETABLES", "BEEF CUTS",    "OCEAN FISH", "HARD CHEESES",
      "WHOLE BREADS",       "CREAM SOUPS",      "PASTA SAUCES", "TREE NUTS",  "POULTRY"};
  std::vector<test::FixtureCategory> cats;
  for (int c = 1; c <= kLimitCategories; ++c) {
    // The kind changes with each category, the food with every fifth: category 7 has (7 - 1) % 5 =
    // 1 and (7 - 1) / 5 = 1, so DRIED GREEN VEGETABLES. Five kinds by ten foods give just the 50
    // names that kLimitCategories needs; a higher limit needs longer lists.
    std::string display = names == CategoryNames::kNumbered
                              ? "CATEGORY NUMBER " + std::to_string(c)
                              : std::string(kKinds[(c - 1) % 5]) + " " + kFoods[(c - 1) / 5];
    test::FixtureCategory cat{"CAT" + std::to_string(c), display, {}};
    for (int f = 1; f <= kLimitFoods; ++f)
      cat.foods.push_back({"FOOD " + std::to_string(f) + " OF " + std::to_string(c), 1, 28.3, 100});
    cats.push_back(cat);
  }
  test::WriteInstallation(dir, cats, {{"SMITH", "ANN"}});
}

const std::string& LimitsInstallation() {
  static test::TempDir dir;
  static bool written = false;
  if (!written) {
    WriteLimitsInstallation(dir.path());
    written = true;
  }
  return dir.path();
}

namespace {

// foods: how many foods in all (kLimitCategories x kLimitFoods at most); 0: each of the
// table's foods once.
bool WriteUsdaInstallation(const std::string& dir, const std::string& table, size_t foods) {
  if (!std::filesystem::exists(table)) return false;
  const CsvReadResult csv = ReadCsv(test::ReadFile(table));
  if (!csv.ok || csv.records.size() < 2) return false;
  const std::vector<std::string>& heading = csv.records[0].cells;
  // A missing heading gives heading.size(), which the range check below turns into a refusal.
  const auto column = [&](const char* name) {
    return std::find(heading.begin(), heading.end(), name) - heading.begin();
  };
  const size_t name = static_cast<size_t>(column("name"));
  const size_t description = static_cast<size_t>(column("description"));
  if (name >= heading.size() || description >= heading.size()) return false;
  if (foods == 0) foods = csv.records.size() - 1;
  std::vector<test::FixtureCategory> cats;
  // Row 0 is the heading, so rows start at 1 and go back to 1 at the table's end: with 8,790
  // foods, 19,950 take the table twice and then its first 2,370 rows. Taken once, the table fills
  // 22 categories and puts 12 foods in a 23rd.
  size_t row = 1, written = 0;
  for (int c = 1; c <= kLimitCategories && written < foods; ++c) {
    test::FixtureCategory cat{"CAT" + std::to_string(c), "USDA FOODS " + std::to_string(c), {}};
    std::string descriptions;
    for (int f = 1; f <= kLimitFoods && written < foods;
         ++f, ++written, row = row + 1 < csv.records.size() ? row + 1 : 1) {
      const std::vector<std::string>& cells = csv.records[row].cells;
      const std::string n = Utf8ToCp437(cells[name]).bytes;
      cat.foods.push_back({n, 1, 28.3, 100});
      descriptions +=
          records::EncodeDescription({n, "00000", Utf8ToCp437(cells[description]).bytes});
    }
    cats.push_back(cat);
    std::filesystem::create_directories(dir + "/FOOD");
    test::WriteFile(dir + "/FOOD/" + records::DescriptionFileName(cat.fileName), descriptions);
  }
  test::WriteInstallation(dir, cats, {{"SMITH", "ANN"}});
  return true;
}

}  // namespace

const std::string& UsdaLimitsInstallation() {
  static test::TempDir dir;
  // Tried once per run of the tool: a table that is missing or unusable leaves the path empty for
  // later calls too.
  static const std::string path =
      WriteUsdaInstallation(dir.path(), ExecutableDir() + "/../share/nutralog/sr28_foods.csv",
                            kLimitCategories * kLimitFoods)
          ? dir.path()
          : std::string();
  return path;
}

const std::string& UsdaTableInstallation() {
  static test::TempDir dir;
  static const std::string path =
      WriteUsdaInstallation(dir.path(), ExecutableDir() + "/../share/nutralog/sr28_foods.csv", 0)
          ? dir.path()
          : std::string();
  return path;
}

}  // namespace nutra::bench
