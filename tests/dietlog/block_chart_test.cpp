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

// The weights as a line of marks, the moving average as a second line of its own, each on the
// row of its nearest level; where both meet the weighing's mark is seen.
TEST(BlockChart, WeightChartDrawsTheWeighingsAndTheirAverageAsTwoLines) {
  // Levels 168, 169, 170, 171 from the bottom row up.
  WeightChartLayout layout{
      {170, std::nullopt, 171.2, std::nullopt}, {170, 170.4, 170.6, 169.4}, 168, 1, 4, 2};
  const ChartGrid g = WeightChart(layout);
  EXPECT_EQ(Row(g, 0), "    ■─  ");  // 171.2 and its average 170.6 round to 171
  EXPECT_EQ(Row(g, 1), "■───    ");  // 170 over its average 170, and 170.4
  EXPECT_EQ(Row(g, 2), "      ──");  // 169.4
  EXPECT_EQ(Row(g, 3), "        ");
}

// Round levels around the weighings: the smallest round step that spreads the range over all
// rows but two (eight steps on eleven rows), the middle level nearest the weighings' middle,
// five steps below it the lowest. 62.4 to 63.1 kg (where the chart's top said 67.0) are steps
// of 0.1 around 62.8, from 62.3 to 63.3; 61.2 to 79.9 are 18.7, more than eight steps of 2 and
// within eight of 2.5, around 70.
TEST(BlockChart, WeightLevelsCentreTheWeighingsOnRoundSteps) {
  struct Case {
    std::vector<DayValue> values;
    double low, step;
  };
  const Case cases[] = {
      {{62.4, 63.1, std::nullopt}, 62.3, 0.1},
      {{169.0, std::nullopt, 173.0}, 168.5, 0.5},
      {{180, 176}, 175.5, 0.5},
      {{61.2, 79.9}, 57.5, 2.5},
      {{150}, 145, 1},  // a single weighing: steps of 1 around it
  };
  for (const Case& c : cases) {
    double low = 0, step = 0;
    WeightScale(c.values, 11, low, step);
    EXPECT_NEAR(step, c.step, 1e-9) << *c.values[0];
    EXPECT_NEAR(low, c.low, 1e-9) << *c.values[0];
    for (const DayValue& v : c.values) {
      if (!v) continue;
      const int row = WeightRowOf(*v, low, step, 11);
      EXPECT_GE(row, 1) << *v;  // a row to spare above and below
      EXPECT_LE(row, 9) << *v;
    }
  }
}

// Rows of a linear scale of ten rows: each row worth the same; a line in the row that holds
// its value (a row's top edge belongs to that row). The sodium month of the issue: 4000 mg at
// most, 400 mg a row; 1100, 2063, 2300 and 4000 fall in rows 3, 6, 6 and 10 from the bottom,
// and a bar of 2063 mg (10.3 half rows: 10, up to 2000) ends below the 2300 line's row.
TEST(BlockChart, LinearScaleRowsForATableOfValues) {
  const std::pair<double, double> steps[] = {{4000, 400}, {2500, 250}, {2600, 400},
                                             {2063, 250}, {56, 10},    {1, 0.1},
                                             {0.5, 0.05}, {0, 1},      {9999, 1000}};
  for (const auto& [value, step] : steps)
    EXPECT_NEAR(RoundRowStep(value, 10), step, 1e-12) << value;
  const std::pair<double, int> rows[] = {{1100, 7}, {2063, 4}, {2300, 4}, {4000, 0},
                                         {400, 9},  {401, 8},  {0, -1},   {4001, -1}};
  for (const auto& [value, row] : rows) EXPECT_EQ(ChartRowOf(value, 4000, 10), row) << value;
  ColumnChartLayout layout{{2063, 2400}, 0, 2300, 4000, 10, 1, 0, 2};
  const ChartGrid g = ColumnChart(layout);
  EXPECT_EQ(Row(g, 4), "▒█");  // the limit's row (2000 to 2400]: the 2400 day reaches into it
  EXPECT_EQ(Row(g, 5), "██");  // (1600, 2000]: both, 2063 being 10 half rows, up to 2000
  EXPECT_EQ(Colours(g, 4), "RR");
  EXPECT_EQ(Colours(g, 5), ".R");  // only the day above the limit is red
  EXPECT_EQ(Row(g, 6), "██");
  EXPECT_EQ(Row(g, 0), "··");  // gridlines on every second row where nothing else is
  EXPECT_EQ(Row(g, 1), "  ");
}

}  // namespace
}  // namespace nutra
