// The screens that show and change the requirement set: the side column beside every form,
// the manual-input form (menu choice 4) and the report on the screen or the printer (menu
// choice 6), each over the table and figures it is given. The printer is the file LPT1.TXT in
// the current directory.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/form_editor.h"
#include "common/printer.h"
#include "needcalc/needcalc_state.h"
#include "needcalc/requirements_calc.h"

namespace nutra {

// Keys and manual values of the 20 entries at columns 66 to 79 of rows 1 to 20.
void ShowSideColumn(CommonRunState& c, const RequirementTable& requirements);
inline constexpr const char* kFormInstructions =
    "(^=control key)  ^K math, TAB to next line, <CR> when complete";

// The form editor on a form beside the side column of the table, for the questionnaire and the
// manual-input form: the form instructions below it, and any entry sets `unsaved`. With a
// recalculation, Ctrl-K and Enter run it and the side column shows its figures; without one
// Enter ends at once and Ctrl-K does nothing.
void EditBesideSideColumn(CommonRunState& c, const RequirementTable& requirements, bool& unsaved,
                          FormTable& form, const std::function<void()>& recalculate);
// The 20 manual values of the table on the form, typed over in place; Enter ends at once.
void EditManualValues(CommonRunState& c, RequirementTable& requirements, bool& unsaved);
// Menu choice 4: the current person's manual values so.
void ManualInput(NeedcalcRunState& s);

// What the report shows, gathered by the program for the current person.
struct ReportInputs {
  std::string person;  // the first and last names as the menu shows them
  BodyMeasures body;   // as the person answered
  const RequirementTable* requirements = nullptr;
};
// The printed report's heading: the suite's titles and when it was printed.
struct ReportHeading {
  std::string product;  // the product name and version
  std::string notice;
  std::string time;
  std::string date;
};
// The report's lines, for the screen (no heading) or the printer (the heading, and a blank line
// after the name and the weight lines): the name, the weight and height, then each entry's
// label with its manual and RDA values from column 40 (the basal rate shows only beside the
// forms).
std::vector<std::string> ReportLines(const ReportInputs& in, const ReportHeading* printed);
// The report, on the printer when the answer is Y, else on the screen. A printer that cannot
// be written is reported on the screen and the program goes on.
void ShowReport(CommonRunState& c, const ReportInputs& in);
// Menu choice 6: the current person's report.
void ShowRequirements(NeedcalcRunState& s);

}  // namespace nutra
