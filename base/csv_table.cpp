/*
 * Reads and writes comma-separated text. The reader moves one position forward through the text:
 * Next skips empty lines, ReadRecord gathers cells up to a line end, and ReadCell hands cells that
 * open with a quote to ReadQuotedCell. The first fault is kept and stops all further reading.
 * Writing goes through AppendCsvCell, and the formula guard is a separate step that neither
 * reading nor writing applies by itself.
 */
#include "base/csv_table.h"

#include <utility>

namespace nutra {
namespace {

// The empty test comes first because front and back need at least one character.
bool NeedsQuotes(std::string_view cell) {
  if (cell.empty()) return false;
  if (cell.front() == ' ' || cell.back() == ' ') return true;
  return cell.find_first_of(",\"\r\n") != std::string_view::npos;
}

}  // namespace

// Only a view is kept, so the caller's text must outlive the reader.
CsvRowReader::CsvRowReader(std::string_view text) : text_(text) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

bool CsvRowReader::Next(CsvRow& out) {
  while (!failed() && pos_ < text_.size()) {
    if (AtLineEnd()) {  // an empty line
      SkipLineEnd();
      continue;
    }
    out.line = line_;
    // Hands the unquoted strings of the last record out again, which is what ends the life of its
    // views.
    unquotedUsed_ = 0;
    return ReadRecord(out.cells);
  }
  return false;
}

// On false, out is left as it was. Otherwise its strings are assigned in place, so their storage
// can serve again from record to record.
bool CsvRowReader::Next(CsvRecord& out) {
  if (!Next(views_)) return false;
  out.line = views_.line;
  out.cells.resize(views_.cells.size());
  for (size_t i = 0; i < views_.cells.size(); ++i) out.cells[i].assign(views_.cells[i]);
  return true;
}

// Reads at pos_ without a bounds test; callers first make sure that pos_ is inside the text.
bool CsvRowReader::AtLineEnd() const {
  return text_[pos_] == '\n' || text_[pos_] == '\r';
}

bool CsvRowReader::AtCrLf() const {
  return text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n';
}

void CsvRowReader::SkipLineEnd() {
  // The pair is tested first, so CR LF counts as one line end and one line, not as a CR and then
  // an LF.
  if (AtCrLf()) {
    ++lineEnds_.crlf;
    pos_ += 2;
  } else {
    ++(text_[pos_] == '\r' ? lineEnds_.cr : lineEnds_.lf);
    ++pos_;
  }
  ++line_;
}

// failed() looks for a line above 0, so the line given must be at least 1. The false result lets
// callers return the call directly.
bool CsvRowReader::Fail(int line, std::string why) {
  faultLine_ = line;
  fault_ = std::move(why);
  return false;
}

// One record up to and including its line end (or the end of the text).
bool CsvRowReader::ReadRecord(std::vector<std::string_view>& cells) {
  size_t n = 0;
  for (;;) {
    if (n == cells.size()) cells.emplace_back();
    if (!ReadCell(cells[n++])) return false;
    if (pos_ >= text_.size() || AtLineEnd()) break;
    // ReadCell stops only at a comma, a line end or the end of the text, and the last two are
    // ruled out here. After a trailing comma the loop reads once more, so "a," gives two cells,
    // the second empty.
    ++pos_;  // the comma
  }
  // Drops slots left over from an earlier, longer record.
  cells.resize(n);
  if (pos_ < text_.size()) SkipLineEnd();
  return true;
}

bool CsvRowReader::ReadCell(std::string_view& cell) {
  if (pos_ < text_.size() && text_[pos_] == '"') return ReadQuotedCell(cell);
  const size_t start = pos_;
  for (; pos_ < text_.size(); ++pos_) {
    const char c = text_[pos_];
    if (c == ',' || c == '\n' || c == '\r') break;
    // Blanks are part of the cell, so a quote after a leading blank is a fault too.
    if (c == '"')
      return Fail(line_,
                  "a quote inside a cell that is not quoted (quote the cell and "
                  "double the quote)");
  }
  cell = text_.substr(start, pos_ - start);
  return true;
}

bool CsvRowReader::ReadQuotedCell(std::string_view& cell) {
  // line_ moves on with breaks inside the cell, so an unclosed cell is reported at the line where
  // it opens.
  int startLine = line_;
  const size_t start = ++pos_;
  std::string* own = nullptr;  // once a doubled quote is met: the cell's text so far, and on
  for (;;) {
    if (pos_ >= text_.size()) return Fail(startLine, "a quoted cell is never closed");
    char c = text_[pos_++];
    if (c == '"') {
      if (pos_ < text_.size() && text_[pos_] == '"') {
        if (own == nullptr) {
          // Growing a deque at its end does not move its strings, so views of earlier cells in
          // this record stay valid.
          if (unquotedUsed_ == unquoted_.size()) unquoted_.emplace_back();
          own = &unquoted_[unquotedUsed_++];
          // Copies the text before the first quote of the pair. For "a""b" with its outer quotes,
          // that is a; the quote and b are then appended, giving a"b.
          own->assign(text_.substr(start, pos_ - 1 - start));
        }
        own->push_back('"');
        ++pos_;
        continue;
      }
      if (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd())
        return Fail(line_, "text after the closing quote of a cell");
      // pos_ is already past the closing quote, hence the 1 taken off the length.
      cell = own != nullptr ? std::string_view(*own) : text_.substr(start, pos_ - 1 - start);
      return true;
    }
    // A line break inside the cell is the cell's own; it counts for the lines all the same.
    if (c == '\n' || (c == '\r' && (pos_ >= text_.size() || text_[pos_] != '\n'))) ++line_;
    if (own != nullptr) own->push_back(c);
  }
}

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
  // With a single form, only holds its bare name; with none it is still empty.
  return used > 1 ? "mixed: " + mixed : only;
}

CsvReadResult ReadCsv(std::string_view text) {
  CsvReadResult result;
  CsvRowReader reader(text);
  CsvRecord record;
  while (reader.Next(record)) result.records.push_back(record);
  result.ok = !reader.failed();
  result.faultLine = reader.faultLine();
  result.fault = reader.fault();
  result.lineEnds = reader.lineEnds();
  return result;
}

namespace {

bool StartsFormula(char c) {
  return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// The text starts with an apostrophe that a guard put there (or would have).
bool StartsWithGuard(std::string_view text) {
  // A lone apostrophe, or one before an ordinary character as in 'tis, is no guard and stays as it
  // is both ways.
  return text.size() >= 2 && text[0] == '\'' && (StartsFormula(text[1]) || text[1] == '\'');
}

}  // namespace

// =A1 becomes '=A1, and a text that already reads '=A1 becomes ''=A1, so taking one apostrophe off
// restores either.
std::string FormulaGuarded(std::string_view text) {
  if (text.empty() || !(StartsFormula(text[0]) || StartsWithGuard(text))) return std::string(text);
  return "'" + std::string(text);
}

std::string_view WithoutFormulaGuard(std::string_view cell) {
  return StartsWithGuard(cell) ? cell.substr(1) : cell;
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

// Cells are not guarded against formulas here; a caller that wants this passes them through
// FormulaGuarded first.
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
