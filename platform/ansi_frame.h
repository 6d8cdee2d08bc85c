// The frames sent to an ANSI (ECMA-48) terminal: the bytes that bring the terminal from the
// screen it shows to a new screen model, changed cells only, with the cheapest cursor moves and
// colour changes. Owns what it believes the terminal shows: cells, cursor and colours.
#pragma once

#include <array>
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

 private:
  // The colours a cell shows on this terminal, in SGR terms.
  static constexpr int kErased = 0;  // the foreground of an erased cell
  struct Look {
    int fg = -1;  // 30-37 or 90-97; kErased; -1 unknown
    int bg = -1;  // 40-47 or 100-107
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

  Look LookOf(const Cell& c) const;
  bool IsBlank(uint8_t ch) const { return ch == ' ' || ch == 0; }
  bool ShowsAs(const Shown& s, const Cell& c) const;
  Look PenLook() const;
  void SetPen(const Look& want, std::string& out, bool mayReverse = true);
  // Cursor motion from where the terminal's cursor stands to row, col of the new screen.
  void MoveTo(const Screen& screen, int row, int col, std::string& out);
  std::string Horizontal(const Screen& screen, int row, int from, int to) const;
  std::string Vertical(int from, int to) const;
  // The changed cells, written over what the terminal shows.
  std::string Paint(const Screen& screen);
  // No fewer bytes than a frame that clears the terminal and paints the screen afresh.
  size_t FreshFrameLeast(const Screen& screen) const;

  AnsiTerminalTraits traits_;
  std::array<std::string, 256> glyphs_;
  std::array<std::array<Shown, kScreenCols>, kScreenRows> shown_{};
  bool known_ = false;
  Pen pen_;
  bool penKnown_ = false;
  int row_ = 1, col_ = 1;
  bool cursorKnown_ = false;
};

}  // namespace nutra
