// The installation at the food database's limits that the measurements share: 50 categories,
// each food file holding 399 foods, and one person; written once per run of the tool. The
// categories are named either "CATEGORY NUMBER n" (pages that differ only in their numbers, the
// hardest case for a terminal diff) or by distinct names, as a real database has them.
#pragma once

#include <string>

namespace nutra::bench {

inline constexpr int kLimitCategories = 50;
inline constexpr int kLimitFoods = 399;

enum class CategoryNames { kNumbered, kDistinct };

// Writes the installation into dir.
void WriteLimitsInstallation(const std::string& dir,
                             CategoryNames names = CategoryNames::kNumbered);
// A directory holding the installation, written on first use and kept for the whole run.
const std::string& LimitsInstallation();

// The same limits filled with real foods: the whole USDA table's names and descriptions (the
// table beside the programs, sr28_foods.csv), taken in order and again from the start, 399 to
// a food file with its description file. Empty when the table is not there.
const std::string& UsdaLimitsInstallation();
// The whole USDA table's foods once each (8,790), 399 to a food file.
const std::string& UsdaTableInstallation();

}  // namespace nutra::bench
