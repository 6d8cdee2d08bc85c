// The diary views on the printer: each view as a report appended to the printer file
// LPT1.TXT, with the suite's report heading (product, notice, time and date of the print),
// one line per day, month, food or weighing, and the view's summary; a form feed ends it.
#pragma once

#include <string>
#include <vector>

#include "dietlog/trend_views.h"

namespace nutra {

// The report's lines, without line ends; the heading included.
std::vector<std::string> TrendReportLines(const CommonRunState& s, const TrendInputs& in,
                                          const TrendViewState& state);
// Appends the report to the printer; the failure when the printer file could not be written.
FileError PrintTrendView(CommonRunState& s, const TrendInputs& in, const TrendViewState& state);
// What the status line says when printing failed, with the reason: "Printer not ready: " and
// the failure's words, which fits the status line's 79 columns whatever the failure.
std::string PrinterNotReady(FileError e);

}  // namespace nutra
