/*
 * Builds the diary charts as grids of coloured characters and then copies a grid to the screen.
 * Column heights are counted in half rows, two to a cell, which lets block characters show twice
 * as many levels as there are rows. RoundScaleTop and WeightScale choose the scale, the chart
 * functions fill the cells, and DrawChart writes them out. Drawing order matters: requirement and
 * limit lines fill only blank cells after the bars, while a weight point replaces the shade of the
 * average.
 */
#include "dietlog/block_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nutra {
namespace {

// Half-row steps of a value on a scale of levels steps; at least 1 for a value above 0.
int Steps(double value, double scaleTop, int levels) {
  // Written as negations so that a NaN also gives 0.
  if (!(value > 0) || !(scaleTop > 0)) return 0;
  const double exact = value / scaleTop * levels;
  // The cap comes before the rounding, so a huge value cannot overflow the int. On a scale of 10
  // with 24 levels, 3 gives 7.2 and so 7 steps.
  const int steps = static_cast<int>(std::lround(std::min(exact, static_cast<double>(levels))));
  return std::max(steps, 1);
}

// Draws ch in every blank cell of the row.
void LineAcross(ChartGrid& g, int row, char ch, ColorPair color) {
  // ChartRowOf answers -1 for a value off the scale, and then no line is drawn.
  if (row < 0 || row >= g.rows()) return;
  for (int c = 0; c < g.cols(); ++c)
    if (g.At(row, c).ch == ' ') g.At(row, c) = ChartCell{ch, color};
}

}  // namespace

// Negative sizes become 0. The cell count uses rows_ and cols_, so both must stay declared before
// cells_.
ChartGrid::ChartGrid(int rows, int cols)
    : rows_(std::max(rows, 0)),
      cols_(std::max(cols, 0)),
      cells_(static_cast<size_t>(rows_) * static_cast<size_t>(cols_)) {}

// A position outside the grid is moved to the nearest edge cell. The grid must have at least one
// row and one column, since clamp needs a valid range.
size_t ChartGrid::Index(int row, int col) const {
  return static_cast<size_t>(std::clamp(row, 0, rows_ - 1)) * static_cast<size_t>(cols_) +
         static_cast<size_t>(std::clamp(col, 0, cols_ - 1));
}

std::string ChartGrid::RowBytes(int row) const {
  std::string s;
  for (int c = 0; c < cols_; ++c) s.push_back(At(row, c).ch);
  return s;
}

double RoundScaleTop(double value) {
  if (!(value > 0) || !std::isfinite(value)) return 1;
  static constexpr std::array<double, 10> kSteps{1, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10};
  double power = std::pow(10.0, std::floor(std::log10(value)));
  // For 37 the power is 10 and the first step that reaches it gives 40; 93 gives 100. The tiny
  // tolerance keeps a value that is already round from moving up a step through floating-point
  // error.
  for (double step : kSteps)
    if (step * power >= value * (1 - 1e-12)) return step * power;
  return 10 * power;
}

int ChartRowOf(double value, double scaleTop, int rows) {
  if (!(value > 0) || value > scaleTop * (1 + 1e-12)) return -1;
  const int steps = Steps(value, scaleTop, rows * 2);
  // Gives the top cell of a bar of the same value: with 12 rows, half the scale is 12 steps and
  // lands on row 6.
  return rows - 1 - (steps - 1) / 2;
}

ChartGrid ColumnChart(const ColumnChartLayout& layout) {
  const int group = layout.barWidth + layout.gapWidth;
  ChartGrid g(layout.rows, static_cast<int>(layout.values.size()) * group);
  const int levels = layout.rows * 2;
  for (size_t i = 0; i < layout.values.size(); ++i) {
    if (!layout.values[i]) continue;
    const double v = *layout.values[i];
    const ColorPair color = layout.upperLimit && v > *layout.upperLimit ? kWarning : kNormal;
    const int steps = Steps(v, layout.scaleTop, levels);
    for (int k = 0; k * 2 < steps; ++k) {  // k: cells from the bottom
      // Seven steps give three full cells and a lower half block above them.
      const char ch = steps >= 2 * (k + 1) ? block::kFull : block::kLowerHalf;
      for (int b = 0; b < layout.barWidth; ++b)
        g.At(layout.rows - 1 - k, static_cast<int>(i) * group + b) = ChartCell{ch, color};
    }
  }
  // Drawn before the limit, so the requirement keeps the row when both fall on the same one.
  if (layout.requirement > 0)
    LineAcross(g, ChartRowOf(layout.requirement, layout.scaleTop, layout.rows), block::kLightShade,
               kNormal);
  if (layout.upperLimit)
    LineAcross(g, ChartRowOf(*layout.upperLimit, layout.scaleTop, layout.rows), block::kMediumShade,
               kWarning);
  return g;
}

