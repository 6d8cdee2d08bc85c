// Small installations for the look-up and recipe tests: food records with any field texts,
// category food files, CATTY.DAT, PERSITM.DAT and DIETFIG.DAT in a temporary directory, and a
// run of PANTRY over them with a key script. The file formats come from pantry_fixture.h.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/console.h"
#include "pantry/pantry_program.h"
#include "records/food_file.h"
#include "tests/pantry/pantry_fixture.h"
#include "tests/support/headless.h"

namespace nutra::test {

// A food record of 132 bytes: ounces 1, grams 28.3, calories 100, every other nutrient 1, units
// "001", code "01", unless a field text is given (field number to text, cut or padded).
inline std::string FoodBytesWith(const std::string& name,
                                 const std::map<int, std::string>& fields = {}) {
  records::Food food;
  food.name = name;
  for (int i = 2; i <= records::kFoodFields; ++i) {
    std::string text = i == 2    ? "1"
                       : i == 3  ? "28.3"
                       : i == 4  ? "100"
                       : i == 21 ? "001"
                       : i == 22 ? "01"
                                 : "1";
    if (auto it = fields.find(i); it != fields.end()) text = it->second;
    records::FoodField(food, i) = text;
  }
  return records::EncodeFood(food);
}

struct TestCategory {
  std::string file;     // file name without ".DAT"
  std::string display;  // display name
  std::vector<std::string> foods;
};

// DIETFIG.DAT, HUBMENU.EXE and FOOD\ with CATTY.DAT and one file per category. PERSITM.DAT is
// written (without foods) unless a category of that name is given or withPersonal is false.
inline void WriteFoodInstallation(const TempDir& dir, const std::vector<TestCategory>& categories,
                                  bool withPersonal = true) {
  std::vector<std::pair<std::string, std::string>> catty;
  bool hasPersonal = false;
  for (const auto& c : categories) {
    catty.emplace_back(c.file, c.display);
    WriteFile(dir / ("FOOD/" + c.file + ".DAT"), FoodFileBytes(c.foods));
    hasPersonal = hasPersonal || c.file == "PERSITM";
  }
  if (withPersonal && !hasPersonal) WriteFile(dir / "FOOD/PERSITM.DAT", FoodFileBytes({}));
  WriteFile(dir / "FOOD/CATTY.DAT", CategoryFileBytes(catty));
  WriteFile(dir / "DIETFIG.DAT", ConfigFileBytes("VERSION 1.1A", "FOOD\\", "PERSONS\\"));
  WriteFile(dir / "HUBMENU.EXE", "");
}

// Runs PANTRY over the directory with the keys; the screen stays in the run for the checks.
struct PantryRun {
  PantryRun(const TempDir& dir, std::string_view keys) : h(dir.path(), keys) { h.Run(RunPantry); }
  HeadlessRun h;
  std::string Text(int row, int col, int length) const { return h.Text(row, col, length); }
  std::string Row(int row) const { return h.Row(row); }
  const Cell& At(int row, int col) const { return h.screen().At(row, col); }
};

// The cell shows the colour pair.
inline bool Colored(const Cell& cell, ColorPair c) {
  return cell.fg == c.fg && cell.bg == c.bg;
}

}  // namespace nutra::test
