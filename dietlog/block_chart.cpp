/*
 * Turns values into grids of character cells and writes those grids to the console. RoundRowStep
 * finds round scale steps, WeightScale uses it to work out the low and step that WeightChart takes
 * in its layout, and DrawChart prints a finished grid. Nothing reaches the screen before
 * DrawChart, and no state is kept between calls. In the column chart the bars go in first and the
 * lines then fill only blank cells, so the order of drawing decides what stays visible.
 */
#include "dietlog/block_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nutra {
namespace {

// Half-row steps of a value on a scale of levels steps; at least 1 for a value above 0.
int Steps(double value, double scaleTop, int levels) {
  // The negated tests also catch NaN, which gives no steps just as zero and negative values do.
  if (!(value > 0) || !(scaleTop > 0)) return 0;
  const double exact = value / scaleTop * levels;
  // Capped before the cast, so a value far above the scale stops at full height. With 24 levels
  // and a top of 100, 30 gives 7.2 and so 7 steps, 1 gives 0.24 and is raised to 1, and 250 stops
  // at 24.
  const int steps = static_cast<int>(std::lround(std::min(exact, static_cast<double>(levels))));
  return std::max(steps, 1);
}

// Draws ch in every blank cell of the row.
void LineAcross(ChartGrid& g, int row, char ch, ColorPair color) {
  // ChartRowOf answers -1 for a line off the scale; such a line ends here undrawn.
  if (row < 0 || row >= g.rows()) return;
  for (int c = 0; c < g.cols(); ++c)
    if (g.At(row, c).ch == ' ') g.At(row, c) = ChartCell{ch, color};
}

}  // namespace

ChartGrid::ChartGrid(int rows, int cols)
    : rows_(std::max(rows, 0)),
      cols_(std::max(cols, 0)),
      cells_(static_cast<size_t>(rows_) * static_cast<size_t>(cols_)) {}

size_t ChartGrid::Index(int row, int col) const {
  return static_cast<size_t>(std::clamp(row, 0, rows_ - 1)) * static_cast<size_t>(cols_) +
         static_cast<size_t>(std::clamp(col, 0, cols_ - 1));
}

std::string ChartGrid::RowBytes(int row) const {
  std::string s;
  for (int c = 0; c < cols_; ++c) s.push_back(At(row, c).ch);
  return s;
}

// Scales the list of steps by the power of ten of one row's share and returns the first that is
// large enough: 2000 over 12 rows is 166.7 a row, the power is 100 and the step 200.
double RoundRowStep(double value, int rows) {
  if (!(value > 0) || !std::isfinite(value) || rows < 1) return 1;
  const double perRow = value / rows;
  static constexpr std::array<double, 6> kSteps{1, 2, 2.5, 4, 5, 10};
  const double power = std::pow(10.0, std::floor(std::log10(perRow)));
  // The tolerance lets a share that rounding left a hair above a round step keep that step.
  for (double step : kSteps)
    if (step * power >= perRow * (1 - 1e-12)) return step * power;
  return 10 * power;
}

int ChartRowOf(double value, double scaleTop, int rows) {
  if (!(value > 0) || !(scaleTop > 0) || value > scaleTop * (1 + 1e-12)) return -1;
  // Row k from the bottom holds the values above k rows' worth and up to k + 1.
  const double rowsUp = value / scaleTop * rows;
  // Ceil minus one keeps a value on a row's top edge in that row: 6 on a scale of 12 with 12 rows
  // gives k = 5 and chart row 6, where a bar of 6 also ends.
  const int k = std::clamp(static_cast<int>(std::ceil(rowsUp - 1e-9)) - 1, 0, rows - 1);
  return rows - 1 - k;
}

