#include "pantry/food_file.h"

#include <cmath>

#include "common/config_file.h"
#include "common/console.h"
#include "common/file_locator.h"
#include "common/line_input.h"
#include "common/numbers.h"
#include "common/paged_list.h"

namespace nutra {
namespace {

std::string FoodDir(const PantryRunState& s) {
  return s.common.config.foodDataDir;
}

std::string FoodName(const PantryRunState& s, int record) {
  if (record < 0 || record >= static_cast<int>(s.food.foodNames.size()))
    return std::string(30, ' ');
  return s.food.foodNames[static_cast<size_t>(record)];
}

}  // namespace

int FoodFieldWidth(int field) {
  if (field == 1) return 30;
  if (field >= 2 && field <= 20) return 5;
  if (field == 21) return 3;
  if (field == 22) return 2;
  return 0;
}

int FoodFieldOffset(int field) {
  if (field <= 1) return 0;
  if (field <= 21) return 30 + 5 * (field - 2);
  return 128;
}

FoodRecord ParseFoodRecord(std::string_view bytes) {
  std::string whole = FixedWidth(bytes, kFoodRecordLength);
  FoodRecord food;
  for (int i = 1; i <= 22; ++i)
    food[static_cast<size_t>(i)] = whole.substr(static_cast<size_t>(FoodFieldOffset(i)),
                                                static_cast<size_t>(FoodFieldWidth(i)));
  return food;
}

std::string FoodRecordBytes(const FoodRecord& record) {
  std::string bytes;
  bytes.reserve(kFoodRecordLength);
  for (int i = 1; i <= 22; ++i)
    bytes += FixedWidth(record[static_cast<size_t>(i)], static_cast<size_t>(FoodFieldWidth(i)));
  return bytes + "\r\n";
}

bool OpenCategoryFoodFile(PantryRunState& s, int k) {
  CommonRunState& c = s.common;
  c.files().Close(kFoodSlot);
  if (k < 0 || k > s.categories.count) k = 0;
  s.food.openFileName = s.categories.entries[static_cast<size_t>(k)].fileName;
  s.food.valid = false;
  s.food.last = 1;
  s.food.damaged = false;
  s.food.foodNames.assign(2, std::string(30, ' '));
  // A directory entry whose name would lead out of the food data directory is not looked for.
  if (!StaysInFoodDirectory(s.food.openFileName)) return false;
  std::string file = TrimTrailingBlanks(s.food.openFileName) + ".DAT";
  if (FileLocator(c, FoodDir(s), file, s.operationTitle) != FileOutcome::kDone) return false;
  OpenFoodFile(s, s.food.openFileName);
  return true;
}

bool OpenFoodFile(PantryRunState& s, std::string_view fileName) {
  CommonRunState& c = s.common;
  OpenFood& f = s.food;
  f.openFileName = std::string(fileName);
  f.valid = false;
  f.last = 1;
  f.damaged = false;
  f.firstShownFood = 2;
  f.foodNames.assign(2, std::string(30, ' '));
  std::string file = TrimTrailingBlanks(fileName) + ".DAT";
  if (!StaysInFoodDirectory(fileName) ||
      OpenRecordFile(c, kFoodSlot, FoodDir(s), file, kFoodRecordLength, OpenMode::kExisting,
                     "OpenFoodFile") != FileOutcome::kDone) {
    ShowMissingFileNotice(s);
    return f.valid;
  }
  std::string header;
  if (!TryReadRecord(c, kFoodSlot, 1, header) || !VersionMatches(header.substr(31, 14))) {
    ShowNotCompatibleScreen(s);
    return f.valid;
  }
  f.valid = true;
  double claimed = ReadNumber(header.substr(0, 30));
  long held = c.files().RecordCount(kFoodSlot);
  double usable = claimed;
  if (usable > static_cast<double>(held)) usable = static_cast<double>(held);
  if (usable > kMaxFoodRecords) usable = kMaxFoodRecords;
  if (usable < 1) usable = 1;
  usable = std::floor(usable);
  f.last = static_cast<int>(usable);
  f.damaged = usable != claimed;
  f.foodNames.assign(static_cast<size_t>(f.last) + 1, std::string(30, ' '));
  if (f.damaged) {
    Cls(c);
    if (claimed > kMaxFoodRecords && held >= kMaxFoodRecords) {
      PrintLine(c, file + " counts " + NumberText(claimed).substr(1) +
                       " records; PANTRY works with " + std::to_string(kMaxFoodRecords) +
                       " at most.");
    } else {
      PrintLine(c, file + " is damaged: its header counts" + NumberText(claimed) +
                       " records, the file holds " + std::to_string(held) + ".");
    }
    PrintLine(c);
    PrintLine(c, "The foods that are there are listed; nothing will be written to this file.");
    PressAnyKey(c);
  }
  return f.valid;
}

void ShowNotCompatibleScreen(PantryRunState& s) {
  CommonRunState& c = s.common;
  Cls(c);
  PrintLine(c, "This food category is not a current and compatible version.");
  PrintLine(c);
  PrintLine(c, "Aborting this section");
  PressAnyKey(c);
}

void ShowMissingFileNotice(PantryRunState& s) {
  ShowMissingFileNotice(s, s.food.openFileName);
}

void ShowMissingFileNotice(PantryRunState& s, std::string_view fileName) {
  CommonRunState& c = s.common;
  Cls(c);
  PrintLine(c, "Could not find category " + TrimTrailingBlanks(fileName) + ".DAT" +
                   " so aborting this segment.");
  PressAnyKey(c);
}

bool FoodFileReadOnly(const PantryRunState& s) {
  return s.food.damaged;
}

bool RefuseFullFoodFile(PantryRunState& s, int last) {
  if (last < kMaxFoodRecords) return false;
  CommonRunState& c = s.common;
  Cls(c);
  PrintLine(c, "This category already holds " + std::to_string(kMaxFoodRecords - 1) +
                   " foods, the most a category can hold.");
  PrintLine(c);
  PrintLine(c, "Nothing was added.");
  PressAnyKey(c);
  return true;
}

void ReadFoodNames(PantryRunState& s) {
  CommonRunState& c = s.common;
  OpenFood& f = s.food;
  Cls(c);
  PrintLine(c, "Reading in food names for category " + f.openFileName);
  f.foodNames.assign(static_cast<size_t>(f.last < 1 ? 1 : f.last) + 1, std::string(30, ' '));
  for (int r = 2; r <= f.last; ++r) {
    std::string rec;
    if (!TryReadRecord(c, kFoodSlot, r, rec)) break;
    f.foodNames[static_cast<size_t>(r)] = FixedWidth(rec, 30);
  }
}

FoodRecord ReadFoodRecord(PantryRunState& s, int record) {
  std::string rec;
  if (!TryReadRecord(s.common, kFoodSlot, record, rec)) rec.clear();
  return ParseFoodRecord(rec);
}

void WriteFoodRecord(PantryRunState& s, int record, const FoodRecord& food) {
  WriteRecordOrFail(s.common, kFoodSlot, record, FoodRecordBytes(food), "WriteFoodRecord");
}

void SetLastRecordNumber(PantryRunState& s, int n) {
  CommonRunState& c = s.common;
  std::string header;
  if (!TryReadRecord(c, kFoodSlot, 1, header))
    FailureReport(c, FileError::kPastEnd,
                  FileContext{FoodDir(s), c.files().SlotPath(kFoodSlot), "SetLastRecordNumber", 1});
  header.replace(0, 30, FixedWidth(NumberText(n), 30));
  WriteRecordOrFail(c, kFoodSlot, 1, header, "SetLastRecordNumber");
}

namespace {

PagedList FoodList(const PantryRunState& s) {
  return PagedList{2, s.food.last, [&s](int record) { return FoodName(s, record); }};
}

// The recipe builder's ingredient that was already given up: no choice is asked for.
bool EnteringIngredientGivenUp(PantryRunState& s) {
  const Ingredient* entering = EnteringIngredient(s);
  return entering != nullptr &&
         (entering->mark == kIngredientAborted || TrimTrailingBlanks(entering->name) == "CANCELED");
}

}  // namespace

// S, O and G choose the unit the look-up starts with; A or an empty entry leaves the list.
ListChoice ChooseFood(PantryRunState& s) {
  CommonRunState& c = s.common;
  OpenFood& f = s.food;
  const PagedList list = FoodList(s);
  Cls(c);
  DrawFoodPage(s);
  for (;;) {
    ShowListLegend(c);
    PrintAt(c, 1, 1, "", kBanner);
    PrintAt(c, 1, 40, s.operationTitle, kReverse);
    if (EnteringIngredientGivenUp(s)) return ListChoice{ListResult::kAbort, 0, "", false};
    ListEntry entry;
    do {
      PrintAt(c, 5, 1, "Enter number");
      Blanks(c, 5, 21, 58);
      Locate(c, 5, 21);
      entry = ReadListEntry(c, list, f.firstShownFood, 3, "SOG");
    } while (entry.kind == ListEntryKind::kOutOfRange);
    switch (entry.kind) {
      case ListEntryKind::kExtraHotKey:
        s.unitChoice = entry.text == "G" ? 3 : (entry.text == "O" ? 2 : 1);
        break;
      case ListEntryKind::kAbort:
      case ListEntryKind::kEmpty:
        if (Ingredient* entering = EnteringIngredient(s)) entering->mark = kIngredientAborted;
        f.firstShownFood = 2;
        return ListChoice{ListResult::kAbort, 0, entry.text, entry.badNumber};
      case ListEntryKind::kNumber:
        Blanks(c, 25, 1, 79);
        f.firstShownFood = 2;
        return ListChoice{ListResult::kNumber, entry.number, entry.text, entry.badNumber};
      default:
        break;  // paged
    }
  }
}

void DrawFoodPage(PantryRunState& s) {
  DrawListPage(s.common, FoodList(s), s.food.firstShownFood);
}

}  // namespace nutra
