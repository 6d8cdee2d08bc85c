/*
 * Checks that the bytes AnsiFrameEncoder makes for a Screen paint that screen on an 80 x 25
 * terminal, and that small changes cost few bytes. A Link passes each frame from the encoder into
 * a VirtualTerminal built from the same traits, then Difference compares the model with the Screen
 * cell by cell and checks the cursor. Encoder and model both keep their state between frames, so a
 * frame's result depends on the frames sent before it through the same Link. Failures travel as
 * text: an empty string means success, anything else says what the terminal refused or where it
 * differs. Form, Menu and ListPage build the screens that the tests send over the terminals of
 * kTerminals.
 */
#include "platform/ansi_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace nutra {
namespace {

// A strict model of an ANSI terminal of 80 x 25 (xterm's rules) that fails on anything the
// encoder must not rely on: an unknown sequence, writing or moving relatively while a wrap is
// pending, a line feed on the last row, a move off the screen, erasing in reverse video, a
// scroll region or a scroll by a count that the terminal's description lacks, a frame that
// leaves a scroll region set.
class VirtualTerminal {
 public:
  // A new or erased cell has foreground -1, which lets Difference tell an erased blank from one
  // painted in grey.
  struct Shown {
    char32_t cp = ' ';
    int fg = -1, bg = -1;  // ANSI colour numbers 0-15; -1 the terminal's default
  };
  explicit VirtualTerminal(const AnsiTerminalTraits& t) : traits_(t) {}

  // Applies the bytes; returns an empty text or what went wrong.
  std::string Feed(const std::string& bytes) {
    // Escape moves i past its whole sequence, so this loop advances i itself just for the other
    // bytes.
    for (size_t i = 0; i < bytes.size();) {
      unsigned char b = static_cast<unsigned char>(bytes[i]);
      if (b == 0x1b) {
        std::string why = Escape(bytes, i);
        if (!why.empty()) return why;
        continue;
      }
      ++i;
      if (b == '\r') {
        // A return drops the pending wrap and stays on the row, which makes it a legal way to
        // leave column 80.
        col_ = 1, wrap_ = false;
      } else if (b == '\n') {
        if (!traits_.lineFeedIsDown) return "line feed used where the driver adds a return";
        // On the bottom row of a set region a line feed scrolls the region and the cursor stays.
        // This is tested before row 25, so a region that ends on row 25 scrolls instead of being
        // refused.
        if (regionSet_ && row_ == bottom_) {
          std::string why = ScrollRegion(1);
          if (!why.empty()) return why;
        } else if (row_ == 25) {
          return "line feed on the last row scrolls";
        } else {
          ++row_;
        }
        wrap_ = false;
      } else if (b == '\b') {
        if (wrap_) return "backspace while a wrap is pending";
        if (col_ > 1) --col_;
      } else if (b < 0x20) {
        return "control byte " + std::to_string(b);
      } else {
        char32_t cp = b;
        // The lead byte of a UTF-8 character gives the number of bytes that follow and how many of
        // its own bits count. For E2 96 88, more is 2 and cp starts as 2; the next bytes make it
        // 0x96 and then 0x2588.
        int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        if (more) cp = b & (0x3F >> more);
        for (int k = 0; k < more; ++k)
          cp = (cp << 6) | (static_cast<unsigned char>(bytes[i++]) & 0x3F);
        // Checked after the following bytes are consumed but before the cell is stored, so a
        // refused character leaves the cells as they were.
        if (wrap_) return "character written while a wrap is pending";
        if (row_ == 25 && col_ == 80 && !traits_.lastCellSafe) return "bottom right cell written";
        cells_[row_ - 1][col_ - 1] = Shown{cp, ShownFg(), ShownBg()};
        // After column 80 the cursor stays there with the wrap pending. An absolute move, a return
        // or a cursor restore clears that state before the next character.
        if (col_ == 80)
          wrap_ = true;
        else
          ++col_;
      }
    }
    return "";
  }
  const Shown& At(int r, int c) const { return cells_[r - 1][c - 1]; }
  int row() const { return row_; }
  int col() const { return col_; }
  bool wrapPending() const { return wrap_; }
  bool regionSet() const { return regionSet_; }
  // Writes over a cell behind the encoder's back, as another program might.
  void Scribble(int r, int c) { cells_[r - 1][c - 1] = Shown{'#', 1, 2}; }

