#include "needcalc/needcalc_program.h"

#include <iterator>
#include <string>

#include "common/config_file.h"
#include "common/console.h"
#include "common/hand_off.h"
#include "needcalc/person_files.h"
#include "needcalc/requirements.h"

namespace nutra {
namespace {

constexpr int kMenuRow = 10;

// The menu's choices in order: the line, what it runs, and whether it needs a person whose
// files could be read (choice 7 returns to the central menu instead).
struct MenuChoice {
  const char* line;
  void (*run)(NeedcalcRunState&);
  bool needsPerson;
};
constexpr MenuChoice kMenu[] = {
    {"  1  Work A Different Person", SelectPerson, false},
    {"  2  Introduce A New Person to the System ", AddPerson, false},
    {"  3  Calculate Your Daily Requirements", RunQuestionnaire, true},
    {"  4  Manual Input of Requirements", ManualInput, true},
    {"  5  Save Your New Requirements", SaveRequirements, true},
    {"  6  Display Your Requirements", ShowRequirements, true},
    {"  7  Return to Central Menu ", nullptr, true},
};
constexpr int kMenuLines = static_cast<int>(std::size(kMenu));
constexpr int kReturnChoice = 7;
constexpr int kHighestKey = 8;  // 8 draws the menu again

// What the menu shows of the run.
struct MenuInputs {
  std::string person;  // the first and last names, or "NO ONE SELECTED"
  bool noOneSelected = false;
  bool unsaved = false;  // figures calculated or typed but not yet saved
};

MenuInputs MenuInputsOf(const NeedcalcRunState& s) {
  return MenuInputs{s.currentPerson.firstName + s.currentPerson.lastName,
                    s.currentPerson.firstName == kNoOneSelected, s.unsavedChanges};
}

void DrawMenu(CommonRunState& c, const MenuInputs& in) {
  c.lineInput.numeric = false;
  c.lineInput.endWhenFull = false;
  Cls(c);
  ShowBanner(c, 15);
  Locate(c, 4, 8);
  SetColor(c, kBanner);
  PrintLine(c, "REQUIREMENTS DETERMINATION/MODIFICATION");
  SetColor(c, kNormal);
  Locate(c, 8, 1);
  Print(c, "Working files for  -");
  SetColor(c, kReverse);
  PrintLine(c, in.person);
  SetColor(c, kNormal);
  Locate(c, kMenuRow, 1);
  for (int i = 1; i <= kMenuLines; ++i) {
    ColorPair colour = kNormal;
    if (i == 1 && in.noOneSelected) colour = kWarning;
    if (i == 5 && in.unsaved) colour = kHotKey;
    SetColor(c, colour);
    PrintLine(c, kMenu[i - 1].line);
    SetColor(c, kNormal);
  }
  PrintLine(c);
  ShowHotKeyDigits(c, kMenuRow, kMenuLines);
  PrintLine(c);
  ShowLegend(c);
  SetColor(c, kNormal);
}

}  // namespace

ProgramEnd StartRequirementsProgram(NeedcalcRunState& s) {
  CommonRunState& c = s.common;
  Cls(c);
  Locate(c, 1, 15);
  SetColor(c, kBanner);
  PrintLine(c, c.settings.titles.productName + "  " + c.settings.titles.versionText);
  SetColor(c, kNormal);
  PrintAt(c, 2, 8, c.settings.titles.noticeLine, kBanner);
  WorkingStatus(c, "Reading variables ");
  ResetToDefaults(s.questionnaire, s.requirements);
  WorkingStatus(c, "Calculating");
  CalculateRequirements(s);
  if (std::optional<ProgramEnd> end = ConfigCheck(c)) return *end;
  s.personReady = true;
  // The search runs before the version result is acted upon; with a configuration of another
  // version the person directory and the default identifier are empty, so it finds nobody.
  const int defaultRecord = FindDefaultPerson(c, PersonWorkOf(s), s.personReady);
  if (!c.config.current) {
    PrintLine(c, " Configuration file is non current version");
    PrintLine(c, "RETURNING TO CENTRAL MENU");
    ShortPause(c);
    return ReturnToCentralMenu(c);
  }
  if (defaultRecord <= 0) s.currentPerson.firstName = kNoOneSelected;
  return RequirementsMenu(s);
}

ProgramEnd RequirementsMenu(NeedcalcRunState& s) {
  CommonRunState& c = s.common;
  for (;;) {
    DrawMenu(c, MenuInputsOf(s));
    for (;;) {
      Key key = WaitKey(c);
      int k = KeyCode(key);
      if (k == code::kEnter || k == code::kEscape) break;
      int choice = !IsExtended(key) && k >= '0' && k <= '9' ? k - '0' : 0;
      if (choice < 1 || choice > kHighestKey) continue;
      if (choice == kReturnChoice) return ReturnToCentralMenu(c);
      if (choice > kMenuLines) break;
      const MenuChoice& chosen = kMenu[choice - 1];
      if (chosen.needsPerson && (MenuInputsOf(s).noOneSelected || !s.personReady)) break;
      chosen.run(s);
      break;
    }
  }
}

ProgramEnd RunNeedcalc(Platform& platform) {
  NeedcalcRunState s(platform);
  return StartRequirementsProgram(s);
}

}  // namespace nutra
