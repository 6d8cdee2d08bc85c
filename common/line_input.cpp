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

// A key that passed the entry rules: Backspace takes back the last character (nothing at an
// empty entry), any other key is echoed and added to the entry.
void TypeIntoEntry(CommonRunState& s, int c) {
  LineInputState& li = s.lineInput;
  if (c == code::kBackspace) {
    if (li.text.empty()) return;
    EraseLastCharacter(s);
    li.text.pop_back();
    return;
  }
  Echo(s, c);
  li.text.push_back(static_cast<char>(c));
}

// Reads the next key of an entry and keeps it as the ending key, a small letter as its capital;
// returns its code.
int ReadEntryKey(CommonRunState& s) {
  s.lineInput.endingKey = CapitalKey(s.console().ReadKey());
  return KeyCode(s.lineInput.endingKey);
}

bool IsHotKey(const EntryRules& rules, const LineInputState& li, int c) {
  return rules.hotKeys && li.numeric && c != 0 &&
         li.hotKeys.find(static_cast<char>(c)) != std::string::npos;
}

// Whether the key may be typed into the entry at all (Backspace always may).
bool TypeableKey(const EntryRules& rules, const LineInputState& li, int c) {
  if (c == code::kBackspace) return true;
  if (c < 32 || (c == ' ' && !rules.blanksTyped)) return false;
  if (!li.numeric) return true;
  if (c >= '0' && c <= '9') return true;
  return rules.numbersTakeSignAndPoint && (c == '-' || c == '.');
}

enum class EntryStep { kGoOn, kEnd };

// A typeable key when the entry is full: it ends the entry (a numeric one that was not to end
// when full is number-checked) or is refused (kGoOn, untyped).
EntryStep FullEntryStep(const EntryRules& rules, LineInputState& li) {
  if (!rules.fullEntryEnds) return EntryStep::kGoOn;
  if (li.numeric && !li.endWhenFull) li.badNumber = IsBadNumber(li.text);
  return EntryStep::kEnd;
}

// Takes back the whole entry from the screen and from the text.
void EraseEntry(CommonRunState& s) {
  while (!s.lineInput.text.empty()) {
    EraseLastCharacter(s);
    s.lineInput.text.pop_back();
  }
}

// replaceStart: the entry holds a starting text that the first typed character (other than
// Backspace) replaces.
void ReadEntry(CommonRunState& s, bool replaceStart = false) {
  const EntryRules& rules = s.settings.entry;
  LineInputState& li = s.lineInput;
  for (;;) {
    int c = ReadEntryKey(s);
    if (c == code::kCtrlC) EndOnBreak(s);
    if (li.helpKeyEnds && li.endingKey == ExtendedKey(scan::kF1)) return;
    if (li.numeric && c == code::kEnter) {
      li.badNumber = IsBadNumber(li.text);
      return;
    }
    if (IsHotKey(rules, li, c)) {
      li.text = std::string(1, static_cast<char>(c));
      return;
    }
    if (c == code::kEnter || c == code::kEscape) return;
    if (!TypeableKey(rules, li, c)) continue;
    if (replaceStart && c != code::kBackspace) EraseEntry(s);
    replaceStart = false;
    const bool limited = !rules.fullEntryEnds || li.endWhenFull || li.numeric;
    if (c != code::kBackspace && limited && static_cast<int>(li.text.size()) >= li.maxLength) {
      if (FullEntryStep(rules, li) == EntryStep::kEnd) return;
      continue;
    }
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
  li.text.clear();
  li.badNumber = false;
  li.endingKey.clear();
  ReadEntry(s);
  li.helpKeyEnds = false;
  SetColor(s, kNormal);
}

void LineInputFrom(CommonRunState& s, std::string_view start) {
  LineInputState& li = s.lineInput;
  li.text.clear();
  li.badNumber = false;
  li.endingKey.clear();
  for (char c : start.substr(0, static_cast<size_t>(std::max(li.maxLength, 0)))) {
    Echo(s, static_cast<unsigned char>(c));
    li.text.push_back(c);
  }
  ReadEntry(s, !li.text.empty());
  li.helpKeyEnds = false;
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
      c = CapitalCode(c);
      Echo(s, c);
      text.push_back(static_cast<char>(c));
    }
    PrintLine(s);
    if (!numeric || IsNumberEntry(text)) return text;
    PrintLine(s, "?Redo from start");
  }
}

}  // namespace nutra
