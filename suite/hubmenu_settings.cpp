#include "suite/hubmenu_settings.h"

namespace nutra {

// The central menu's screens follow the food database's layout: the same banner, entries that
// end when their box is full and take a sign and a point in numbers, and the short prompt.
ProgramSettings HubMenuSettings() {
  ProgramSettings s;
  s.titles.productName = "NUTRALOG ";
  s.entry = EntryRules{
      .blanksTyped = true, .numbersTakeSignAndPoint = true, .hotKeys = true, .fullEntryEnds = true};
  s.anyKey = AnyKeyPrompt{"Press any key", 0};
  return s;
}

}  // namespace nutra
