// Fuzzes a category food file: arbitrary bytes as the first category's file, opened, its names
// read and its list drawn and paged, then every record it holds read and shown scaled to an
// amount in servings, ounces and grams in turn. The run must keep working or report the bad
// file clearly, and the file must stay as it was.
#include "pantry/food_file.h"

#include <cstdint>
#include <string>

#include "common/config_file.h"
#include "common/console.h"
#include "pantry/category_directory.h"
#include "pantry/food_form.h"
#include "pantry/food_lookup.h"
#include "tests/fuzz/fuzz_installation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nutra::test;
  TempDir dir;
  WriteStandardInstallation(dir.path());
  WriteFile(dir / "FOOD/DAIRY.DAT", Bytes(data, size));
  const auto before = TreePicture(dir.path());
  HeadlessRun run(dir.path(), "");
  RunResult& r = run.Run([&](nutra::Platform& p) {
    nutra::PantryRunState s(p);
    if (nutra::ConfigCheck(s.common)) return;
    if (!nutra::LoadCategoryDirectory(s.common, s.categories)) return;
    // A notice about the file (missing, damaged, not compatible) waits for a key.
    run.console.AddKeys(nutra::ParseKeys("xx"));
    if (!nutra::OpenCategoryFoodFile(s.common, s.categories, 1, "", s.food) || !s.food.usable)
      return;
    nutra::ReadFoodNames(s.common, s.food);
    run.console.AddKeys(nutra::ParseKeys("NNNPPNA"));
    nutra::AmountUnit unit = nutra::AmountUnit::kServings;
    nutra::ChooseFood(s.common, s.food, "", unit);
    static const char* kAmounts[] = {"1", "2.5", "0", "327", ".01", "-3"};
    static const char* kUnits[] = {"S", "O", "G"};
    for (int record = 2; record <= s.food.last; ++record) {
      std::string keys = std::string(kUnits[record % 3]) + kAmounts[record % 6] + "{ENTER}";
      // A refused amount is asked again: servings always give a factor.
      run.console.AddKeys(nutra::ParseKeys(keys + "S1{ENTER}x"));
      nutra::ShowScaledFood(s.common, s.food, unit, s.runningTotals, record);
    }
  });
  CheckEnd(r, true);
  CheckTreeUnchanged(before, dir.path(), r);
  return 0;
}
