#include "base/numbers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <cmath>
#include <limits>

namespace nutra {
namespace {

struct TextCase {
  double value;
  const char* fileForm;
};

// The file form: leading blank or "-", the fewest digits (at most seven) that give the
// single-precision value back, whole numbers without a point, no leading zero before the point.
TEST(NumberTextTest, FileFormIsTheShortestSinglePrecisionText) {
  const TextCase cases[] = {
      {0, " 0"},
      {2243, " 2243"},
      {0.5, " .5"},
      {-0.5, "-.5"},
      {1726.03, " 1726.03"},
      {71.9178, " 71.9178"},
      {-1.5, "-1.5"},
      {100, " 100"},
      {0.05, " .05"},
      {1234567, " 1234567"},
      {1234567.8, " 1234568"},  // seven significant digits at most
      {0.1234567, " .1234567"},
      {1.0 / 3, " .3333333"},
      {2.0 / 3, " .6666667"},
      {9999999, " 9999999"},
      {1e7, " 1E+07"},
      {12345678, " 1.234568E+07"},
      {-2.5e-9, "-2.5E-09"},
      {-0.0, " 0"},
      {std::numeric_limits<double>::infinity(), " 0"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(NumberText(c.value), c.fileForm) << c.value;
    EXPECT_EQ(PrintedNumber(c.value), std::string(c.fileForm) + " ") << c.value;
  }
}

TEST(NumberTextTest, DoublePrecisionKeepsMoreDigits) {
  EXPECT_EQ(NumberTextDouble(1726.03), " 1726.03");
  EXPECT_EQ(NumberTextDouble(1234567.8), " 1234567.8");
  EXPECT_EQ(NumberTextDouble(-0.25), "-.25");
}

// Values whose shortest text needs more digits than the form keeps are rounded to the form's
// digits: 1.0000001f needs eight, 0.1 + 0.2 in double seventeen (0.30000000000000004).
TEST(NumberTextTest, DigitsBeyondTheFormAreRoundedAway) {
  EXPECT_EQ(NumberText(1.0000001f), " 1");
  EXPECT_EQ(NumberText(9.9999999e-8f), " .0000001");
  EXPECT_EQ(NumberTextDouble(0.1 + 0.2), " .3");
  EXPECT_EQ(NumberTextDouble(1e16), " 1E+16");
  EXPECT_EQ(NumberText(63.1f), " 63.1");
  EXPECT_EQ(NumberTextDouble(63.1f), " 63.09999847412109");  // the single value's exact digits
}

// The plain form other programs read: no leading blank, a zero before the point.
TEST(NumberTextTest, PlainFormHasNoBlankAndALeadingZero) {
  const TextCase cases[] = {
      {0, "0"},
      {2243, "2243"},
      {0.39, "0.39"},
      {-0.5, "-0.5"},
      {-0.05, "-0.05"},
      {63.1, "63.1"},
      {198.2, "198.2"},
      {1e7, "1E+07"},
      {-2.5e-9, "-2.5E-09"},
      {1234567.8, "1234568"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(PlainNumber(c.value), c.fileForm) << c.value;
  EXPECT_EQ(PlainNumberDouble(1234567.8), "1234567.8");
  EXPECT_EQ(PlainNumberDouble(0.25), "0.25");
}

// The decimal figure a single value was read from, in double.
TEST(NumberTextTest, SingleAsDecimalGivesTheFigureAsTyped) {
  const std::pair<float, double> cases[] = {{0.29f, 0.29}, {63.1f, 63.1}, {198.2f, 198.2},
                                            {-1.5f, -1.5}, {0.0f, 0.0},   {1e30f, 1e30}};
  for (const auto& [single, figure] : cases) EXPECT_EQ(SingleAsDecimal(single), figure) << figure;
}

struct MaskCase {
  double value;
  const char* mask;
  const char* shown;
};

// Right-aligned in the mask's width, decimals fixed, nearest value; a value that does not fit
// fills the field with "*".
TEST(MaskedNumberTest, RightAlignsWithFixedDecimals) {
  const MaskCase cases[] = {
      {5, "###", "  5"},
      {12.6, "###", " 13"},
      {999, "###", "999"},
      {1000, "###", "***"},
      {999.7, "###", "***"},  // rounds to 1000, which does not fit
      {-12, "###", "-12"},
      {-100, "###", "***"},
      {-0.4, "###", "  0"},  // rounds to zero: no minus sign on a zero
      {1726.03, "######.##", "  1726.03"},
      {0.5, "######.##", "     0.50"},
      {71.9178, "######.##", "    71.92"},
      {-0.001, "######.##", "     0.00"},
      {1e30, "######.##", "*********"},
      {71.9178, "####.#", "  71.9"},
      {99999, "####.#", "******"},
      {2243, "######", "  2243"},
      {1234567, "######", "******"},
      {1726.03, "######.#", "  1726.0"},
      {-1726.03, "######.#", " -1726.0"},
      {std::numeric_limits<double>::quiet_NaN(), "###", "***"},
  };
  for (const MaskCase& c : cases)
    EXPECT_EQ(MaskedNumber(c.value, c.mask), c.shown) << c.value << " " << c.mask;
}

struct ReadCase {
  const char* text;
  double value;
};

// Blanks, tabs, CR and LF are ignored anywhere; the longest leading decimal number counts.
TEST(ReadNumberTest, ReadingRule) {
  const ReadCase cases[] = {
      {"25  0", 250},  // the blanks go first: "250"
      {"2 500", 2500},
      {" 2243  ", 2243},
      {"\t1\r\n2", 12},
      {"- 1 . 5", -1.5},
      {"+7", 7},
      {".5", 0.5},
      {"-.5", -0.5},
      {"", 0},
      {"ABC", 0},
      {"-", 0},
      {".", 0},
      {"1.2.3", 1.2},
      {"12%3", 12},
      {"7-3", 7},
      {"1E3", 1000},
      {"1D3", 1000},
      {"2.5E-1", 0.25},
      {"1 E 2", 100},
      {"1E", 1},
      {"1E+", 1},
      {"1EX5", 1},
      {"1E0000000005", 1e5},  // leading zeros of an exponent are digits like any
                              // other
      {"1E-99999", 0},
  };
  for (const ReadCase& c : cases)
    EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
}

// A plain stored value ("  2.5", "-.75", "123456789012.5") reads as the C library reads it, to
// the last bit, over every field text of one to five characters with a point anywhere.
TEST(ReadNumberTest, PlainValuesReadExactlyAsTheLibraryReadsThem) {
  std::vector<std::string> texts = {"123456789012.5", "0.1234567890123", "-.75", "+3.",
                                    "999999999999999999", "  7 ", "-0"};
  for (int v = 0; v < 100000; v += 7)
    for (int point = 0; point <= 4; ++point) {
      std::string t = std::to_string(v);
      if (point < static_cast<int>(t.size())) t.insert(t.size() - static_cast<size_t>(point), ".");
      texts.push_back(t);
    }
  for (const std::string& t : texts) {
    const double expected = std::strtod(t.c_str(), nullptr);
    EXPECT_EQ(ReadNumber(t), expected) << '"' << t << '"';
    EXPECT_EQ(std::signbit(ReadNumber(t)), std::signbit(expected)) << '"' << t << '"';
  }
}

TEST(ReadNumberTest, HugeExponentsStayFinite) {
  for (const char* text : {"1E99999", "9E38", "1D400", "1E999999999999999999999"}) {
    double v = ReadNumber(text);
    EXPECT_TRUE(std::isfinite(v)) << text;
    EXPECT_GT(v, 1e37) << text;
    EXPECT_TRUE(std::isfinite(static_cast<float>(v))) << text;
  }
  double negative = ReadNumber("-1E99999");
  EXPECT_TRUE(std::isfinite(negative));
  EXPECT_LT(negative, -1e37);
}

// Values of up to seven significant digits come back exactly.
TEST(ReadNumberTest, FileFormReadsBackAsTheSameSingleValue) {
  for (double v : {0.5, 1726.03, 71.9178, -1.5, 2243.0, 1234567.0, 0.1234567, -2.5e-9, 1e7}) {
    EXPECT_EQ(static_cast<float>(ReadNumber(NumberText(v))), static_cast<float>(v)) << v;
  }
}

struct FitCase {
  const char* text;
  size_t width;
  bool fits;
  const char* out;
};

// Decimals go first, then the leading blank; never the whole-number digits.
TEST(FitNumberTextTest, FitsWithoutChangingTheWholeNumber) {
  const FitCase cases[] = {
      {" 150.63", 7, true, " 150.63"}, {" 150.63", 5, true, " 150."},
      {" 150.63", 6, true, " 150.6"},  {" 1726.03", 5, true, " 1726"},
      {" 1726.03", 4, true, "1726"},   {" 12345", 5, true, "12345"},
      {" 123456", 5, false, ""},       {"-1726.5", 5, true, "-1726"},
      {"-1726.5", 4, false, ""},       {" 1.234568E+07", 5, false, ""},
      {" 7", 2, true, " 7"},           {" 12", 2, true, "12"},
  };
  for (const FitCase& c : cases) {
    std::string out;
    EXPECT_EQ(FitNumberText(c.text, c.width, out), c.fits) << c.text << " in " << c.width;
    if (c.fits) {
      EXPECT_EQ(out, c.out) << c.text << " in " << c.width;
    }
  }
}

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(12.5), 12);
  EXPECT_EQ(RoundHalfEven(13.5), 14);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(7.4), 7);
}

}  // namespace
}  // namespace nutra
