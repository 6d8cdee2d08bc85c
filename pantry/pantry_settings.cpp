#include "pantry/pantry_settings.h"

namespace nutra {

ProgramSettings PantrySettings() {
  ProgramSettings s;
  s.titles.productName = "NUTRALOG ";
  s.entry = EntryRules{
      .blanksTyped = true, .numbersTakeSignAndPoint = true, .hotKeys = true, .fullEntryEnds = true};
  s.anyKey = AnyKeyPrompt{"Press any key", 0};
  s.recovery.missingFileNamesPurpose = true;
  s.recovery.directoryByLastPart = true;
  s.recovery.directoryInstructions = {
      "  Press anything else to continue, after you have swapped disks"};
  s.recovery.directoryShowsErrorNumber = true;
  s.configCheck = ConfigCheckSettings{
      .purpose = " configure NUTRALOG, ", .statusText = "", .directoryEndsAtFirstBlank = false};
  s.handOff = HandOffSettings{
      .purpose = "the Central Menu ",
      .unavailableBelowReturning = true,
      .unavailableLines = {"", "The Central Menu is not available.  Aborting to system level"}};
  s.form = FormLayout{.valueColumn = 40, .startAtLastRow = false};
  return s;
}

}  // namespace nutra
