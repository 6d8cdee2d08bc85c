// The cost of installing a food table: the installer's whole run (reading the table, every file
// written record by record as it writes them) beside its anchor, a plain copy of the same files.
#pragma once

#include <string>

namespace nutra::bench {

struct InstallCost {
  double installMilliseconds = 0;  // median wall time of the installer's run
  double copyMilliseconds = 0;     // median wall time of copying the installation it made
  long files = 0;
  long long bytes = 0;
};

// Installs the table (a file in the suite's food-table form) `runs` times into fresh
// directories, and copies the result as many times, by turns.
InstallCost MeasureInstall(const std::string& tablePath, int runs);

}  // namespace nutra::bench
