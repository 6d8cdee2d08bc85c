// The day's printed report: appended to the printer (LPT1.TXT) in the suite's report style:
// the heading with product, notice and the time of printing, the person and the date, the
// items by meal, the seventeen totals against the requirements, and a form feed.
#pragma once

#include <string>

#include "common/program_settings.h"
#include "dietlog/dietlog_state.h"
#include "nutrition/intake_status.h"

namespace nutra {

// What the print shows: the suite's titles and the time of printing, the person, the day and
// its diary, the day's needs, its vitamin A in µg and whether an item carries added niacin.
struct DayReportInputs {
  ProgramTitles titles;
  std::string timeText;  // of printing
  std::string dateText;
  std::string person;  // first and last name
  const Diary& diary;
  CalendarDate day;
  DateForm dateForm = DateForm::kIso;
  nutrition::PersonNeeds needs;
  nutrition::VitaminATotals vitaminA;
  bool addedNiacin = false;
};

// The report's text.
std::string DayReportText(const DayReportInputs& in);
// Appends it to LPT1.TXT; the message for the day screen.
DayMessage PrintDay(CommonRunState& c, const DayReportInputs& in);

}  // namespace nutra
