/*
 * Builds the settings that the run state's constructor hands to the common state, where the shared
 * routines find their wording, entry rules and form layout. What is not assigned here keeps the
 * default of ProgramSettings.
 */
#include "needcalc/needcalc_settings.h"

namespace nutra {

ProgramSettings NeedcalcSettings() {
  ProgramSettings s;
  // The two trailing blanks count: start-up adds two more before the version text, which makes a
  // gap of four.
  s.titles.productName = "NUTRALOG  ";
  // Designated initialisers must keep the order in which the struct declares its members.
  s.entry = EntryRules{.blanksTyped = false,
                       .numbersTakeSignAndPoint = false,
                       .hotKeys = false,
                       .fullEntryEnds = false};
  s.anyKey = AnyKeyPrompt{"PRESS ANY KEY", 13};
  s.recovery.missingFileNamesPurpose = false;
  s.recovery.directoryByLastPart = false;
  s.recovery.directoryInstructions = {"  If it is here press RETURN.  Else swap disks and press F.",
                                      "  Press anything else to end this segment."};
  s.recovery.directoryShowsErrorNumber = false;
  s.configCheck = ConfigCheckSettings{.purpose = "",
                                      .statusText = "Checking Configuration File",
                                      .directoryEndsAtFirstBlank = true};
  s.handOff = HandOffSettings{.purpose = "",
                              .unavailableBelowReturning = false,
                              .unavailableLines = {
                                  "Unable to find Central Menu.  Aborting to 'SYSTEM' level.",
                                  "",
                                  "Please find HUBMENU, the Central Menu, and try again.",
                              }};
  s.form = FormLayout{.valueColumn = 55, .startAtLastRow = true};
  return s;
}

}  // namespace nutra
