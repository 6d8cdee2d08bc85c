/*
 * Checks how food items and weighings are condensed into one value per day, and the averages,
 * rankings and conversions worked out from them. A digest is built from a list of items or from an
 * indexed diary, and is then asked about spans of serial day numbers. Days without a value stay
 * empty optionals, apart from a real 0, and the summaries, monthly and moving averages take
 * vectors of such days. The ranking works on the items themselves.
 */
#include "nutrition/trend_stats.h"

#include <gtest/gtest.h>

namespace nutra {
namespace {

constexpr int kCalories = 0;
constexpr int kSodium = 5;

// The empty braces start the amounts at zero, so a test gives just the nutrients it looks at.
TrendItem Item(CalendarDate d, std::string food, double calories, double sodium = 0) {
  TrendItem item{DaySerial(d), std::move(food), {}};
  item.amounts[kCalories] = calories;
  item.amounts[kSodium] = sodium;
  return item;
}

TEST(TrendStats, DigestAddsUpEachDayAndLeavesUnloggedDaysEmpty) {
  // Given out of date order, across the turn of the year.
  const DiaryDigest diary({Item({2027, 1, 1}, "TOAST", 150, 300), Item({2026, 12, 31}, "MILK", 120),
                           Item({2027, 1, 1}, "SOUP", 250, 900), Item({2026, 12, 30}, "TEA", 0)},
                          {});
  // Four days from 29 December reach 1 January: no entry, TEA with 0 calories, MILK with 120, then
  // TOAST and SOUP with 150 + 250 = 400.
  const std::vector<DayValue> days = diary.PerDay(DaySerial({2026, 12, 29}), 4, kCalories);
  ASSERT_EQ(days.size(), 4u);
  EXPECT_FALSE(days[0]);
  EXPECT_EQ(days[1], 0.0);  // logged, nothing in it: a logged day all the same
  EXPECT_EQ(days[2], 120.0);
  EXPECT_EQ(days[3], 400.0);
  EXPECT_EQ(diary.DayTotal(DaySerial({2027, 1, 1}), kSodium), 1200.0);
  EXPECT_FALSE(diary.DayTotal(DaySerial({2027, 1, 1}), 17));

  const auto items = diary.ItemsBetween(DaySerial({2026, 12, 31}), DaySerial({2027, 1, 1}));
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].food, "MILK");
  EXPECT_EQ(items[1].food, "TOAST");  // the diary's order within a day stays
  EXPECT_EQ(items[2].food, "SOUP");
  EXPECT_TRUE(diary.ItemsBetween(DaySerial({2027, 1, 2}), DaySerial({2027, 2, 1})).empty());
}

TEST(TrendStats, DigestOfADiaryTakesItsItemsAndWeightsInTheUnitShown) {
  Diary diary;
  const auto add = [&diary](EntryKind kind, CalendarDate date, const char* food, float calories,
                            double weight, WeightUnit unit) {
    DiaryEntry e;
    e.kind = kind;
    e.date = date;
    e.foodName = food;
    e.eaten[kCalories] = calories;
    e.weight = weight;
    e.weightUnit = unit;
    diary.entries.push_back(e);
  };
  add(EntryKind::kItem, {2026, 12, 31}, "SOUP", 250, 0, WeightUnit::kPounds);
  add(EntryKind::kDeleted, {2026, 12, 31}, "CAKE", 900, 0, WeightUnit::kPounds);
  add(EntryKind::kWeight, {2026, 12, 31}, "", 0, 70, WeightUnit::kKilograms);
  add(EntryKind::kWeight, {2027, 1, 1}, "", 0, 154, WeightUnit::kPounds);
  // The index is made after the last entry is added, because the digest finds the diary's days
  // through it.
  IndexDiary(diary);

  const DiaryDigest digest = DigestOfDiary(diary, WeightUnit::kKilograms);
  EXPECT_EQ(digest.items(), 1u);  // the deleted item is gone
  EXPECT_EQ(digest.DayTotal(DaySerial({2026, 12, 31}), kCalories), 250.0);
  const std::vector<DayValue> w = digest.Weights(DaySerial({2026, 12, 31}), 2);
  EXPECT_DOUBLE_EQ(*w[0], 70);
  // 154 pounds are 154 x 0.45359237, about 69.85 kg; the 70 kg weighing above is already in the
  // unit asked for and stays 70.
  EXPECT_DOUBLE_EQ(*w[1], 154 * kKilogramsPerPound);
  EXPECT_FALSE(digest.DayTotal(DaySerial({2027, 1, 1}), kCalories));  // a weight alone logs no food
}