 private:
  // Bold turns colours 0-7 into 8-15, so colour 3 shows as 11, while the default -1 stays -1. This
  // is how a bright foreground can appear on a terminal without the 90-97 codes.
  int ShownFg() const {
    int f = fg_;
    if (bold_ && f >= 0 && f < 8) f += 8;
    return reverse_ ? bg_ : f;
  }
  int ShownBg() const { return reverse_ ? fg_ : bg_; }

  // Moves the rows of the scroll region up by n (down when negative); rows come in erased.
  std::string ScrollRegion(int n) {
    // Where erasing takes the current background, reverse video would leave the colour of the new
    // rows in doubt. Without that trait they come in with the default colours, so reverse video
    // does not matter.
    if (reverse_ && traits_.backColorErase) return "scroll in reverse video";
    const Shown erased{' ', -1, traits_.backColorErase ? bg_ : -1};
    for (int k = 0; k < (n > 0 ? n : -n); ++k) {
      if (n > 0) {
        // Rows are copied from the top down, so each source row is read before it is overwritten.
        // The loop for moving down runs the other way for the same reason.
        for (int r = top_; r < bottom_; ++r) cells_[r - 1] = cells_[r];
        cells_[bottom_ - 1].fill(erased);
      } else {
        for (int r = bottom_; r > top_; --r) cells_[r - 1] = cells_[r - 2];
        cells_[top_ - 1].fill(erased);
      }
    }
    return "";
  }

