// The screens of the food diary and where other screens hang off it. The program's menu lists
// the day screen, the choice of person and every screen registered in kDiaryViews (dietlog/
// diary_views.cpp); the day screen passes the keys it does not use to the same table. A view's
// door takes the run state, gathers what its screen shows (the person, the diary, the day on
// screen) as plain inputs, runs the screen on the console and takes back what it changed.
// Also the parts every screen of the diary draws alike: the banner, the status row, the key rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "dietlog/dietlog_state.h"

namespace nutra {

struct DiaryView {
  char key;              // its key on the day screen (capital letter), 0: none
  const char* menuLine;  // its line on the program's menu, nullptr: none
  void (*run)(DietlogRunState& s);
};

// The registered views, in menu order.
const std::vector<DiaryView>& DiaryViews();

// The day screen for s.day; returns on Escape (to the program's menu).
void DayScreen(DietlogRunState& s);

// Common screen parts: the banner row with the program's title, and a message on row 24
// (red for a warning) that stays until the next key.
void DiaryBanner(CommonRunState& c, const std::string& title);
void ShowStatus(CommonRunState& c, const std::string& text, bool warning);

// A text in `width` columns: cut to it, or filled with blanks after it (Fit) or before it
// (Right).
std::string Fit(std::string_view t, size_t width);
std::string Right(const std::string& t, size_t width);

// The key rows of a screen from its table of keys (each with `row`, `name` and `words`): a
// row begins at column 1, the keys on it two blanks apart, each name in the hot-key colours
// and its words after a blank; a key without a name (one of several codes of a key shown
// once) is not shown.
template <typename KeyTable>
void DrawKeyRows(CommonRunState& c, const KeyTable& keys) {
  int row = 0;
  for (const auto& k : keys) {
    if (k.name == nullptr) continue;
    if (k.row != row) {
      row = k.row;
      Locate(c, row, 1);
    } else {
      Print(c, "  ");
    }
    SetColor(c, kHotKey);
    Print(c, k.name);
    SetColor(c, kNormal);
    Print(c, std::string(" ") + k.words);
  }
}

}  // namespace nutra
