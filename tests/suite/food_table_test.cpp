// The cells of the foods table against the food record's field texts: every number field
// exports as a plain number (no blanks, a zero before the point), whatever its text, and every
// cell the export writes imports as a text of the same value.
#include "suite/food_table.h"

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "records/fixed_text.h"

namespace nutra::suite {
namespace {

TEST(FoodTable, EveryNumberFieldExportsAsAPlainNumberOfTheSameValue) {
  struct Case {
    int field;
    const char* text;  // as stored
    const char* cell;  // as exported
  };
  const Case cases[] =
      {
          {4, " 35.9", "35.9"},   {4, " 0   ", "0"},   {12, "45133", "45133"},
          {4, "-1.5 ", "-1.5"},   {4, " .5  ", "0.5"}, {5, " 150.", "150"},
          {4, "2125 ", "2125"},  // typed in PANTRY without the leading blank
          {4, "32   ", "32"},     {4, "  2.5", "2.5"}, {4, "12  0", "120"},  // blanks are ignored
          {4, "0    ", "0"},      {4, "     ", ""},    {4, "02125", "2125"},
          {8, ".39  ", "0.39"},   {21, "001", "1"},    {21, ".25", "0.25"},
          {21, "1  ", "1"},       {22, "08", "8"},     {22, "8 ", "8"},
          {3, "123E3", "123000"},
      };
  for (const Case& c : cases) {
    std::string cell = NumberFieldCell(c.text);
    EXPECT_EQ(cell, c.cell) << "field " << c.field << " \"" << c.text << "\"";
    FieldText back = NumberFieldText(c.field, cell);
    ASSERT_TRUE(back.ok) << cell << ": " << back.fault;
    EXPECT_EQ(back.text.size(), FoodFieldTextWidth(c.field)) << cell;
    EXPECT_EQ(ReadNumber(back.text), ReadNumber(c.text)) << cell;
  }
}

// Tables written by earlier exports kept a text that was not in the import's form as it stood,
// with a blank after it; such a cell still imports as that very text.
TEST(FoodTable, ACellWithBlanksImportsAsTheTextItHolds) {
  const std::pair<int, const char*> cases[] = {
      {4, "2125 "}, {4, "  2.5"}, {4, "12  0"}, {21, "1  "}, {22, "8 "}};
  for (const auto& [field, text] : cases) {
    FieldText back = NumberFieldText(field, std::string(text) + " ");
    ASSERT_TRUE(back.ok) << text << ": " << back.fault;
    EXPECT_EQ(back.text, records::FixedWidth(text, FoodFieldTextWidth(field)));
  }
}

TEST(FoodTable, PlainNumbersTakeTheSuiteFormAndFaultsAreNamed) {
  struct Good {
    int field;
    const char* cell;
    const char* text;
  };
  const Good good[] = {
      {4, "35.90", " 35.9"},   {4, "", "     "},  // a nutrient not known: blanks, never 0
      {4, "123.456", " 123 "}, {9, "1234567", "123E4"}, {21, "2", "002"},
      {22, "19", "19"},        {21, "0.5", ".5 "},      {4, "1e2", " 100 "},
  };
  for (const Good& g : good) {
    FieldText t = NumberFieldText(g.field, g.cell);
    ASSERT_TRUE(t.ok) << g.cell << ": " << t.fault;
    EXPECT_EQ(t.text, g.text) << g.cell;
  }
  struct Bad {
    int field;
    const char* cell;
    const char* words;
  };
  const Bad bad[] = {
      {4, "abc", "not a number"}, {4, "1.2.3", "not a number"}, {4, "1,5", "not a number"},
      {4, "--1", "not a number"}, {4, "1e", "not a number"},    {4, "12%", "not a number"},
      {22, "0", "serving type"},  {22, "24", "serving type"},   {22, "1.5", "serving type"},
      {21, "-1", "below 0"},      {4, "123456 ", "wider"},      {21, "1000 ", "wider"},
  };
  for (const Bad& b : bad) {
    FieldText t = NumberFieldText(b.field, b.cell);
    EXPECT_FALSE(t.ok) << b.cell;
    EXPECT_NE(t.fault.find(b.words), std::string::npos) << b.cell << ": " << t.fault;
  }
}

}  // namespace
}  // namespace nutra::suite
