// Charts of the diary views drawn with the code page's block characters: a column chart on a
// linear scale of round steps per row (one column per day or month, half a row per step: full
// block and lower half block) with round gridlines, the requirement as a light-shade line and
// the upper limit as a medium-shade line; the bar of one day's row (full blocks up to the
// requirement, light shade for what is missing to it, medium shade beyond it); and a line chart
// of weights, a mark per weighing and the moving average as a second line, on round levels.
// Each chart is a grid of cells first, so that tests read it as rows; drawing puts the grid on
// the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/console.h"
#include "nutrition/trend_stats.h"

namespace nutra {

namespace block {
inline constexpr char kFull = '\xDB';         // full block
inline constexpr char kLowerHalf = '\xDC';    // lower half block
inline constexpr char kUpperHalf = '\xDF';    // upper half block
inline constexpr char kLightShade = '\xB0';   // light shade
inline constexpr char kMediumShade = '\xB1';  // medium shade
inline constexpr char kGridDot = '\xFA';      // middle dot: a gridline
inline constexpr char kMark = '\xFE';         // small square: a weighing
inline constexpr char kLine = '\xC4';         // horizontal line: the moving average
}  // namespace block

struct ChartCell {
  char ch = ' ';
  ColorPair color = kNormal;
  bool operator==(const ChartCell& o) const {
    return ch == o.ch && color.fg == o.color.fg && color.bg == o.color.bg;
  }
};

// Rows of cells, row 0 at the top.
class ChartGrid {
 public:
  ChartGrid(int rows, int cols);
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  ChartCell& At(int row, int col) { return cells_[Index(row, col)]; }
  const ChartCell& At(int row, int col) const { return cells_[Index(row, col)]; }
  // The characters of a row as code page 437 bytes.
  std::string RowBytes(int row) const;

 private:
  size_t Index(int row, int col) const;
  int rows_;
  int cols_;
  std::vector<ChartCell> cells_;
};

// The smallest round step per row (1, 2, 2.5, 4 or 5 times a power of ten) with which rows
// rows reach the value: a linear scale whose every second row is a round gridline (2, 4, 5, 8
// or 10 times a power of ten). 1 for a value of 0 or less.
double RoundRowStep(double value, int rows);

struct ColumnChartLayout {
  std::vector<DayValue> values;      // one per column group; nothing draws no bar
  double requirement = 0;            // 0: no requirement line
  std::optional<double> upperLimit;  // drawn when within the scale
  double scaleTop = 1;               // the value of the chart's top edge
  int rows = 12;
  int barWidth = 1;
  int gapWidth = 1;
  int gridEvery = 0;  // a gridline of dots on every so many rows from the bottom; 0: none
};

// Half-row steps: a value is its share of scaleTop in steps of half a row, at least one step
// when above 0. Bars above the upper limit are drawn in the warning colours. A line (the
// requirement, the limit, a gridline) stands in the row that holds its value: row k from the
// bottom holds the values above k and up to k + 1 rows' worth, so the line of a value that is a
// row's top edge is that row, where a bar of the value ends.
ChartGrid ColumnChart(const ColumnChartLayout& layout);
// The chart row (0 at the top) of a line at the value, or -1 when it is at 0 or above the
// scale.
int ChartRowOf(double value, double scaleTop, int rows);

// One day's bar of width cells on a scale whose right edge is scaleTop.
std::vector<ChartCell> RowBar(double value, double requirement, std::optional<double> upperLimit,
                              double scaleTop, int width);

struct WeightChartLayout {
  std::vector<DayValue> weights;   // one per day
  std::vector<DayValue> averages;  // the moving average, one per day
  double low = 0;                  // the level of the bottom row
  double step = 1;                 // between the levels of two rows
  int rows = 12;
  int dayWidth = 2;
};

// Row k from the bottom stands for the level low + k * step; a value is drawn on the row of the
// nearest level (clamped to the chart). Each day's moving average is a line across the day's
// columns, the day's own weight a mark in its first column (over the line where they meet).
ChartGrid WeightChart(const WeightChartLayout& layout);
// Round levels for a weight chart holding the values: the smallest round step (0.1, 0.2, 0.25,
// 0.5, 1, 2 ...) with which the range fits in all rows but two, the values centred in the rows.
void WeightScale(std::span<const DayValue> values, int rows, double& low, double& step);
// The chart row (0 at the top) of the level nearest the value, clamped to the chart.
int WeightRowOf(double value, double low, double step, int rows);

// Puts the grid on the screen with its top left cell at row, col.
void DrawChart(CommonRunState& s, const ChartGrid& grid, int row, int col);

}  // namespace nutra
