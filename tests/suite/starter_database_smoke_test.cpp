// The whole starter database as a user meets it in PANTRY: installed by the installer, every
// category opens, every page of every food list is shown, and every food can be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "base/text.h"
#include "pantry/pantry_program.h"
#include "suite/installer.h"
#include "suite/starter_foods.h"
#include "tests/support/headless.h"

namespace nutra {
namespace {

TEST(StarterDatabase, EveryCategoryFoodListAndFoodWorksInPantry) {
  std::string table = test::ReadFile(NUTRALOG_STARTER_FOODS);
  suite::StarterDatabase db;
  std::string error;
  ASSERT_TRUE(suite::ParseStarterFoods(table, db, error)) << error;

  test::TempDir t;
  std::string bin = t / "bin";
  for (const char* p : {"hubmenu", "pantry", "needcalc", "dietlog"})
    test::WriteFile(bin + "/" + p, "");
  std::string dir = t / "inst";
  std::filesystem::create_directories(dir);
  {
    FileSystem files(dir);
    suite::InstallReport report =
        suite::Install(files, suite::InstallOptions{"secret", false, bin, table});
    ASSERT_TRUE(report.ok);
  }

  // One look-up per food, through main menu choice 6: the category by its number, on the first
  // food of a category every page of the food list forward and back again, the food by its
  // record number, one serving, and a key to leave the result screen.
  std::string keys;
  for (size_t k = 0; k < db.categories.size(); ++k) {
    const suite::StarterCategory& c = db.categories[k];
    int last = static_cast<int>(c.foods.size()) + 1;
    int pages = last <= 29 ? 0 : (last - 29 + 25) / 26;
    for (int r = 2; r <= last; ++r) {
      keys += "6" + std::to_string(k + 1) + "{ENTER}";
      if (r == 2)
        keys += std::string(static_cast<size_t>(pages), 'N') +
                std::string(static_cast<size_t>(pages), 'P');
      keys += std::to_string(r) + "{ENTER}1{ENTER} ";
    }
  }
  // The personal category opens with an empty food list.
  keys += "6" + std::to_string(db.categories.size() + 1) + "{ENTER}A";

  test::HeadlessRun run(dir, keys);
  std::map<std::string, std::set<std::string>> listed;  // category file: food names on its lists
  std::map<std::string, std::set<std::string>> looked;  // category file: foods looked at
  std::string category;
  run.console.onKeyWait = [&](const Screen& screen, size_t) {
    if (screen.RowText(5).rfind("Enter number", 0) == 0) {
      for (int row = 10; row <= 23; ++row) {
        std::string text = screen.RowText(row);
        for (size_t col : {size_t{4}, size_t{43}}) {
          std::string name = TrimRight(text.substr(col, 30));
          if (!name.empty()) listed[category].insert(name);
        }
      }
    }
    if (screen.RowText(1).rfind("Name---", 0) == 0 && screen.RowText(3).substr(49, 6) == "TOTALS")
      looked[category].insert(TrimRight(screen.RowText(1).substr(28, 30)));
  };
  // Which category the next look-up is in follows from the keys: count the look-ups seen.
  size_t lookups = 0;
  std::vector<std::string> order;
  for (const auto& c : db.categories)
    for (size_t i = 0; i < c.foods.size(); ++i) order.push_back(c.fileName);
  order.push_back(suite::kPersonalFile);
  auto inner = run.console.onKeyWait;
  run.console.onKeyWait = [&](const Screen& screen, size_t index) {
    if (screen.RowText(4).rfind("             ADD/MODIFY A FOOD ITEM", 0) == 0 &&
        lookups < order.size())
      category = order[lookups++];
    inner(screen, index);
  };

  test::RunResult& result = run.Run(RunPantry);
  ASSERT_TRUE(result.exhausted) << (result.ended ? result.end.report : "") << run.Dump();
  EXPECT_EQ(lookups, order.size());
  for (const suite::StarterCategory& c : db.categories) {
    std::set<std::string> names;
    for (const records::Food& f : c.foods) names.insert(TrimRight(f.name));
    EXPECT_EQ(listed[c.fileName], names) << c.fileName;
    EXPECT_EQ(looked[c.fileName], names) << c.fileName;
  }
  EXPECT_TRUE(listed[suite::kPersonalFile].empty());
}

}  // namespace
}  // namespace nutra
