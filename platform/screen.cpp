/*
 * Keeps the cell grid and cursor under the console's writing rules. Write stores characters and
 * calls NewLine at the right edge, and NewLine scrolls rows 1 to 24 when needed. The flag
 * justWrapped_ links them, so a full row is not followed by an empty one.
 */
#include "platform/screen.h"

#include <algorithm>

namespace nutra {

void Screen::Clear() {
  for (auto& r : cells_) r.fill(Cell{});
  row_ = 1;
  col_ = 1;
  justWrapped_ = false;
}

void Screen::Locate(int row, int col) {
  row_ = std::clamp(row, 1, kScreenRows);
  col_ = std::clamp(col, 1, kScreenCols);
  justWrapped_ = false;
}

void Screen::Scroll() {
  for (int r = 0; r + 1 < kPrintWindowRows; ++r) cells_[r] = cells_[r + 1];
  // The freed row takes the colour pair in force, unlike Clear, which uses the default cell.
  cells_[kPrintWindowRows - 1].fill(Cell{' ', fg_, bg_});
}

void Screen::NewLine() {
  // After 80 characters on row 5 the cursor is already at row 6, column 1, and stays there.
  if (justWrapped_) {
    justWrapped_ = false;
    return;
  }
  col_ = 1;
  if (row_ == kScreenRows) return;  // row 25 never scrolls
  if (row_ == kPrintWindowRows) {
    Scroll();
  } else {
    ++row_;
  }
}

void Screen::Write(std::string_view text) {
  for (char c : text) {
    justWrapped_ = false;
    cells_[row_ - 1][col_ - 1] = Cell{static_cast<uint8_t>(c), fg_, bg_};
    if (col_ < kScreenCols) {
      ++col_;
    } else if (row_ == kScreenRows) {
      return;  // row 25 does not wrap: the rest of the text is dropped
    } else {
      NewLine();
      // Set after NewLine, which would otherwise take the flag as its cue to do nothing.
      justWrapped_ = true;
    }
  }
}

std::string Screen::RowText(int row) const {
  std::string s;
  s.reserve(kScreenCols);
  for (const Cell& c : cells_[row - 1]) s.push_back(static_cast<char>(c.ch));
  return s;
}

std::string Screen::RowTrimmed(int row) const {
  std::string s = RowText(row);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace nutra
