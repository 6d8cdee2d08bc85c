#include "pantry/category_directory.h"

#include <cctype>
#include <cmath>

#include "common/config_file.h"
#include "common/console.h"
#include "common/file_locator.h"
#include "common/line_input.h"
#include "common/numbers.h"
#include "common/paged_list.h"
#include "pantry/food_file.h"
#include "platform/program_end.h"

namespace nutra {
namespace {

constexpr const char* kListLegend = " <A>bort entry, or show <N>ext/<P>revious page of Foods";
constexpr const char* kNoFile = "NO-FILE";

std::string FoodDir(const PantryRunState& s) {
  return s.common.config.foodDataDir;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The list's legend, title and prompt, then entries until a category is chosen or the list is
// left; paging shows the legend again. The list of adding a category asks for no number (its
// entries take three characters).
ListChoice CategoryListFromLegend(PantryRunState& s, bool forAddCategory) {
  CommonRunState& c = s.common;
  const PagedList list = CategoryList(s);
  for (;;) {
    ShowListLegend(c);
    PrintAt(c, 1, 25, s.operationTitle, kBanner);
    if (!forAddCategory) PrintAt(c, 5, 1, "Enter category number:  ");
    ListEntry entry;
    do {
      Blanks(c, 5, 24, 58);
      Locate(c, 5, 24);
      entry = ReadListEntry(c, list, s.firstShownCategory, forAddCategory ? 3 : 2);
    } while (entry.kind == ListEntryKind::kOutOfRange);
    switch (entry.kind) {
      case ListEntryKind::kAbort:
        if (Ingredient* entering = EnteringIngredient(s)) entering->mark = kIngredientAborted;
        s.firstShownCategory = 1;
        return ListChoice{ListResult::kAbort, 0, entry.text, entry.badNumber};
      case ListEntryKind::kEmpty:
        return ListChoice{ListResult::kEmpty, 0, entry.text, entry.badNumber};
      case ListEntryKind::kNumber:
        Blanks(c, 25, 1, 79);
        s.firstShownCategory = 1;
        return ListChoice{ListResult::kNumber, entry.number, entry.text, entry.badNumber};
      default:
        break;  // paged: the legend again
    }
  }
}

void ShowRefusal(PantryRunState& s, std::string_view message) {
  CommonRunState& c = s.common;
  PrintAt(c, 4, 1, message);
  Beep(c);
  PressAnyKey(c);
  Blanks(c, 4, 1, 70);
}

bool DisplayNameInUse(const PantryRunState& s, const std::string& padded) {
  for (int k = 1; k <= s.categories.count; ++k)
    if (s.categories.entries[static_cast<size_t>(k)].displayName == padded) return true;
  return false;
}

// File names are compared without regard to case: the file system finds them so.
bool FileNameInUse(const PantryRunState& s, const std::string& padded) {
  for (int k = 1; k <= s.categories.count; ++k)
    if (Upper(s.categories.entries[static_cast<size_t>(k)].fileName) == Upper(padded)) return true;
  return false;
}

// Step 3: the display name, padded to 26; empty when the user left with an empty entry.
std::string AskDisplayName(PantryRunState& s) {
  CommonRunState& c = s.common;
  for (;;) {
    PrintAt(c, 2, 1, "What is the display name? max 26 letters");
    const std::string text = BoxedEntry(c, 2, 41, 26);
    if (text.empty()) return "";
    std::string padded = FixedWidth(text, 26);
    if (!DisplayNameInUse(s, padded)) return padded;
    ShowRefusal(s, "That name already in use");
  }
}

// Step 4: the file name, padded to 8; empty when the user left with an empty entry.
std::string AskFileName(PantryRunState& s) {
  CommonRunState& c = s.common;
  for (;;) {
    PrintAt(c, 3, 1, "What file name do you want to use? max 8 letters");
    const std::string text = BoxedEntry(c, 3, 49, 8);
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
    for (char ch : text) allowed = allowed && IsFileNameCharacter(ch);
    if (!allowed) {
      ShowRefusal(s, "File names take letters, digits and !#$%&'()-@^_`{}~ ");
      continue;
    }
    if (IsDeviceName(text)) {
      ShowRefusal(s, text + " is the name of a device, not of a file ");
      continue;
    }
    std::string padded = FixedWidth(text, 8);
    if (FileNameInUse(s, padded)) {
      ShowRefusal(s, "That name already in use");
      continue;
    }
    // A file of that name that the directory does not list (or another file of the suite) is
    // never overwritten.
    if (text != kNoFile && c.files().Exists(FoodDir(s) + text + ".DAT")) {
      ShowRefusal(s, "A file " + text + ".DAT already exists ");
      continue;
    }
    return padded;
  }
}

// Creates the new category's empty food file. False (nothing written) when it cannot.
bool CreateFoodFile(PantryRunState& s, const std::string& name) {
  CommonRunState& c = s.common;
  std::string file = name + ".DAT";
  if (c.files().Exists(FoodDir(s) + file)) {
    ShowRefusal(s, "A file " + file + " already exists ");
    return false;
  }
  if (OpenRecordFile(c, kSecondFoodSlot, FoodDir(s), file, kFoodRecordLength, OpenMode::kCreate,
                     "AddCategory") != FileOutcome::kDone)
    return false;
  std::string header = FixedWidth(NumberText(1), 30) + " " +
                       FixedWidth(c.settings.titles.versionText, 14) + std::string(85, ' ') +
                       "\r\n";
  WriteRecordOrFail(c, kSecondFoodSlot, 1, header, "AddCategory");
  c.files().Close(kSecondFoodSlot);
  return true;
}

}  // namespace

bool IsFileNameCharacter(char c) {
  if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 128)
    return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

bool IsDeviceName(std::string_view fileName) {
  std::string name = Upper(TrimTrailingBlanks(fileName));
  if (name == "CON" || name == "PRN" || name == "AUX" || name == "NUL" || name == "CLOCK$")
    return true;
  return name.size() == 4 && (name.rfind("COM", 0) == 0 || name.rfind("LPT", 0) == 0) &&
         name[3] >= '1' && name[3] <= '9';
}

bool StaysInFoodDirectory(std::string_view fileName) {
  std::string_view name = fileName;
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '\\' || c == '/' || c == ':' || static_cast<unsigned char>(c) < 32) return false;
  return true;
}

void LoadCategoryDirectory(PantryRunState& s) {
  CommonRunState& c = s.common;
  CategoryDirectory& dir = s.categories;
  StatusLine(c, "Reading Food Categories");
  // The locator's purpose stays what the configuration check gave it.
  std::string purpose = c.locator.operationTitle;
  if (FileLocator(c, FoodDir(s), kCategoryFileName, purpose) != FileOutcome::kDone ||
      OpenRecordFile(c, kDirectorySlot, FoodDir(s), kCategoryFileName, kCategoryRecordLength,
                     OpenMode::kExisting, "LoadCategoryDirectory") != FileOutcome::kDone)
    EndProgram(ProgramEnd{kExitGaveUp, "", "", false});
  std::string header;
  bool whole = TryReadRecord(c, kDirectorySlot, 1, header);
  dir.count = 0;
  dir.entries.resize(1);
  if (!whole || !VersionMatches(TrimTrailingBlanks(header.substr(8, 26)))) {
    dir.valid = false;
    // Directly after the status text on row 24; a line break there would scroll the screen.
    Print(c, "INCOMPATIBLE VERSION OF FOOD DATA FILE");
    c.files().Close(kDirectorySlot);
    ShortPause(c, 2000);
    return;
  }
  dir.valid = true;
  double claimed = ReadNumber(header.substr(0, 8)) - 1;
  long held = c.files().RecordCount(kDirectorySlot) - 1;
  double usable = claimed;
  if (usable > static_cast<double>(held)) usable = static_cast<double>(held);
  if (usable > kMaxCategories) usable = kMaxCategories;
  if (usable < 0 || usable != std::floor(usable)) usable = usable < 0 ? 0 : std::floor(usable);
  dir.count = static_cast<int>(usable);
  dir.damaged = claimed != usable;
  dir.entries.resize(static_cast<size_t>(dir.count) + 1);
  for (int k = 1; k <= dir.count; ++k) {
    std::string rec;
    TryReadRecord(c, kDirectorySlot, k + 1, rec);
    rec.resize(kCategoryRecordLength, ' ');
    dir.entries[static_cast<size_t>(k)] = CategoryEntry{rec.substr(0, 8), rec.substr(8, 26)};
  }
  c.files().Close(kDirectorySlot);
  if (dir.damaged) {
    Locate(c, 8, 1);
    if (claimed > kMaxCategories && held >= kMaxCategories) {
      PrintLine(c, "CATTY.DAT lists " + std::to_string(static_cast<long>(claimed)) +
                       " categories; PANTRY works with the first " +
                       std::to_string(kMaxCategories) + ".");
    } else {
      PrintLine(c, "CATTY.DAT is damaged: its header does not match the " +
                       std::to_string(held < 0 ? 0 : held) + " categories it holds.");
    }
    PrintLine(c, "The categories that are there are listed; no category can be added.");
    PrintLine(c);
    PressAnyKey(c);
  }
  Blanks(c, 24, 1, 79);
}

ListChoice ChooseCategory(PantryRunState& s, bool forAddCategory) {
  CommonRunState& c = s.common;
  Cls(c);
  DrawCategoryPage(s);
  PrintAt(c, 1, 1, "", kBanner);
  return CategoryListFromLegend(s, forAddCategory);
}

ListChoice ChooseCategoryFromLegend(PantryRunState& s) {
  return CategoryListFromLegend(s, false);
}

void ShowListLegend(CommonRunState& c) {
  ShowHotKeyLegend(c, 2, kListLegend);
}

PagedList CategoryList(const PantryRunState& s) {
  return PagedList{1, s.categories.count, [&s](int i) {
                     return s.categories.entries[static_cast<size_t>(i)].displayName;
                   }};
}

void DrawCategoryPage(PantryRunState& s) {
  DrawListPage(s.common, CategoryList(s), s.firstShownCategory);
}

void AddCategory(PantryRunState& s) {
  CommonRunState& c = s.common;
  CategoryDirectory& dir = s.categories;
  s.operationTitle = "Look at names then return <CR>.";
  if (ChooseCategory(s, true).result == ListResult::kAbort) return;
  Blanks(c, 1, 1, 79);
  if (dir.damaged) {
    ShowRefusal(s, "CATTY.DAT does not match its header; no category can be added ");
    return;
  }
  if (dir.count >= kMaxCategories) {
    ShowRefusal(
        s, "There are " + std::to_string(kMaxCategories) + " categories, no more can be added ");
    return;
  }
  std::string displayName = AskDisplayName(s);
  if (displayName.empty()) return;
  std::string fileName = AskFileName(s);
  if (fileName.empty()) return;

  if (FileLocator(c, FoodDir(s), kCategoryFileName, s.operationTitle) != FileOutcome::kDone ||
      OpenRecordFile(c, kDirectorySlot, FoodDir(s), kCategoryFileName, kCategoryRecordLength,
                     OpenMode::kExisting, "AddCategory") != FileOutcome::kDone) {
    PrintLine(c, "File not found");
    PressAnyKey(c);
    return;
  }
  std::string header;
  bool whole = TryReadRecord(c, kDirectorySlot, 1, header);
  if (!whole || !VersionMatches(TrimTrailingBlanks(header.substr(8, 26)))) {
    // On the message row, not behind the typed file name where it would run off the row.
    Locate(c, 4, 1);
    PrintLine(c, "INCOMPATIBLE VERSION OF food dir DATA FILE");
    PressAnyKey(c);
    c.files().Close(kDirectorySlot);
    return;
  }
  double n = ReadNumber(header.substr(0, 8)) + 1;
  // The file must still be the one loaded at start: the new record goes right behind the last
  // category, never to a place guessed from a header that changed.
  if (n != dir.count + 2) {
    c.files().Close(kDirectorySlot);
    ShowRefusal(s, "CATTY.DAT has changed since PANTRY started; nothing was added ");
    return;
  }
  std::string name = TrimTrailingBlanks(fileName);
  // The food file first, then the category record, then the header that counts it: a stop
  // between any two writes leaves at worst a file or a record that nothing counts yet.
  if (name != kNoFile) {
    c.files().Close(kDirectorySlot);
    if (!CreateFoodFile(s, name)) return;
    if (OpenRecordFile(c, kDirectorySlot, FoodDir(s), kCategoryFileName, kCategoryRecordLength,
                       OpenMode::kExisting, "AddCategory") != FileOutcome::kDone)
      return;
  }
  const int record = static_cast<int>(n);
  WriteRecordOrFail(c, kDirectorySlot, record, fileName + displayName + "\r\n", "AddCategory");
  header.resize(kCategoryRecordLength, ' ');
  header.replace(0, 8, FixedWidth(NumberText(n), 8));
  WriteRecordOrFail(c, kDirectorySlot, 1, header, "AddCategory");
  dir.count = record - 1;
  dir.entries.resize(static_cast<size_t>(dir.count) + 1);
  dir.entries[static_cast<size_t>(dir.count)] = CategoryEntry{fileName, displayName};
  c.files().Close(kDirectorySlot);
}

}  // namespace nutra
