#include "platform/ansi_frame.h"

#include <cstring>

#include "platform/cp437.h"

namespace nutra {
namespace {

// DOS numbers blue in bit 0 and red in bit 2, ANSI the other way round.
int AnsiColor(uint8_t dos) {
  int low = dos & 7;
  return ((low & 1) << 2) | (low & 2) | ((low & 4) >> 2);
}

void AppendNumber(std::string& out, int n) {
  char buf[12];
  int len = 0;
  do {
    buf[len++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  while (len > 0) out += buf[--len];
}

std::string Csi(int n, char final) {
  std::string s = "\033[";
  if (n != 1) AppendNumber(s, n);
  return s + final;
}

const std::string& Shorter(const std::string& a, const std::string& b) {
  return b.size() < a.size() ? b : a;
}

// The row's cells as eight-byte words, mixed: rows that hash alike are compared cell by cell.
uint64_t HashRow(const std::array<Cell, kScreenCols>& cells) {
  static_assert(sizeof(cells) % 8 == 0);
  uint64_t h = 0x9E3779B97F4A7C15ull;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(cells.data());
  for (size_t i = 0; i < sizeof(cells); i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 0x100000001B3ull;
    h ^= h >> 29;
  }
  return h;
}

bool SameRow(const std::array<Cell, kScreenCols>& a, const std::array<Cell, kScreenCols>& b) {
  static_assert(sizeof(Cell) == 3, "cells compare as bytes");
  return std::memcmp(a.data(), b.data(), sizeof(a)) == 0;
}

}  // namespace

AnsiFrameEncoder::AnsiFrameEncoder(const AnsiTerminalTraits& traits) : traits_(traits) {
  for (int b = 0; b < 256; ++b)
    glyphs_[static_cast<size_t>(b)] = Cp437ToUtf8(std::string(1, static_cast<char>(b)));
  for (int fg = 0; fg < 16; ++fg)
    for (int bg = 0; bg < 16; ++bg)
      looks_[static_cast<size_t>(fg * 16 + bg)] =
          ComputeLook(static_cast<uint8_t>(fg), static_cast<uint8_t>(bg));
}

AnsiFrameEncoder::Look AnsiFrameEncoder::ComputeLook(uint8_t fg, uint8_t bg) const {
  Look l;
  if (traits_.sixteenColors) {
    l.fg = static_cast<int8_t>(((fg & 8) ? 90 : 30) + AnsiColor(fg));
    l.bg = static_cast<int8_t>(((bg & 8) ? 100 : 40) + AnsiColor(bg));
  } else {
    // Eight colours: a bright foreground is bold; a bright background cannot be shown.
    l.fg = static_cast<int8_t>(30 + AnsiColor(fg));
    l.bg = static_cast<int8_t>(40 + AnsiColor(bg));
    l.bold = (fg & 8) != 0;
  }
  if (traits_.normalIsDefault && bg == 0) {
    // Black is the terminal's own background, and grey on it its own foreground.
    l.bg = kDefaultBg;
    if (fg == 7) l.fg = kDefaultFg;
  }
  return l;
}

bool AnsiFrameEncoder::ShowsAs(const Shown& s, const Cell& c) const {
  if (s.look.fg < 0) return false;
  const Look& l = LookOf(c);
  if (IsBlank(s.ch) && IsBlank(c.ch)) {
    // An erased cell stands for a blank in Normal grey (terminals erase to their own default
    // foreground); other blanks keep their colours, so that the terminal's cells say what the
    // screen's say.
    if (s.look.fg == kErased) return s.look.bg == l.bg && c.fg == 7;
    return s.look == l;
  }
  return s.ch == c.ch && s.look == l;
}

AnsiFrameEncoder::Look AnsiFrameEncoder::PenLook() const {
  if (!pen_.reverse) return pen_.look;
  return Look{static_cast<int8_t>(pen_.look.bg - 10), static_cast<int8_t>(pen_.look.fg + 10),
              pen_.look.bold};
}

AnsiFrameEncoder::Look AnsiFrameEncoder::ErasedLook(int8_t bg) const {
  return Look{kErased, traits_.backColorErase ? bg : kDefaultBg, false};
}

// The SGR sequence from the pen in force to another: the changed attributes only, or a reset
// and the attributes that differ from the terminal's defaults, whichever is shorter.
std::string AnsiFrameEncoder::PenBytes(const Pen& to) const {
  auto build = [&](bool reset) {
    std::string s = "\033[";
    auto add = [&](int v) {
      if (s.size() > 2) s += ';';
      AppendNumber(s, v);
    };
    if (reset) {
      if (to.look.bold) add(1);
      if (to.reverse) add(7);
      if (to.look.fg != kDefaultFg) add(to.look.fg);
      if (to.look.bg != kDefaultBg) add(to.look.bg);
      if (s.size() > 2) s.insert(2, "0;");  // "ESC [ m" alone is the reset
    } else {
      if (to.reverse != pen_.reverse) add(to.reverse ? 7 : 27);
      if (to.look.bold != pen_.look.bold) add(to.look.bold ? 1 : 22);
      if (to.look.fg != pen_.look.fg) add(to.look.fg);
      if (to.look.bg != pen_.look.bg) add(to.look.bg);
    }
    return s + "m";
  };
  std::string reset = build(true);
  return penKnown_ ? Shorter(reset, build(false)) : reset;
}

void AnsiFrameEncoder::SetPen(const Look& want, std::string& out, bool mayReverse) {
  if (penKnown_ && PenLook() == want && (mayReverse || !pen_.reverse)) return;
  // Either the colours themselves, or (for a pair that is another pair swapped) reverse video,
  // whichever takes fewer bytes from the pen in force.
  Pen chosen{want, false};
  std::string best = PenBytes(chosen);
  bool swappable = !want.bold && want.fg != kDefaultFg && want.bg != kDefaultBg;
  if (mayReverse && swappable) {
    Pen swapped{Look{static_cast<int8_t>(want.bg - 10), static_cast<int8_t>(want.fg + 10), false},
                true};
    std::string s = PenBytes(swapped);
    if (s.size() < best.size()) {
      best = s;
      chosen = swapped;
    }
  }
  out += best;
  pen_ = chosen;
  penKnown_ = true;
}

std::string AnsiFrameEncoder::Vertical(int from, int to) const {
  if (from == to) return "";
  std::string best = to > from ? Csi(to - from, 'B') : Csi(from - to, 'A');
  if (traits_.rowAbsolute) best = Shorter(best, Csi(to, 'd'));
  if (to > from && traits_.lineFeedIsDown)
    best = Shorter(best, std::string(static_cast<size_t>(to - from), '\n'));
  return best;
}

std::string AnsiFrameEncoder::Horizontal(const Screen& screen, int row, int from, int to) const {
  if (from == to) return "";
  if (to < from) {
    int n = from - to;
    std::string best = Shorter(std::string(static_cast<size_t>(n), '\b'), Csi(n, 'D'));
    return Shorter(best, "\r" + Horizontal(screen, row, 1, to));
  }
  std::string best = Csi(to - from, 'C');
  // Writing the cells in between again costs their bytes, when they already show what the
  // screen holds in the colours of the pen.
  std::string again;
  Look pen = PenLook();
  for (int c = from; c < to && again.size() < best.size(); ++c) {
    const Cell& cell = screen.At(row, c);
    const Shown& s = shown_[static_cast<size_t>(row - 1)][static_cast<size_t>(c - 1)];
    const std::string& g = glyphs_[cell.ch];
    if (!penKnown_ || !ShowsAs(s, cell) || !(pen == LookOf(cell)) || g.size() != 1) return best;
    again += g;
  }
  return Shorter(best, again);
}

void AnsiFrameEncoder::MoveTo(const Screen& screen, int row, int col, std::string& out) {
  if (cursorKnown_ && row_ == row && col_ == col) return;
  std::string best = "\033[";
  if (row != 1 || col != 1) AppendNumber(best, row);
  if (col != 1) {
    best += ';';
    AppendNumber(best, col);
  }
  best += 'H';
  if (cursorKnown_) {
    best = Shorter(best, Vertical(row_, row) + Horizontal(screen, row, col_, col));
    if (col_ != 1)
      best = Shorter(best, "\r" + Vertical(row_, row) + Horizontal(screen, row, 1, col));
  }
  out += best;
  row_ = row;
  col_ = col;
  cursorKnown_ = true;
}

int AnsiFrameEncoder::CellsOverErased(const Row& cells) const {
  Shown erased{' ', ErasedLook(LookOf(Cell{}).bg)};
  int n = 0;
  for (const Cell& c : cells)
    if (!ShowsAs(erased, c)) ++n;
  return n;
}

int AnsiFrameEncoder::RepaintCost(const std::array<Shown, kScreenCols>& shown,
                                  const Row& cells) const {
  // The changed cells and a cursor move to each stretch of them; a blank end of the row that
  // changed is one erase.
  const Shown erased{' ', ErasedLook(LookOf(Cell{}).bg)};
  size_t tail = kScreenCols;
  while (tail > 0 && ShowsAs(erased, cells[tail - 1])) --tail;
  int cost = 0, same = kScreenCols, tailChanged = 0;
  for (size_t c = 0; c < kScreenCols; ++c) {
    if (ShowsAs(shown[c], cells[c])) {
      ++same;
    } else if (c >= tail) {
      ++tailChanged;
    } else {
      cost += same > 3 ? 5 : 1 + same;
      same = 0;
    }
  }
  return cost + (tailChanged > 3 ? 8 : tailChanged);
}

AnsiFrameEncoder::Scrolling AnsiFrameEncoder::FindScrolling(const Screen& screen,
                                                            const RowFlags& dirty) const {
  Scrolling best;
  // Row 25 stays out of every scroll where its last cell may not be written back.
  const int last = traits_.lastCellSafe ? kScreenRows : kScreenRows - 1;
  std::array<uint64_t, kScreenRows> want{};
  std::array<int, kScreenRows> changed{};
  std::array<int, kScreenRows> overErased;
  overErased.fill(-1);
  int dirtyRows = 0;
  for (int r = 1; r <= last; ++r) {
    size_t i = static_cast<size_t>(r - 1);
    if (!dirty[i]) {
      want[i] = hashes_[i];
      continue;
    }
    ++dirtyRows;
    const Row& cells = screen.RowCells(r);
    want[i] = HashRow(cells);
    changed[i] = RepaintCost(shown_[i], cells);
  }
  if (dirtyRows < 2) return best;
  auto matches = [&](int r, int d) {
    int o = r + d;
    return o >= 1 && o <= last &&
           want[static_cast<size_t>(r - 1)] == hashes_[static_cast<size_t>(o - 1)] &&
           SameRow(screen.RowCells(r), rows_[static_cast<size_t>(o - 1)]);
  };
  for (int d = 1 - last; d <= last - 1; ++d) {
    int n = d > 0 ? d : -d;
    if (d == 0 || (d > 0 && !traits_.scrollCount && !traits_.lineFeedIsDown)) continue;
    // Setting the region, scrolling, setting it back and coming back to the rows.
    const long overhead = traits_.scrollCount ? 20 : 24 + 2L * n;
    for (int r = 1; r <= last;) {
      if (!matches(r, d)) {
        ++r;
        continue;
      }
      int a = r;
      long gain = -overhead;
      for (; r <= last && matches(r, d); ++r) gain += changed[static_cast<size_t>(r - 1)];
      if (gain <= best.gain) continue;
      int b = r - 1, top = d > 0 ? a : a - n, bottom = d > 0 ? b + n : b;
      // The rows scrolled in come in blank and are painted again.
      for (int e = d > 0 ? b + 1 : top, k = 0; k < n; ++e, ++k) {
        int& over = overErased[static_cast<size_t>(e - 1)];
        if (over < 0) {
          over = CellsOverErased(screen.RowCells(e));
          if (over > 0) over += 4;  // and a move to the row
        }
        gain -= over - changed[static_cast<size_t>(e - 1)];
      }
      if (gain > best.gain) best = Scrolling{top, bottom, d, gain};
    }
  }
  return best;
}

void AnsiFrameEncoder::ApplyScrolling(const Scrolling& s, const Screen& screen, std::string& out,
                                      RowFlags& dirty) {
  // Rows scrolled in are erased in the background of the pen where the terminal does that.
  if (traits_.backColorErase) SetPen(LookOf(Cell{}), out, false);
  const int n = s.shift > 0 ? s.shift : -s.shift;
  out += "\033[";
  AppendNumber(out, s.top);
  out += ';';
  AppendNumber(out, s.bottom);
  out += 'r';  // the region set; the cursor goes home
  if (traits_.scrollCount) {
    out += Csi(n, s.shift > 0 ? 'S' : 'T');
  } else {
    out += "\033[";
    AppendNumber(out, s.shift > 0 ? s.bottom : s.top);
    out += 'H';
    for (int k = 0; k < n; ++k) out += s.shift > 0 ? "\n" : "\033M";
  }
  out += "\033[r";  // the whole screen again; the cursor home
  row_ = col_ = 1;
  cursorKnown_ = true;
  auto moveRow = [&](int to, int from) {
    size_t t = static_cast<size_t>(to - 1), f = static_cast<size_t>(from - 1);
    shown_[t] = shown_[f];
    rows_[t] = rows_[f];
    hashes_[t] = hashes_[f];
  };
  if (s.shift > 0)
    for (int r = s.top; r <= s.bottom - n; ++r) moveRow(r, r + n);
  else
    for (int r = s.bottom; r >= s.top + n; --r) moveRow(r, r - n);
  const int exposedFrom = s.shift > 0 ? s.bottom - n + 1 : s.top;
  const Shown erased{' ', ErasedLook(PenLook().bg)};
  for (int r = s.top; r <= s.bottom; ++r) {
    size_t i = static_cast<size_t>(r - 1);
    if (r >= exposedFrom && r < exposedFrom + n) {
      shown_[i].fill(erased);
      dirty[i] = true;
    } else {
      dirty[i] = !SameRow(screen.RowCells(r), rows_[i]);
    }
  }
}

bool AnsiFrameEncoder::EraseTail(const Screen& screen, int r, int c, std::string& out) {
  // The rest of the row blank in one background: erase it when that beats writing it.
  auto& shownRow = shown_[static_cast<size_t>(r - 1)];
  const Row& cells = screen.RowCells(r);
  const Look look = LookOf(cells[static_cast<size_t>(c - 1)]);
  const Shown erased{' ', ErasedLook(look.bg)};
  int changed = 0;
  for (int t = c; t <= kScreenCols; ++t) {
    const Cell& tc = cells[static_cast<size_t>(t - 1)];
    if (!ShowsAs(erased, tc)) return false;
    if (!ShowsAs(shownRow[static_cast<size_t>(t - 1)], tc)) ++changed;
  }
  if (changed <= 3) return false;
  MoveTo(screen, r, c, out);
  SetPen(look, out, false);  // erasing takes the background of the pen, not reversed
  out += "\033[K";
  for (int t = c; t <= kScreenCols; ++t) shownRow[static_cast<size_t>(t - 1)] = erased;
  return true;
}

void AnsiFrameEncoder::PaintRow(const Screen& screen, int r, std::string& out) {
  auto& shownRow = shown_[static_cast<size_t>(r - 1)];
  const Row& cells = screen.RowCells(r);
  const int last = r == kScreenRows && !traits_.lastCellSafe ? kScreenCols - 1 : kScreenCols;
  for (int c = 1; c <= last; ++c) {
    const Cell& cell = cells[static_cast<size_t>(c - 1)];
    Shown& s = shownRow[static_cast<size_t>(c - 1)];
    if (ShowsAs(s, cell)) continue;
    if (IsBlank(cell.ch) && EraseTail(screen, r, c, out)) return;
    MoveTo(screen, r, c, out);
    SetPen(LookOf(cell), out);
    out += glyphs_[cell.ch];
    s = Shown{cell.ch, PenLook()};
    if (c == kScreenCols) {
      cursorKnown_ = false;  // the wrap is pending; where the cursor stands is the terminal's
    } else {
      ++col_;
    }
  }
}

size_t AnsiFrameEncoder::FreshFrameLeast(const Screen& screen, const RowFlags* only) const {
  // The clear itself, and a byte for every cell that an erase does not leave right.
  size_t least = 10;
  for (int r = 1; r <= kScreenRows; ++r)
    if (only == nullptr || (*only)[static_cast<size_t>(r - 1)])
      least += static_cast<size_t>(CellsOverErased(screen.RowCells(r)));
  return least;
}

void AnsiFrameEncoder::RememberRows(const Screen& screen, const RowFlags& dirty) {
  for (int r = 1; r <= kScreenRows; ++r) {
    size_t i = static_cast<size_t>(r - 1);
    if (!dirty[i]) continue;
    rows_[i] = screen.RowCells(r);
    hashes_[i] = HashRow(rows_[i]);
  }
}

std::string AnsiFrameEncoder::FreshFrame(const Screen& screen) {
  std::string out;
  penKnown_ = false;
  SetPen(LookOf(Cell{}), out, false);
  out += "\033[H\033[2J";
  row_ = col_ = 1;
  cursorKnown_ = true;
  const Shown blank{' ', ErasedLook(PenLook().bg)};
  for (auto& row : shown_) row.fill(blank);
  known_ = true;
  for (int r = 1; r <= kScreenRows; ++r) PaintRow(screen, r, out);
  MoveTo(screen, screen.row(), screen.col(), out);
  RowFlags all;
  all.fill(true);
  RememberRows(screen, all);
  return out;
}

std::string AnsiFrameEncoder::Frame(const Screen& screen) {
  if (!known_) return FreshFrame(screen);
  RowFlags dirty{};
  bool any = false;
  for (int r = 1; r <= kScreenRows; ++r) {
    dirty[static_cast<size_t>(r - 1)] =
        !SameRow(screen.RowCells(r), rows_[static_cast<size_t>(r - 1)]);
    any = any || dirty[static_cast<size_t>(r - 1)];
  }
  const int toRow = screen.row(), toCol = screen.col();
  const bool backHere = cursorKnown_ && row_ == toRow && col_ == toCol;
  if (!any && backHere) return "";
  const Pen startPen = pen_;
  const bool startPenKnown = penKnown_;
  std::string out;
  if (traits_.scrollRegion && any) {
    Scrolling s = FindScrolling(screen, dirty);
    if (s.gain > 0) ApplyScrolling(s, screen, out, dirty);
  }
  for (int r = 1; r <= kScreenRows; ++r)
    if (dirty[static_cast<size_t>(r - 1)]) PaintRow(screen, r, out);
  std::string back;
  MoveTo(screen, toRow, toCol, back);
  if (traits_.saveRestore && backHere && startPenKnown && !out.empty() && back.size() > 4) {
    // The cursor comes back to where it stood: saving it (ESC 7) and restoring it (ESC 8, which
    // also restores the pen) beats moving it back.
    out = "\0337" + out + "\0338";
    pen_ = startPen;
  } else {
    out += back;
  }
  if (out.size() > FreshFrameLeast(screen, &dirty) &&
      out.size() > FreshFrameLeast(screen, nullptr)) {
    // A screen that changed nearly everywhere is cheaper cleared and painted afresh.
    const auto shown = shown_;
    const Pen pen = pen_;
    const int row = row_, col = col_;
    const bool cursorKnown = cursorKnown_, penKnown = penKnown_;
    std::string fresh = FreshFrame(screen);
    if (fresh.size() < out.size()) return fresh;
    shown_ = shown;
    pen_ = pen;
    penKnown_ = penKnown;
    row_ = row, col_ = col, cursorKnown_ = cursorKnown;
  }
  RememberRows(screen, dirty);
  return out;
}

Screen AnsiFrameEncoder::LastSent() const {
  Screen s;
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c)
      s.Put(r, c, rows_[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)]);
  return s;
}

void AnsiFrameEncoder::Assume(const Screen& screen, int unknownRow) {
  for (int r = 1; r <= kScreenRows; ++r) {
    size_t i = static_cast<size_t>(r - 1);
    const Row& cells = screen.RowCells(r);
    for (size_t c = 0; c < kScreenCols; ++c)
      shown_[i][c] = r == unknownRow ? Shown{} : Shown{cells[c].ch, LookOf(cells[c])};
    // A row not known is remembered as no screen row can be, so that it is looked at.
    rows_[i] = cells;
    if (r == unknownRow) rows_[i][0].ch = 0xFF, rows_[i][0].fg = 0xFF;
    hashes_[i] = HashRow(rows_[i]);
  }
  known_ = true;
  penKnown_ = false;
  cursorKnown_ = false;
}

std::string AnsiFrameEncoder::Reset() {
  if (!known_ && !penKnown_) return "";
  penKnown_ = false;
  return "\033[0m";
}

}  // namespace nutra