ChartGrid ColumnChart(const ColumnChartLayout& layout) {
  const int group = layout.barWidth + layout.gapWidth;
  ChartGrid g(layout.rows, static_cast<int>(layout.values.size()) * group);
  const int levels = layout.rows * 2;
  for (size_t i = 0; i < layout.values.size(); ++i) {
    // A missing value leaves its group blank but keeps its place, so later columns do not shift.
    if (!layout.values[i]) continue;
    const double v = *layout.values[i];
    const ColorPair color = layout.upperLimit && v > *layout.upperLimit ? kWarning : kNormal;
    const int steps = Steps(v, layout.scaleTop, levels);
    // Two steps fill a cell: 5 steps make two full blocks with a lower half block on top.
    for (int k = 0; k * 2 < steps; ++k) {  // k: cells from the bottom
      const char ch = steps >= 2 * (k + 1) ? block::kFull : block::kLowerHalf;
      for (int b = 0; b < layout.barWidth; ++b)
        g.At(layout.rows - 1 - k, static_cast<int>(i) * group + b) = ChartCell{ch, color};
    }
  }
  if (layout.requirement > 0)
    LineAcross(g, ChartRowOf(layout.requirement, layout.scaleTop, layout.rows), block::kLightShade,
               kNormal);
  if (layout.upperLimit)
    LineAcross(g, ChartRowOf(*layout.upperLimit, layout.scaleTop, layout.rows), block::kMediumShade,
               kWarning);
  // gridEvery is tested in the condition because with 0 k would never grow.
  for (int k = layout.gridEvery; layout.gridEvery > 0 && k <= layout.rows; k += layout.gridEvery)
    LineAcross(g, layout.rows - k, block::kGridDot, kNormal);
  return g;
}

std::vector<ChartCell> RowBar(double value, double requirement, std::optional<double> upperLimit,
                              double scaleTop, int width) {
  std::vector<ChartCell> cells(static_cast<size_t>(std::max(width, 0)));
  const int filled = Steps(value, scaleTop, width);
  // Without a requirement the line moves to the right edge, so the bar is full blocks throughout.
  // With width 10, top 100 and requirement 50, a value of 70 gives five full and two medium cells,
  // 30 three full and two light.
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

void WeightScale(std::span<const DayValue> values, int rows, double& low, double& step) {
  double lo = 0, hi = 0;
  bool any = false;
  for (const DayValue& v : values) {
    if (!v) continue;
    lo = any ? std::min(lo, *v) : *v;
    hi = any ? std::max(hi, *v) : *v;
    any = true;
  }
  // Weights from 70 to 74 in 12 rows leave 9 levels of room, so 0.44 a level becomes a step of
  // 0.5; the middle is 72 and low 69.5.
  const int room = std::max(rows - 3, 1);  // levels between the lowest and highest row but one
  step = std::max(RoundRowStep(hi - lo, room), 0.1);
  // The middle level nearest the values' middle, the rows spread evenly around it.
  const double middle = std::round((lo + hi) / 2 / step) * step;
  low = middle - step * ((rows - 1) / 2);
  // Weights that are not negative get no levels below zero; the scale then starts at 0.
  if (lo >= 0 && low < 0) low = 0;
}

int WeightRowOf(double value, double low, double step, int rows) {
  const double k = step > 0 ? std::round((value - low) / step) : 0;
  // Clamped while still a double, so that the cast to int gets a number within the rows.
  return rows - 1 - static_cast<int>(std::clamp(k, 0.0, static_cast<double>(rows - 1)));
}

ChartGrid WeightChart(const WeightChartLayout& layout) {
  ChartGrid g(layout.rows, static_cast<int>(layout.weights.size()) * layout.dayWidth);
  if (!(layout.step > 0)) return g;
  for (size_t i = 0; i < layout.weights.size(); ++i) {
    const int left = static_cast<int>(i) * layout.dayWidth;
    if (i < layout.averages.size() && layout.averages[i]) {
      const int row = WeightRowOf(*layout.averages[i], layout.low, layout.step, layout.rows);
      for (int b = 0; b < layout.dayWidth; ++b)
        g.At(row, left + b) = ChartCell{block::kLine, kNormal};
    }
    if (!layout.weights[i]) continue;
    // Written after the average's line, so the mark replaces the line's first cell where both fall
    // on one row.
    g.At(WeightRowOf(*layout.weights[i], layout.low, layout.step, layout.rows), left) =
        ChartCell{block::kMark, kNormal};
  }
  return g;
}

void DrawChart(CommonRunState& s, const ChartGrid& grid, int row, int col) {
  for (int r = 0; r < grid.rows(); ++r) {
    int c = 0;
    while (c < grid.cols()) {  // one write per run of cells in the same colours
      const ColorPair color = grid.At(r, c).color;
      std::string run;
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
