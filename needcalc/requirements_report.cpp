#include "needcalc/requirements_report.h"

#include <string>
#include <string_view>

#include "base/numbers.h"
#include "common/console.h"
#include "common/form_editor.h"
#include "needcalc/requirements_calc.h"

namespace nutra {
namespace {

constexpr const char* kSideMask = "######";
constexpr const char* kReportMask = "######.#";
constexpr size_t kValueColumn = 40;  // where a report line's figures start
constexpr int kManualWidth = 5;      // the manual-input form's least value width

// A value under a mask, read as the single-precision number it stands for.
std::string Masked(const std::string& text, const char* mask) {
  return MaskedNumber(static_cast<float>(ReadNumber(text)), mask);
}

// The person's own weight and height, not those of whoever was calculated last in this run, in
// the units the person answers in. The metric line's headings stand where the usual line puts
// them, over the figures.
std::string WeightLine(const BodyMeasures& body) {
  const std::string headings = "Manual    RDA";
  if (!body.metric)
    return "WT=" + PrintedNumber(body.weight) + "lbs.  HT=" + PrintedNumber(body.height) +
           "Inches              " + headings;
  std::string line =
      "WT=" + PrintedNumber(body.weight) + "kg  HT=" + PrintedNumber(body.height) + "cm";
  constexpr size_t kHeadingsColumn = 42;
  line +=
      std::string(line.size() + 14 < kHeadingsColumn ? kHeadingsColumn - 1 - line.size() : 14, ' ');
  return line + headings;
}

}  // namespace

void ShowSideColumn(CommonRunState& c, const RequirementTable& requirements) {
  for (int i = 1; i <= kRequirementEntries; ++i) {
    const RequirementEntry& e = requirements[static_cast<size_t>(i)];
    Locate(c, i, 66);
    PrintLine(c, std::string(14, ' '));
    PrintAt(c, i, 66, e.key);
    PrintAt(c, i, 72, Masked(e.manual, kSideMask));
  }
}

void EditBesideSideColumn(CommonRunState& c, const RequirementTable& requirements, bool& unsaved,
                          FormTable& form, const std::function<void()>& recalculate) {
  FormHooks hooks;
  hooks.recalculate = recalculate;
  hooks.sideColumn = [&c, &requirements] { ShowSideColumn(c, requirements); };
  hooks.onEntry = [&unsaved] { unsaved = true; };
  form.footer = {kFormInstructions};
  EditForm(c, form, hooks);
}

void EditManualValues(CommonRunState& c, RequirementTable& requirements, bool& unsaved) {
  FormTable form;
  for (int i = 1; i <= kRequirementEntries; ++i) {
    const RequirementEntry& e = requirements[static_cast<size_t>(i)];
    std::string value = e.manual;
    if (value.size() < kManualWidth) value.insert(0, kManualWidth - value.size(), ' ');
    form.rows.push_back(FormRow{e.label, value});
  }
  EditBesideSideColumn(c, requirements, unsaved, form, nullptr);
  for (int i = 1; i <= kRequirementEntries; ++i)
    requirements[static_cast<size_t>(i)].manual = form[i].value;
}

void ManualInput(NeedcalcRunState& s) {
  EditManualValues(s.common, s.requirements, s.unsavedChanges);
}

std::vector<std::string> ReportLines(const ReportInputs& in, const ReportHeading* printed) {
  std::vector<std::string> lines;
  if (printed != nullptr) {
    lines.push_back("");
    lines.push_back(std::string(14, ' ') + printed->product);
    lines.push_back(std::string(7, ' ') + printed->notice);
    lines.push_back("");
    lines.push_back("Print Out as of " + printed->time + "   on " + printed->date);
    lines.push_back("");
  }
  lines.push_back("Suggested Daily Requirements  " + in.person);
  if (printed != nullptr) lines.push_back("");
  lines.push_back(WeightLine(in.body));
  if (printed != nullptr) lines.push_back("");
  for (int i = 1; i <= kRequirementEntries; ++i) {
    if (i == 3) continue;  // the basal rate shows only beside the forms
    const RequirementEntry& e = (*in.requirements)[static_cast<size_t>(i)];
    // The figures start at column 40, on the next line behind a label that reaches it.
    std::string line = e.label;
    if (line.size() + 1 > kValueColumn) {
      lines.push_back(line);
      line.clear();
    }
    line.append(kValueColumn - 1 - line.size(), ' ');
    lines.push_back(line + Masked(e.manual, kReportMask) + Masked(e.allowance, kReportMask));
  }
  return lines;
}

namespace {

// The lines appended to the printer one by one with DOS line ends, up to the first that cannot
// be written; false when one could not.
bool PrintLines(CommonRunState& c, const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (AppendToPrinter(c, line + "\r\n") != FileError::kNone) return false;
  return true;
}

}  // namespace

void ShowReport(CommonRunState& c, const ReportInputs& in) {
  Cls(c);
  PrintAt(c, 6, 5, "REQUIREMENTS TO PRINTER? (Y/N)", kHotKey);
  const bool printer = YesNoKey(c) == "Y";
  SetColor(c, kNormal);
  if (!printer) {
    Cls(c);
    for (const std::string& line : ReportLines(in, nullptr)) {
      Print(c, line);
      c.screen().NewLine();
    }
    PressAnyKey(c);
    return;
  }
  const Clock& clock = c.platform.clock;
  const ReportHeading heading{c.settings.titles.productName + c.settings.titles.versionText,
                              c.settings.titles.noticeLine, clock.TimeText(), clock.DateText()};
  std::vector<std::string> lines = ReportLines(in, &heading);
  lines.push_back("\f");
  if (PrintLines(c, lines)) return;
  Cls(c);
  PrintAt(c, 6, 5, "Printer not ready", kWarning);
  Beep(c);
  Locate(c, 8, 1);
  PressAnyKey(c);
}

void ShowRequirements(NeedcalcRunState& s) {
  const ReportInputs in{s.currentPerson.firstName + s.currentPerson.lastName,
                        AnsweredBodyMeasures(s.questionnaire), &s.requirements};
  ShowReport(s.common, in);
}

}  // namespace nutra
