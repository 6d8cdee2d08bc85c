// The 80 x 25 text screen as plain data: cells holding one code page 437 character byte and a
// foreground/background colour from the 16-colour palette, the cursor and the colour pair in
// force. Writing follows the console's rules; the terminal is only one sink, fed by a diff.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nutra {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;
// Rows 1 to 24 form the print window; row 25 never scrolls.
inline constexpr int kPrintWindowRows = 24;

struct Cell {
  uint8_t ch = ' ';
  uint8_t fg = 7;
  uint8_t bg = 0;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  Screen() { Clear(); }

  // All cells blank in Normal colours (7 on 0), cursor at row 1, column 1. The colour pair in
  // force is not changed.
  void Clear();
  // Rows and columns count from 1; values outside the screen are pulled to its edge.
  void Locate(int row, int col);
  void SetColor(uint8_t fg, uint8_t bg) {
    fg_ = fg & 15;
    bg_ = bg & 15;
  }
  // Writes the bytes at the cursor in the colour pair in force. A character written in column
  // 80 moves the cursor to column 1 of the next row; leaving row 24 scrolls rows 1-24 up.
  // On row 25 the text stops at column 80.
  void Write(std::string_view text);
  // Moves the cursor to column 1 of the next row, scrolling the print window on row 24. Right
  // after a text ended in column 80 (and so already moved on), the line break adds no row.
  void NewLine();
  void WriteLine(std::string_view text) {
    Write(text);
    NewLine();
  }

  int row() const { return row_; }
  int col() const { return col_; }
  uint8_t fg() const { return fg_; }
  uint8_t bg() const { return bg_; }
  const Cell& At(int row, int col) const { return cells_[row - 1][col - 1]; }
  const std::array<Cell, kScreenCols>& RowCells(int row) const { return cells_[row - 1]; }
  // Sets one cell as it stands, for rebuilding a recorded screen; the cursor does not move.
  void Put(int row, int col, const Cell& cell) { cells_[row - 1][col - 1] = cell; }
  // The 80 character bytes of a row, for tests and for the text dump at program end.
  std::string RowText(int row) const;
  // The row's text with trailing blanks removed.
  std::string RowTrimmed(int row) const;
  bool operator==(const Screen&) const = default;

 private:
  void Scroll();

  std::array<std::array<Cell, kScreenCols>, kScreenRows> cells_{};
  int row_ = 1;
  int col_ = 1;
  bool justWrapped_ = false;  // the last character written filled column 80
  uint8_t fg_ = 7;
  uint8_t bg_ = 0;
};

}  // namespace nutra
