/*
 * Runs a full-screen menu whose result is the program end it returns: the file of a program to
 * start, or a plain return to the system. An outer loop draws the screen and an inner one reads
 * keys until something calls for a new drawing. The configuration is read again at each drawing,
 * so a directory changed in the settings shows as soon as the menu comes back.
 */
#include "suite/hubmenu_program.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "common/console.h"
#include "platform/program_end.h"
#include "suite/hubmenu_settings.h"
#include "suite/install_settings.h"

namespace nutra {
namespace {

constexpr int kMessageRow = 17;

enum class ChoiceKind { kProgram, kSettings, kLeave };

struct Choice {
  const char* line;
  ChoiceKind kind;
  const char* programFile;  // nullptr for the choices that are not a program
  const char* programName;
};
// A choice is found by its position, kChoices[key - '1'], so the digit in each line must match its
// place here.
constexpr Choice kChoices[] = {
    {"  1 - Food database, look-ups and recipes (PANTRY)", ChoiceKind::kProgram, "PANTRY.EXE",
     "PANTRY"},
    {"  2 - Persons and their daily requirements (NEEDCALC)", ChoiceKind::kProgram, "NEEDCALC.EXE",
     "NEEDCALC"},
    {"  3 - Daily food diary (DIETLOG)", ChoiceKind::kProgram, "DIETLOG.EXE", "DIETLOG"},
    {"  4 - Installation settings", ChoiceKind::kSettings, nullptr, nullptr},
    {"  5 - Return to the system", ChoiceKind::kLeave, nullptr, nullptr},
};
// Sets the highest digit accepted and must equal the number of entries above; a larger value would
// let a key index past the array.
constexpr int kChoiceCount = 5;

void DrawCentralMenu(CommonRunState& s) {
  Cls(s);
  ShowBanner(s, 15);
  PrintAt(s, 4, 14, "CENTRAL MENU", kBanner);
  Locate(s, 7, 1);
  PrintLine(s, "What do you want to do?");
  for (const Choice& c : kChoices) PrintLine(s, c.line);
  ShowHotKeyDigits(s, 8, kChoiceCount);
  ShowLegend(s);
  suite::InstallConfig config = suite::ReadInstallConfig(s);
  if (!config.present) {
    StatusLine(s, "No DIETFIG.DAT here: make an installation with nutralog-install first");
  } else if (!config.current) {
    StatusLine(s, "DIETFIG.DAT here is damaged or of another version");
  } else {
    std::string food = config.foodDir(), person = config.personDir();
    if (food.empty()) food = ".";
    if (person.empty()) person = ".";
    // Both directories share what the row leaves; a short one gives its rest to the other.
    const size_t room = 79 - std::string_view("Food data in    person data in ").size();
    // The fixed words take 31 of the 79 columns and leave 48. A person path of 10 leaves 38 for
    // the food path; two paths of 40 get 24 each; a food path of 5 leaves up to 43 for the person
    // path.
    const size_t foodRoom = room - std::min(person.size(), room / 2);
    food = suite::ShortenedPath(food, foodRoom);
    person = suite::ShortenedPath(person, room - food.size());
    StatusLine(s, "Food data in " + food + "   person data in " + person);
  }
  Locate(s, 23, 1);
}

// The end of the central menu that starts the program in its place; when its file is not in
// the current directory the menu says so and stays (nothing).
std::optional<ProgramEnd> StartProgram(CommonRunState& s, const Choice& c) {
  // Checked before the screen is cleared, so a failed start leaves the menu standing with the
  // message below it.
  if (!s.files().Exists(c.programFile)) {
    Blanks(s, kMessageRow, 1, 79);
    PrintAt(s, kMessageRow, 1,
            std::string(c.programFile) + " is not in this directory, so " + c.programName +
                " cannot be started.",
            kWarning);
    Beep(s);
    Locate(s, 23, 1);
    return std::nullopt;
  }
  Cls(s);
  PrintAt(s, 10, 10, std::string("Starting ") + c.programName);
  s.files().CloseAll();
  return ProgramEnd{kExitNormal, "", c.programFile, false};
}

}  // namespace

ProgramEnd RunHubMenu(Platform& platform) {
  CommonRunState s(platform, HubMenuSettings());
  for (;;) {
    DrawCentralMenu(s);
    for (bool redraw = false; !redraw;) {
      int key = KeyCode(ReadKeyOrBreak(s));
      // Enter is no digit, so the next test skips the rest; continue still evaluates the loop's
      // condition, which ends the inner loop and redraws.
      if (key == code::kEnter) redraw = true;
      if (key < '1' || key > '0' + kChoiceCount) continue;
      const Choice& c = kChoices[key - '1'];
      if (c.kind == ChoiceKind::kProgram) {
        // Without an end the inner loop goes on reading keys, so the warning stays visible until a
        // redraw.
        if (std::optional<ProgramEnd> end = StartProgram(s, c)) return *end;
      } else if (c.kind == ChoiceKind::kSettings) {
        suite::InstallationSettings(s);
        redraw = true;
      } else {
        Cls(s);
        return ProgramEnd{kExitNormal, "", "", false};
      }
    }
  }
}

}  // namespace nutra
