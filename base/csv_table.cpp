#include "base/csv_table.h"

#include <utility>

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
        result.lineEnds = lineEnds_;
        return result;
      }
      result.records.push_back(std::move(record));
    }
    result.ok = true;
    result.lineEnds = lineEnds_;
    return result;
  }

 private:
  bool AtLineEnd() const { return text_[pos_] == '\n' || text_[pos_] == '\r'; }
  bool AtCrLf() const {
    return text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n';
  }
  void SkipLineEnd() {
    if (AtCrLf()) {
      ++lineEnds_.crlf;
      pos_ += 2;
    } else {
      ++(text_[pos_] == '\r' ? lineEnds_.cr : lineEnds_.lf);
      ++pos_;
    }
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
      // A line break inside the cell is the cell's own; it counts for the lines all the same.
      if (c == '\n' || (c == '\r' && (pos_ >= text_.size() || text_[pos_] != '\n'))) ++line_;
      cell.push_back(c);
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
  int faultLine_ = 0;
  std::string fault_;
  LineEndCounts lineEnds_;
};

bool NeedsQuotes(std::string_view cell) {
  if (cell.empty()) return false;
  if (cell.front() == ' ' || cell.back() == ' ') return true;
  return cell.find_first_of(",\"\r\n") != std::string_view::npos;
}

}  // namespace

std::string LineEndForm(const LineEndCounts& counts) {
  const std::pair<size_t, const char*> forms[] = {
      {counts.lf, "LF"}, {counts.crlf, "CR LF"}, {counts.cr, "CR"}};
  std::string only, mixed;
  int used = 0;
  for (const auto& [count, name] : forms) {
    if (count == 0) continue;
    ++used;
    only = name;
    mixed += (mixed.empty() ? "" : ", ") + std::to_string(count) + " " + name;
  }
  return used > 1 ? "mixed: " + mixed : only;
}

CsvReadResult ReadCsv(std::string_view text) {
  return CsvReader(text).ReadAll();
}

namespace {

bool StartsFormula(char c) {
  return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// The text starts with an apostrophe that a guard put there (or would have).
bool StartsWithGuard(std::string_view text) {
  return text.size() >= 2 && text[0] == '\'' && (StartsFormula(text[1]) || text[1] == '\'');
}

}  // namespace

std::string FormulaGuarded(std::string_view text) {
  if (text.empty() || !(StartsFormula(text[0]) || StartsWithGuard(text))) return std::string(text);
  return "'" + std::string(text);
}

std::string WithoutFormulaGuard(std::string_view cell) {
  return std::string(StartsWithGuard(cell) ? cell.substr(1) : cell);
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
