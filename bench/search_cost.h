// The cost of DIETLOG's food search at the database's limits (50 categories of 399 foods):
// the CPU time of opening the finder the first time (the catalogue read, the search built, the
// recent foods, the first screen) and of each key typed into it (the search and the screen),
// each as the difference between whole headless runs of DIETLOG with and without those keys.
#pragma once

#include <string>
#include <vector>

namespace nutra::bench {

struct SearchCost {
  bool landed = false;        // the runs reached the finder with the foods found
  size_t foods = 0;           // in the catalogue
  double openingMs = 0;       // the median of the opening
  std::vector<double> keyMs;  // the median of each typed key, in order
  std::string typed;
};

// dir: the installation; typed: the keys typed into the finder, measured one by one; runs:
// how many runs of each key script (by turns).
SearchCost MeasureSearchCost(const std::string& dir, const std::string& typed, int runs);

}  // namespace nutra::bench
