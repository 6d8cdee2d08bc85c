#include "common/form_editor.h"

#include "common/console.h"

namespace nutra {
namespace {

constexpr int kLeftArrow = 19200;
constexpr int kRightArrow = 19712;
constexpr int kUpArrow = 18432;
constexpr int kDownArrow = 20480;

// The character at position p (from 1) of a value, or the empty text beyond its end.
std::string CharAt(const std::string& value, int p) {
  if (p < 1 || p > static_cast<int>(value.size())) return "";
  return value.substr(static_cast<size_t>(p - 1), 1);
}

int KeyCode16(const Key& k) {
  if (IsExtended(k)) return static_cast<unsigned char>(k[1]) * 256;
  return KeyCode(k);
}

}  // namespace

void FieldEditor(CommonRunState& s, const FormHooks& hooks) {
  const bool pantry = s.pantry();
  const int valueCol = pantry ? 40 : 55;
  const int barCol = valueCol - 1;
  FormTable& form = s.form;
  const int n = form.count < 1 ? 1 : (form.count > 23 ? 23 : form.count);
  // The editor needs one character in every value, also after a hook has changed them.
  auto keepValuesEditable = [&] {
    for (int i = 1; i <= n; ++i)
      if (form[i].value.empty()) form[i].value.assign(1, ' ');
  };
  keepValuesEditable();
  if (!pantry && hooks.onEntry) hooks.onEntry();

  auto drawRow = [&](int i) {
    Locate(s, i, 1);
    PrintLine(s, form[i].label);
    Locate(s, i, barCol);
    PrintLine(s, "|" + form[i].value + "|");
  };
  Cls(s);
  if (pantry) {
    for (int i = 1; i <= n; ++i) drawRow(i);
    Locate(s, 23, 1);
    PrintLine(s, "TAB WILL TAKE YOU TO BEGINNING OF NEXT LINE");
    Print(s, "CARRIAGE RETURN <CR> FINISHES INPUTS");
  } else {
    if (hooks.sideColumn) hooks.sideColumn();
    PrintAt(s, 23, 1, form[23].label);
    for (int i = n; i >= 1; --i) drawRow(i);
  }

  int r = pantry ? 1 : n;
  int p = 1;
  int pr = r;
  int len = static_cast<int>(form[r].value.size());
  bool wrap = false;
  std::string c = CharAt(form[r].value, p);
  auto highlightLabel = [&] { PrintAt(s, r, 1, form[r].label, kReverse); };
  highlightLabel();
  for (;;) {
    int x = valueCol + p - 1;
    PrintAt(s, r, x, c, kReverse);
    Locate(s, r, x);
    Key key = s.console().ReadKey();
    int k = KeyCode16(key);
    if (k == code::kCtrlC) EndOnBreak(s);
    if (!pantry) {
      if (k == code::kEnter) {
        if (!hooks.manualInputForm && hooks.recalculate) hooks.recalculate();
        return;
      }
      if (k == code::kCtrlK && !hooks.manualInputForm) {
        if (hooks.recalculate) hooks.recalculate();
        if (hooks.sideColumn) hooks.sideColumn();
        keepValuesEditable();
        len = static_cast<int>(form[r].value.size());
        c = CharAt(form[r].value, p);
        highlightLabel();
        continue;
      }
    }
    if (k >= 'a' && k <= 'z') k -= 32;
    int dx = 0, dy = 0;
    if (k == kLeftArrow || k == code::kBackspace || k == 29) dx = -1;
    if (k == kRightArrow || k == 28) dx = 1;
    if (k == code::kTab) dx = len + 1;
    if (k == kUpArrow || k == 30) dy = -1;
    if (k == kDownArrow || k == 31) dy = 1;
    if (k == code::kEnter) return;
    PrintAt(s, r, x, c, kReverse);
    if (k >= 32 && k <= 123) {
      if (p > len) p = len;
      form[r].value[static_cast<size_t>(p - 1)] = static_cast<char>(k);
      ++dx;
    }
    c = CharAt(form[r].value, p);
    PrintAt(s, r, valueCol + p - 1, c, kNormal);
    r += dy;
    p += dx;
    if (p < 1) {
      --r;
      wrap = true;
    }
    if (p > len) {
      ++r;
      wrap = true;
    }
    if (r > n) r = 1;
    if (r < 1) r = n;
    len = static_cast<int>(form[r].value.size());
    if (wrap) {
      p = 1;
      wrap = false;
    }
    c = CharAt(form[r].value, p);
    PrintAt(s, r, valueCol + p - 1, c, kReverse);
    if (pr != r) {
      PrintAt(s, pr, 1, form[pr].label, kNormal);
      pr = r;
      PrintAt(s, r, 1, form[r].label, kReverse);
    }
    if (!pantry) highlightLabel();
  }
}

}  // namespace nutra
