// The headless console of the tests: the same screen model, keys taken from a list given by
// the test. When the list runs dry the program under test is stopped (KeyScriptExhausted), so
// a test can never hang. Pauses take no time; beeps are counted.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/text_console.h"

namespace nutra {

class ScriptedConsole : public TextConsole {
 public:
  ScriptedConsole() = default;
  explicit ScriptedConsole(std::vector<Key> keys) : keys_(std::move(keys)) {}

  void AddKeys(const std::vector<Key>& keys) {
    keys_.insert(keys_.end(), keys.begin(), keys.end());
  }
  Key ReadKey() override;
  void Beep() override {
    ++beeps_;
    if (onBeep) onBeep(screen_);
  }
  void Pause(int milliseconds) override {
    pausedMs_ += milliseconds;
    if (onPause) onPause(screen_);
  }

  void Show() override {
    ++shows_;
    if (onShow) onShow(screen_);
  }

  int beeps() const { return beeps_; }
  int shows() const { return shows_; }
  long pausedMs() const { return pausedMs_; }
  size_t keysRead() const { return next_; }
  size_t keysLeft() const { return keys_.size() - next_; }
  // Called before each key is handed out, with the screen as the program left it.
  std::function<void(const Screen&, size_t keyIndex)> onKeyWait;
  // Called at each beep with the screen as it stands, for notices that do not wait for a key.
  std::function<void(const Screen&)> onBeep;
  // Called at each pause with the screen as it stands, for messages shown only for a pause.
  std::function<void(const Screen&)> onPause;
  // Called each time the program sends a screen without waiting (work in progress, an ending).
  std::function<void(const Screen&)> onShow;
  // When set, a copy of the screen is kept at every key wait.
  bool recordFrames = false;
  const std::vector<Screen>& frames() const { return frames_; }

 private:
  std::vector<Key> keys_;
  size_t next_ = 0;
  int beeps_ = 0;
  int shows_ = 0;
  long pausedMs_ = 0;
  std::vector<Screen> frames_;
};

// Parses a printable key script: plain characters stand for themselves; braces name the
// others: {ENTER} {ESC} {TAB} {BS} {UP} {DOWN} {LEFT} {RIGHT} {HOME} {END} {PGUP} {PGDN} {INS}
// {DEL} {F1}..{F10} {^C} {^K} (any ^letter) {#nnn} (the character code nnn) {{} (a brace).
std::vector<Key> ParseKeys(std::string_view script);

// The whole screen as 25 lines of text, for failure messages.
std::string ScreenDump(const Screen& s);

}  // namespace nutra
