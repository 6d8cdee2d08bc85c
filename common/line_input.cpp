#include "common/line_input.h"

#include <algorithm>

#include "common/console.h"

namespace nutra {
namespace {

// Takes back the last echoed character. The entry is not empty, so a cursor in column 1 means
// that character filled column 80 of the row above and the cursor wrapped.
void EraseLastCharacter(CommonRunState& s) {
  Screen& scr = s.screen();
  int row = scr.row(), col = scr.col() - 1;
  if (col < 1) {
    col = row > 1 ? kScreenCols : 1;
    row = std::max(1, row - 1);
  }
  SetColor(s, kNormal);
  Locate(s, row, col);
  Print(s, " ");
  Locate(s, row, col);
}

void Echo(CommonRunState& s, int c) {
  SetColor(s, kNormal);
  Print(s, s.lineInput.concealed ? std::string("*") : std::string(1, static_cast<char>(c)));
}

// A key that passed the variant's rules: Backspace takes back the last character (nothing at an
// empty entry), any other key is echoed and added to the entry.
void TypeIntoEntry(CommonRunState& s, int c) {
  LineInputState& li = s.lineInput;
  if (c == code::kBackspace) {
    if (li.count == 0) return;
    EraseLastCharacter(s);
    --li.count;
    li.text.pop_back();
    return;
  }
  Echo(s, c);
  ++li.count;
  li.text.push_back(static_cast<char>(c));
}

// Reads the next key of an entry and keeps it as the ending key, a small letter as its capital;
// returns its code.
int ReadEntryKey(CommonRunState& s) {
  Key k = s.console().ReadKey();
  int c = KeyCode(k);
  if (c >= 'a' && c <= 'z') {
    c -= 32;
    k = CharKey(c);
  }
  s.lineInput.endingKey = k;
  return c;
}

void LineInputPantry(CommonRunState& s) {
  LineInputState& li = s.lineInput;
  for (;;) {
    int c = ReadEntryKey(s);
    if (c == code::kCtrlC) EndOnBreak(s);
    if (li.numeric && c == code::kEnter) {
      li.badNumber = IsBadNumber(li.text);
      return;
    }
    if (li.numeric && c != 0 && li.hotKeys.find(static_cast<char>(c)) != std::string::npos) {
      li.text = std::string(1, static_cast<char>(c));
      li.count = 1;
      return;
    }
    if (c == code::kEnter || c == code::kEscape) return;
    if (c < 32 && c != code::kBackspace) continue;
    if (li.numeric && c != code::kBackspace && (c < 45 || c > 57 || c == 47)) continue;
    if (li.endWhenFull && c != code::kBackspace && li.count >= li.maxLength) return;
    if (li.numeric && c != code::kBackspace && li.count >= li.maxLength) {
      li.badNumber = IsBadNumber(li.text);
      return;
    }
    TypeIntoEntry(s, c);
  }
}

void LineInputNeedcalc(CommonRunState& s) {
  LineInputState& li = s.lineInput;
  for (;;) {
    int c = ReadEntryKey(s);
    if (li.numeric && c == code::kEnter) {
      li.badNumber = IsBadNumber(li.text);
      return;
    }
    if (c == code::kEnter || c == code::kEscape) return;
    if (c == code::kCtrlC) EndOnBreak(s);
    if (c == ' ') continue;
    if (c < 32 && c != code::kBackspace) continue;
    if (li.numeric && c != code::kBackspace && (c < '0' || c > '9')) continue;
    if (c != code::kBackspace && li.count >= li.maxLength) continue;
    TypeIntoEntry(s, c);
  }
}

bool IsNumberEntry(std::string_view text) {
  size_t i = 0, n = text.size();
  while (i < n && text[i] == ' ') ++i;
  while (n > i && text[n - 1] == ' ') --n;
  if (i == n) return true;  // an empty entry is 0
  if (text[i] == '+' || text[i] == '-') ++i;
  size_t digits = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == 'E' || text[i] == 'D')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t ed = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++ed;
    if (ed == 0) return false;
  }
  return i == n;
}

}  // namespace

bool IsBadNumber(std::string_view text) {
  size_t dots = std::count(text.begin(), text.end(), '.');
  size_t minus = std::count(text.begin(), text.end(), '-');
  if (dots > 1) return true;
  if (minus == 1 && text.find('-') != 0) return true;
  if (minus > 1) return true;
  size_t point = text.find('.');
  if (point != std::string_view::npos && text.size() - point - 1 > 2) return true;
  return false;
}

void LineInput(CommonRunState& s) {
  LineInputState& li = s.lineInput;
  li.count = 0;
  li.text.clear();
  li.badNumber = false;
  li.endingKey.clear();
  if (s.pantry()) {
    LineInputPantry(s);
  } else {
    LineInputNeedcalc(s);
  }
  SetColor(s, kNormal);
}

std::string BoxedEntry(CommonRunState& s, int row, int col, int width) {
  Blanks(s, row, col, width, kReverse);
  Locate(s, row, col);
  s.lineInput.numeric = false;
  s.lineInput.maxLength = width;
  s.lineInput.endWhenFull = true;
  LineInput(s);
  return s.lineInput.text;
}

std::string ConsoleLineEntry(CommonRunState& s, std::string_view prompt, bool numeric) {
  constexpr size_t kMaxLine = 255;
  for (;;) {
    SetColor(s, kNormal);
    Print(s, std::string(prompt) + "? ");
    std::string text;
    for (;;) {
      Key k = ReadKeyOrBreak(s);
      int c = KeyCode(k);
      if (c == code::kEnter) break;
      if (c == code::kBackspace) {
        if (!text.empty()) {
          EraseLastCharacter(s);
          text.pop_back();
        }
        continue;
      }
      if (c < 32 || text.size() >= kMaxLine) continue;
      if (c >= 'a' && c <= 'z') c -= 32;
      Echo(s, c);
      text.push_back(static_cast<char>(c));
    }
    PrintLine(s);
    if (!numeric || IsNumberEntry(text)) return text;
    PrintLine(s, "?Redo from start");
  }
}

}  // namespace nutra
