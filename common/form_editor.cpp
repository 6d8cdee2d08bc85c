#include "common/form_editor.h"

#include <algorithm>

#include "common/console.h"

namespace nutra {

int FormTable::count() const {
  return std::min(static_cast<int>(rows.size()), kMaxFormRows);
}

namespace {

// How a key moves the cursor: by positions within the row and by rows.
struct Move {
  int positions = 0;
  int rows = 0;
};

// The keys that move the cursor: the arrows, and Backspace and the control characters 28 to 31
// beside them.
struct KeyMove {
  bool extended;
  int code;  // the scan code of an extended key, else the character code
  Move move;
};
constexpr KeyMove kKeyMoves[] = {
    {true, scan::kLeft, {-1, 0}},        {true, scan::kRight, {1, 0}},
    {true, scan::kUp, {0, -1}},          {true, scan::kDown, {0, 1}},
    {false, code::kBackspace, {-1, 0}},  {false, code::kCursorLeft, {-1, 0}},
    {false, code::kCursorRight, {1, 0}}, {false, code::kCursorUp, {0, -1}},
    {false, code::kCursorDown, {0, 1}},
};

Move MoveOf(const Key& key, int code, int length) {
  const bool extended = IsExtended(key);
  if (!extended && code == code::kTab) return {length + 1, 0};  // the start of the next row
  const int keyCode = extended ? static_cast<unsigned char>(key[1]) : code;
  for (const KeyMove& k : kKeyMoves)
    if (k.extended == extended && k.code == keyCode) return k.move;
  return {};
}

bool Typeable(const Key& key, int code) {
  return !IsExtended(key) && code >= 32 && code <= 123;
}

class FormEditor {
 public:
  FormEditor(CommonRunState& s, FormTable& form, const FormHooks& hooks)
      : s_(s),
        form_(form),
        hooks_(hooks),
        rows_(form.count()),
        valueColumn_(s.settings.form.valueColumn) {}

  void Run() {
    KeepValuesEditable();
    if (hooks_.onEntry) hooks_.onEntry();
    Draw();
    row_ = s_.settings.form.startAtLastRow ? rows_ : 1;
    labelRow_ = row_;
    PrintAt(s_, row_, 1, form_[row_].label, kReverse);
    for (;;) {
      ShowCursorCell(kReverse);
      Locate(s_, row_, Column());
      Key key = s_.console().ReadKey();
      const int code = KeyCode(key);
      if (!IsExtended(key) && code == code::kCtrlC) EndOnBreak(s_);
      if (!IsExtended(key) && code == code::kEnter) {
        if (hooks_.recalculate) hooks_.recalculate();
        return;
      }
      if (!IsExtended(key) && code == code::kCtrlK && hooks_.recalculate) {
        Recalculate();
        continue;
      }
      HandleKey(key, CapitalCode(code));
    }
  }

 private:
  int Length() const { return static_cast<int>(form_[row_].value.size()); }
  int Column() const { return valueColumn_ + position_ - 1; }

  // The character under the cursor, or nothing beyond the value's end.
  std::string CursorCharacter() const {
    const std::string& value = form_[row_].value;
    if (position_ < 1 || position_ > Length()) return "";
    return value.substr(static_cast<size_t>(position_ - 1), 1);
  }
  void ShowCursorCell(ColorPair colour) { PrintAt(s_, row_, Column(), CursorCharacter(), colour); }

  // The editor needs one character in every value, also after a hook has changed them.
  void KeepValuesEditable() {
    for (int i = 1; i <= rows_; ++i)
      if (form_[i].value.empty()) form_[i].value.assign(1, ' ');
  }

  void Draw() {
    Cls(s_);
    if (hooks_.sideColumn) hooks_.sideColumn();
    for (int i = 1; i <= rows_; ++i) {
      Locate(s_, i, 1);
      PrintLine(s_, form_[i].label);
      Locate(s_, i, valueColumn_ - 1);
      PrintLine(s_, "|" + form_[i].value + "|");
    }
    for (size_t i = 0; i < form_.footer.size(); ++i)
      PrintAt(s_, 23 + static_cast<int>(i), 1, form_.footer[i]);
  }

  // The values may have changed: the cursor cell shows the new character at the next key wait.
  void Recalculate() {
    hooks_.recalculate();
    if (hooks_.sideColumn) hooks_.sideColumn();
    KeepValuesEditable();
  }

  void HandleKey(const Key& key, int code) {
    Move move = MoveOf(key, code, Length());
    if (Typeable(key, code)) {
      position_ = std::min(position_, Length());
      form_[row_].value[static_cast<size_t>(position_ - 1)] = static_cast<char>(code);
      ++move.positions;
    }
    ShowCursorCell(kNormal);
    MoveCursor(move);
    if (labelRow_ != row_) {
      PrintAt(s_, labelRow_, 1, form_[labelRow_].label, kNormal);
      labelRow_ = row_;
      PrintAt(s_, row_, 1, form_[row_].label, kReverse);
    }
  }

  // Moving before a value's start or past the end of the value it was on goes on at the start of
  // the row before or after; the rows wrap round. Up and Down keep the position, also beyond the
  // end of a shorter value (a further move then counts as past the end).
  void MoveCursor(Move move) {
    const int length = Length();
    row_ += move.rows;
    position_ += move.positions;
    bool wrapped = false;
    if (position_ < 1) {
      --row_;
      wrapped = true;
    }
    if (position_ > length) {
      ++row_;
      wrapped = true;
    }
    if (row_ > rows_) row_ = 1;
    if (row_ < 1) row_ = rows_;
    if (wrapped) position_ = 1;
  }

  CommonRunState& s_;
  FormTable& form_;
  const FormHooks& hooks_;
  const int rows_;
  const int valueColumn_;
  int row_ = 1;
  int position_ = 1;
  int labelRow_ = 1;  // the row whose label is highlighted
};

}  // namespace

void EditForm(CommonRunState& s, FormTable& form, const FormHooks& hooks) {
  if (form.rows.empty()) return;
  FormEditor(s, form, hooks).Run();
}

}  // namespace nutra
