// The screens of the food diary and where other screens hang off it. The program's menu lists
// the day screen, the choice of person and every screen registered in kDiaryViews (dietlog/
// diary_views.cpp); the day screen passes the keys it does not use to the same table. A view
// is a routine taking the run state: it reads s.person (the person and the 17 targets),
// s.diary (every entry, EntriesOfDay for a day), s.day (the day on screen) and draws its own
// screens, returning to whichever screen called it.
#pragma once

#include <string>
#include <vector>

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
void DiaryBanner(DietlogRunState& s, const std::string& title);
void ShowStatus(DietlogRunState& s, const std::string& text, bool warning);

}  // namespace nutra
