/*
 * Keeps one category's food file open in an OpenFood and does the reading, storing and deleting of
 * single foods in it, with the screens that tell the user why something was not done.
 * OpenCategoryFoodFile or OpenFoodFile has to come first: they set the last record number and size
 * the name table, which ReadFoodNames then fills and ChooseFood lists. Record 1 is the file's
 * header and foods start at record 2, so a last record of 1 means no foods. Writes go through the
 * records layer, and a file changed by another program in the meantime is answered with a notice
 * and nothing written.
 */
#include "pantry/food_file.h"

#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "common/console.h"
#include "common/file_locator.h"
#include "common/line_input.h"
#include "common/paged_list.h"
#include "records/file_names.h"

namespace nutra {
namespace {

std::string FoodDir(const CommonRunState& c) {
  return c.config.foodDataDir;
}

// A number outside the name table gives a blank name of full width instead of reading past the
// vector.
std::string FoodName(const OpenFood& food, int record) {
  if (record < 0 || record >= static_cast<int>(food.foodNames.size()))
    return std::string(records::kFoodNameWidth, ' ');
  return food.foodNames[static_cast<size_t>(record)];
}

}  // namespace

// True tells only that the locator found the file; whether it can be worked with is in
// food.usable, since the result of OpenFoodFile is not passed on. A category number out of range
// falls back to entry 0, so entries must never be empty, which LoadCategoryDirectory sees to by
// keeping one element in front of the categories.
bool OpenCategoryFoodFile(CommonRunState& c, const CategoryDirectory& categories, int k,
                          std::string_view title, OpenFood& food) {
  food.file.Close();
  if (k < 0 || k > categories.count) k = 0;
  food.openFileName = categories.entries[static_cast<size_t>(k)].fileName;
  food.usable = false;
  food.last = 1;
  food.damaged = false;
  food.foodNames.assign(2, std::string(records::kFoodNameWidth, ' '));
  // A directory entry whose name would lead out of the food data directory is not looked for.
  if (!records::IsCategoryFileName(food.openFileName)) return false;
  std::string file = TrimRight(food.openFileName) + ".DAT";
  if (FileLocator(c, FoodDir(c), file, title) != FileOutcome::kDone) return false;
  OpenFoodFile(c, food.openFileName, food);
  return true;
}

// Opens a food file in any slot and checks it, without touching an OpenFood. kMissing stands for a
// name that is refused as well as for a file that did not open. Otherwise the status of the check
// is handed on, so a damaged file comes back open and the caller decides what to do with it.
Status OpenFoodFileIn(CommonRunState& c, int slot, std::string_view storedName,
                      std::string_view routine, records::RecordFile& file,
                      records::FoodFileCheck& check) {
  file.Close();
  const std::string name = TrimRight(storedName) + ".DAT";
  if (!records::IsCategoryFileName(storedName)) return Status::Missing();
  file = OpenUnderRecovery(c, slot, FoodDir(c), name, records::kFoodRecordLength,
                           OpenMode::kExisting, routine);
  if (!file.open()) return Status::Missing();
  Status r = records::CheckFoodFile(c.files(), file.slot(), check);
  if (r.is(Status::Code::kFileFault)) {
    FailureReport(c, r.fault(), FileContext{"", FoodDir(c) + name, "reading", r.record()});
    // The fault has been reported already; this status makes the caller turn the file down instead
    // of going on with a half-read check.
    return Status::OtherVersion();  // not to be used
  }
  return r;
}

// The fields are reset before the open, so a failed return leaves an unusable food list with no
// foods rather than the previous category's. A damaged file still returns true and is usable for
// reading.
bool OpenFoodFile(CommonRunState& c, std::string_view fileName, OpenFood& f) {
  f.openFileName = std::string(fileName);
  f.usable = false;
  f.last = 1;
  f.damaged = false;
  f.firstShownFood = 2;
  f.foodNames.assign(2, std::string(records::kFoodNameWidth, ' '));
  records::FoodFileCheck check;
  const Status opened = OpenFoodFileIn(c, kFoodSlot, fileName, "OpenFoodFile", f.file, check);
  if (opened.is(Status::Code::kMissing)) {
    ShowMissingFileNotice(c, f.openFileName);
    return false;
  }
  if (opened.is(Status::Code::kOtherVersion)) {
    ShowNotCompatibleScreen(c);
    return false;
  }
  f.usable = true;
  f.last = check.last();
  f.damaged = opened.is(Status::Code::kDamaged);
  // One more than last, so that a record number is its own index: with last 4 there are 5 entries,
  // and the foods are at 2, 3 and 4. The names stay blank until ReadFoodNames is called.
  f.foodNames.assign(static_cast<size_t>(f.last) + 1, std::string(records::kFoodNameWidth, ' '));
  if (f.damaged) {
    const records::RecordBounds& b = check.bounds;
    std::string file = TrimRight(fileName) + ".DAT";
    // Two different troubles set the damaged mark: a file that really holds as many records as
    // PANTRY can take and counts still more, and a header that does not fit the records held. The
    // first character of NumberText is cut off here because the text before it already ends in a
    // space.
    std::string what = b.claimed > kMaxFoodRecords && b.held >= kMaxFoodRecords
                           ? file + " counts " + NumberText(b.claimed).substr(1) +
                                 " records; PANTRY works with " + std::to_string(kMaxFoodRecords) +
                                 " at most."
                           : DamagedHeaderLine(file, b);
    ShowFoodFileProblem(
        c, what, "The foods that are there are listed; nothing will be written to this file.");
  }
  return true;
}

std::string DamagedHeaderLine(std::string_view file, const records::RecordBounds& b) {
  // No space follows "counts" because NumberText brings its own in front of the number.
  return std::string(file) + " is damaged: its header counts" + NumberText(b.claimed) +
         " records, the file holds " + std::to_string(b.held) + ".";
}

void ShowFoodFileProblem(CommonRunState& c, const std::string& what, std::string_view outcome) {
  Cls(c);
  PrintLine(c, what);
  PrintLine(c);
  PrintLine(c, outcome);
  PressAnyKey(c);
}

void ShowNotCompatibleScreen(CommonRunState& c) {
  Cls(c);
  PrintLine(c, "This food category is not a current and compatible version.");
  PrintLine(c);
  PrintLine(c, "Aborting this section");
  PressAnyKey(c);
}

void ShowMissingFileNotice(CommonRunState& c, std::string_view fileName) {
  Cls(c);
  PrintLine(
      c, "Could not find category " + TrimRight(fileName) + ".DAT" + " so aborting this segment.");
  PressAnyKey(c);
}

// The store and delete functions below do not ask this themselves, so it is for their callers to
// ask before writing.
bool FoodFileReadOnly(const OpenFood& food) {
  return food.damaged;
}

// The limit counts the header record too, hence one food fewer than kMaxFoodRecords in the
// message.
bool RefuseFullFoodFile(CommonRunState& c, int last) {
  if (last < kMaxFoodRecords) return false;
  Cls(c);
  PrintLine(c, "This category already holds " + std::to_string(kMaxFoodRecords - 1) +
                   " foods, the most a category can hold.");
  PrintLine(c);
  PrintLine(c, "Nothing was added.");
  PressAnyKey(c);
  return true;
}

void ReadFoodNames(CommonRunState& c, OpenFood& f) {
  Cls(c);
  PrintLine(c, "Reading in food names for category " + f.openFileName);
  Status r = records::ReadFoodNames(c.files(), f.file.slot(), f.last, f.foodNames);
  if (!r.ok())
    FailureReport(c, r.fault(),
                  FileContext{"", c.files().SlotPath(f.file.slot()), "reading", r.record()});
}

// A record past the end is not reported as a failure; the caller then gets the food as the read
// left it.
Food ReadFood(CommonRunState& c, const OpenFood& open, int record) {
  Food food;
  const int slot = open.file.slot();
  Status r = records::ReadFood(c.files(), slot, record, food);
  if (!r.ok() && !r.pastEnd())
    FailureReport(c, r.fault(), FileContext{"", c.files().SlotPath(slot), "reading", r.record()});
  return food;
}

void CheckFoodWrite(CommonRunState& c, const records::RecordFile& file, const Status& r,
                    std::string_view routine) {
  if (r.ok()) return;
  std::string where(routine);
  // Without a routine name the record tells which step failed: record 1 is the header with the
  // count, any other a food.
  if (where.empty()) where = r.record() == 1 ? "SetLastRecordNumber" : "WriteFoodRecord";
  FailureReport(c, r.fault(), FileContext{"", c.files().SlotPath(file.slot()), where, r.record()});
}

FoodAppend AppendBehindLast(CommonRunState& c, const records::RecordFile& file, const Food& food,
                            std::string_view routine, int& newLast) {
  const records::FoodChange change =
      records::AppendFoodBehindLast(c.files(), file.slot(), kMaxFoodRecords, food);
  if (change.lockFailed) CheckFoodWrite(c, file, change.result, "LockFoodFile");
  // kChanged and kFull have to be sorted out before CheckFoodWrite, which would report every
  // status that is not ok as a file failure. newLast is set only when the food was stored.
  if (change.result.is(Status::Code::kChanged)) return FoodAppend::kChanged;
  if (change.result.is(Status::Code::kFull)) return FoodAppend::kFull;
  CheckFoodWrite(c, file, change.result, routine);
  newLast = change.last;
  return FoodAppend::kStored;
}

bool StoreNewFood(CommonRunState& c, OpenFood& open, const Food& food) {
  int newLast = 0;
  switch (AppendBehindLast(c, open.file, food, "", newLast)) {
    case FoodAppend::kChanged:
      ShowChangedByAnotherProgram(c, open.openFileName, "stored", "add the food again");
      return false;
    case FoodAppend::kFull:
      // Passing the limit itself makes the refusal screen certain to show, whatever open.last
      // still says.
      RefuseFullFoodFile(c, kMaxFoodRecords);
      return false;
    case FoodAppend::kStored:
      break;
  }
  open.last = newLast;
  return true;
}

// seen is the food as the caller read it before editing; when the record no longer matches,
// nothing is stored.
bool StoreFoodAt(CommonRunState& c, const OpenFood& open, int record, const Food& food,
                 const Food& seen) {
  const records::RecordFile& file = open.file;
  Status r = records::ReplaceFood(c.files(), file.slot(), record, food, &seen);
  if (r.is(Status::Code::kChanged)) {
    ShowChangedByAnotherProgram(c, open.openFileName, "stored", "choose the food again");
    return false;
  }
  CheckFoodWrite(c, file, r);
  return true;
}

bool DeleteFoodRecord(CommonRunState& c, OpenFood& open, int record, const Food& seen) {
  // The food that moves into the deleted one's place is the last one the file holds now.
  const records::RecordFile& file = open.file;
  const records::FoodChange change =
      records::DeleteFoodMovingLastNow(c.files(), file.slot(), record, seen);
  if (change.lockFailed) CheckFoodWrite(c, file, change.result, "LockFoodFile");
  if (change.result.is(Status::Code::kChanged)) {
    ShowChangedByAnotherProgram(c, open.openFileName, "deleted", "choose the food again");
    return false;
  }
  CheckFoodWrite(c, file, change.result);
  // After the move the food that was last has the deleted one's number: with last 6, deleting 3
  // leaves food 6 at record 3 and last at 5. Record numbers and names kept from before no longer
  // hold.
  open.last = change.last;
  return true;
}

// The last two arguments complete one sentence: "stored" and "add the food again" give "nothing
// was stored - add the food again."
void ShowChangedByAnotherProgram(CommonRunState& c, std::string_view fileName,
                                 std::string_view nothingDone, std::string_view again) {
  Cls(c);
  PrintLine(c);
  SetColor(c, kWarning);
  PrintLine(c, TrimRight(fileName) + ".DAT was changed by another program;");
  PrintLine(c, "nothing was " + std::string(nothingDone) + " - " + std::string(again) + ".");
  SetColor(c, kNormal);
  PrintLine(c);
  PressAnyKey(c);
}

namespace {

PagedList FoodList(const OpenFood& food) {
  // The list copies food.last but reads the names through a reference, so food must outlive it and
  // a new list is needed once last changes.
  return PagedList{2, food.last, [&food](int record) { return FoodName(food, record); }};
}

}  // namespace

// S, O and G choose the unit the look-up starts with; A or an empty entry leaves the list.
ListChoice ChooseFood(CommonRunState& c, OpenFood& f, std::string_view title, AmountUnit& unit,
                      bool givenUp) {
  const PagedList list = FoodList(f);
  Cls(c);
  DrawFoodPage(c, f);
  for (;;) {
    ShowListLegend(c);
    PrintAt(c, 1, 1, "", kBanner);
    PrintAt(c, 1, 40, title, kReverse);
    // With givenUp the page is drawn as usual but no entry is read, and the page shown is kept.
    if (givenUp) return ListChoice{ListResult::kAbort, 0, false};
    ListEntry entry;
    do {
      PrintAt(c, 5, 1, "Enter number");
      Blanks(c, 5, 21, 58);
      Locate(c, 5, 21);
      entry = ReadListEntry(c, list, f.firstShownFood, 3, "SOG");
    } while (entry.kind == ListEntryKind::kOutOfRange);
    switch (entry.kind) {
      case ListEntryKind::kExtraHotKey:
        // The loop goes round again after a unit key, so the user can still pick a food or change
        // the unit once more.
        unit = UnitOfKey(entry.text);
        break;
      case ListEntryKind::kAbort:
      case ListEntryKind::kEmpty:
        return EndListChoice(c, entry, ListResult::kAbort, f.firstShownFood, 2);
      case ListEntryKind::kNumber:
        return EndListChoice(c, entry, ListResult::kNumber, f.firstShownFood, 2);
      default:
        break;  // paged
    }
  }
}

void DrawFoodPage(CommonRunState& c, OpenFood& food) {
  DrawListPage(c, FoodList(food), food.firstShownFood);
}

}  // namespace nutra
