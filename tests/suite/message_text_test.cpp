// How the tools quote a value in a message: short values whole, long ones cut to a piece with
// their length, never cutting a character in two, and nothing that acts on a terminal.
#include "suite/message_text.h"

#include <gtest/gtest.h>

namespace nutra::suite {
namespace {

TEST(MessageText, ValuesAreQuotedShortAndSafe) {
  const std::string forty(40, 'A');
  struct Case {
    std::string value;
    std::string quoted;
  };
  const Case cases[] = {
      {"", "\"\""},
      {"lots", "\"lots\""},
      {forty, "\"" + forty + "\""},
      {forty + "B", "\"" + forty + "…\" (41 characters)"},
      {std::string(20'000'000, 'x'), "\"" + std::string(40, 'x') + "…\" (20,000,000 characters)"},
      // Two-byte letters count as one character each and are never cut in two.
      {std::string(39, 'a') + "ØØ", "\"" + std::string(39, 'a') + "Ø…\" (41 characters)"},
      {"Smørrebrød 🍕", "\"Smørrebrød 🍕\""},
      // Control characters, C1 controls and bytes that are no UTF-8 as escapes.
      {"a\rb\nc\td", "\"a\\rb\\nc\\td\""},
      {"\x1B[2J\x7F", "\"\\x1B[2J\\x7F\""},
      {"\xC2\x9B"
       "31m",
       "\"\\u009B31m\""},
      {"\xFF\xC3", "\"\\xFF\\xC3\""},
  };
  for (const Case& c : cases) EXPECT_EQ(Quoted(c.value), c.quoted) << c.value.substr(0, 50);
}

TEST(MessageText, PiecesAndCounts) {
  EXPECT_EQ(Piece("24"), "24");
  EXPECT_EQ(Piece("SNACKS"), "SNACKS");
  EXPECT_EQ(Piece("A\x1B"), "\"A\\x1B\"");
  EXPECT_EQ(Piece(std::string(41, '9')), "\"" + std::string(40, '9') + "…\" (41 characters)");
  struct Count {
    size_t n;
    const char* text;
  };
  for (Count c : {Count{0, "0"}, Count{999, "999"}, Count{1000, "1,000"}, Count{999650, "999,650"},
                  Count{20971520, "20,971,520"}})
    EXPECT_EQ(WithThousands(c.n), c.text);
}

}  // namespace
}  // namespace nutra::suite