// The digest reads the diary's own index day by day: each day's items in the order logged,
// its last weighing, nothing for a day of deleted items or of a weight alone.
TEST(TrendStats, DigestOfADiaryAnswersEachSpanFromTheDaysItHolds) {
  Diary diary;
  const auto add = [&diary](EntryKind kind, CalendarDate date, const char* food, float calories,
                            double weight) {
    DiaryEntry e;
    e.kind = kind;
    e.date = date;
    e.foodName = food;
    e.eaten[kCalories] = calories;
    e.eaten[kSodium] = calories / 10;
    e.weight = weight;
    diary.entries.push_back(e);
  };
  add(EntryKind::kItem, {2027, 1, 2}, "TOAST", 80, 0);  // logged before the days before it
  add(EntryKind::kItem, {2026, 12, 31}, "SOUP", 250, 0);
  add(EntryKind::kWeight, {2027, 1, 2}, "", 0, 151);
  add(EntryKind::kItem, {2026, 12, 31}, "SALAD", 50, 0);
  add(EntryKind::kDeleted, {2027, 1, 1}, "CAKE", 900, 0);
  add(EntryKind::kWeight, {2027, 1, 2}, "", 0, 150.5);  // the day's second weighing holds
  add(EntryKind::kItem, {2027, 1, 2}, "JAM", 40, 0);
  IndexDiary(diary);
  const DiaryDigest digest = DigestOfDiary(diary, WeightUnit::kPounds);

  // Of the four days from 30 December, the first has no entry and the third, 1 January, just the
  // deleted CAKE; both are empty, not 0. The others add up 250 + 50 and 80 + 40.
  const std::vector<DayValue> calories = digest.PerDay(DaySerial({2026, 12, 30}), 4, kCalories);
  EXPECT_EQ(calories, (std::vector<DayValue>{std::nullopt, 300.0, std::nullopt, 120.0}));
  EXPECT_EQ(digest.PerDay(DaySerial({2026, 12, 31}), 1, kSodium)[0], 30.0);
  std::vector<std::string> foods;
  for (const TrendItem& item :
       digest.ItemsBetween(DaySerial({2026, 12, 31}), DaySerial({2027, 1, 2})))
    foods.push_back(item.food);
  EXPECT_EQ(foods, (std::vector<std::string>{"SOUP", "SALAD", "TOAST", "JAM"}));
  EXPECT_TRUE(digest.ItemsBetween(DaySerial({2027, 1, 1}), DaySerial({2027, 1, 1})).empty());
  EXPECT_EQ(digest.Weights(DaySerial({2027, 1, 1}), 2),
            (std::vector<DayValue>{std::nullopt, 150.5}));
  EXPECT_EQ(digest.items(), 4u);
}

