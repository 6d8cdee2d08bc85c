#include "pantry/food_operations.h"

#include "base/numbers.h"
#include "base/text.h"
#include "common/console.h"
#include "common/file_locator.h"
#include "common/line_input.h"
#include "pantry/category_directory.h"
#include "pantry/food_file.h"
#include "pantry/food_form.h"
#include "records/file_names.h"

namespace nutra {
namespace {

// A category chosen in the list: false for an abort or an empty entry.
bool ChooseOneCategory(PantryRunState& s, int& category) {
  ListChoice choice =
      ChooseCategory(s.common, s.categories, s.operationTitle, s.firstShownCategory);
  if (choice.result != ListResult::kNumber) return false;
  category = choice.number;
  return true;
}

// Opens the chosen category's food file for an operation; false when the operation ends here
// (missing file, other version, or a file that may not be written when writing is wanted).
bool OpenForOperation(PantryRunState& s, int category, bool writes) {
  if (!OpenCategoryFoodFile(s, category)) {
    ShowMissingFileNotice(s.common, s.food.openFileName);
    return false;
  }
  if (!s.food.usable) return false;
  return !(writes && FoodFileReadOnly(s));
}

// Asks for the number of servings a new food makes; at least 1.
double AskServings(CommonRunState& c) {
  Cls(c);
  PrintLine(c);
  PrintLine(c);
  Print(c, "How many servings will it make ");
  c.lineInput.numeric = true;
  c.lineInput.maxLength = 5;
  LineInput(c);
  double d = ReadNumber(c.lineInput.text);
  return d < 1 ? 1 : d;
}

// Opens the copy's target as the second food file, held by `target`, and tests it; returns its
// last record, or 0 (after telling the user) when nothing can be copied to it. Nothing is
// written here.
int OpenCopyTarget(PantryRunState& s, int category, records::RecordFile& target) {
  CommonRunState& c = s.common;
  target.Close();
  const std::string& stored = s.categories.entries[static_cast<size_t>(category)].fileName;
  std::string file = TrimRight(stored) + ".DAT";
  records::FoodFileCheck check;
  Status opened = Status::Missing();
  if (records::IsCategoryFileName(stored) &&
      FileLocator(c, c.config.foodDataDir, file, s.operationTitle) == FileOutcome::kDone)
    opened = OpenFoodFileIn(s, kSecondFoodSlot, stored, "CopyFood", target, check);
  if (opened.is(Status::Code::kMissing)) {
    ShowMissingFileNotice(c, stored);
    return 0;
  }
  if (opened.is(Status::Code::kOtherVersion)) {
    Cls(c);
    PrintLine(c, "This food category is not a current and compatible version.");
    PressAnyKey(c);
    return 0;
  }
  // A header beyond what PANTRY works with but within the file is a full file, not a damaged one.
  const bool beyondLimit = check.bounds.beyondLimit(kMaxFoodRecords);
  if (opened.is(Status::Code::kDamaged) && !beyondLimit) {
    ShowFoodFileProblem(c, DamagedHeaderLine(file, check.bounds), "Nothing was copied.");
    return 0;
  }
  int last = check.last();
  if (RefuseFullFoodFile(c, last)) return 0;
  return last;
}

}  // namespace

void ModifyFood(PantryRunState& s) {
  CommonRunState& c = s.common;
  s.operationTitle = "Modify a food ";
  int category = 0;
  if (!ChooseOneCategory(s, category)) return;
  if (!OpenForOperation(s, category, true)) return;
  ReadFoodNames(s);
  for (;;) {
    ListChoice food = ChooseFood(c, s.food, s.operationTitle, s.unitChoice);
    if (food.result != ListResult::kNumber) return;
    const int r = food.number;
    const Food seen = ReadFood(s, r);
    Food values = seen;
    do {
      values = EditFoodForm(c, values);
    } while (!PrepareFoodForStore(c, values, s.servingsDivisor));
    if (!StoreFoodAt(s, r, values, seen)) {
      // The list again, as the file holds it now.
      if (!OpenForOperation(s, category, true)) return;
      ReadFoodNames(s);
      continue;
    }
    Cls(c);
    PrintAt(c, 5, 1, "Would you like to modify another food in this category? <Y/N>");
    if (WaitKey(c) != "Y") return;
    Cls(c);
  }
}

void AddFood(PantryRunState& s) {
  CommonRunState& c = s.common;
  s.operationTitle = "Add a food";
  int category = 0;
  if (!ChooseOneCategory(s, category)) return;
  if (!OpenForOperation(s, category, true)) return;
  for (;;) {
    if (RefuseFullFoodFile(s.common, s.food.last)) return;
    Food values = NewFoodValues();
    for (;;) {
      values = EditFoodForm(c, values);
      s.servingsDivisor = AskServings(c);
      if (PrepareFoodForStore(c, values, s.servingsDivisor)) break;
    }
    // The record is written before the header counts it.
    if (!StoreNewFood(s, values)) return;
    Cls(c);
    PrintLine(c);
    PrintLine(c, "Add another food to this categorie?  <Y/N> ");
    if (WaitKey(c) != "Y") return;
  }
}

void CopyFood(PantryRunState& s) {
  s.operationTitle = "File to copy from ? Put in the number";
  int source = 0;
  if (!ChooseOneCategory(s, source)) return;
  if (!OpenForOperation(s, source, false)) return;
  ReadFoodNames(s);
  s.operationTitle = "Food to copy? Put in the number";
  ListChoice food = ChooseFood(s.common, s.food, s.operationTitle, s.unitChoice);
  if (food.result != ListResult::kNumber) return;
  Food copy = ReadFood(s, food.number);
  s.operationTitle = "File to copy food to? Put in the number";
  int target = 0;
  if (!ChooseOneCategory(s, target)) return;
  s.operationTitle = "";
  records::RecordFile targetFile;
  const int last = OpenCopyTarget(s, target, targetFile);
  if (last == 0) return;
  // The copy first, then the header that counts it, behind the last food the target holds now.
  int newLast = 0;
  switch (AppendBehindLast(s, targetFile, copy, "CopyFood", newLast)) {
    case FoodAppend::kChanged:
      ShowChangedByAnotherProgram(s.common,
                                  s.categories.entries[static_cast<size_t>(target)].fileName,
                                  "copied", "copy the food again");
      break;
    case FoodAppend::kFull:
      RefuseFullFoodFile(s.common, kMaxFoodRecords);
      break;
    case FoodAppend::kStored:
      break;
  }
}

void DeleteFood(PantryRunState& s) {
  CommonRunState& c = s.common;
  s.operationTitle = "Delete a food";
  int category = 0;
  if (!ChooseOneCategory(s, category)) return;
  if (!OpenCategoryFoodFile(s, category)) {
    ShowMissingFileNotice(s.common, s.food.openFileName);
    return;
  }
  for (;;) {
    if (!s.food.usable) {
      // Below the message screen's own "Press any key", not behind it.
      if (c.screen().col() > 1) PrintLine(c);
      PrintLine(c, "INCOMPATIBLE VERSION OF FOOD DATA FILE");
      PressAnyKey(c);
      return;
    }
    if (FoodFileReadOnly(s)) return;
    ReadFoodNames(s);
    ListChoice food = ChooseFood(c, s.food, s.operationTitle, s.unitChoice);
    if (food.result != ListResult::kNumber) return;
    const int r = food.number;
    Food victim = ReadFood(s, r);
    Cls(c);
    Print(c, "Do you want to delete " + victim.name + " <Y/N>");
    if (WaitKey(c) != "Y") return;
    Cls(c);
    PrintLine(c, "DELETING ITEM");
    // The last food moves into record r first, then the header drops it, then its old record
    // is marked: a stop between two writes leaves at worst the last food twice, never a food
    // lost.
    if (!DeleteFoodRecord(s, r, victim)) {
      if (!OpenCategoryFoodFile(s, category)) return;
      continue;
    }
    Cls(c);
    Print(c, "Would you like to delete another food from this category? <Y/N>");
    if (WaitKey(c) != "Y") return;
  }
}

}  // namespace nutra
