// The dietitian's report as one self-contained HTML page: UTF-8, no script, nothing fetched,
// its charts inline SVG, its style sheet inline and fit for print. Owns the page's words and
// layout; the figures come worked out (suite/report_model).
#pragma once

#include <string>

#include "base/calendar.h"
#include "suite/report_model.h"

namespace nutra::suite {

struct ReportPerson {
  std::string name;    // "JANE DOE", UTF-8 (the food names come in the suite's code page)
  std::string fileId;  // UTF-8
  int number = 0;
  char sex = 'M';
  int age = 0;
};

struct ReportPage {
  ReportPerson person;
  ReportNeeds needs;
  ReportFigures figures;
  CalendarDate made;  // the day the report was made
};

std::string ReportHtml(const ReportPage& page);

// Text made safe for HTML content and attribute values.
std::string HtmlEscaped(std::string_view text);

}  // namespace nutra::suite
