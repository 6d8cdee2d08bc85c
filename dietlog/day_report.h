// The day's printed report: appended to the printer (LPT1.TXT) in the suite's report style:
// the heading with product, notice and the time of printing, the person and the date, the
// items by meal, the seventeen totals against the requirements, and a form feed.
#pragma once

#include <string>

#include "dietlog/dietlog_state.h"

namespace nutra {

// The report's text for the day on screen.
std::string DayReportText(DietlogRunState& s);
// Appends it to LPT1.TXT and leaves a message for the day screen.
void PrintDay(DietlogRunState& s);

}  // namespace nutra
