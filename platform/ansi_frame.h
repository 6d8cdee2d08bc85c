// The frames sent to an ANSI (ECMA-48) terminal: the bytes that bring the terminal from the
// screen it shows to a new screen model, changed cells only, with the cheapest cursor moves and
// colour changes, and rows that moved by whole lines scrolled into place. Owns what it believes
// the terminal shows: cells, cursor and colours.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/screen.h"

namespace nutra {

struct AnsiTerminalTraits {
  bool sixteenColors = false;  // bright colours as SGR 90-97 / 100-107; else bold, no bright back
  bool backColorErase = true;  // erasing fills with the background colour in force (bce)
  bool lastCellSafe = true;    // writing row 25, column 80 does not scroll (xenl)
  bool lineFeedIsDown = true;  // LF moves straight down (no CR added by the terminal driver)
  bool rowAbsolute = true;     // CSI n d moves to row n (vpa)
  bool saveRestore = true;     // ESC 7 and ESC 8 save and restore the cursor and pen (sc, rc)
  bool scrollRegion = true;    // CSI t;b r limits scrolling to rows t-b (csr); ESC M scrolls down
  bool scrollCount = true;     // CSI n S and CSI n T scroll the region by n rows (indn, rin)
  // Black backgrounds are sent as the terminal's own default background, and grey on black as
  // its default colours, so that a terminal that erases to its default colours only (no bce)
  // needs no blanks painted.
  bool normalIsDefault = false;
};

class AnsiFrameEncoder {
 public:
  explicit AnsiFrameEncoder(const AnsiTerminalTraits& traits);

  // The terminal bytes for each code page 437 byte; UTF-8 unless replaced.
  void SetGlyphs(const std::array<std::string, 256>& glyphs) { glyphs_ = glyphs; }
  // Forgets what the terminal shows: the next frame clears it and paints everything.
  void Invalidate() { known_ = false; }
  // The bytes that make the terminal show the screen, with the cursor on its entry point.
  // Empty when the terminal already shows it.
  std::string Frame(const Screen& screen);
  // The bytes that return the terminal to its plain colours before the program lets it go.
  std::string Reset();

  // The screen of the last frame, which the terminal shows; only while knowsTerminal().
  bool knowsTerminal() const { return known_; }
  Screen LastSent() const;
  // Takes the terminal as showing the screen, as an encoder for this terminal painted it
  // (another program's, before a hand-off), except the row unknownRow (0: none); where the
  // cursor stands and the pen in force are not known.
  void Assume(const Screen& screen, int unknownRow);

 private:
  // The colours a cell shows on this terminal, in SGR terms.
  static constexpr int8_t kErased = 0;  // the foreground of an erased cell
  static constexpr int8_t kDefaultFg = 39, kDefaultBg = 49;
  struct Look {
    int8_t fg = -1;  // 30-37, 90-97 or 39; kErased; -1 unknown
    int8_t bg = -1;  // 40-47, 100-107 or 49
    bool bold = false;
    bool operator==(const Look&) const = default;
  };
  struct Pen {
    Look look;
    bool reverse = false;
  };
  struct Shown {
    uint8_t ch = ' ';
    Look look;  // fg -1: unknown content
  };
  using Row = std::array<Cell, kScreenCols>;
  using RowFlags = std::array<bool, kScreenRows>;
  struct Scrolling {
    int top = 0, bottom = 0, shift = 0;  // rows top-bottom move up by shift (down when negative)
    long gain = 0;                       // cells not painted thanks to it
  };

  const Look& LookOf(const Cell& c) const { return looks_[(c.fg & 15) * 16 + (c.bg & 15)]; }
  Look ComputeLook(uint8_t fg, uint8_t bg) const;
  bool IsBlank(uint8_t ch) const { return ch == ' ' || ch == 0; }
  bool ShowsAs(const Shown& s, const Cell& c) const;
  Look PenLook() const;
  // What erasing leaves with a pen of the background bg.
  Look ErasedLook(int8_t bg) const;
  std::string PenBytes(const Pen& to) const;
  void SetPen(const Look& want, std::string& out, bool mayReverse = true);
  // Cursor motion from where the terminal's cursor stands to row, col of the new screen.
  void MoveTo(const Screen& screen, int row, int col, std::string& out);
  std::string Horizontal(const Screen& screen, int row, int from, int to) const;
  std::string Vertical(int from, int to) const;
  // The cells of the new row that a row erased to blanks would not show rightly.
  int CellsOverErased(const Row& cells) const;
  // About the bytes that bring a row that shows `shown` to the cells.
  int RepaintCost(const std::array<Shown, kScreenCols>& shown, const Row& cells) const;
  // The best scroll for rows the new screen shows moved by whole lines, if any pays.
  Scrolling FindScrolling(const Screen& screen, const RowFlags& dirty) const;
  void ApplyScrolling(const Scrolling& s, const Screen& screen, std::string& out, RowFlags& dirty);
  void PaintRow(const Screen& screen, int r, std::string& out);
  bool EraseTail(const Screen& screen, int r, int c, std::string& out);
  // No fewer bytes than a frame that clears the terminal and paints the screen afresh.
  size_t FreshFrameLeast(const Screen& screen, const RowFlags* only) const;
  std::string FreshFrame(const Screen& screen);
  void RememberRows(const Screen& screen, const RowFlags& dirty);

  AnsiTerminalTraits traits_;
  std::array<Look, 256> looks_{};
  std::array<std::string, 256> glyphs_;
  std::array<std::array<Shown, kScreenCols>, kScreenRows> shown_{};
  std::array<Row, kScreenRows> rows_{};  // the screen's rows as last sent
  std::array<uint64_t, kScreenRows> hashes_{};
  bool known_ = false;
  Pen pen_;
  bool penKnown_ = false;
  int row_ = 1, col_ = 1;
  bool cursorKnown_ = false;
};

}  // namespace nutra
