// The nutralog tool's words for what the installation layer reads: DIETFIG.DAT, the food
// database (CATTY.DAT and each category's food file), the persons of DIETPRS.PRS and a
// person's requirement file, each refused with the reason the tool gives.
#pragma once

#include <string>
#include <vector>

#include "installation/installation.h"
#include "installation/persons.h"
#include "platform/file_system.h"
#include "records/config_file.h"
#include "records/food_file.h"
#include "records/personnel_file.h"
#include "records/requirement_file.h"
#include "suite/food_import_plan.h"

namespace nutra::suite {

// File slots the tool uses: the directory or personnel file, a food or person's file, and a
// category's vitamin A companion file while a diary is read.
inline constexpr int kListSlot = 1;
inline constexpr int kDataSlot = 2;
inline constexpr int kCompanionSlot = 3;

// Reads DIETFIG.DAT; false with the reason when dir is no directory, the file is missing,
// short or of another version.
bool OpenInstallation(Installation& inst, std::string& why);

// Every category of CATTY.DAT with its foods. A category whose food file cannot be used is
// in the list, not readable, with the reason. False with the reason when CATTY.DAT itself
// cannot be used (missing, of another version, counting records it does not hold).
bool ReadFoodDatabase(Installation& inst, std::vector<CategorySnapshot>& out, std::string& why);
// The same in two steps, for an export written a category at a time: the categories with only
// their food files' headers read (readable, or unreadable with the reason, and no foods), then
// one category's foods (false, with the reason, when they cannot be read).
bool ReadCategoryList(Installation& inst, std::vector<CategorySnapshot>& out, std::string& why);
bool ReadCategoryFoods(Installation& inst, CategorySnapshot& c);

FoodFields FieldsOfFood(const records::Food& food);

// The persons of DIETPRS.PRS, in record order; false with the reason when the file cannot be
// read whole.
bool ReadPersons(Installation& inst, std::vector<PersonRecord>& out, std::string& why);

// The requirement file of the identifier: its records 367 to 371; false with the reason when
// it is missing or of another version.
bool ReadRequirements(Installation& inst, const std::string& fileId, records::RequirementSet& out,
                      std::string& why);

}  // namespace nutra::suite
