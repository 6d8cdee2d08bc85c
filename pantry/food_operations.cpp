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

// A category chosen in the list under the title: false for an abort or an empty entry.
bool ChooseOneCategory(CommonRunState& c, const FoodOperationWork& w, std::string_view title,
                       int& category) {
  ListChoice choice = ChooseCategory(c, w.categories, title, w.firstShownCategory);
  if (choice.result != ListResult::kNumber) return false;
  category = choice.number;
  return true;
}

// Opens the chosen category's food file for an operation; false when the operation ends here
// (missing file, other version, or a file that may not be written when writing is wanted).
bool OpenForOperation(CommonRunState& c, const FoodOperationWork& w, std::string_view title,
                      int category, bool writes) {
  if (!OpenCategoryFoodFile(c, w.categories, category, title, w.food)) {
    ShowMissingFileNotice(c, w.food.openFileName);
    return false;
  }
  if (!w.food.usable) return false;
  return !(writes && FoodFileReadOnly(w.food));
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
int OpenCopyTarget(CommonRunState& c, const CategoryDirectory& categories, int category,
                   records::RecordFile& target) {
  target.Close();
  const std::string& stored = categories.entries[static_cast<size_t>(category)].fileName;
  std::string file = TrimRight(stored) + ".DAT";
  records::FoodFileCheck check;
  Status opened = Status::Missing();
  if (records::IsCategoryFileName(stored) &&
      FileLocator(c, c.config.foodDataDir, file, "") == FileOutcome::kDone)
    opened = OpenFoodFileIn(c, kSecondFoodSlot, stored, "CopyFood", target, check);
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

void ModifyFood(CommonRunState& c, const FoodOperationWork& w) {
  const std::string_view title = "Modify a food ";
  AmountUnit unit = AmountUnit::kServings;  // the lists' S, O and G; no look-up follows
  int category = 0;
  if (!ChooseOneCategory(c, w, title, category)) return;
  if (!OpenForOperation(c, w, title, category, true)) return;
  ReadFoodNames(c, w.food);
  for (;;) {
    ListChoice food = ChooseFood(c, w.food, title, unit);
    if (food.result != ListResult::kNumber) return;
    const int r = food.number;
    const Food seen = ReadFood(c, w.food, r);
    Food values = seen;
    do {
      values = EditFoodForm(c, values);
    } while (!PrepareFoodForStore(c, values, 1));  // a food's amounts stay as they are
    if (!StoreFoodAt(c, w.food, r, values, seen)) {
      // The list again, as the file holds it now.
      if (!OpenForOperation(c, w, title, category, true)) return;
      ReadFoodNames(c, w.food);
      continue;
    }
    Cls(c);
    PrintAt(c, 5, 1, "Would you like to modify another food in this category? <Y/N>");
    if (WaitKey(c) != "Y") return;
    Cls(c);
  }
}

void AddFood(CommonRunState& c, const FoodOperationWork& w) {
  const std::string_view title = "Add a food";
  int category = 0;
  if (!ChooseOneCategory(c, w, title, category)) return;
  if (!OpenForOperation(c, w, title, category, true)) return;
  for (;;) {
    if (RefuseFullFoodFile(c, w.food.last)) return;
    Food values = NewFoodValues();
    for (;;) {
      values = EditFoodForm(c, values);
      const double servings = AskServings(c);  // the values typed are the whole: stored per serving
      if (PrepareFoodForStore(c, values, servings)) break;
    }
    // The record is written before the header counts it.
    if (!StoreNewFood(c, w.food, values)) return;
    Cls(c);
    PrintLine(c);
    PrintLine(c, "Add another food to this categorie?  <Y/N> ");
    if (WaitKey(c) != "Y") return;
  }
}

void CopyFood(CommonRunState& c, const FoodOperationWork& w) {
  std::string_view title = "File to copy from ? Put in the number";
  AmountUnit unit = AmountUnit::kServings;
  int source = 0;
  if (!ChooseOneCategory(c, w, title, source)) return;
  if (!OpenForOperation(c, w, title, source, false)) return;
  ReadFoodNames(c, w.food);
  title = "Food to copy? Put in the number";
  ListChoice food = ChooseFood(c, w.food, title, unit);
  if (food.result != ListResult::kNumber) return;
  Food copy = ReadFood(c, w.food, food.number);
  title = "File to copy food to? Put in the number";
  int target = 0;
  if (!ChooseOneCategory(c, w, title, target)) return;
  records::RecordFile targetFile;
  const int last = OpenCopyTarget(c, w.categories, target, targetFile);
  if (last == 0) return;
  // The copy first, then the header that counts it, behind the last food the target holds now.
  int newLast = 0;
  switch (AppendBehindLast(c, targetFile, copy, "CopyFood", newLast)) {
    case FoodAppend::kChanged:
      ShowChangedByAnotherProgram(c, w.categories.entries[static_cast<size_t>(target)].fileName,
                                  "copied", "copy the food again");
      break;
    case FoodAppend::kFull:
      RefuseFullFoodFile(c, kMaxFoodRecords);
      break;
    case FoodAppend::kStored:
      break;
  }
}

void DeleteFood(CommonRunState& c, const FoodOperationWork& w) {
  const std::string_view title = "Delete a food";
  AmountUnit unit = AmountUnit::kServings;
  int category = 0;
  if (!ChooseOneCategory(c, w, title, category)) return;
  if (!OpenCategoryFoodFile(c, w.categories, category, title, w.food)) {
    ShowMissingFileNotice(c, w.food.openFileName);
    return;
  }
  for (;;) {
    if (!w.food.usable) {
      // Below the message screen's own "Press any key", not behind it.
      if (c.screen().col() > 1) PrintLine(c);
      PrintLine(c, "INCOMPATIBLE VERSION OF FOOD DATA FILE");
      PressAnyKey(c);
      return;
    }
    if (FoodFileReadOnly(w.food)) return;
    ReadFoodNames(c, w.food);
    ListChoice food = ChooseFood(c, w.food, title, unit);
    if (food.result != ListResult::kNumber) return;
    const int r = food.number;
    Food victim = ReadFood(c, w.food, r);
    Cls(c);
    Print(c, "Do you want to delete " + victim.name + " <Y/N>");
    if (WaitKey(c) != "Y") return;
    Cls(c);
    PrintLine(c, "DELETING ITEM");
    // The last food moves into record r first, then the header drops it, then its old record
    // is marked: a stop between two writes leaves at worst the last food twice, never a food
    // lost.
    if (!DeleteFoodRecord(c, w.food, r, victim)) {
      if (!OpenCategoryFoodFile(c, w.categories, category, title, w.food)) return;
      continue;
    }
    Cls(c);
    Print(c, "Would you like to delete another food from this category? <Y/N>");
    if (WaitKey(c) != "Y") return;
  }
}

namespace {

FoodOperationWork WorkOf(PantryRunState& s) {
  return FoodOperationWork{s.categories, s.firstShownCategory, s.food};
}

}  // namespace

void ModifyFood(PantryRunState& s) {
  ModifyFood(s.common, WorkOf(s));
}
void AddFood(PantryRunState& s) {
  AddFood(s.common, WorkOf(s));
}
void CopyFood(PantryRunState& s) {
  CopyFood(s.common, WorkOf(s));
}
void DeleteFood(PantryRunState& s) {
  DeleteFood(s.common, WorkOf(s));
}

}  // namespace nutra