  // Expects i on the escape byte. On success i stands just past the sequence; on a refusal its
  // position is of no use, because Feed stops at once.
  std::string Escape(const std::string& s, size_t& i) {
    if (i + 1 >= s.size()) return "escape at the end";
    char k = s[i + 1];
    if (k == '7' || k == '8') {
      if (!traits_.saveRestore) return "cursor save or restore the terminal lacks";
      i += 2;
      if (k == '7') {
        // The array holds row, column, foreground, background, bold and reverse in that order, the
        // last two as 0 or 1. A pending wrap is not saved, and a restore clears it. A restore
        // without an earlier save goes to row 1, column 1 with default colours.
        saved_ = {row_, col_, fg_, bg_, bold_, reverse_};
      } else {
        row_ = saved_[0], col_ = saved_[1], fg_ = saved_[2], bg_ = saved_[3];
        bold_ = saved_[4] != 0, reverse_ = saved_[5] != 0, wrap_ = false;
      }
      return "";
    }
    if (k == 'M') {
      if (!traits_.scrollRegion) return "reverse index outside a scroll region";
      i += 2;
      wrap_ = false;
      // On the top row of the region the rows move down and the cursor stays; elsewhere the cursor
      // goes up one row. With no region set, top_ is 1, so row 1 moves the whole screen.
      if (row_ == top_) return ScrollRegion(-1);
      if (row_ > 1) --row_;
      return "";
    }
    if (k != '[') return std::string("escape ") + k;
    size_t j = i + 2;
    std::vector<int> p;
    std::string num;
    bool any = false;
    // Collects numbers parted by semicolons and stores -1 for one left empty. "5;22" gives 5 and
    // 22, ";5" gives -1 and 5, and no parameters at all leave p empty.
    while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == ';')) {
      if (s[j] == ';') {
        p.push_back(num.empty() ? -1 : std::stoi(num));
        num.clear();
      } else {
        num += s[j];
      }
      any = true;
      ++j;
    }
    if (any) p.push_back(num.empty() ? -1 : std::stoi(num));
    if (j >= s.size()) return "unfinished sequence";
    char f = s[j];
    // Moved past the final byte before the switch, since many of its cases return directly.
    i = j + 1;
    // A missing, empty or zero parameter takes the default, so "\033[5H" means row 5, column 1.
    auto arg = [&](size_t n, int def) { return n < p.size() && p[n] > 0 ? p[n] : def; };
    bool relative = f == 'A' || f == 'B' || f == 'C' || f == 'D';
    if (relative && wrap_) return std::string("relative move ") + f + " while a wrap is pending";
    int r = row_, c = col_;
    // The cursor moves just set r and c and break to the shared bounds check at the end. The other
    // cases do their work and return.
    switch (f) {
      case 'H':
        r = arg(0, 1), c = arg(1, 1);
        break;
      case 'd':
        if (!traits_.rowAbsolute) return "row move the terminal lacks";
        r = arg(0, 1);
        break;
      case 'A':
        r -= arg(0, 1);
        break;
      case 'B':
        r += arg(0, 1);
        break;
      case 'C':
        c += arg(0, 1);
        break;
      case 'D':
        c -= arg(0, 1);
        break;
      case 'J':
        if (arg(0, 0) != 2) return "only the whole screen is erased";
        if (reverse_) return "erase in reverse video";
        // Erasing leaves the cursor where it is. The blanks take the current background where the
        // terminal erases in colour and the default one elsewhere, so the encoder has to set its
        // colours first.
        for (auto& row : cells_) row.fill(Shown{' ', -1, traits_.backColorErase ? bg_ : -1});
        return "";
      case 'K':
        if (!p.empty() && p[0] > 0) return "only the end of the line is erased";
        if (reverse_) return "erase in reverse video";
        if (wrap_) return "erase while a wrap is pending";
        // The cursor's own cell is erased too, through column 80, and the cursor does not move.
        for (int t = col_; t <= 80; ++t)
          cells_[row_ - 1][t - 1] = Shown{' ', -1, traits_.backColorErase ? bg_ : -1};
        return "";
      case 'r':
        if (!traits_.scrollRegion) return "scroll region the terminal lacks";
        // Without parameters this gives rows 1 to 25, which counts as no region set and is how a
        // frame ends its scrolling.
        top_ = arg(0, 1), bottom_ = arg(1, 25);
        if (top_ >= bottom_ || bottom_ > 25) return "bad scroll region";
        regionSet_ = !(top_ == 1 && bottom_ == 25);
        // Setting or resetting a region sends the cursor home, so any earlier position is lost and
        // the encoder has to place the cursor again.
        row_ = 1, col_ = 1, wrap_ = false;
        return "";
      case 'S':
      case 'T':
        if (!traits_.scrollCount) return "scroll by a count the terminal lacks";
        // A negative count moves the rows down. The cursor keeps its place, unlike when the region
        // is set.
        return ScrollRegion(f == 'S' ? arg(0, 1) : -arg(0, 1));
      case 'm':
        // "\033[m" is a full reset like "\033[0m"; an empty parameter, stored as -1, resets as
        // well. Codes apply from left to right, so "0;37;40" resets first and then sets both
        // colours.
        if (p.empty()) p.push_back(0);
        for (int v : p) {
          if (v <= 0) {
            fg_ = bg_ = -1, bold_ = reverse_ = false;
          } else if (v == 1) {
            bold_ = true;
          } else if (v == 22) {
            bold_ = false;
          } else if (v == 7) {
            reverse_ = true;
          } else if (v == 27) {
            reverse_ = false;
          } else if (v == 39) {
            fg_ = -1;
          } else if (v == 49) {
            bg_ = -1;
          } else if (v >= 30 && v <= 37) {
            fg_ = v - 30;
          } else if (v >= 90 && v <= 97) {
            if (!traits_.sixteenColors) return "bright colour on an 8-colour terminal";
            // Maps 90-97 to colours 8-15, so 97 becomes 15.
            fg_ = v - 90 + 8;
          } else if (v >= 40 && v <= 47) {
            bg_ = v - 40;
          } else if (v >= 100 && v <= 107) {
            if (!traits_.sixteenColors) return "bright colour on an 8-colour terminal";
            bg_ = v - 100 + 8;
          } else {
            return "SGR " + std::to_string(v);
          }
        }
        return "";
      default:
        return std::string("sequence ") + f;
    }
    // A move beyond the edge is reported rather than clamped, so a miscounted relative move shows
    // up here and not as a misplaced cell later. The cursor changes after this check has passed.
    if (r < 1 || r > 25 || c < 1 || c > 80) return "move off the screen";
    row_ = r, col_ = c, wrap_ = false;
    return "";
  }

  AnsiTerminalTraits traits_;
  // Indexed from 0, while row_, col_, top_ and bottom_ count from 1 and the region includes both
  // its end rows.
  std::array<std::array<Shown, 80>, 25> cells_{};
  int row_ = 1, col_ = 1;
  bool wrap_ = false;
  int fg_ = -1, bg_ = -1;
  bool bold_ = false, reverse_ = false;
  std::array<int, 6> saved_{1, 1, -1, -1, 0, 0};
  int top_ = 1, bottom_ = 25;
  bool regionSet_ = false;
};

