#include "pantry/food_operations.h"

#include "common/config_file.h"
#include "common/console.h"
#include "common/file_locator.h"
#include "common/line_input.h"
#include "common/numbers.h"
#include "pantry/category_directory.h"
#include "pantry/food_file.h"
#include "pantry/food_form.h"

namespace nutra {
namespace {

// A category chosen in the list: false for an abort or an empty entry.
bool ChooseOneCategory(PantryRunState& s, int& category) {
  ListChoice choice = ChooseCategory(s);
  if (choice.result != ListResult::kNumber) return false;
  category = choice.number;
  return true;
}

// Opens the chosen category's food file for an operation; false when the operation ends here
// (missing file, other version, or a file that may not be written when writing is wanted).
bool OpenForOperation(PantryRunState& s, int category, bool writes) {
  if (!OpenCategoryFoodFile(s, category)) {
    ShowMissingFileNotice(s);
    return false;
  }
  if (!s.food.valid) return false;
  return !(writes && FoodFileReadOnly(s));
}

// Asks for the number of servings a new food makes; at least 1.
double AskServings(PantryRunState& s) {
  CommonRunState& c = s.common;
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

struct TargetFile {
  bool ok = false;
  int last = 0;
  std::string header;
};

// Opens the copy's target as the second food file and tests it; nothing is written here.
TargetFile OpenCopyTarget(PantryRunState& s, int category) {
  CommonRunState& c = s.common;
  TargetFile t;
  c.files().Close(kSecondFoodSlot);
  const std::string& stored = s.categories.entries[static_cast<size_t>(category)].fileName;
  std::string file = TrimTrailingBlanks(stored) + ".DAT";
  const std::string& dir = c.config.foodDataDir;
  if (!StaysInFoodDirectory(stored) ||
      FileLocator(c, dir, file, s.operationTitle) != FileOutcome::kDone ||
      OpenRecordFile(c, kSecondFoodSlot, dir, file, kFoodRecordLength, OpenMode::kExisting,
                     "CopyFood") != FileOutcome::kDone) {
    ShowMissingFileNotice(s, stored);
    return t;
  }
  if (!TryReadRecord(c, kSecondFoodSlot, 1, t.header) || !VersionMatches(t.header.substr(31, 14))) {
    Cls(c);
    PrintLine(c, "This food category is not a current and compatible version.");
    PressAnyKey(c);
    return t;
  }
  double claimed = ReadNumber(t.header.substr(0, 30));
  long held = c.files().RecordCount(kSecondFoodSlot);
  if (claimed < 1 || claimed > static_cast<double>(held) || claimed != static_cast<long>(claimed)) {
    Cls(c);
    PrintLine(c, file + " is damaged: its header counts" + NumberText(claimed) +
                     " records, the file holds " + std::to_string(held) + ".");
    PrintLine(c);
    PrintLine(c, "Nothing was copied.");
    PressAnyKey(c);
    return t;
  }
  t.last = static_cast<int>(claimed);
  if (RefuseFullFoodFile(s, t.last)) return t;
  t.ok = true;
  return t;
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
    ListChoice food = ChooseFood(s);
    if (food.result != ListResult::kNumber) return;
    const int r = food.number;
    FoodRecord values = ReadFoodRecord(s, r);
    do {
      values = EditFoodForm(s, values);
    } while (!StoreFoodForm(s, values, r, s.servingsDivisor));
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
    if (RefuseFullFoodFile(s, s.food.last)) return;
    s.food.last += 1;
    const int r = s.food.last;
    FoodRecord values = NewFoodValues();
    // The record is written before the header counts it.
    for (;;) {
      values = EditFoodForm(s, values);
      s.servingsDivisor = AskServings(s);
      if (StoreFoodForm(s, values, r, s.servingsDivisor)) break;
    }
    SetLastRecordNumber(s, s.food.last);
    Cls(c);
    PrintLine(c);
    PrintLine(c, "Add another food to this categorie?  <Y/N> ");
    if (WaitKey(c) != "Y") return;
  }
}

void CopyFood(PantryRunState& s) {
  CommonRunState& c = s.common;
  s.operationTitle = "File to copy from ? Put in the number";
  int source = 0;
  if (!ChooseOneCategory(s, source)) return;
  if (!OpenForOperation(s, source, false)) return;
  ReadFoodNames(s);
  s.operationTitle = "Food to copy? Put in the number";
  ListChoice food = ChooseFood(s);
  if (food.result != ListResult::kNumber) return;
  FoodRecord copy = ReadFoodRecord(s, food.number);
  s.operationTitle = "File to copy food to? Put in the number";
  int target = 0;
  if (!ChooseOneCategory(s, target)) return;
  s.operationTitle = "";
  TargetFile t = OpenCopyTarget(s, target);
  if (!t.ok) return;
  // The copy first, then the header that counts it.
  WriteRecordOrFail(c, kSecondFoodSlot, t.last + 1, FoodRecordBytes(copy), "CopyFood");
  std::string header;
  if (!TryReadRecord(c, kSecondFoodSlot, 1, header)) header = t.header;
  header.replace(0, 30, FixedWidth(NumberText(t.last + 1), 30));
  WriteRecordOrFail(c, kSecondFoodSlot, 1, header, "CopyFood");
}

void DeleteFood(PantryRunState& s) {
  CommonRunState& c = s.common;
  s.operationTitle = "Delete a food";
  int category = 0;
  if (!ChooseOneCategory(s, category)) return;
  if (!OpenCategoryFoodFile(s, category)) {
    ShowMissingFileNotice(s);
    return;
  }
  for (;;) {
    if (!s.food.valid) {
      // Below the message screen's own "Press any key", not behind it.
      if (c.screen().col() > 1) PrintLine(c);
      PrintLine(c, "INCOMPATIBLE VERSION OF FOOD DATA FILE");
      PressAnyKey(c);
      return;
    }
    if (FoodFileReadOnly(s)) return;
    ReadFoodNames(s);
    ListChoice food = ChooseFood(s);
    if (food.result != ListResult::kNumber) return;
    const int r = food.number;
    const int last = s.food.last;
    FoodRecord victim = ReadFoodRecord(s, r);
    Cls(c);
    Print(c, "Do you want to delete " + victim[1] + " <Y/N>");
    if (WaitKey(c) != "Y") return;
    Cls(c);
    PrintLine(c, "DELETING ITEM");
    // The last food moves into record r first, then the header drops it, then its old record
    // is marked: a stop between two writes leaves at worst the last food twice, never a food
    // lost.
    FoodRecord moved = ReadFoodRecord(s, last);
    WriteFoodRecord(s, r, moved);
    SetLastRecordNumber(s, last - 1);
    moved[1] = FixedWidth("zzzzz", 30);
    WriteFoodRecord(s, last, moved);
    s.food.last = last - 1;
    Cls(c);
    Print(c, "Would you like to delete another food from this category? <Y/N>");
    if (WaitKey(c) != "Y") return;
  }
}

}  // namespace nutra
