// Comma-separated tables as RFC 4180 writes them: cells quoted when they hold a comma, a quote,
// a line break or a blank at either end, quotes doubled inside, records ended by CRLF. The
// reader takes CRLF or LF line ends, a byte-order mark at the start and a last record without
// a line end, and names the line each record starts on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nutra {

struct CsvRecord {
  int line = 0;  // the line of the text the record starts on, from 1
  std::vector<std::string> cells;
};

struct CsvReadResult {
  bool ok = false;
  std::vector<CsvRecord> records;  // every record before the first fault
  int faultLine = 0;               // where the text stops being a table (when !ok)
  std::string fault;
};

// Empty lines between records are skipped. A fault: a quoted cell left open at the end of the
// text, a quote inside a cell that does not start with one, or text after a closing quote.
CsvReadResult ReadCsv(std::string_view text);

// One cell, quoted when it needs to be.
std::string CsvCell(std::string_view cell);
// One record: the cells separated by commas, ended by CRLF.
std::string CsvLine(const std::vector<std::string>& cells);

}  // namespace nutra
