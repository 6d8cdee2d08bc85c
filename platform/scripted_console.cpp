/*
 * Feeds a program keys from a prepared list in place of a keyboard, and turns screens into
 * numbered text. ParseKeys builds such a list from a script in which plain characters stand for
 * themselves and names stand in braces. When ReadKey finds no key left, it throws with the dump of
 * the current screen.
 */
#include "platform/scripted_console.h"

#include <cctype>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/program_end.h"

namespace nutra {

Key ScriptedConsole::ReadKey() {
  // Recording and the hook come before the test for an empty list, so the screen on which the keys
  // ran out is seen too.
  if (recordFrames) frames_.push_back(screen_);
  // next_ is the index of the key about to be returned; the first wait passes 0.
  if (onKeyWait) onKeyWait(screen_, next_);
  if (next_ >= keys_.size()) throw KeyScriptExhausted{ScreenDump(screen_)};
  return keys_[next_++];
}

std::string ScreenDump(const Screen& s) {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    std::string num = std::to_string(r);
    out += (num.size() < 2 ? " " : "") + num + "|" + s.RowTrimmed(r) + "\n";
  }
  return out;
}

std::vector<Key> ParseKeys(std::string_view script) {
  static const std::map<std::string, Key> kNamed = {
      {"ENTER", CharKey(code::kEnter)},
      {"ESC", CharKey(code::kEscape)},
      {"TAB", CharKey(code::kTab)},
      {"BS", CharKey(code::kBackspace)},
      {"UP", ExtendedKey(scan::kUp)},
      {"DOWN", ExtendedKey(scan::kDown)},
      {"LEFT", ExtendedKey(scan::kLeft)},
      {"RIGHT", ExtendedKey(scan::kRight)},
      {"HOME", ExtendedKey(scan::kHome)},
      {"END", ExtendedKey(scan::kEnd)},
      {"PGUP", ExtendedKey(scan::kPgUp)},
      {"PGDN", ExtendedKey(scan::kPgDn)},
      {"INS", ExtendedKey(scan::kIns)},
      {"DEL", ExtendedKey(scan::kDel)},
      {"{", CharKey('{')},
  };
  std::vector<Key> keys;
  for (size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '{') {
      keys.push_back(CharKey(static_cast<unsigned char>(script[i])));
      continue;
    }
    // The search skips the character after the brace, so a name has at least one character and a
    // lone {} counts as unclosed.
    size_t close = script.find('}', i + 2);
    if (close == std::string_view::npos) throw std::invalid_argument("unclosed { in key script");
    std::string name(script.substr(i + 1, close - i - 1));
    i = close;
    if (auto it = kNamed.find(name); it != kNamed.end()) {
      keys.push_back(it->second);
    } else if (name.size() == 2 && name[0] == '^' &&
               std::isalpha(static_cast<unsigned char>(name[1]))) {
      // Either case works: {^C} and {^c} both give 3, the third letter's control code.
      keys.push_back(CharKey(std::toupper(static_cast<unsigned char>(name[1])) - 'A' + 1));
    } else if (name.size() >= 2 && name[0] == 'F' &&
               std::isdigit(static_cast<unsigned char>(name[1]))) {
      // {F10} gives 59 + 10 - 1 = 68. Without the range check, {F13} would give 71, the scan code
      // of Home.
      int n = std::stoi(name.substr(1));
      if (n < 1 || n > 10) throw std::invalid_argument("function key out of range: " + name);
      keys.push_back(ExtendedKey(scan::kF1 + n - 1));
    } else if (name.size() >= 2 && name[0] == '#') {
      // Takes a decimal character code and keeps its low byte: {#255} gives 255, {#256} gives 0.
      keys.push_back(CharKey(std::stoi(name.substr(1)) & 0xFF));
    } else {
      throw std::invalid_argument("unknown key name {" + name + "}");
    }
  }
  return keys;
}

}  // namespace nutra
