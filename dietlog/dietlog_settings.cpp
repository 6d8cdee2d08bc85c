/*
 * Builds the ProgramSettings value that gives the shared routines DIETLOG's wording and entry
 * rules; fields not set here keep that struct's defaults.
 */
#include "dietlog/dietlog_settings.h"

namespace nutra {

ProgramSettings DietlogSettings() {
  ProgramSettings s;
  s.titles.productName = "NUTRALOG ";
  s.entry = EntryRules{
      .blanksTyped = true, .numbersTakeSignAndPoint = true, .hotKeys = true, .fullEntryEnds = true};
  s.anyKey = AnyKeyPrompt{"Press any key", 0};
  s.recovery.missingFileNamesPurpose = true;
  s.recovery.directoryByLastPart = true;
  // The blanks and the comma inside the purpose strings are part of the text.
  s.configCheck = ConfigCheckSettings{
      .purpose = " keep the food diary, ", .statusText = "", .directoryEndsAtFirstBlank = false};
  s.handOff = HandOffSettings{
      .purpose = "the Central Menu ",
      .unavailableBelowReturning = true,
      .unavailableLines = {"", "The Central Menu is not available.  Aborting to system level"}};
  return s;
}

}  // namespace nutra