// Swaps the red and blue bits: DOS colours have blue as 1 and red as 4, ANSI the reverse. DOS 1
// becomes 4, and 6 becomes 3. The brightness bit 8 is dropped, so callers add it back.
int AnsiOf(uint8_t dos) {
  return ((dos & 1) << 2) | (dos & 2) | ((dos & 4) >> 2);
}

// Where the terminal differs from the screen, or empty.
std::string Difference(const VirtualTerminal& vt, const Screen& s, const AnsiTerminalTraits& t) {
  // Comes before the cells because a region left set would change how later line feeds behave even
  // when the picture is right.
  if (vt.regionSet()) return "the frame left a scroll region set";
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      // A terminal that cannot take a character in the bottom right corner is not expected to show
      // it.
      if (r == 25 && c == 80 && !t.lastCellSafe) continue;
      const Cell& cell = s.At(r, c);
      const auto& shown = vt.At(r, c);
      int fg = AnsiOf(cell.fg) + ((cell.fg & 8) ? 8 : 0);
      // A bright background falls back to its plain colour on 8 colours, so DOS 9 is wanted as 12
      // with sixteen colours and as 4 without. A bright foreground is still wanted there.
      int bg = AnsiOf(cell.bg) + ((cell.bg & 8) && t.sixteenColors ? 8 : 0);
      // Any black background is wanted as the default one, but the foreground becomes the default
      // just for grey 7. Green on black is thus 2 over -1.
      if (t.normalIsDefault && cell.bg == 0) bg = -1;
      if (t.normalIsDefault && cell.bg == 0 && cell.fg == 7) fg = -1;
      char32_t want = Cp437ToUnicode(cell.ch);
      // An erased cell (the terminal's default foreground) stands for a blank in Normal grey.
      bool erasedNormal = want == U' ' && shown.fg == -1 && cell.fg == 7;
      // An erased blank is excused its foreground, which cannot be seen, but not its background.
      // Without erasing in colour it shows -1 where black is wanted as 0, so such a blank has to
      // be painted.
      bool same = shown.cp == want && shown.bg == bg && (shown.fg == fg || erasedNormal);
      if (!same)
        return "cell " + std::to_string(r) + "," + std::to_string(c) + " shows " +
               std::to_string(static_cast<uint32_t>(shown.cp)) + " " + std::to_string(shown.fg) +
               "/" + std::to_string(shown.bg) + ", wanted " +
               std::to_string(static_cast<uint32_t>(want)) + " " + std::to_string(fg) + "/" +
               std::to_string(bg);
    }
  }
  // A pending wrap fails even at the right row and column, since the next frame could not start
  // with a character or a relative move.
  if (vt.wrapPending() || vt.row() != s.row() || vt.col() != s.col())
    return "cursor at " + std::to_string(vt.row()) + "," + std::to_string(vt.col()) + ", wanted " +
           std::to_string(s.row()) + "," + std::to_string(s.col());
  return "";
}

