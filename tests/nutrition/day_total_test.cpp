// The one day total: a day's items summed exactly (deleted ones left out, the weight kept), the
// totals of one meal and of a day leaving one item out, and the record fields made from them.
#include "nutrition/day_total.h"

#include <gtest/gtest.h>

#include "tests/support/diary_entries.h"

namespace nutra::test {
namespace {

TEST(DayTotal, TheFieldsOfADay) {
  std::array<float, kNutrientCount> a{}, b{};
  for (int k = 0; k < kNutrientCount; ++k) {
    a[k] = 10.25f * (k + 1);
    b[k] = 0.25f;
  }
  a[0] = 30000;
  b[0] = 5000;  // calories beyond 16 bits together
  DiaryEntry w;
  w.kind = EntryKind::kWeight;
  w.date = {2026, 12, 22};
  w.weight = 160.5;
  DiaryEntry gone = Eaten({2026, 12, 22}, a);
  gone.kind = EntryKind::kDeleted;
  Diary d = DiaryOf(
      {Eaten({2026, 12, 22}, a), gone, w, Eaten({2026, 12, 22}, b), Eaten({2026, 12, 21}, b)});
  const DayTotals t = ComputeDayTotals(d, {2026, 12, 22});
  EXPECT_EQ(t.items, 2);
  EXPECT_DOUBLE_EQ(t.nutrients[0], 35000);  // the exact value stays
  EXPECT_TRUE(t.hasWeight);
  const auto f = DayRecordFields(t, {2026, 12, 22});
  EXPECT_EQ(f[0], 32767);
  EXPECT_EQ(f[1], 2);
  EXPECT_EQ(f[2], 2026);
  EXPECT_EQ(f[3], 160);   // 160.5: halves to even
  EXPECT_EQ(f[4], 21);    // carbohydrates 20.5 + 0.25 = 20.75
  EXPECT_EQ(f[19], 174);  // vitamin D 174.25 + 0.25 = 174.5, halves to even
  EXPECT_EQ(DayRecordFields(ComputeDayTotals(d, {2026, 12, 20}), {2026, 12, 20}),
            (std::array<int16_t, 20>{}));
}

TEST(DayTotal, OneMealOrAllButOneItem) {
  // Breakfast 120.5 + 80.25 kcal, lunch 300 kcal, and a deleted dinner of 999 kcal.
  std::array<float, kNutrientCount> oats{}, milk{}, soup{}, cake{};
  oats[0] = 120.5f;
  oats[5] = 2;  // sodium
  milk[0] = 80.25f;
  milk[5] = 100;
  soup[0] = 300;
  soup[5] = 800;
  cake[0] = 999;
  DiaryEntry gone = Eaten({2026, 12, 22}, cake, Meal::kDinner);
  gone.kind = EntryKind::kDeleted;
  const Diary d = DiaryOf({Eaten({2026, 12, 22}, oats), Eaten({2026, 12, 22}, soup, Meal::kLunch),
                           gone, Eaten({2026, 12, 22}, milk)});
  struct Case {
    DayTotalFilter filter;
    double calories, sodium;
    int items;
  };
  const Case cases[] = {
      {{}, 500.75, 902, 3},
      {{Meal::kBreakfast}, 200.75, 102, 2},
      {{Meal::kLunch}, 300, 800, 1},
      {{Meal::kDinner}, 0, 0, 0},
      {{.leaveOut = 1}, 200.75, 102, 2},       // the soup being changed
      {{Meal::kBreakfast, 0}, 80.25, 100, 1},  // breakfast without the oats
      {{.leaveOut = 2}, 500.75, 902, 3},       // leaving out a deleted item changes nothing
  };
  for (const Case& c : cases) {
    const DayTotals t = ComputeDayTotals(d, {2026, 12, 22}, c.filter);
    EXPECT_DOUBLE_EQ(t.nutrients[0], c.calories) << c.calories;
    EXPECT_DOUBLE_EQ(t.nutrients[5], c.sodium) << c.calories;
    EXPECT_EQ(t.items, c.items) << c.calories;
  }
}

}  // namespace
}  // namespace nutra::test
