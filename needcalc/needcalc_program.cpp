#include "needcalc/needcalc_program.h"

#include "common/config_file.h"
#include "common/console.h"
#include "common/hand_off.h"
#include "needcalc/person_files.h"
#include "needcalc/requirements.h"

namespace nutra {
namespace {

constexpr int kMenuRow = 10;
constexpr const char* kMenuLines[7] = {
    "  1  Work A Different Person",           "  2  Introduce A New Person to the System ",
    "  3  Calculate Your Daily Requirements", "  4  Manual Input of Requirements",
    "  5  Save Your New Requirements",        "  6  Display Your Requirements",
    "  7  Return to Central Menu ",
};

bool NoOneSelected(const NeedcalcRunState& s) {
  return s.currentPerson.firstName == kNoOneSelected;
}

void DrawMenu(NeedcalcRunState& s) {
  CommonRunState& c = s.common;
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
  PrintLine(c, s.currentPerson.firstName + s.currentPerson.lastName);
  SetColor(c, kNormal);
  Locate(c, kMenuRow, 1);
  for (int i = 1; i <= 7; ++i) {
    ColorPair colour = kNormal;
    if (i == 1 && NoOneSelected(s)) colour = kWarning;
    if (i == 5 && s.unsavedChanges) colour = kHotKey;
    SetColor(c, colour);
    PrintLine(c, kMenuLines[i - 1]);
    SetColor(c, kNormal);
  }
  PrintLine(c);
  ShowHotKeyDigits(c, kMenuRow, 7);
  PrintLine(c);
  ShowLegend(c);
  SetColor(c, kNormal);
}

void RunChoice(NeedcalcRunState& s, int choice) {
  switch (choice) {
    case 1:
      SelectPerson(s);
      break;
    case 2:
      AddPerson(s);
      break;
    case 3:
      RunQuestionnaire(s);
      break;
    case 4:
      ManualInput(s);
      break;
    case 5:
      SaveRequirements(s);
      break;
    case 6:
      ShowRequirements(s);
      break;
    default:
      break;  // 8 has no operation
  }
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
  ResetToDefaults(s);
  WorkingStatus(c, "Calculating");
  CalculateRequirements(s);
  if (std::optional<ProgramEnd> end = ConfigCheck(c)) return *end;
  s.personReady = true;
  // The search runs before the version result is acted upon; with a configuration of another
  // version the person directory and the default identifier are empty, so it finds nobody.
  FindDefaultPerson(s);
  if (!c.config.current) {
    PrintLine(c, " Configuration file is non current version");
    PrintLine(c, "RETURNING TO CENTRAL MENU");
    ShortPause(c);
    return ReturnToCentralMenu(c);
  }
  if (s.defaultPersonRecord <= 0) s.currentPerson.firstName = kNoOneSelected;
  return RequirementsMenu(s);
}

ProgramEnd RequirementsMenu(NeedcalcRunState& s) {
  CommonRunState& c = s.common;
  for (;;) {
    DrawMenu(s);
    for (;;) {
      Key key = WaitKey(c);
      int k = KeyCode(key);
      if (k == code::kEnter || k == code::kEscape) break;
      int choice = !IsExtended(key) && k >= '0' && k <= '9' ? k - '0' : 0;
      if (choice < 1 || choice > 8) continue;
      if (choice == 7) return ReturnToCentralMenu(c);
      if (choice > 2 && (NoOneSelected(s) || !s.personReady)) break;
      RunChoice(s, choice);
      break;
    }
  }
}

ProgramEnd RunNeedcalc(Platform& platform) {
  NeedcalcRunState s(platform);
  return StartRequirementsProgram(s);
}

}  // namespace nutra
