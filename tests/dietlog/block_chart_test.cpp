/*
 * Checks the text-cell charts cell by cell: scale tops, column charts, horizontal day bars and the
 * weight chart. Each chart is drawn into a ChartGrid, which Row turns into UTF-8 glyphs and
 * Colours into a map of warning-coloured cells, so that shape and colour are compared separately.
 */
#include "dietlog/block_chart.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace nutra {
namespace {

std::string Row(const ChartGrid& g, int row) {
  return Cp437ToUtf8(g.RowBytes(row));
}

// Only the foreground is compared with kWarning: R marks a match, a dot any other colour.
std::string Colours(const ChartGrid& g, int row) {
  std::string s;
  for (int c = 0; c < g.cols(); ++c) s.push_back(g.At(row, c).color.fg == kWarning.fg ? 'R' : '.');
  return s;
}

TEST(BlockChart, ScaleTopsAreRoundNumbersAtOrAboveTheValue) {
  // Zero and negative values still get a top of 1, and a value that is already round keeps itself;
  // 8.0001 goes straight to 10.
  const std::pair<double, double> cases[] = {{0, 1},       {-5, 1},      {1, 1},       {1.2, 1.5},
                                             {7, 8},       {9, 10},      {8.0001, 10}, {2000, 2000},
                                             {2001, 2500}, {0.03, 0.03}, {3100, 4000}};
  for (const auto& [value, top] : cases) EXPECT_DOUBLE_EQ(RoundScaleTop(value), top) << value;
}

TEST(BlockChart, ColumnChartDrawsHalfRowStepsWithTheRequirementAndLimitLines) {
  // Scale 400 on four rows: 50 per half row. Requirement 200, upper limit 300.
  ColumnChartLayout layout{{std::nullopt, 50, 100, 400, 350}, 200, 300, 400, 4, 1, 1};
  const ChartGrid g = ColumnChart(layout);
  ASSERT_EQ(g.cols(), 10);
  EXPECT_EQ(Row(g, 0), "      █ ▄ ");
  EXPECT_EQ(Row(g, 1), "▒▒▒▒▒▒█▒█▒");  // the upper limit at 300
  // A line on a row boundary is drawn in the row below it: this row spans 100 to 200. Columns
  // cover the line.
  EXPECT_EQ(Row(g, 2), "░░░░░░█░█░");  // the requirement at 200
  EXPECT_EQ(Row(g, 3), "  ▄ █ █ █ ");
  // Days above the upper limit, and the limit line, in the warning colours.
  EXPECT_EQ(Colours(g, 0), "......R.R.");
  EXPECT_EQ(Colours(g, 1), "RRRRRRRRRR");
  EXPECT_EQ(Colours(g, 3), "......R.R.");
}

TEST(BlockChart, ColumnChartShowsTinyValuesAndCutsValuesAboveTheScale) {
  // A requirement of 0 draws no line, and 900 stops at the top of the 400 scale.
  ColumnChartLayout layout{{0.01, 0, 900}, 0, std::nullopt, 400, 2, 2, 0};
  const ChartGrid g = ColumnChart(layout);
  EXPECT_EQ(Row(g, 0), "    ██");
  EXPECT_EQ(Row(g, 1), "▄▄  ██");  // a logged 0 draws nothing; above 0 at least half a row
}

TEST(BlockChart, DayRowBarsShowWhatIsShortOfAndBeyondTheRequirement) {
  struct Case {
    double value, requirement;
    std::optional<double> limit;
    const char* bar;
    const char* colours;
  } cases[] = {
      {100, 200, std::nullopt, "███░░     ", ".........."},
      {200, 200, std::nullopt, "█████     ", ".........."},
      {300, 200, 250, "█████▒▒▒  ", ".....RRR.."},
      {300, 200, 400, "█████▒▒▒  ", ".........."},
      {0, 200, std::nullopt, "░░░░░     ", ".........."},
      {200, 0, std::nullopt, "█████     ", ".........."},
      {900, 200, std::nullopt, "█████▒▒▒▒▒", ".........."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Ten cells for 400 make 40 a cell: 100 fills 2.5, drawn as 3, and light shade runs on to the
    // requirement at cell 5. With a requirement of 0 the whole bar is solid.
    const std::vector<ChartCell> cells = RowBar(c.value, c.requirement, c.limit, 400, 10);
    ChartGrid g(1, 10);
    for (int i = 0; i < 10; ++i) g.At(0, i) = cells[static_cast<size_t>(i)];
    EXPECT_EQ(Row(g, 0), c.bar);
    EXPECT_EQ(Colours(g, 0), c.colours);
  }
}

TEST(BlockChart, WeightChartMarksEachWeighingAboveTheShadedAverage) {
  WeightChartLayout layout{
      {170, std::nullopt, 171, std::nullopt}, {170, 170, 170.5, 170.5}, 168, 172, 2, 2};
  const ChartGrid g = WeightChart(layout);
  // Each half row is 1 unit, so 170 marks the lower half of this row and 171 the upper. A mark
  // takes only the first of its day's two columns.
  EXPECT_EQ(Row(g, 0), "▄   ▀░░░");
  EXPECT_EQ(Row(g, 1), "░░░░░░░░");

  double low = 0, high = 0;
  const std::vector<DayValue> weights{169.0, std::nullopt, 173.0};
  WeightScale(weights, 11, low, high);
  // Eleven rows of 0.5 span 5.5, from 168.5 to 174; the missing day is skipped.
  EXPECT_DOUBLE_EQ(low, 168.5);
  EXPECT_DOUBLE_EQ(high, 174);
  const std::vector<DayValue> kilos{61.2, 79.9};
  WeightScale(kilos, 11, low, high);
  EXPECT_LT(low, 61.2);
  EXPECT_GT(high, 79.9);
  EXPECT_DOUBLE_EQ(high - low, 11 * 2.5);
}

}  // namespace
}  // namespace nutra
