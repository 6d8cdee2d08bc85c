#include "pantry/category_directory.h"

#include <cctype>
#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "common/console.h"
#include "common/file_locator.h"
#include "common/line_input.h"
#include "common/paged_list.h"
#include "installation/food_catalogue.h"
#include "pantry/food_file.h"
#include "platform/program_end.h"
#include "records/file_names.h"

namespace nutra {
namespace {

constexpr const char* kListLegend = " <A>bort entry, or show <N>ext/<P>revious page of Foods";

std::string FoodDir(const CommonRunState& c) {
  return c.config.foodDataDir;
}

// The list's legend, title and prompt, then entries until a category is chosen or the list is
// left; paging shows the legend again. The list of adding a category asks for no number (its
// entries take three characters).
ListChoice CategoryListFromLegend(CommonRunState& c, const CategoryDirectory& dir,
                                  std::string_view title, int& first, bool forAddCategory) {
  const PagedList list = CategoryList(dir);
  for (;;) {
    ShowListLegend(c);
    PrintAt(c, 1, 25, title, kBanner);
    if (!forAddCategory) PrintAt(c, 5, 1, "Enter category number:  ");
    ListEntry entry;
    do {
      Blanks(c, 5, 24, 58);
      Locate(c, 5, 24);
      entry = ReadListEntry(c, list, first, forAddCategory ? 3 : 2);
    } while (entry.kind == ListEntryKind::kOutOfRange);
    switch (entry.kind) {
      case ListEntryKind::kAbort:
        return EndListChoice(c, entry, ListResult::kAbort, first, 1);
      case ListEntryKind::kEmpty:
        return ListChoice{ListResult::kEmpty, 0, entry.badNumber};
      case ListEntryKind::kNumber:
        return EndListChoice(c, entry, ListResult::kNumber, first, 1);
      default:
        break;  // paged: the legend again
    }
  }
}

void ShowRefusal(CommonRunState& c, std::string_view message) {
  PrintAt(c, 4, 1, message);
  Beep(c);
  PressAnyKey(c);
  Blanks(c, 4, 1, 70);
}

bool DisplayNameInUse(const CategoryDirectory& dir, const std::string& padded) {
  for (int k = 1; k <= dir.count; ++k)
    if (dir.entries[static_cast<size_t>(k)].displayName == padded) return true;
  return false;
}

// File names are compared without regard to case: the file system finds them so.
bool FileNameInUse(const CategoryDirectory& dir, const std::string& padded) {
  for (int k = 1; k <= dir.count; ++k)
    if (Upper(dir.entries[static_cast<size_t>(k)].fileName) == Upper(padded)) return true;
  return false;
}

// Asks for the new category's display name until the directory does not hold it; the name
// padded to 26, or empty when the user left with an empty entry.
std::string AskDisplayName(CommonRunState& c, const CategoryDirectory& dir) {
  for (;;) {
    PrintAt(c, 2, 1, "What is the display name? max 26 letters");
    const std::string text =
        BoxedEntry(c, 2, 41, static_cast<int>(records::kCategoryDisplayNameWidth));
    if (text.empty()) return "";
    std::string padded = FixedWidth(text, records::kCategoryDisplayNameWidth);
    if (!DisplayNameInUse(dir, padded)) return padded;
    ShowRefusal(c, "That name already in use");
  }
}

// Asks for the new category's file name until it is one a category may have, that the
// directory does not hold and no other file of the food directory has; the name padded to 8,
// or empty when the user left with an empty entry.
std::string AskFileName(CommonRunState& c, const CategoryDirectory& dir) {
  for (;;) {
    PrintAt(c, 3, 1, "What file name do you want to use? max 8 letters");
    const std::string text =
        BoxedEntry(c, 3, 49, static_cast<int>(records::kCategoryFileNameWidth));
    if (text.empty()) return "";
    if (text.find(' ') != std::string::npos) {
      Locate(c, 4, 1);
      PrintLine(c, "No spaces ");
      Beep(c);
      ShortPause(c, 500);
      Blanks(c, 4, 1, 70);
      continue;
    }
    bool allowed = true;
    for (char ch : text) allowed = allowed && records::IsFileNameCharacter(ch);
    if (!allowed) {
      ShowRefusal(c, "File names take letters, digits and !#$%&'()-@^_`{}~ ");
      continue;
    }
    if (records::IsDeviceName(text)) {
      ShowRefusal(c, text + " is the name of a device, not of a file ");
      continue;
    }
    std::string padded = FixedWidth(text, records::kCategoryFileNameWidth);
    if (FileNameInUse(dir, padded)) {
      ShowRefusal(c, "That name already in use");
      continue;
    }
    // A file of that name that the directory does not list (or another file of the suite) is
    // never overwritten, unless it holds no food: what a stop while a category was added leaves.
    if (text != records::kNoFileName && c.files().Exists(c.config.foodDataDir + text + ".DAT") &&
        !IsLeftOverFoodFile(c, text + ".DAT")) {
      ShowRefusal(c, "A file " + text + ".DAT already exists ");
      continue;
    }
    return padded;
  }
}

// Creates the new category's empty food file, exclusively: a file another program made in the
// meantime is never taken; one that holds no food and that no category lists is. False
// (nothing written; refusal says why, when the user is still to be told) when it cannot.
bool CreateFoodFile(CommonRunState& c, const std::string& name, std::string& refusal) {
  const std::string file = name + ".DAT";
  const std::string path = FoodDir(c) + file;
  records::RecordFile made(c.files(), kSecondFoodSlot, path, records::kFoodRecordLength,
                           OpenMode::kCreateNew);
  if (made.status().fault() == FileError::kAlreadyExists && IsLeftOverFoodFile(c, file))
    made = records::RecordFile(c.files(), kSecondFoodSlot, path, records::kFoodRecordLength,
                               OpenMode::kExisting);
  if (made.status().fault() == FileError::kAlreadyExists) {
    refusal = "A file " + file + " already exists ";
    return false;
  }
  if (!made.open())
    made = OpenUnderRecovery(c, kSecondFoodSlot, FoodDir(c), file, records::kFoodRecordLength,
                             OpenMode::kCreateNew, "AddCategory");
  if (!made.open()) return false;
  CheckFoodWrite(c, made, records::CreateFoodFile(c.files(), made.slot()), "AddCategory");
  return true;
}

// Opens CATTY.DAT for adding a category; a handle holding nothing (after "File not found") when
// the user gave it up.
records::RecordFile OpenDirectoryForAdding(CommonRunState& c, std::string_view title) {
  records::RecordFile file =
      LocateAndOpen(c, kDirectorySlot, FoodDir(c), kCategoryFileName, kCategoryRecordLength,
                    OpenMode::kExisting, title, "AddCategory");
  if (file.open()) return file;
  PrintLine(c, "File not found");
  PressAnyKey(c);
  return file;
}

void FailOnDirectory(CommonRunState& c, const Status& r, std::string_view routine) {
  if (r.is(Status::Code::kFileFault))
    FailureReport(c, r.fault(),
                  FileContext{"", c.config.foodDataDir + kCategoryFileName, std::string(routine),
                              r.record()});
}

// Tells why the category cannot be added to CATTY.DAT as it stands now.
void RefuseDirectory(CommonRunState& c, const Status& refused) {
  if (!refused.is(Status::Code::kChanged)) {
    // On the message row, not behind the typed file name where it would run off the row.
    Locate(c, 4, 1);
    PrintLine(c, "INCOMPATIBLE VERSION OF food dir DATA FILE");
    PressAnyKey(c);
    return;
  }
  ShowRefusal(c, "CATTY.DAT was changed by another program; nothing was added - add it again ");
}

// The directory's header claims more categories than the file holds or than PANTRY works with.
void ShowDamagedDirectory(CommonRunState& c, const records::RecordBounds& b) {
  const double claimed = b.claimed - 1;
  const long held = b.held - 1;
  Locate(c, 8, 1);
  if (claimed > kMaxCategories && held >= kMaxCategories) {
    PrintLine(c, "CATTY.DAT lists " + std::to_string(static_cast<long>(claimed)) +
                     " categories; PANTRY works with the first " + std::to_string(kMaxCategories) +
                     ".");
  } else {
    PrintLine(c, "CATTY.DAT is damaged: its header does not match the " +
                     std::to_string(held < 0 ? 0 : held) + " categories it holds.");
  }
  PrintLine(c, "The categories that are there are listed; no category can be added.");
  PrintLine(c);
  PressAnyKey(c);
}

}  // namespace

bool IsLeftOverFoodFile(CommonRunState& c, const std::string& file) {
  const records::RecordFile opened(c.files(), kSecondFoodSlot, c.config.foodDataDir + file,
                                   records::kFoodRecordLength, OpenMode::kExisting);
  return opened.open() && records::FoodFileIsLeftOver(c.files(), opened.slot());
}

ProgramEnd CategoryDirectoryMissing() {
  return ProgramEnd{kExitGaveUp, "", "", false};
}

bool LoadCategoryDirectory(CommonRunState& c, CategoryDirectory& dir) {
  WorkingStatus(c, "Reading Food Categories");
  // The locator's purpose stays what the configuration check gave it.
  std::string purpose = c.locator.operationTitle;
  FoodDatabaseRead database;
  if (FileLocator(c, FoodDir(c), kCategoryFileName, purpose) != FileOutcome::kDone ||
      ReadUnderRecovery(
          c,
          [&] {
            database = ReadCategoryList(c.files(), kDirectorySlot, FoodDir(c));
            return database.open.fault();
          },
          FoodDir(c), kCategoryFileName, "LoadCategoryDirectory") != FileOutcome::kDone)
    return false;
  FailOnDirectory(c, database.directory, "reading");
  const records::CategoryDirectoryRead& read = database.list;
  dir.count = 0;
  dir.entries.resize(1);
  if (!read.usable()) {
    dir.compatible = false;
    // Directly after the status text on row 24; a line break there would scroll the screen.
    Print(c, "INCOMPATIBLE VERSION OF FOOD DATA FILE");
    ShortPause(c, 2000);
    return true;
  }
  dir.compatible = true;
  dir.count = static_cast<int>(read.categories.size());
  dir.damaged = !read.bounds.matches();
  dir.entries.insert(dir.entries.end(), read.categories.begin(), read.categories.end());
  if (dir.damaged) ShowDamagedDirectory(c, read.bounds);
  Blanks(c, 24, 1, 79);
  return true;
}

ListChoice EndListChoice(CommonRunState& c, const ListEntry& entry, ListResult result, int& first,
                         int start) {
  if (result == ListResult::kNumber) Blanks(c, 25, 1, 79);
  first = start;
  const int number = result == ListResult::kNumber ? entry.number : 0;
  return ListChoice{result, number, entry.badNumber};
}

ListChoice ChooseCategory(CommonRunState& c, const CategoryDirectory& dir, std::string_view title,
                          int& first, bool forAddCategory) {
  Cls(c);
  DrawCategoryPage(c, dir, first);
  PrintAt(c, 1, 1, "", kBanner);
  return CategoryListFromLegend(c, dir, title, first, forAddCategory);
}

ListChoice ChooseCategoryFromLegend(CommonRunState& c, const CategoryDirectory& dir,
                                    std::string_view title, int& first) {
  return CategoryListFromLegend(c, dir, title, first, false);
}

void ShowListLegend(CommonRunState& c) {
  ShowHotKeyLegend(c, 2, kListLegend);
}

PagedList CategoryList(const CategoryDirectory& dir) {
  return PagedList{1, dir.count,
                   [&dir](int i) { return dir.entries[static_cast<size_t>(i)].displayName; }};
}

void DrawCategoryPage(CommonRunState& c, const CategoryDirectory& dir, int& first) {
  DrawListPage(c, CategoryList(dir), first);
}

namespace {

// Lists the new category (and makes its food file first) under CATTY.DAT's lock, when the
// directory still holds the categories its names were checked against; otherwise nothing is
// written, the user is told and the directory is read again. The lock is given up before any
// key wait.
std::optional<ProgramEnd> StoreNewCategory(CommonRunState& c, CategoryDirectory& dir,
                                           std::string_view title, const std::string& fileName,
                                           const std::string& displayName) {
  records::RecordFile directory = OpenDirectoryForAdding(c, title);
  if (!directory.open()) return std::nullopt;
  // The food file first, then the category record, then the header that counts it: a stop
  // between any two writes leaves at worst a file that holds no food (the next try of the name
  // takes it) or a record that nothing counts yet.
  std::string refusal;
  const std::string name = TrimRight(fileName);
  const records::Category added{fileName, displayName};
  std::function<bool()> makeFile;
  if (name != records::kNoFileName) makeFile = [&] { return CreateFoodFile(c, name, refusal); };
  const records::CategoryAdd add =
      records::AddCategoryWithFile(c.files(), directory.slot(), added, dir.count, makeFile);
  FailOnDirectory(c, add.result, add.readFailed ? "reading" : "AddCategory");
  directory.Close();  // before any key wait
  if (!add.fileMade) {
    if (!refusal.empty()) ShowRefusal(c, refusal);
    return std::nullopt;
  }
  if (!add.result.ok()) {
    RefuseDirectory(c, add.result);
    if (add.result.is(Status::Code::kChanged) && !LoadCategoryDirectory(c, dir))
      return CategoryDirectoryMissing();
    return std::nullopt;
  }
  dir.count += 1;
  dir.entries.push_back(added);
  return std::nullopt;
}

}  // namespace

std::optional<ProgramEnd> AddCategory(CommonRunState& c, CategoryDirectory& dir,
                                      int& firstShownCategory) {
  const std::string_view title = "Look at names then return <CR>.";
  if (ChooseCategory(c, dir, title, firstShownCategory, true).result == ListResult::kAbort)
    return std::nullopt;
  Blanks(c, 1, 1, 79);
  if (dir.damaged) {
    ShowRefusal(c, "CATTY.DAT does not match its header; no category can be added ");
    return std::nullopt;
  }
  if (dir.count >= kMaxCategories) {
    ShowRefusal(
        c, "There are " + std::to_string(kMaxCategories) + " categories, no more can be added ");
    return std::nullopt;
  }
  std::string displayName = AskDisplayName(c, dir);
  if (displayName.empty()) return std::nullopt;
  std::string fileName = AskFileName(c, dir);
  if (fileName.empty()) return std::nullopt;
  return StoreNewCategory(c, dir, title, fileName, displayName);
}

std::optional<ProgramEnd> AddCategory(PantryRunState& s) {
  return AddCategory(s.common, s.categories, s.firstShownCategory);
}

}  // namespace nutra
