/*
 * Checks that numbers become text that fits a food record's narrow fields, by running value tables
 * through FittedNumber at width five and through UnitsText, then two codes through
 * ServingCodeText.
 */
#include "records/food_field_text.h"

#include <gtest/gtest.h>

namespace nutra::records {
namespace {

TEST(FoodFieldText, NumbersFitTheirFieldsAndKeepTheirMagnitude) {
  struct Case {
    double value;
    const char* five;
  };
  // Once the whole digits overflow the width, an exponent keeps the magnitude: 123456 gives 123E3,
  // and 99999.7 rounds up to six digits and so gives 100E3.
  const Case cases[] = {
      {0, " 0"},
      {12.5, " 12.5"},
      {28.35, "28.35"},
      {150.63, " 151"},
      {1234.56, " 1235"},
      {45132.6, "45133"},
      {99999.4, "99999"},
      {123456, "123E3"},
      {2.5e7, "250E5"},
      {0.002, " .002"},
      {0.0004, ".0004"},
      {1e-9, " 0"},
      {-1234.5, "-1235"},
      {-12345, "-12E3"},
      // Too long for the field: rounded to the digits it holds, never cut.
      {11.792, " 11.8"},
      {114.81, " 115"},
      {0.12345, " .123"},
      {9.9996, " 10"},
      {99999.7, "100E3"},
  };
  for (const Case& c : cases) {
    std::string text = FittedNumber(c.value, 5);
    EXPECT_EQ(text, c.five) << c.value;
    EXPECT_LE(text.size(), 5u);
  }
  struct Units {
    double value;
    const char* text;
  };
  // Whole numbers are padded to three digits, but 1.97 rounds up at one decimal and gives a bare
  // 2.
  for (const Units& u : {Units{1, "001"},
                         {12, "012"},
                         {0.25, ".25"},
                         {0.5, ".5"},
                         {1.94, "1.9"},
                         {1.97, "2"},
                         {1.25, "1.3"}})
    EXPECT_EQ(UnitsText(u.value), u.text) << u.value;
  EXPECT_EQ(ServingCodeText(8), "08");
  EXPECT_EQ(ServingCodeText(23), "23");
}

}  // namespace
}  // namespace nutra::records
