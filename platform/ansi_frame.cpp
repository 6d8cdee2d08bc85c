#include "platform/ansi_frame.h"

#include <vector>

#include "platform/cp437.h"

namespace nutra {
namespace {

// DOS numbers blue in bit 0 and red in bit 2, ANSI the other way round.
int AnsiColor(uint8_t dos) {
  int low = dos & 7;
  return ((low & 1) << 2) | (low & 2) | ((low & 4) >> 2);
}

std::string Csi(int n, char final) {
  return n == 1 ? std::string("\033[") + final : "\033[" + std::to_string(n) + final;
}

const std::string& Shorter(const std::string& a, const std::string& b) {
  return b.size() < a.size() ? b : a;
}

}  // namespace

AnsiFrameEncoder::AnsiFrameEncoder(const AnsiTerminalTraits& traits) : traits_(traits) {
  for (int b = 0; b < 256; ++b)
    glyphs_[static_cast<size_t>(b)] = Cp437ToUtf8(std::string(1, static_cast<char>(b)));
}

AnsiFrameEncoder::Look AnsiFrameEncoder::LookOf(const Cell& c) const {
  Look l;
  if (traits_.sixteenColors) {
    l.fg = ((c.fg & 8) ? 90 : 30) + AnsiColor(c.fg);
    l.bg = ((c.bg & 8) ? 100 : 40) + AnsiColor(c.bg);
  } else {
    // Eight colours: a bright foreground is bold; a bright background cannot be shown.
    l.fg = 30 + AnsiColor(c.fg);
    l.bg = 40 + AnsiColor(c.bg);
    l.bold = (c.fg & 8) != 0;
  }
  return l;
}

bool AnsiFrameEncoder::ShowsAs(const Shown& s, const Cell& c) const {
  if (s.look.fg < 0) return false;
  Look l = LookOf(c);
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
  return Look{pen_.look.bg - 10, pen_.look.fg + 10, pen_.look.bold};
}

void AnsiFrameEncoder::SetPen(const Look& want, std::string& out, bool mayReverse) {
  if (penKnown_ && PenLook() == want && (mayReverse || !pen_.reverse)) return;
  // Either the colours themselves, or (for a pair that is another pair swapped) reverse video,
  // whichever takes fewer bytes from the pen in force.
  auto params = [&](const Pen& to) {
    std::vector<std::string> p;
    if (!penKnown_) {
      p.push_back("0");
      if (to.look.bold) p.push_back("1");
      if (to.reverse) p.push_back("7");
      p.push_back(std::to_string(to.look.fg));
      p.push_back(std::to_string(to.look.bg));
    } else {
      if (to.reverse != pen_.reverse) p.push_back(to.reverse ? "7" : "27");
      if (to.look.bold != pen_.look.bold) p.push_back(to.look.bold ? "1" : "22");
      if (to.look.fg != pen_.look.fg) p.push_back(std::to_string(to.look.fg));
      if (to.look.bg != pen_.look.bg) p.push_back(std::to_string(to.look.bg));
    }
    std::string s = "\033[";
    for (size_t i = 0; i < p.size(); ++i) s += (i ? ";" : "") + p[i];
    return s + "m";
  };
  Pen plain{want, false};
  std::string best = params(plain);
  Pen chosen = plain;
  if (!want.bold && mayReverse) {
    Pen swapped{Look{want.bg - 10, want.fg + 10, false}, true};
    std::string s = params(swapped);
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
    Look l = LookOf(cell);
    bool sameColours = pen == l;
    const std::string& g = glyphs_[cell.ch];
    if (!penKnown_ || !ShowsAs(s, cell) || !sameColours || g.size() != 1) return best;
    again += g;
  }
  return Shorter(best, again);
}

void AnsiFrameEncoder::MoveTo(const Screen& screen, int row, int col, std::string& out) {
  if (cursorKnown_ && row_ == row && col_ == col) return;
  std::string best = row == 1 && col == 1 ? std::string("\033[H")
                     : col == 1           ? "\033[" + std::to_string(row) + "H"
                                : "\033[" + std::to_string(row) + ";" + std::to_string(col) + "H";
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

std::string AnsiFrameEncoder::Paint(const Screen& screen) {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    auto& shownRow = shown_[static_cast<size_t>(r - 1)];
    for (int c = 1; c <= kScreenCols; ++c) {
      if (r == kScreenRows && c == kScreenCols && !traits_.lastCellSafe) continue;
      const Cell& cell = screen.At(r, c);
      Shown& s = shownRow[static_cast<size_t>(c - 1)];
      if (ShowsAs(s, cell)) continue;
      Look look = LookOf(cell);
      // The rest of the row blank in one background: erase it when that beats writing it.
      if (traits_.backColorErase && IsBlank(cell.ch)) {
        int changed = 0;
        bool blankTail = true;
        for (int t = c; t <= kScreenCols && blankTail; ++t) {
          const Cell& tc = screen.At(r, t);
          blankTail = ShowsAs(Shown{' ', Look{kErased, look.bg, false}}, tc);
          if (!ShowsAs(shownRow[static_cast<size_t>(t - 1)], tc)) ++changed;
        }
        if (blankTail && changed > 3) {
          MoveTo(screen, r, c, out);
          SetPen(look, out, false);  // erasing takes the background of the pen, not reversed
          out += "\033[K";
          for (int t = c; t <= kScreenCols; ++t)
            shownRow[static_cast<size_t>(t - 1)] = Shown{' ', Look{kErased, look.bg, false}};
          break;
        }
      }
      MoveTo(screen, r, c, out);
      SetPen(look, out);
      out += glyphs_[cell.ch];
      s = Shown{cell.ch, PenLook()};
      if (c == kScreenCols) {
        cursorKnown_ = false;  // the wrap is pending; where the cursor stands is the terminal's
      } else {
        ++col_;
      }
    }
  }
  return out;
}

size_t AnsiFrameEncoder::FreshFrameLeast(const Screen& screen) const {
  // The clear itself, and a byte for every cell that an erase does not leave right.
  size_t least = 10;
  Shown erased{' ', Look{kErased, LookOf(Cell{}).bg, false}};
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c)
      if (!traits_.backColorErase || !ShowsAs(erased, screen.At(r, c))) ++least;
  return least;
}

