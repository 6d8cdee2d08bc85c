// The comma-separated table reader and writer: RFC 4180 quoting both ways, line ends, the line
// each record starts on, and the faults that stop a table.
#include "base/csv_table.h"

#include <gtest/gtest.h>

#include "base/cp437_text.h"

namespace nutra::suite {
namespace {

using Cells = std::vector<std::string>;

TEST(CsvTable, ReadsQuotedCellsCommasLineBreaksAndDoubledQuotes) {
  struct Case {
    const char* text;
    std::vector<Cells> records;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"a,b,c\r\n1,2,3\r\n", {{"a", "b", "c"}, {"1", "2", "3"}}, {1, 2}},
      {"a,b\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},  // LF ends, no end on the last line
      {"\"BUTTER, SALTED\",\"1 pat (1\"\" sq)\"\r\n", {{"BUTTER, SALTED", "1 pat (1\" sq)"}}, {1}},
      {"\"two\r\nlines\",x\r\nnext,y\r\n", {{"two\r\nlines", "x"}, {"next", "y"}}, {1, 3}},
      {"a,,\r\n,\r\n", {{"a", "", ""}, {"", ""}}, {1, 2}},  // empty cells, also at the end
      {"\r\n\r\na\r\n\r\nb\r\n", {{"a"}, {"b"}}, {3, 5}},   // empty lines are skipped
      {"\xEF\xBB\xBFname\r\n", {{"name"}}, {1}},            // a spreadsheet's byte-order mark
      {"\"\",\" lead\",\"\"\"\"\r\n", {{"", " lead", "\""}}, {1}},
      {" x , y \r\n", {{" x ", " y "}}, {1}},  // blanks belong to the cell
  };
  for (const Case& c : cases) {
    CsvReadResult r = ReadCsv(c.text);
    ASSERT_TRUE(r.ok) << c.text << ": " << r.fault;
    ASSERT_EQ(r.records.size(), c.records.size()) << c.text;
    for (size_t i = 0; i < c.records.size(); ++i) {
      EXPECT_EQ(r.records[i].cells, c.records[i]) << c.text;
      EXPECT_EQ(r.records[i].line, c.lines[i]) << c.text;
    }
  }
}

// The same table with each form of line end: the same records on the same lines, the form
// named; a text of several forms takes each as a line end and counts them.
TEST(CsvTable, EveryLineEndFormIsReadAndNamed) {
  struct Case {
    const char* text;
    const char* form;
  };
  const Case cases[] = {
      {"a,b\n\"x\ny\",2\n\n3,4\n", "LF"},
      {"a,b\r\n\"x\r\ny\",2\r\n\r\n3,4\r\n", "CR LF"},
      {"a,b\r\"x\ry\",2\r\r3,4\r", "CR"},
      {"a,b\r\n\"x\ny\",2\n\r3,4", "mixed: 1 LF, 1 CR LF, 1 CR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    CsvReadResult r = ReadCsv(c.text);
    ASSERT_TRUE(r.ok) << r.fault;
    ASSERT_EQ(r.records.size(), 3u);
    EXPECT_EQ(r.records[0].cells, (Cells{"a", "b"}));
    EXPECT_EQ(r.records[1].cells[1], "2");
    EXPECT_EQ(r.records[2].cells, (Cells{"3", "4"}));
    EXPECT_EQ(r.records[1].line, 2);
    EXPECT_EQ(r.records[2].line, 5);  // the quoted cell's line break and the empty line count
    EXPECT_EQ(LineEndForm(r.lineEnds), c.form);
  }
  EXPECT_EQ(LineEndForm(ReadCsv("one line").lineEnds), "");
}

// What a spreadsheet would run as a formula gets an apostrophe before it; reading takes back
// exactly the one the writer added, also from a text that starts with apostrophes itself.
TEST(CsvTable, FormulaCellsAreGuardedAndTheGuardIsTakenBackExactly) {
  struct Case {
    std::string text, guarded;
  };
  const Case cases[] = {
      {"=HYPERLINK(\"http://x\",\"y\")", "'=HYPERLINK(\"http://x\",\"y\")"},
      {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
      {"+1+1", "'+1+1"},
      {"-LOW FAT-", "'-LOW FAT-"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tX", "'\tX"},
      {"\rX", "'\rX"},
      {"'=X", "''=X"},  // already an apostrophe before a formula: one more
      {"''", "'''"},
      {"'TIS", "'TIS"},  // an apostrophe before anything else is the text's own
      {"'", "'"},
      {" =X", " =X"},  // a blank first: text to a spreadsheet
      {"MILK, WHOLE", "MILK, WHOLE"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormulaGuarded(c.text), c.guarded) << c.text;
    EXPECT_EQ(WithoutFormulaGuard(c.guarded), c.text) << c.text;
  }
}

TEST(CsvTable, FaultsNameTheLineAndKeepTheRecordsBefore) {
  struct Case {
    const char* text;
    int line;
    const char* words;
    size_t recordsBefore;
  };
  const Case cases[] = {
      {"a\r\n\"open\r\nb\r\n", 2, "never closed", 1},
      {"a\r\nb\"c\r\n", 2, "not quoted", 1},
      {"a\r\n\"x\r\ny\"z,1\r\n", 3, "after the closing quote", 1},
  };
  for (const Case& c : cases) {
    CsvReadResult r = ReadCsv(c.text);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_EQ(r.faultLine, c.line) << c.text;
    EXPECT_NE(r.fault.find(c.words), std::string::npos) << r.fault;
    EXPECT_EQ(r.records.size(), c.recordsBefore) << c.text;
  }
}

TEST(CsvTable, WrittenCellsReadBackTheSame) {
  const Cells cells = {"plain", "", "a,b", "say \"hi\"", "two\r\nlines", " 35.9", "2125 ", "x"};
  std::string line = CsvLine(cells);
  EXPECT_EQ(line, "plain,,\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\",\" 35.9\",\"2125 \",x\r\n");
  CsvReadResult r = ReadCsv(line + line);
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.records.size(), 2u);
  EXPECT_EQ(r.records[0].cells, cells);
  EXPECT_EQ(r.records[1].line, 3);
}

TEST(Cp437Text, Utf8BecomesTheSuiteBytesOrSaysWhyNot) {
  Cp437Text ok = Utf8ToCp437("CAF\xC3\x89 \xC2\xBD");  // CAFÉ ½
  ASSERT_TRUE(ok.ok);
  EXPECT_EQ(ok.bytes, "CAF\x90 \xAB");
  struct Case {
    const char* text;
    const char* words;
  };
  const Case bad[] = {
      {"A\xE2\x82\xAC", "does not have"},  // the euro sign
      {"A\tB", "control"},
      {"A\xC3", "not UTF-8"},
      {"\xC0\xAF", "not UTF-8"},  // an overlong slash
      {"\xED\xA0\x80", "not UTF-8"},
      {"\xF8\x88\x80\x80\x80", "not UTF-8"},
  };
  for (const Case& c : bad) {
    Cp437Text r = Utf8ToCp437(c.text);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_NE(r.fault.find(c.words), std::string::npos) << r.fault;
  }
}

}  // namespace
}  // namespace nutra::suite