std::vector<ChartCell> RowBar(double value, double requirement, std::optional<double> upperLimit,
                              double scaleTop, int width) {
  std::vector<ChartCell> cells(static_cast<size_t>(std::max(width, 0)));
  const int filled = Steps(value, scaleTop, width);
  // With width 20, scale 100 and requirement 50, a value of 70 fills ten full cells and four
  // shaded ones; 30 fills six and leaves four in light shade.
  const int line = requirement > 0 ? Steps(requirement, scaleTop, width) : width;
  const ColorPair excess = upperLimit && value > *upperLimit ? kWarning : kNormal;
  for (int c = 0; c < width; ++c) {
    ChartCell& cell = cells[static_cast<size_t>(c)];
    if (c < filled && c < line) {
      cell = ChartCell{block::kFull, kNormal};
    } else if (c < filled) {
      cell = ChartCell{block::kMediumShade, excess};
    } else if (c < line && requirement > 0) {
      cell = ChartCell{block::kLightShade, kNormal};
    }
  }
  return cells;
}

void WeightScale(std::span<const DayValue> values, int rows, double& low, double& high) {
  double lo = 0, hi = 0;
  bool any = false;
  for (const DayValue& v : values) {
    if (!v) continue;
    lo = any ? std::min(lo, *v) : *v;
    hi = any ? std::max(hi, *v) : *v;
    any = true;
  }
  // Two rows are held back because the bottom edge can lie up to two rows below the lowest value.
  // Weights from 70 to 75 on 12 rows give 0.5 per row and edges of 69.5 and 75.5. Without values
  // the scale runs from 0 to the number of rows.
  const double perRow = std::max(RoundScaleTop((hi - lo) / std::max(rows - 2, 1)), 0.5);
  low = std::floor(lo / perRow) * perRow - perRow;
  if (lo >= 0 && low < 0) low = 0;
  high = low + perRow * rows;
}

ChartGrid WeightChart(const WeightChartLayout& layout) {
  ChartGrid g(layout.rows, static_cast<int>(layout.weights.size()) * layout.dayWidth);
  const int levels = layout.rows * 2;
  const double range = layout.high - layout.low;
  if (!(range > 0)) return g;
  const auto level = [&](double v) { return (v - layout.low) / range * levels; };
  for (size_t i = 0; i < layout.weights.size(); ++i) {
    const int left = static_cast<int>(i) * layout.dayWidth;
    if (i < layout.averages.size() && layout.averages[i]) {
      const double a = std::clamp(level(*layout.averages[i]), 0.0, static_cast<double>(levels));
      // Rounds to half rows, then up to whole cells: 7 steps shade 4 cells.
      const int cellsHigh = (static_cast<int>(std::lround(a)) + 1) / 2;
      for (int k = 0; k < cellsHigh; ++k)
        for (int b = 0; b < layout.dayWidth; ++b)
          g.At(layout.rows - 1 - k, left + b) = ChartCell{block::kLightShade, kNormal};
    }
    if (!layout.weights[i]) continue;
    // The cap keeps a weight on the top edge inside the top cell. Between 69.5 and 75.5 on 12
    // rows, 72.1 is step 10: the sixth cell from the bottom, lower half.
    const int step =
        std::clamp(static_cast<int>(std::floor(level(*layout.weights[i]))), 0, levels - 1);
    g.At(layout.rows - 1 - step / 2, left) =
        ChartCell{step % 2 == 0 ? block::kLowerHalf : block::kUpperHalf, kNormal};
  }
  return g;
}

void DrawChart(CommonRunState& s, const ChartGrid& grid, int row, int col) {
  for (int r = 0; r < grid.rows(); ++r) {
    int c = 0;
    while (c < grid.cols()) {  // one write per run of cells in the same colours
      const ColorPair color = grid.At(r, c).color;
      std::string run;
      // The first cell matches its own colour, so each run has at least one cell and the outer
      // loop moves on. Blank cells are written too and cover what stood there.
      int end = c;
      for (; end < grid.cols() && grid.At(r, end).color.fg == color.fg &&
             grid.At(r, end).color.bg == color.bg;
           ++end)
        run.push_back(grid.At(r, end).ch);
      PrintAt(s, row + r, col + c, run, color);
      c = end;
    }
  }
}

}  // namespace nutra
