#include "suite/hubmenu_settings.h"

namespace nutra {

// The central menu follows the suite's usual conventions, the defaults of ProgramSettings: the
// banner "NUTRALOG VERSION 1.1A", entries that end when their box is full and take a sign and a
// point in numbers, the short "Press any key".
ProgramSettings HubMenuSettings() {
  return ProgramSettings{};
}

}  // namespace nutra
