// An independent check of an installation's data files against their record layouts: every
// file parses, every header agrees with the records it counts, and the foods and persons it
// holds can be listed, so that a test can tell whether an operation (or a kill in the middle of
// one) lost or damaged anything.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace nutra::test {

struct InstallationContents {
  // Food file name (upper case, with .DAT) to the names of its foods (records 2 to L).
  std::map<std::string, std::multiset<std::string>> foods;
  // File identifiers of the persons (records 2 to lastRecord of the personnel file).
  std::multiset<std::string> persons;
  std::vector<std::string> problems;  // empty when every file is whole
  bool ok() const { return problems.empty(); }
};

// Reads the installation in dir (DIETFIG.DAT, the food directory with CATTY.DAT and its food
// files, the person directory with DIETPRS.PRS and the requirement files).
InstallationContents CheckInstallation(const std::string& dir);

// What of `before` is missing from `after`, one line per food or person.
std::vector<std::string> MissingItems(const InstallationContents& before,
                                      const InstallationContents& after);

}  // namespace nutra::test