std::string AnsiFrameEncoder::Frame(const Screen& screen) {
  auto paintFrom = [&](AnsiFrameEncoder& e) {
    std::string out;
    if (!e.known_) {
      e.penKnown_ = false;
      e.SetPen(e.LookOf(Cell{}), out, false);
      out += "\033[H\033[2J";
      e.row_ = 1;
      e.col_ = 1;
      e.cursorKnown_ = true;
      Shown blank{' ', e.traits_.backColorErase ? Look{kErased, e.PenLook().bg, false} : Look{}};
      for (auto& row : e.shown_) row.fill(blank);
      e.known_ = true;
    }
    out += e.Paint(screen);
    e.MoveTo(screen, screen.row(), screen.col(), out);
    return out;
  };
  AnsiFrameEncoder diff = *this;
  std::string bytes = paintFrom(diff);
  if (traits_.saveRestore && known_ && cursorKnown_ && penKnown_ && row_ == screen.row() &&
      col_ == screen.col() && bytes.size() > 4) {
    // The cursor comes back to where it stands: saving it (ESC 7) and restoring it (ESC 8, which
    // also restores the pen) can beat moving it back.
    AnsiFrameEncoder saved = *this;
    std::string savedBytes = "\0337" + saved.Paint(screen) + "\0338";
    saved.pen_ = pen_;
    saved.row_ = row_;
    saved.col_ = col_;
    saved.cursorKnown_ = true;
    if (savedBytes.size() < bytes.size()) {
      diff = saved;
      bytes = savedBytes;
    }
  }
  if (known_ && bytes.size() > FreshFrameLeast(screen)) {
    // A screen that changed nearly everywhere is cheaper cleared and painted afresh.
    AnsiFrameEncoder fresh = *this;
    fresh.known_ = false;
    std::string freshBytes = paintFrom(fresh);
    if (freshBytes.size() < bytes.size()) {
      *this = fresh;
      return freshBytes;
    }
  }
  *this = diff;
  return bytes;
}

std::string AnsiFrameEncoder::Reset() {
  if (!known_ && !penKnown_) return "";
  penKnown_ = false;
  return "\033[0m";
}

}  // namespace nutra
