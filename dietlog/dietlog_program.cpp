/*
 * Runs the diary from its first screen to the hand-over to the central menu. The configuration
 * checks come first and can end the run; then a person is looked for, and the day screen opens at
 * once if one was found. After that a loop draws the menu, waits for a usable key and runs the
 * chosen line. The lines and the screens behind them share one run state, through which they also
 * leave a message for the next drawing of the menu.
 */
#include "dietlog/dietlog_program.h"

#include "base/numbers.h"
#include "common/config_file.h"
#include "common/console.h"
#include "common/hand_off.h"
#include "dietlog/dietlog_screens.h"
#include "dietlog/dietlog_settings.h"
#include "dietlog/help_screens.h"
#include "dietlog/person_choice.h"

namespace nutra {
namespace {

constexpr const char* kTitle = "DAILY FOOD DIARY";

// A null `run` marks the line that leaves the program; the key loop tests for it before calling.
struct MenuLine {
  const char* text;
  void (*run)(DietlogRunState& s);
};

void OpenDay(DietlogRunState& s) {
  if (s.person.chosen) DayScreen(s);
}

// Another person, whose day screen follows at once.
void OtherPerson(DietlogRunState& s) {
  if (ChoosePerson(s)) DayScreen(s);
}

// The menu: the day screen, the person, the registered views, the way back.
std::vector<MenuLine> MenuLines() {
  std::vector<MenuLine> lines = {
      {"The day's diary: items, totals against the requirements", OpenDay},
      {"Keep the diary for a different person", OtherPerson},
  };
  // Views without a menu line are reached by their day screen key alone. With one view that has a
  // line, the menu numbers run 1 day, 2 person, 3 view, 4 return.
  for (const DiaryView& v : DiaryViews())
    if (v.menuLine != nullptr) lines.push_back({v.menuLine, v.run});
  lines.push_back({"Return to Central Menu", nullptr});
  return lines;
}

void DrawMenu(DietlogRunState& s, const std::vector<MenuLine>& lines) {
  CommonRunState& c = s.common;
  Cls(c);
  ShowBanner(c, 15);
  PrintAt(c, 4, 14, kTitle, kBanner);
  PrintAt(c, 6, 1, "Diary of  ");
  if (s.person.chosen) {
    PrintAt(c, 6, 11, "-" + s.person.entry.firstName + " " + s.person.entry.lastName, kReverse);
  } else {
    PrintAt(c, 6, 11, "NO ONE SELECTED", kWarning);
  }
  Locate(c, 8, 1);
  PrintLine(c, "What do you want to do?");
  for (size_t i = 0; i < lines.size(); ++i)
    PrintLine(c, "  " + std::to_string(i + 1) + " - " + lines[i].text);
  ShowHotKeyDigits(c, 9, static_cast<int>(lines.size()));
  ShowLegend(c);
  if (!s.message.empty()) ShowStatus(s.common, s.message, s.messageIsWarning);
  // The message is shown once: cleared here, it does not come back when the menu is drawn again.
  s.message.clear();
  s.messageIsWarning = false;
  Locate(c, 23, 1);
}

// The end of the program when the configuration stays missing or is not current.
std::optional<ProgramEnd> StartScreen(DietlogRunState& s) {
  CommonRunState& c = s.common;
  Cls(c);
  ShowBanner(c, 15);
  PrintAt(c, 4, 14, kTitle, kBanner);
  StatusLine(c, "Checking for valid Configuration file");
  if (std::optional<ProgramEnd> end = ConfigCheck(c)) return end;
  return AbortUnlessConfigCurrent(c);
}

}  // namespace

DietlogRunState::DietlogRunState(Platform& p) : common(p, DietlogSettings()) {
  // An unreadable clock date still leaves a valid day to work with, 1 January 2000.
  if (!ParseClockDate(p.clock.DateText(), today)) today = CalendarDate{2000, 1, 1};
  day = today;
  reference = today;
}

ProgramEnd RunDietlog(Platform& platform) {
  DietlogRunState s(platform);
  CommonRunState& c = s.common;
  if (std::optional<ProgramEnd> end = StartScreen(s)) return *end;
  StatusLine(c, "Looking for the person");
  ChooseStartPerson(s);
  if (s.person.chosen) DayScreen(s);
  const std::vector<MenuLine> lines = MenuLines();
  for (;;) {
    DrawMenu(s, lines);
    for (;;) {
      const Key k = ReadKeyOrBreak(c);
      if (k == CharKey(code::kEnter)) break;
      if (IsHelpKey(k, HelpKeys::kF1QuestionMarkAndH)) {
        ShowHelp(c, HelpTopic::kMenu);
        break;
      }
      // One digit is the whole choice, so a menu of more than nine lines would have lines no key
      // reaches.
      const int choice =
          !IsExtended(k) && k.size() == 1 && k[0] >= '1' && k[0] <= '9' ? k[0] - '0' : 0;
      if (choice < 1 || choice > static_cast<int>(lines.size())) continue;
      const MenuLine& line = lines[static_cast<size_t>(choice - 1)];
      if (line.run == nullptr) return ReturnToCentralMenu(c);
      // The 2 is the place of the choice of person in MenuLines; moving that line means changing
      // this test and the message.
      if (!s.person.chosen && choice != 2) {
        ShowStatus(s.common,
                   "Choose a person first (2): the diary is kept for one person at a time.", true);
        Beep(c);
        continue;
      }
      line.run(s);
      break;
    }
  }
}

}  // namespace nutra
