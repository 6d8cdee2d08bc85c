/*
 * Shows numbered names a page at a time and sorts what the user types into a ListEntryKind. The
 * caller owns first, the page's starting number: ReadListEntry shifts it and DrawListPage pulls it
 * back into range, so the same variable has to be passed from call to call.
 */
#include "common/paged_list.h"

#include <cmath>

#include "base/numbers.h"
#include "common/console.h"
#include "common/line_input.h"

namespace nutra {
namespace {

constexpr int kFirstRow = 10;
constexpr int kPageStep = 26;      // N and P move by this many names
constexpr int kNamesPerPage = 28;  // fourteen rows of two
constexpr int kRightColumn = 40;
constexpr int kHalfWidth = 39;  // the blanks where there is no name

void PrintItem(CommonRunState& s, const PagedList& list, int number) {
  // Blanks wipe the name that an earlier page may have left in this cell.
  if (number > list.highest) {
    Print(s, std::string(kHalfWidth, ' '));
  } else {
    Print(s, MaskedNumber(number, "###") + " " + list.name(number));
  }
}

}  // namespace

void DrawListPage(CommonRunState& s, const PagedList& list, int& first) {
  Locate(s, kFirstRow, 1);
  // The lower bound comes last so that it wins for a short list: with names 1 to 10, first goes to
  // -16 and then to 1. With 1 to 100, a first of 90 becomes 74.
  if (first + kPageStep > list.highest) first = list.highest - kPageStep;
  if (first < list.lowest) first = list.lowest;
  for (int i = first; i < first + kNamesPerPage; i += 2) {
    PrintItem(s, list, i);
    Locate(s, s.screen().row(), kRightColumn);
    PrintItem(s, list, i + 1);
    PrintLine(s);
  }
}

void ShowHotKeyLegend(CommonRunState& s, int row, std::string_view legend) {
  PrintAt(s, row, 1, legend);
  for (size_t i = 0; i + 2 < legend.size(); ++i) {
    // In "<N>ext" the bracket is at index 0 and the N in column 2, hence i + 2.
    if (legend[i] == '<' && legend[i + 2] == '>')
      PrintAt(s, row, static_cast<int>(i) + 2, legend.substr(i + 1, 1), kHotKey);
  }
}

ListEntry ReadListEntry(CommonRunState& s, const PagedList& list, int& first, int maxLength,
                        std::string_view extraHotKeys) {
  LineInputState& li = s.lineInput;
  li.numeric = true;
  li.endWhenFull = false;
  li.maxLength = maxLength;
  li.hotKeys = "ANP" + std::string(extraHotKeys);
  LineInput(s);
  ListEntry entry{ListEntryKind::kOutOfRange, 0, li.text, li.badNumber};
  const std::string& text = entry.text;
  // A hot key replaces the digits typed before it, so 12 followed by N arrives here as "N".
  if (text == "N" || text == "P") {
    first += text == "N" ? kPageStep : -kPageStep;
    DrawListPage(s, list, first);
    entry.kind = ListEntryKind::kPaged;
  } else if (text == "A") {
    entry.kind = ListEntryKind::kAbort;
  } else if (text.empty()) {
    entry.kind = ListEntryKind::kEmpty;
  } else if (text.size() == 1 && extraHotKeys.find(text[0]) != std::string_view::npos) {
    entry.kind = ListEntryKind::kExtraHotKey;
  } else {
    double v = ReadNumber(text);
    // The range is tested before the cast to int; the floor test turns away 2.5.
    if (v >= list.lowest && v <= list.highest && v == std::floor(v)) {
      entry.kind = ListEntryKind::kNumber;
      entry.number = static_cast<int>(v);
    }
  }
  return entry;
}

}  // namespace nutra