struct TraitsCase {
  const char* name;
  AnsiTerminalTraits traits;
};
// The flags are, in order: sixteen colours, erase in colour, bottom right usable, line feed goes
// straight down, two for row move and cursor save, scroll region, scroll by a count, Normal as
// default colours. Flags left out of a row keep the defaults of the traits type.
const std::vector<TraitsCase> kTerminals = {
    {"16 colours", {true, true, true, true}},
    {"8 colours", {false, true, true, true}},
    {"no erase in colour", {true, false, true, true}},
    {"bottom right unsafe", {true, true, false, true}},
    {"line feed adds return", {false, true, true, false}},
    {"no row move, no cursor save", {true, true, true, true, false, false}},
    {"no scroll region", {true, true, true, true, true, true, false, false}},
    {"scroll region, no scroll by a count", {false, true, true, true, true, true, true, false}},
    {"line feed adds return, no scroll by a count",
     {true, true, true, false, true, true, true, false}},
    {"no erase in colour, Normal as default colours",
     {true, false, true, true, true, true, true, true, true}},
    {"Normal as default colours, bottom right unsafe",
     {false, true, false, true, true, true, true, true, true}},
};

// Sends each frame through the encoder into the terminal and checks the terminal shows it.
class Link {
 public:
  explicit Link(const AnsiTerminalTraits& t) : traits_(t), encoder_(t), vt_(t) {}
  // Reports what the terminal refused before any difference, as the picture means little after a
  // refusal. The bytes are kept in both cases for the failure messages and the size checks.
  std::string Send(const Screen& s) {
    std::string bytes = encoder_.Frame(s);
    std::string why = vt_.Feed(bytes);
    if (why.empty()) why = Difference(vt_, s, traits_);
    last_ = bytes;
    return why;
  }
  const std::string& last() const { return last_; }
  AnsiFrameEncoder& encoder() { return encoder_; }
  VirtualTerminal& terminal() { return vt_; }

 private:
  AnsiTerminalTraits traits_;
  AnsiFrameEncoder encoder_;
  VirtualTerminal vt_;
  std::string last_;
};

// A form like the programs': labels on the left, fields with a reverse cursor cell.
Screen Form(int cursorRow, int cursorCol, const std::string& typed = "") {
  Screen s;
  for (int r = 1; r <= 22; ++r) {
    // The label of the cursor's row is in reverse, so moving down one row repaints two whole
    // labels.
    s.SetColor(r == cursorRow ? 0 : 7, r == cursorRow ? 7 : 0);
    s.Locate(r, 1);
    s.Write("Label of row " + std::to_string(r) + " --------");
    s.SetColor(7, 0);
    s.Locate(r, 39);
    s.Write("|    0|");
  }
  s.Locate(cursorRow, 40);
  // The typed text starts at column 40, just inside the field's left bar, over the blanks.
  s.Write(typed);
  // The cursor cell is a reverse blank written over whatever stood there. Writing moves the cursor
  // on, so it is placed again afterwards.
  s.SetColor(0, 7);
  s.Locate(cursorRow, cursorCol);
  s.Write(" ");
  s.SetColor(7, 0);
  s.Locate(cursorRow, cursorCol);
  return s;
}

Screen Menu(const std::string& title) {
  Screen s;
  s.SetColor(7, 1);
  s.Locate(1, 15);
  s.Write("NUTRALOG VERSION 1.1A");
  s.SetColor(7, 0);
  s.Locate(4, 14);
  s.Write(title);
  for (int i = 1; i <= 8; ++i) {
    s.Locate(7 + i, 1);
    s.Write("  " + std::to_string(i) + " - Choice number " + std::to_string(i));
    s.SetColor(2, 0);
    // Column 3 is where the digit already stands, so it is overwritten in green, which forces a
    // colour change within the row.
    s.Locate(7 + i, 3);
    s.Write(std::to_string(i));
    s.SetColor(7, 0);
  }
  s.SetColor(4, 0);
  s.Locate(20, 1);
  s.Write("RED");
  s.SetColor(7, 0);
  s.Write(" indicates a warning");
  s.Locate(23, 1);
  return s;
}

