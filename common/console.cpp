/*
 * Wraps the run's screen and console in the calls the programs share. Text goes to the screen in
 * the colours in force, and PrintAt and Cls leave Normal behind them, so a caller that wants other
 * colours sets them again afterwards. Keys pass from ReadKeyOrBreak, which handles Ctrl-C, through
 * WaitKey, which makes them capitals, to PressAnyKey and YesNoKey.
 */
#include "common/console.h"

#include "base/numbers.h"
#include "platform/cp437.h"
#include "platform/program_end.h"

namespace nutra {

void SetColor(CommonRunState& s, ColorPair c) {
  s.screen().SetColor(c.fg, c.bg);
}

void Cls(CommonRunState& s) {
  SetColor(s, kNormal);
  s.screen().Clear();
}

void Locate(CommonRunState& s, int row, int col) {
  s.screen().Locate(row, col);
}

void Print(CommonRunState& s, std::string_view text) {
  s.screen().Write(text);
}

void PrintLine(CommonRunState& s, std::string_view text) {
  s.screen().WriteLine(text);
}

void PrintAt(CommonRunState& s, int row, int col, std::string_view text, ColorPair c) {
  Locate(s, row, col);
  SetColor(s, c);
  Print(s, text);
  SetColor(s, kNormal);
}

void Blanks(CommonRunState& s, int row, int col, int count, ColorPair c) {
  // A negative count is taken as 0, since the cast would turn it into a huge length.
  PrintAt(s, row, col, std::string(static_cast<size_t>(count > 0 ? count : 0), ' '), c);
}

int KeyCode(const Key& k) {
  // Without the cast, codes from 128 up could come out negative where char is signed, and
  // CapitalCode would pass them through unchanged.
  return k.empty() ? 0 : static_cast<unsigned char>(k[0]);
}

int CapitalCode(int c) {
  return c >= 0 && c < 256 ? Cp437Capital(static_cast<uint8_t>(c)) : c;
}

Key CapitalKey(Key k) {
  if (k.size() == 1) k[0] = static_cast<char>(CapitalCode(KeyCode(k)));
  return k;
}

void EndOnBreak(CommonRunState&) {
  EndProgram(ProgramEnd{kExitBreak, "", "", false});
}

Key ReadKeyOrBreak(CommonRunState& s) {
  Key k = s.console().ReadKey();
  if (KeyCode(k) == code::kCtrlC && !IsExtended(k)) EndOnBreak(s);
  return k;
}

Key WaitKey(CommonRunState& s) {
  return CapitalKey(ReadKeyOrBreak(s));
}

Key PressAnyKey(CommonRunState& s) {
  const AnyKeyPrompt& prompt = s.settings.anyKey;
  if (prompt.column > 0) {
    Screen& scr = s.screen();
    // The prompt must not overwrite text already on the row: with a prompt column of 10, a cursor
    // at column 25 moves to a new line first, one at column 5 stays. The row is read after that
    // move.
    if (scr.col() > prompt.column) scr.NewLine();
    Locate(s, scr.row(), prompt.column);
  }
  Print(s, prompt.text);
  return WaitKey(s);
}

Key YesNoKey(CommonRunState& s) {
  for (;;) {
    // WaitKey gives capitals, so a typed y matches too; other keys are ignored without a sign.
    Key k = WaitKey(s);
    if (k == "Y" || k == "N" || k == CharKey(code::kEnter)) return k;
  }
}

void StatusLine(CommonRunState& s, std::string_view text) {
  // Blanking first removes the rest of a longer earlier text, and leaves Normal colours for the
  // new one.
  Blanks(s, 24, 1, 79);
  Locate(s, 24, 1);
  // Column 80 of row 24 would scroll the screen: a longer text is cut there.
  Print(s, text.substr(0, 79));
}

void WorkingStatus(CommonRunState& s, std::string_view text) {
  StatusLine(s, text);
  ShowNow(s);
}

void ShowNow(CommonRunState& s) {
  s.console().Show();
}

void ShowBanner(CommonRunState& s, int col) {
  Locate(s, 1, col);
  SetColor(s, kBanner);
  const ProgramTitles& titles = s.settings.titles;
  PrintLine(s, titles.productName + titles.versionText);
  SetColor(s, kNormal);
  PrintAt(s, 2, 8, titles.noticeLine, kBanner);
}

void ShowLegend(CommonRunState& s) {
  PrintAt(s, 20, 1, "RED", kWarning);
  PrintLine(s, " indicates a warning");
  PrintAt(s, 21, 1, "GREEN", kHotKey);
  PrintLine(s, " indicates a Hot Key.  No Return required");
}

void ShowHotKeyDigits(CommonRunState& s, int firstRow, int count) {
  for (int i = 1; i <= count; ++i) PrintAt(s, firstRow + i - 1, 2, PrintedNumber(i), kHotKey);
}

void Beep(CommonRunState& s) {
  s.console().Beep();
}

void ShortPause(CommonRunState& s, int steps) {
  // The default of 2000 steps becomes Pause(500); the division drops any remainder, so fewer than
  // 4 steps give 0.
  s.console().Pause(steps / 4);
}

}  // namespace nutra
