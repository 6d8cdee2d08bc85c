#include "bench/search_cost.h"

#include <time.h>

#include <algorithm>

#include "dietlog/dietlog_program.h"
#include "installation/food_catalogue.h"
#include "tests/support/headless.h"

namespace nutra::bench {
namespace {

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// One headless run of DIETLOG to the end of the keys: its CPU time, and its screen's row 4.
double Run(const std::string& dir, const std::string& keys, std::string* heading = nullptr) {
  test::HeadlessRun run(dir, keys);
  const double start = CpuMs();
  run.Run(RunDietlog);
  const double ms = CpuMs() - start;
  if (heading != nullptr) *heading = run.Row(4);
  return ms;
}

}  // namespace

SearchCost MeasureSearchCost(const std::string& dir, const std::string& typed, int runs) {
  SearchCost cost;
  cost.typed = typed;
  // Scripts: the day screen alone, the finder opened ("A", "B" for breakfast), then each
  // longer part of the typed text.
  std::vector<std::string> scripts = {"", "AB"};
  for (size_t n = 1; n <= typed.size(); ++n) scripts.push_back("AB" + typed.substr(0, n));
  std::string opened, found;
  Run(dir, "AB", &opened);
  Run(dir, scripts.back(), &found);
  cost.landed = opened.starts_with("Type part of a food's name") && found.ends_with("match") &&
                !found.starts_with("0 ");
  std::vector<std::vector<double>> ms(scripts.size());
  for (int r = 0; r < runs; ++r)
    for (size_t i = 0; i < scripts.size(); ++i) ms[i].push_back(Run(dir, scripts[i]));
  std::vector<double> medians;
  for (const auto& m : ms) medians.push_back(Median(m));
  cost.openingMs = medians[1] - medians[0];
  for (size_t i = 2; i < medians.size(); ++i) cost.keyMs.push_back(medians[i] - medians[i - 1]);
  {
    test::HeadlessRun run(dir, "");
    FoodCatalog c;
    LoadFoodCatalog(run.files, 2, "FOOD\\", c);
    cost.foods = c.foods.size();
  }
  return cost;
}

}  // namespace nutra::bench