TEST(AnsiFrameTest, ScriptedFramesShowExactlyOnEveryKindOfTerminal) {
  Screen bottomRight = Menu("CORNER");
  bottomRight.SetColor(14, 4);
  bottomRight.Locate(25, 75);
  bottomRight.Write("ABCDEF");  // stops at column 80 on row 25
  bottomRight.Locate(24, 80);
  bottomRight.Write("Z");
  Screen bright = Menu("BRIGHT");
  bright.SetColor(15, 9);
  bright.Locate(6, 30);
  // Codes 1 and 2 would be refused as control bytes if sent raw, so they have to arrive
  // translated. The space after \xE1 also ends that hex escape before the "b".
  bright.Write("\x01\x02\xB0\xDB\x7F\xE1 bright");
  Screen status = Form(3, 41, "1");
  status.SetColor(7, 0);
  status.Locate(24, 1);
  status.Write(std::string(79, ' '));
  status.Locate(24, 1);
  status.Write("Calculating");
  status.Locate(3, 41);
  // The order matters, as each frame is drawn over the one before: a repeated screen, typing in a
  // field, a status line that comes and goes, and a jump to an empty screen and back.
  const std::vector<Screen> frames = {
      Menu("ADD/MODIFY A FOOD ITEM"),
      Menu("ADD/MODIFY A FOOD ITEM"),
      Form(1, 40),
      Form(2, 40),
      Form(2, 41, "1"),
      Form(2, 42, "12"),
      Form(3, 40),
      status,
      Form(3, 41, "1"),
      bright,
      bottomRight,
      Menu("OTHER"),
      Screen{},
      Form(22, 44, "1234"),
  };
  for (const auto& tc : kTerminals) {
    SCOPED_TRACE(tc.name);
    Link link(tc.traits);
    for (size_t i = 0; i < frames.size(); ++i) {
      std::string why = link.Send(frames[i]);
      ASSERT_EQ(why, "") << "frame " << i << ", bytes: " << link.last();
    }
  }
}

TEST(AnsiFrameTest, RandomEditsShowExactly) {
  for (const auto& tc : kTerminals) {
    SCOPED_TRACE(tc.name);
    // The fixed seed is set anew for each terminal, and the picks do not depend on the traits, so
    // within one build all terminals get the same edits and a failure can be repeated.
    std::mt19937 rng(20261222);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Link link(tc.traits);
    Screen s;
    for (int frame = 0; frame < 400; ++frame) {
      int row = s.row(), col = s.col();
      int edits = pick(0, 6);
      for (int e = 0; e < edits; ++e) {
        int what = pick(0, 19);
        if (what == 0) {
          s.Clear();
        } else if (what == 1) {
          // A block of rows moved by whole lines, as a list paged by part of a page.
          int top = pick(1, 24), bottom = pick(top + 1, 25), d = pick(1, bottom - top);
          // Rows are taken from a copy, so one already replaced is not used as a source again.
          Screen before = s;
          for (int r = top; r <= bottom; ++r) {
            // The direction is drawn for each row, so one block can mix rows from above and below.
            // With rows 5 to 10 and d of 2, row 9 takes row 7 or, when 11 is picked, stays as it
            // is.
            int from = pick(0, 1) ? r + d : r - d;
            if (from < top || from > bottom) continue;
            for (int c = 1; c <= 80; ++c) s.Put(r, c, before.At(from, c));
          }
        } else {
          s.SetColor(static_cast<uint8_t>(pick(0, 15)),
                     static_cast<uint8_t>(pick(0, 3) ? 0 : pick(0, 15)));
          s.Locate(pick(1, 25), pick(1, 80));
          std::string text;
          // When what is 2 the text may be 120 characters, longer than a row; otherwise it has at
          // most 8.
          int n = pick(1, what < 3 ? 120 : 8);
          for (int k = 0; k < n; ++k)
            text += static_cast<char>(pick(0, 4) ? pick(32, 126) : pick(0, 255));
          s.Write(text);
        }
      }
      // The cursor often comes back to where it stood, as in a form after a recalculation.
      if (pick(0, 1))
        s.Locate(pick(1, 25), pick(1, 80));
      else
        s.Locate(row, col);
      // About one frame in 31 makes the encoder forget the screen in the middle of the run, so
      // full repaints are mixed with small changes.
      if (pick(0, 30) == 0) link.encoder().Invalidate();
      std::string why = link.Send(s);
      ASSERT_EQ(why, "") << "frame " << frame << ", bytes: " << link.last();
    }
  }
}

