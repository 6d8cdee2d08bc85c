#include "pantry/pantry_settings.h"

namespace nutra {

// PANTRY's conventions are the suite's usual ones, the defaults of ProgramSettings: the banner
// "NUTRALOG VERSION 1.1A"; entries that take blanks, a sign and a point in numbers and hot
// keys, and end by themselves when full; "Press any key" at the cursor; dialogues that name
// the purpose of a missing file and the last part of a missing directory; the food form's
// values from column 40, the cursor starting on its first row.
ProgramSettings PantrySettings() {
  return ProgramSettings{};
}

}  // namespace nutra
