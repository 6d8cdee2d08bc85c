// A small but complete installation for whole-program tests, soaks and kill tests: DIETFIG.DAT,
// the food directory with CATTY.DAT, a few category food files and PERSITM.DAT, the person
// directory with DIETPRS.PRS and the persons' requirement files, and a HUBMENU.EXE to hand to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/status.h"

namespace nutra::test {

struct FixtureFood {
  std::string name;
  double ounces, grams, calories;
};

struct FixtureCategory {
  std::string fileName;     // up to 8 characters
  std::string displayName;  // up to 26 characters
  std::vector<FixtureFood> foods;
};

// One food record of 132 bytes (other nutrients 1, units "001", code "01").
std::string FoodRecordFixture(const FixtureFood& f);
// A food file: header " <L>" and "VERSION 1.1A" at offset 31, then the foods.
std::string FoodFileFixture(const std::vector<FixtureFood>& foods);
// CATTY.DAT for the categories.
std::string CategoryDirectoryFixture(const std::vector<FixtureCategory>& categories);
// A requirement file of 372 records of 40 bytes with the version record.
std::string RequirementFileFixture();

// Writes the installation into dir: FOOD\ with the categories (and PERSITM.DAT with no foods
// unless listed), PERSONS\ with the persons (last name, first name; identifiers from the first
// four letters and the record number), DIETFIG.DAT naming the first person as default.
void WriteInstallation(const std::string& dir, const std::vector<FixtureCategory>& categories,
                       const std::vector<std::pair<std::string, std::string>>& persons);
// Three categories of a few foods each, PERSONAL ITEMS, two persons.
void WriteStandardInstallation(const std::string& dir);
// Gives person number `record` of the installation's DIETPRS.PRS the password (up to 8
// characters), stored scrambled as NEEDCALC stores it.
Status SetPersonPassword(const std::string& dir, int record, std::string_view password);

}  // namespace nutra::test