TEST(AnsiFrameTest, InvalidateRepaintsWhatAnotherProgramScribbledOver) {
  AnsiTerminalTraits t;
  Link link(t);
  Screen menu = Menu("MENU");
  ASSERT_EQ(link.Send(menu), "");
  link.terminal().Scribble(8, 3);
  // The same menu sent again would otherwise cost no bytes and leave the scribbled cell standing.
  link.encoder().Invalidate();
  EXPECT_EQ(link.Send(menu), "");
}

// The bytes a change costs, against the cells it changed plus one cursor placement.
TEST(AnsiFrameTest, ChangesCostLittleMoreThanTheCellsTheyChange) {
  struct Case {
    const char* name;
    Screen before, after;
    size_t most;  // bytes allowed
  };
  Screen unchanged = Menu("MENU");
  Screen moved = unchanged;
  moved.Locate(5, 9);
  // The 8 is the longest cursor placement, as in "\033[25;80H", and the factor 2 leaves room for
  // colour changes. Moving the highlight changes two labels of 23 cells and two cursor cells, so 2
  // * (46 + 2 + 8) allows 112 bytes.
  const std::vector<Case> cases = {
      {"unchanged screen", unchanged, unchanged, 0},
      {"cursor moved only", unchanged, moved, 8},
      {"typed character", Form(2, 40), Form(2, 41, "1"), 2 * (2 + 8)},
      {"cursor right in a field", Form(2, 41), Form(2, 42), 2 * (2 + 8)},
      {"label highlight down one row", Form(4, 40), Form(5, 40), 2 * (2 * 23 + 2 + 8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& tc : kTerminals) {
      SCOPED_TRACE(tc.name);
      Link link(tc.traits);
      // The first frame brings encoder and terminal to the starting screen; the second replaces
      // last(), so the size below covers the change alone.
      ASSERT_EQ(link.Send(c.before), "");
      ASSERT_EQ(link.Send(c.after), "");
      EXPECT_LE(link.last().size(), c.most) << link.last();
    }
  }
}

TEST(AnsiFrameTest, FirstFrameClearsAndPaintsOnlyWhatIsNotBlank) {
  AnsiTerminalTraits t;
  Link link(t);
  ASSERT_EQ(link.Send(Screen{}), "");
  // The colours come before the erase because the erase may fill with the current background.
  // Nothing follows it, as a blank screen needs no cells and its cursor is already home.
  EXPECT_EQ(link.last(), "\033[0;37;40m\033[H\033[2J");
  EXPECT_EQ(link.encoder().Reset(), "\033[0m");
}

}  // namespace
}  // namespace nutra

