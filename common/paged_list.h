// The paged list of numbered names that a user chooses from: a page of 28 names two to a row on
// rows 10 to 23, N and P for the next and previous page, A to abort, a number and Enter to
// choose, and a legend whose hot keys stand in green.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/common_state.h"

namespace nutra {

// The names of a list: numbers lowest to highest (highest below lowest: an empty list).
struct PagedList {
  int lowest = 1;
  int highest = 0;
  std::function<std::string(int)> name;  // written after the number ("###") and a blank
};

// Draws the page that starts at first, first kept within the list (and moved so that a last
// page is full where the list allows).
void DrawListPage(CommonRunState& s, const PagedList& list, int& first);

// Writes the legend at row, column 1; each character written between "<" and ">" is a hot key
// and stands in green.
void ShowHotKeyLegend(CommonRunState& s, int row, std::string_view legend);

enum class ListEntryKind {
  kPaged,        // N or P: the page moved and has been drawn
  kAbort,        // A
  kEmpty,        // Enter on an empty entry
  kExtraHotKey,  // one of the extra hot keys
  kNumber,       // a whole number within the list
  kOutOfRange,   // any other text
};

struct ListEntry {
  ListEntryKind kind = ListEntryKind::kEmpty;
  int number = 0;    // kNumber: the number chosen
  std::string text;  // the entry as typed
  bool badNumber = false;
};

// Reads one numeric entry of at most maxLength characters at the cursor; A, N, P and the
// extraHotKeys end it at once. N and P move first by 26 names and draw the new page.
ListEntry ReadListEntry(CommonRunState& s, const PagedList& list, int& first, int maxLength,
                        std::string_view extraHotKeys = "");

}  // namespace nutra
