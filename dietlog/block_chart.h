// Charts of the diary views drawn with the code page's block characters: a column chart (one
// column per day or month, half a row per step: full block and lower half block) with the
// requirement as a light-shade line and the upper limit as a medium-shade line, the bar of one
// day's row (full blocks up to the requirement, light shade for what is missing to it, medium
// shade beyond it), and a point chart of weights over a shaded moving average. Each chart is a
// grid of cells first, so that tests read it as rows; drawing puts the grid on the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/console.h"
#include "dietlog/trend_stats.h"

namespace nutra {

namespace block {
inline constexpr char kFull = '\xDB';         // full block
inline constexpr char kLowerHalf = '\xDC';    // lower half block
inline constexpr char kUpperHalf = '\xDF';    // upper half block
inline constexpr char kLightShade = '\xB0';   // light shade
inline constexpr char kMediumShade = '\xB1';  // medium shade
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

// The smallest round number (1, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power of ten) at or above
// the value; 1 for a value of 0 or less.
double RoundScaleTop(double value);

struct ColumnChartLayout {
  std::vector<DayValue> values;      // one per column group; nothing draws no bar
  double requirement = 0;            // 0: no requirement line
  std::optional<double> upperLimit;  // drawn when within the scale
  double scaleTop = 1;               // the value of the chart's top edge
  int rows = 12;
  int barWidth = 1;
  int gapWidth = 1;
};

// Half-row steps: a value is its share of scaleTop in steps of half a row, at least one step
// when above 0. Bars above the upper limit are drawn in the warning colours.
ChartGrid ColumnChart(const ColumnChartLayout& layout);
// The chart row (0 at the top) whose cell holds the value's level, or -1 when it is at 0 or
// above the scale.
int ChartRowOf(double value, double scaleTop, int rows);

// One day's bar of width cells on a scale whose right edge is scaleTop.
std::vector<ChartCell> RowBar(double value, double requirement, std::optional<double> upperLimit,
                              double scaleTop, int width);

struct WeightChartLayout {
  std::vector<DayValue> weights;   // one per day
  std::vector<DayValue> averages;  // the moving average, one per day
  double low = 0;                  // the value of the chart's bottom edge
  double high = 1;                 // and of its top edge
  int rows = 12;
  int dayWidth = 2;
};

// Each day's moving average as a light-shaded column from the bottom, the day's own weight as
// a half block at its level in the day's first column.
ChartGrid WeightChart(const WeightChartLayout& layout);
// Round edges for a weight chart holding the values: steps of 1, 2, 5, 10 ... so that the
// range fills rows/2 to rows steps.
void WeightScale(std::span<const DayValue> values, int rows, double& low, double& high);

// Puts the grid on the screen with its top left cell at row, col.
void DrawChart(CommonRunState& s, const ChartGrid& grid, int row, int col);

}  // namespace nutra