namespace nutra {
namespace {

// A list page like the programs' food lists: a title, numbered names from first on, a prompt.
Screen ListPage(int first) {
  Screen s = Menu("FOOD LIST");
  for (int r = 5; r <= 22; ++r) {
    s.Locate(r, 1);
    s.Write(std::string(80, ' '));
    s.Locate(r, 3);
    // The first item stands on row 5, so a page from 40 shows 40 to 57. The number and the words
    // picked from it make the rows differ, so a row matches its old self just when it has moved.
    int n = first + r - 5;
    static const char* const kWords[] = {"APPLES", "BARLEY", "CHEDDAR", "DATES",     "ENDIVE",
                                         "FIGS",   "GARLIC", "HONEY",   "ICE CREAM", "JAM"};
    s.Write(std::to_string(n) + " - " + kWords[n % 10] + ", " + kWords[n / 10 % 10] + " AND " +
            kWords[(n * 7) % 10]);
  }
  s.Locate(24, 1);
  s.Write("Enter food number:");
  return s;
}

TEST(AnsiFrameTest, RowsMovedByWholeLinesAreScrolledWhereTheTerminalCan) {
  struct Case {
    const char* name;
    int from, to;  // the first item of the page before and after
  };
  // A page has 18 rows, so after a move of 17 the two pages share a single item, 57.
  const std::vector<Case> cases = {
      {"back 4 rows", 40, 36}, {"on 7 rows", 40, 47}, {"on 1 row", 40, 41}, {"on 17 rows", 40, 57}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& tc : kTerminals) {
      SCOPED_TRACE(tc.name);
      // A twin terminal without scrolling gives the cost of plain repainting, which scrolling may
      // not exceed.
      AnsiTerminalTraits noScroll = tc.traits;
      noScroll.scrollRegion = noScroll.scrollCount = false;
      Link link(tc.traits), plain(noScroll);
      for (Link* l : {&link, &plain}) {
        ASSERT_EQ(l->Send(ListPage(c.from)), "");
        ASSERT_EQ(l->Send(ListPage(c.to)), "") << l->last();
      }
      EXPECT_LE(link.last().size(), plain.last().size()) << link.last();
      // Where rows scrolled in come blank (in colour, or in the default colours that stand for
      // Normal), a page moved by a few rows costs the rows that are new.
      bool scrollsUp = tc.traits.scrollCount || tc.traits.lineFeedIsDown;
      bool blankIn = tc.traits.backColorErase || tc.traits.normalIsDefault;
      // Going back needs just the reverse index, which comes with the region; going on needs a
      // scroll count or a plain line feed. The move of 17 is left out because hardly any row is
      // kept.
      if (tc.traits.scrollRegion && blankIn && (scrollsUp || c.to < c.from) && c.to - c.from < 17) {
        EXPECT_LT(link.last().size() * 2, plain.last().size()) << link.last();
      }
    }
  }
}

TEST(AnsiFrameTest, NormalAsDefaultColoursNeedsNoBlanksPaintedWithoutErasingInColour) {
  AnsiTerminalTraits t;
  t.backColorErase = false;
  Link painted(t);
  t.normalIsDefault = true;
  Link byDefault(t);
  Screen menu = Menu("MENU");
  ASSERT_EQ(painted.Send(menu), "");
  ASSERT_EQ(byDefault.Send(menu), "");
  // Each of the 2000 cells has to be painted here, since an erased cell shows the default
  // background and not black.
  EXPECT_GT(painted.last().size(), 2000u);
  EXPECT_LT(byDefault.last().size(), 400u) << byDefault.last();
  EXPECT_EQ(byDefault.last().substr(0, 10), "\033[m\033[H\033[2J");
}

}  // namespace
}  // namespace nutra

namespace nutra {
namespace {

// The model itself refuses what a terminal's description does not promise.
TEST(AnsiFrameTest, StrictTerminalRefusesWhatTheDescriptionLacks) {
  struct Case {
    const char* name;
    AnsiTerminalTraits traits;
    std::string bytes;
    std::string refusal;  // a part of the message
  };
  AnsiTerminalTraits noRegion, noCount;
  // The count goes with the region, since scrolling by a count works within it.
  noRegion.scrollRegion = noRegion.scrollCount = false;
  noCount.scrollCount = false;
  const std::vector<Case> cases = {
      {"scroll region", noRegion, "\033[5;22r", "scroll region the terminal lacks"},
      {"reverse index", noRegion, "\033[5H\033M", "reverse index"},
      {"scroll by a count", noCount, "\033[5;22r\033[4S", "scroll by a count"},
      {"line feed on the last row", noRegion, "\033[25H\n", "last row"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VirtualTerminal vt(c.traits);
    // An accepted sequence returns an empty text, in which the refusal is not found, so the check
    // fails then too.
    EXPECT_NE(vt.Feed(c.bytes).find(c.refusal), std::string::npos);
  }
  VirtualTerminal vt{AnsiTerminalTraits{}};
  ASSERT_EQ(vt.Feed("\033[5;22r"), "");
  // The region is legal to set, so Feed accepts it and the comparison has to object. The message
  // is searched because this untouched terminal also differs from a black screen in its cells.
  EXPECT_NE(Difference(vt, Screen{}, AnsiTerminalTraits{}).find("scroll region"),
            std::string::npos);
}

}  // namespace
}  // namespace nutra
