#include "base/csv_table.h"

namespace nutra {
namespace {

// Reads records one cell at a time; `pos` always points at the next unread byte.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  }

  CsvReadResult ReadAll() {
    CsvReadResult result;
    while (pos_ < text_.size()) {
      if (AtLineEnd()) {  // an empty line
        SkipLineEnd();
        continue;
      }
      CsvRecord record;
      record.line = line_;
      if (!ReadRecord(record.cells)) {
        result.faultLine = faultLine_;
        result.fault = fault_;
        return result;
      }
      result.records.push_back(std::move(record));
    }
    result.ok = true;
    return result;
  }

 private:
  bool AtLineEnd() const {
    return text_[pos_] == '\n' ||
           (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n');
  }
  void SkipLineEnd() {
    pos_ += text_[pos_] == '\r' ? 2 : 1;
    ++line_;
  }
  bool Fail(int line, std::string why) {
    faultLine_ = line;
    fault_ = std::move(why);
    return false;
  }

  // One record up to and including its line end (or the end of the text).
  bool ReadRecord(std::vector<std::string>& cells) {
    for (;;) {
      cells.emplace_back();
      if (!ReadCell(cells.back())) return false;
      if (pos_ >= text_.size()) return true;
      if (AtLineEnd()) {
        SkipLineEnd();
        return true;
      }
      ++pos_;  // the comma
    }
  }

  bool ReadCell(std::string& cell) {
    if (pos_ < text_.size() && text_[pos_] == '"') return ReadQuotedCell(cell);
    while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) {
      if (text_[pos_] == '"')
        return Fail(line_,
                    "a quote inside a cell that is not quoted (quote the cell and "
                    "double the quote)");
      cell.push_back(text_[pos_++]);
    }
    return true;
  }

  bool ReadQuotedCell(std::string& cell) {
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
        if (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd())
          return Fail(line_, "text after the closing quote of a cell");
        return true;
      }
      if (c == '\n') ++line_;
      cell.push_back(c);
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
  int faultLine_ = 0;
  std::string fault_;
};

bool NeedsQuotes(std::string_view cell) {
  if (cell.empty()) return false;
  if (cell.front() == ' ' || cell.back() == ' ') return true;
  return cell.find_first_of(",\"\r\n") != std::string_view::npos;
}

}  // namespace

CsvReadResult ReadCsv(std::string_view text) {
  return CsvReader(text).ReadAll();
}

std::string CsvCell(std::string_view cell) {
  if (!NeedsQuotes(cell)) return std::string(cell);
  std::string out = "\"";
  for (char c : cell) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

std::string CsvLine(const std::vector<std::string>& cells) {
  std::string out;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out.push_back(',');
    out += CsvCell(cells[i]);
  }
  out += "\r\n";
  return out;
}

}  // namespace nutra
