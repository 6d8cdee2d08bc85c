#include "base/csv_table.h"

namespace nutra {
namespace {

bool AtLineEnd(std::string_view text, size_t pos) {
  return text[pos] == '\n' || (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n');
}

bool NeedsQuotes(std::string_view cell) {
  if (cell.empty()) return false;
  if (cell.front() == ' ' || cell.back() == ' ') return true;
  return cell.find_first_of(",\"\r\n") != std::string_view::npos;
}

}  // namespace

CsvRowReader::CsvRowReader(std::string_view text) : text_(text) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

bool CsvRowReader::Next(CsvRecord& out) {
  while (!failed() && pos_ < text_.size()) {
    if (AtLineEnd(text_, pos_)) {  // an empty line
      SkipLineEnd();
      continue;
    }
    out.line = line_;
    return ReadRecord(out.cells);
  }
  return false;
}

void CsvRowReader::SkipLineEnd() {
  pos_ += text_[pos_] == '\r' ? 2 : 1;
  ++line_;
}

bool CsvRowReader::Fail(int line, std::string why) {
  faultLine_ = line;
  fault_ = std::move(why);
  return false;
}

// One record up to and including its line end (or the end of the text); the cells' strings
// are used again from record to record.
bool CsvRowReader::ReadRecord(std::vector<std::string>& cells) {
  size_t n = 0;
  for (;;) {
    if (n == cells.size()) cells.emplace_back();
    std::string& cell = cells[n++];
    cell.clear();
    if (!ReadCell(cell)) return false;
    if (pos_ >= text_.size() || AtLineEnd(text_, pos_)) break;
    ++pos_;  // the comma
  }
  cells.resize(n);
  if (pos_ < text_.size()) SkipLineEnd();
  return true;
}

bool CsvRowReader::ReadCell(std::string& cell) {
  if (pos_ < text_.size() && text_[pos_] == '"') return ReadQuotedCell(cell);
  const size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd(text_, pos_)) {
    if (text_[pos_] == '"')
      return Fail(line_,
                  "a quote inside a cell that is not quoted (quote the cell and "
                  "double the quote)");
    ++pos_;
  }
  cell.assign(text_.substr(start, pos_ - start));
  return true;
}

bool CsvRowReader::ReadQuotedCell(std::string& cell) {
  int startLine = line_;
  ++pos_;
  for (;;) {
    if (pos_ >= text_.size()) return Fail(startLine, "a quoted cell is never closed");
    char c = text_[pos_++];
    if (c == '"') {
      if (pos_ < text_.size() && text_[pos_] == '"') {
        cell.push_back('"');
        ++pos_;
        continue;
      }
      if (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd(text_, pos_))
        return Fail(line_, "text after the closing quote of a cell");
      return true;
    }
    if (c == '\n') ++line_;
    cell.push_back(c);
  }
}

CsvReadResult ReadCsv(std::string_view text) {
  CsvReadResult result;
  CsvRowReader reader(text);
  CsvRecord record;
  while (reader.Next(record)) result.records.push_back(record);
  result.ok = !reader.failed();
  result.faultLine = reader.faultLine();
  result.fault = reader.fault();
  return result;
}

std::string CsvCell(std::string_view cell) {
  std::string out;
  AppendCsvCell(out, cell);
  return out;
}

void AppendCsvCell(std::string& out, std::string_view cell) {
  if (!NeedsQuotes(cell)) {
    out.append(cell);
    return;
  }
  out.push_back('"');
  for (char c : cell) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

std::string CsvLine(const std::vector<std::string>& cells) {
  std::string out;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out.push_back(',');
    AppendCsvCell(out, cells[i]);
  }
  out += "\r\n";
  return out;
}

}  // namespace nutra
