// PANTRY's use of the category directory CATTY.DAT (its layout is the records layer's) and its
// in-memory copy: loading it at start, the paged category list the user picks a category from, and
// adding a category with its empty food file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/paged_list.h"
#include "pantry/pantry_state.h"
#include "platform/program_end.h"
#include "records/category_file.h"

namespace nutra {

using records::kCategoryFileName;
using records::kCategoryRecordLength;
// File slots: the directory and the locator's test use slot 1, the current food file slot 2,
// a second food file (the copy's target, a new category's file) slot 3.
inline constexpr int kDirectorySlot = 1;
inline constexpr int kFoodSlot = 2;
inline constexpr int kSecondFoodSlot = 3;

enum class ListResult { kNumber, kAbort, kEmpty };

struct ListChoice {
  ListResult result = ListResult::kEmpty;
  int number = 0;  // the category (or food record) chosen
  bool badNumber = false;
};

// The choice an entry of the category or food list ends with (a number or an abort): a number
// clears the message row; the list shows its first page (start) next time.
ListChoice EndListChoice(CommonRunState& c, const ListEntry& entry, ListResult result, int& first,
                         int start);

// Reads CATTY.DAT (at start, and again after another program changed it); false when it stays
// missing: the program then ends with CategoryDirectoryMissing().
bool LoadCategoryDirectory(CommonRunState& c, CategoryDirectory& dir);
ProgramEnd CategoryDirectoryMissing();
// The directory's category list under the title, from a cleared screen; first is the page
// shown, kept by the caller between visits. forAddCategory: the list of main menu choice 5 (no
// "Enter category number:" prompt).
ListChoice ChooseCategory(CommonRunState& c, const CategoryDirectory& dir, std::string_view title,
                          int& first, bool forAddCategory = false);
// The second entry point used by the recipe builder: starts at the legend, keeping the screen,
// the entry settings and the page its caller drew.
ListChoice ChooseCategoryFromLegend(CommonRunState& c, const CategoryDirectory& dir,
                                    std::string_view title, int& first);
void DrawCategoryPage(CommonRunState& c, const CategoryDirectory& dir, int& first);
// The categories as a paged list (numbers 1 to the count).
PagedList CategoryList(const CategoryDirectory& dir);
// The legend of the category and food lists on row 2, its hot keys A, N and P in green.
void ShowListLegend(CommonRunState& c);
// Main menu choice 5 over the directory and the page its list shows: the category added to
// both CATTY.DAT and dir; the end of the program when CATTY.DAT, read again, stays missing.
std::optional<ProgramEnd> AddCategory(CommonRunState& c, CategoryDirectory& dir,
                                      int& firstShownCategory);
// The menu's door to it.
std::optional<ProgramEnd> AddCategory(PantryRunState& s);

// The food file (a name such as "NEWCAT.DAT" in the food data directory) holds no food: it is
// empty or holds only a header counting none, as a stop while a category was added leaves it.
// Such a file that no category lists is taken by the next category of that name.
bool IsLeftOverFoodFile(CommonRunState& c, const std::string& file);

}  // namespace nutra
