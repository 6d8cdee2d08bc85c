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
  if (s.food.valid != "Y") return false;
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
  if (!StaysInFoodDirectory(stored) || FileLocator(c, dir, file, s.operationTitle) != 0 ||
      OpenRecordFile(c, kSecondFoodSlot, dir, file, kFoodRecordLength, OpenMode::kExisting,
                     "CopyFood") != 0) {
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

// Writes the modified food over record r, under the file's lock, when the record still holds
// what the user chose (seen); false, with nothing written and the user told, when another
// program changed or moved that food meanwhile.
bool StoreModifiedFood(PantryRunState& s, int r, const std::string& seen,
                       const FoodRecord& stored) {
  ScopedFileLock lock(s.common.files(), kFoodSlot);
  LockFoodFile(s, kFoodSlot, lock);
  if (r > LastRecordNow(s, kFoodSlot) || RecordBytesNow(s, kFoodSlot, r) != seen) {
    lock.Release();
    ShowChangedByAnotherProgram(s, s.food.openFileName, "stored", "choose the food again");
    return false;
  }
  WriteFoodRecord(s, r, stored);
  return true;
}

// Writes a new food behind the last one the file holds now (another program may have added
// some meanwhile), then the header that counts it, under the file's lock. False when the file
// can no longer take it; the user has been told.
bool StoreNewFood(PantryRunState& s, const FoodRecord& stored) {
  ScopedFileLock lock(s.common.files(), kFoodSlot);
  LockFoodFile(s, kFoodSlot, lock);
  const int last = LastRecordNow(s, kFoodSlot);
  if (last == 0) {
    lock.Release();
    ShowChangedByAnotherProgram(s, s.food.openFileName, "stored", "add the food again");
    return false;
  }
  if (last >= kMaxFoodRecords) {
    lock.Release();
    RefuseFullFoodFile(s, last);
    return false;
  }
  WriteFoodRecord(s, last + 1, stored);
  SetLastRecordNumber(s, last + 1);
  s.food.last = last + 1;
  return true;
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
    const std::string seen = RecordBytesNow(s, kFoodSlot, r);
    FoodRecord values = ReadFoodRecord(s, r);
    FoodRecord stored;
    do {
      values = EditFoodForm(s, values);
    } while (!PrepareFoodForStore(s, values, s.servingsDivisor, stored));
    if (!StoreModifiedFood(s, r, seen, stored)) {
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
    if (RefuseFullFoodFile(s, s.food.last)) return;
    FoodRecord values = NewFoodValues();
    FoodRecord stored;
    for (;;) {
      values = EditFoodForm(s, values);
      s.servingsDivisor = AskServings(s);
      if (PrepareFoodForStore(s, values, s.servingsDivisor, stored)) break;
    }
    if (!StoreNewFood(s, stored)) return;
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
  // Under the target's lock, behind the last food it holds now: the copy first, then the
  // header that counts it.
  ScopedFileLock lock(c.files(), kSecondFoodSlot);
  LockFoodFile(s, kSecondFoodSlot, lock);
  const int last = LastRecordNow(s, kSecondFoodSlot);
  if (last == 0 || last >= kMaxFoodRecords) {
    lock.Release();
    const std::string& name = s.categories.entries[static_cast<size_t>(target)].fileName;
    ShowChangedByAnotherProgram(s, name, "copied", "copy the food again");
    return;
  }
  WriteRecordOrFail(c, kSecondFoodSlot, last + 1, FoodRecordBytes(copy), "CopyFood");
  std::string header;
  if (!TryReadRecord(c, kSecondFoodSlot, 1, header)) header = t.header;
  header.replace(0, 30, FixedWidth(NumberText(last + 1), 30));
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
    if (s.food.valid != "Y") {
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
    const std::string seen = RecordBytesNow(s, kFoodSlot, r);
    FoodRecord victim = ReadFoodRecord(s, r);
    Cls(c);
    Print(c, "Do you want to delete " + victim[1] + " <Y/N>");
    if (WaitKey(c) != "Y") return;
    // Under the lock, on the file as it is now: the chosen food must still be in record r, and
    // the food that moves into its place is the last one the file holds now.
    ScopedFileLock lock(c.files(), kFoodSlot);
    LockFoodFile(s, kFoodSlot, lock);
    const int last = LastRecordNow(s, kFoodSlot);
    if (r > last || RecordBytesNow(s, kFoodSlot, r) != seen) {
      lock.Release();
      ShowChangedByAnotherProgram(s, s.food.openFileName, "deleted", "choose the food again");
      if (!OpenCategoryFoodFile(s, category)) return;
      continue;
    }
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
    lock.Release();
    Cls(c);
    Print(c, "Would you like to delete another food from this category? <Y/N>");
    if (WaitKey(c) != "Y") return;
  }
}

}  // namespace nutra
