// The conventions a program hands the shared routines of common/: how it names itself, the rules
// of its entries, the wording of its prompts and dialogues and where its forms put their values.
// Each program builds one ProgramSettings in its own folder; the shared routines read only this.
// The defaults are the suite's usual conventions (those of the food database and the central
// menu); a program changes what it does differently.
#pragma once

#include <string>
#include <vector>

#include "records/version.h"

namespace nutra {

// The banner and the central menu: the same for every program of the suite but the product
// name's spacing, which each program's screens were laid out with.
struct ProgramTitles {
  std::string productName = "NUTRALOG ";  // written in front of the version text
  std::string versionText = std::string(records::kSuiteVersion);
  std::string noticeLine = "Your personal diet and nutrition suite";
  std::string centralMenuFile = "HUBMENU.EXE";
};

// The rules LineInput applies to every entry of the program.
struct EntryRules {
  bool blanksTyped = true;              // false: a blank is refused in every entry
  bool numbersTakeSignAndPoint = true;  // a numeric entry takes "-" and "." besides the digits
  bool hotKeys = true;                  // false: LineInputState::hotKeys is ignored
  // true: a full numeric entry ends by itself (with the number check) and an entry with
  // endWhenFull set ends once full; other entries take any length.
  // false: a full entry refuses further keys until Backspace or Enter; endWhenFull does nothing.
  bool fullEntryEnds = true;
};

// PressAnyKey's prompt: the text, and the column it stands in (0: at the cursor; otherwise that
// column of the cursor's row, or of the next row when the cursor is beyond it).
struct AnyKeyPrompt {
  std::string text = "Press any key";
  int column = 0;
};

// The dialogues of the file recovery (missing file, missing directory).
struct RecoveryDialogues {
  // true: "X, the program to <purpose> is not on this disk"; false: "X is not on this disk".
  bool missingFileNamesPurpose = true;
  // true: the missing directory is named by its last part and F lists its parent;
  // false: it is named by the whole prefix and F lists the current directory.
  bool directoryByLastPart = true;
  std::vector<std::string> directoryInstructions = {
      "  Press anything else to continue, after you have swapped disks"};
  bool directoryShowsErrorNumber = true;  // a line "<number>error" after the instructions
};

// ConfigCheck's conventions.
struct ConfigCheckSettings {
  std::string purpose = " configure NUTRALOG, ";  // named by the missing-file dialogue
  // Shown on the status line while the file is checked and blanked once a current file is read;
  // empty: the status line is left alone.
  std::string statusText;
  // true: a data directory text ends at its first blank; false: only trailing blanks are cut.
  bool directoryEndsAtFirstBlank = false;
};

// ReturnToCentralMenu's conventions when the central menu's file stays missing.
struct HandOffSettings {
  std::string purpose = "the Central Menu ";  // named by the missing-file dialogue
  // true: the lines follow "Returning to Central Menu"; false: they stand on a cleared screen.
  bool unavailableBelowReturning = true;
  std::vector<std::string> unavailableLines = {
      "", "The Central Menu is not available.  Aborting to system level"};
};

// The form editor's layout: the column of the values' first characters (the bar stands in the
// column before) and the row the cursor starts on.
struct FormLayout {
  int valueColumn = 40;
  bool startAtLastRow = false;
};

struct ProgramSettings {
  ProgramTitles titles;
  EntryRules entry;
  AnyKeyPrompt anyKey;
  RecoveryDialogues recovery;
  ConfigCheckSettings configCheck;
  HandOffSettings handOff;
  FormLayout form;
};

}  // namespace nutra
