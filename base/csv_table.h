// Comma-separated tables as RFC 4180 writes them: cells quoted when they hold a comma, a quote,
// a line break or a blank at either end, quotes doubled inside, records ended by CRLF. The
// reader takes every line-end form (CR LF, LF, and CR alone as old Macintosh programs write
// it) and counts each, a byte-order mark at the start and a last record without a line end,
// and names the line each record starts on.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace nutra {

struct CsvRecord {
  int line = 0;  // the line of the text the record starts on, from 1
  std::vector<std::string> cells;
};
// The same with the cells as views into the text read (a quoted cell with a doubled quote into
// the reader's own copy), valid until the next record is read.
struct CsvRow {
  int line = 0;
  std::vector<std::string_view> cells;
};

// The line ends of a text outside quoted cells, by form.
struct LineEndCounts {
  size_t lf = 0, crlf = 0, cr = 0;
};
// The form's name: "LF", "CR LF", "CR" (alone), "" for none; for a mix of forms each with its
// count ("mixed: 3 LF, 1 CR").
std::string LineEndForm(const LineEndCounts& counts);

struct CsvReadResult {
  bool ok = false;
  LineEndCounts lineEnds;
  std::vector<CsvRecord> records;  // every record before the first fault
  int faultLine = 0;               // where the text stops being a table (when !ok)
  std::string fault;
};

// Reads a table a record at a time, by the rules of ReadCsv below: Next gives the next record
// (its cells' strings used again), false at the end of the text or at a fault.
class CsvRowReader {
 public:
  explicit CsvRowReader(std::string_view text);
  bool Next(CsvRecord& out);
  bool Next(CsvRow& out);
  bool failed() const { return faultLine_ > 0; }
  int faultLine() const { return faultLine_; }
  const std::string& fault() const { return fault_; }
  const LineEndCounts& lineEnds() const { return lineEnds_; }  // of the text read so far

 private:
  bool AtLineEnd() const;
  bool AtCrLf() const;
  void SkipLineEnd();
  bool Fail(int line, std::string why);
  bool ReadRecord(std::vector<std::string_view>& cells);
  bool ReadCell(std::string_view& cell);
  bool ReadQuotedCell(std::string_view& cell);

  std::string_view text_;
  size_t pos_ = 0;  // the next unread byte
  int line_ = 1;
  int faultLine_ = 0;
  std::string fault_;
  LineEndCounts lineEnds_;
  std::deque<std::string> unquoted_;  // the quoted cells with doubled quotes of the record
  size_t unquotedUsed_ = 0;
  CsvRow views_;  // for the records read as strings
};

// Empty lines between records are skipped. A fault: a quoted cell left open at the end of the
// text, a quote inside a cell that does not start with one, or text after a closing quote.
CsvReadResult ReadCsv(std::string_view text);

// A text cell that a spreadsheet would take for a formula (its first character one of
// = + - @, a tab or a carriage return) is written with an apostrophe before it, which a
// spreadsheet shows as text and does not show; a text that starts with an apostrophe before
// one of those (or before another apostrophe) gets one more, so that reading takes back
// exactly one: WithoutFormulaGuard(FormulaGuarded(t)) == t for every text. Number cells are
// never guarded: "-2.5" stays a number.
std::string FormulaGuarded(std::string_view text);
std::string_view WithoutFormulaGuard(std::string_view cell);  // a view into the cell

// One cell, quoted when it needs to be (appended to out).
std::string CsvCell(std::string_view cell);
void AppendCsvCell(std::string& out, std::string_view cell);
// One record: the cells separated by commas, ended by CRLF.
std::string CsvLine(const std::vector<std::string>& cells);

}  // namespace nutra