TEST(TrendStats, SummaryAveragesOverLoggedDaysOnlyAndCountsDaysAboveTheLimit) {
  struct Case {
    const char* name;
    std::vector<DayValue> days;
    std::optional<double> limit;
    SpanSummary want;
  } cases[] = {
      {"nothing logged", {std::nullopt, std::nullopt}, 2300, {2, 0, 0, 0, 0}},
      {"gaps do not lower the average",
       {1000, std::nullopt, 3000, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
       2300,
       {7, 2, 2000, 1, 3000}},
      {"at the limit is not above it", {2300, 2300.5, 0}, 2300, {3, 3, 1533.5, 1, 2300.5}},
      {"no limit counts nothing", {5000, 6000}, std::nullopt, {2, 2, 5500, 0, 6000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The gaps case divides 1000 + 3000 by the 2 logged days, giving 2000; by all 7 days it would
    // be about 571. In the limit case 2300 is not counted and 2300.5 is, and the logged 0 does
    // pull the average down: 4600.5 / 3 = 1533.5.
    const SpanSummary s = Summarize(c.days, c.limit);
    EXPECT_EQ(s.days, c.want.days);
    EXPECT_EQ(s.daysLogged, c.want.daysLogged);
    EXPECT_DOUBLE_EQ(s.average, c.want.average);
    EXPECT_EQ(s.daysAboveLimit, c.want.daysAboveLimit);
    EXPECT_DOUBLE_EQ(s.highest, c.want.highest);
  }
}

TEST(TrendStats, MonthlyAveragesFollowTheMonthLengthsOfTheYear) {
  for (int year : {2024, 2026}) {
    SCOPED_TRACE(year);
    const int length = year == 2024 ? 366 : 365;
    // The vector starts empty throughout, one place per day of the year, and a date's place is its
    // serial minus that of 1 January. Place 59 is 29 February in 2024 but 1 March in 2026, so
    // fixed month lengths would put a value in the wrong month.
    std::vector<DayValue> days(static_cast<size_t>(length));
    const long first = DaySerial({year, 1, 1});
    // 28 or 29 February and 1 March tell whether the months are cut at the right days.
    days[static_cast<size_t>(DaySerial({year, 2, DaysInMonth(year, 2)}) - first)] = 100;
    days[static_cast<size_t>(DaySerial({year, 2, 1}) - first)] = 300;
    days[static_cast<size_t>(DaySerial({year, 3, 1}) - first)] = 50;
    days[static_cast<size_t>(DaySerial({year, 12, 31}) - first)] = 7;
    const std::array<DayValue, 12> months = MonthlyAverages(year, days);
    EXPECT_FALSE(months[0]);
    // February's two values average (100 + 300) / 2 = 200; its other 27 or 26 days are empty and
    // do not count.
    EXPECT_EQ(months[1], 200.0);
    EXPECT_EQ(months[2], 50.0);
    EXPECT_FALSE(months[3]);
    EXPECT_EQ(months[11], 7.0);
  }
}

TEST(TrendStats, ContributorsAreRankedWithTheirSharesAndFoodsOfTheSameNameAddUp) {
  const std::vector<TrendItem> items{
      Item({2026, 12, 1}, "BREAD", 80, 150), Item({2026, 12, 1}, "CHEESE", 110, 180),
      Item({2026, 12, 2}, "BREAD", 80, 150), Item({2026, 12, 2}, "APPLE", 95, 0),
      Item({2026, 12, 3}, "PICKLE", 5, 300), Item({2026, 12, 3}, "ANCHOVY", 40, 300),
  };
  // BREAD's two items of 150 merge into 300, level with ANCHOVY and PICKLE, so the name decides
  // among these three and CHEESE with 180 comes last.
  const std::vector<Contributor> sodium = RankContributors(items, kSodium);
  ASSERT_EQ(sodium.size(), 4u);          // the apple brought no sodium
  EXPECT_EQ(sodium[0].food, "ANCHOVY");  // equal amounts: by name
  EXPECT_EQ(sodium[1].food, "BREAD");
  EXPECT_EQ(sodium[2].food, "PICKLE");
  EXPECT_EQ(sodium[3].food, "CHEESE");
  EXPECT_DOUBLE_EQ(sodium[1].amount, 300);
  EXPECT_EQ(sodium[1].items, 2);
  // The share is of the sodium in the whole list: 300 + 180 + 300 + 300 = 1080, so BREAD brings
  // about 28 %.
  EXPECT_DOUBLE_EQ(sodium[1].share, 300.0 / 1080.0);
  double shares = 0;
  for (const Contributor& c : sodium) shares += c.share;
  EXPECT_NEAR(shares, 1.0, 1e-12);

  // Neither an empty list nor an index below zero is an error: both give an empty ranking.
  EXPECT_TRUE(RankContributors({}, kSodium).empty());
  EXPECT_TRUE(RankContributors(items, -1).empty());
}

TEST(TrendStats, MovingAverageTakesTheWeighingsOfTheLastSevenDays) {
  struct Case {
    const char* name;
    std::vector<DayValue> weights;
    std::vector<DayValue> want;
  } cases[] = {
      {"every day", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 1.5, 2, 2.5, 3, 3.5, 4, 5, 6}},
      {"gaps: the mean of the weighings in the window",
       {170, std::nullopt, std::nullopt, 172, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt, std::nullopt, std::nullopt},
       {170, 170, 170, 171, 171, 171, 171, 172, 172, 172, std::nullopt}},
      {"none", {std::nullopt, std::nullopt}, {std::nullopt, std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The window is the day itself and the six before it, shorter at the start. The 170 of day 1
    // and the 172 of day 4 average 171 up to day 7; from day 8 the 172 stands alone, and day 11
    // has no weighing left in its window, so it is empty.
    const std::vector<DayValue> got = MovingAverages(c.weights, 7);
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      // ASSERT stops here on a mismatch, before the dereference below could read an empty
      // optional.
      ASSERT_EQ(got[i].has_value(), c.want[i].has_value());
      if (got[i]) {
        EXPECT_DOUBLE_EQ(*got[i], *c.want[i]);
      }
    }
  }
}

TEST(TrendStats, WeightsConvertBetweenPoundsAndKilograms) {
  EXPECT_DOUBLE_EQ(ConvertWeight(100, WeightUnit::kPounds, WeightUnit::kKilograms), 45.359237);
  EXPECT_DOUBLE_EQ(ConvertWeight(45.359237, WeightUnit::kKilograms, WeightUnit::kPounds), 100);
  EXPECT_DOUBLE_EQ(ConvertWeight(172.5, WeightUnit::kPounds, WeightUnit::kPounds), 172.5);
  EXPECT_DOUBLE_EQ(ConvertWeight(70, WeightUnit::kKilograms, WeightUnit::kKilograms), 70);
}

}  // namespace
}  // namespace nutra
