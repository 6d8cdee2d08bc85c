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
constexpr int kValueColumn = 40;  // where a report line's figures start
constexpr int kManualWidth = 5;   // the manual-input form's least value width

// A value under a mask, read as the single-precision number it stands for.
std::string Masked(const std::string& text, const char* mask) {
  return MaskedNumber(static_cast<float>(ReadNumber(text)), mask);
}

// The report's output device: the screen, or the printer written line by line to its file
// with DOS line ends. The column is tracked for both, so moving on to a column works alike.
class ReportDevice {
 public:
  ReportDevice(NeedcalcRunState& s, bool printer) : s_(s), printer_(printer) {}

  void Text(std::string_view text) {
    if (printer_) {
      line_ += text;
    } else {
      Print(s_.common, text);
    }
  }
  // Moves on to the column; from beyond it, to that column of the next line.
  void Tab(int col) {
    if (Column() > col) EndLine();
    Text(std::string(static_cast<size_t>(col - Column()), ' '));
  }
  void EndLine() {
    if (!printer_) {
      s_.common.screen().NewLine();
      return;
    }
    if (!failed_) failed_ = AppendToPrinter(s_.common, line_ + "\r\n") != FileError::kNone;
    line_.clear();
  }
  void Line(std::string_view text = {}) {
    Text(text);
    EndLine();
  }
  bool failed() const { return failed_; }

 private:
  int Column() const {
    return printer_ ? static_cast<int>(line_.size()) + 1 : s_.common.screen().col();
  }

  NeedcalcRunState& s_;
  bool printer_;
  std::string line_;  // the printer line not yet sent
  bool failed_ = false;
};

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

void ShowSideColumn(NeedcalcRunState& s) {
  CommonRunState& c = s.common;
  for (int i = 1; i <= kRequirementEntries; ++i) {
    const RequirementEntry& e = s.requirements[static_cast<size_t>(i)];
    Locate(c, i, 66);
    PrintLine(c, std::string(14, ' '));
    PrintAt(c, i, 66, e.key);
    PrintAt(c, i, 72, Masked(e.manual, kSideMask));
  }
}

void EditBesideSideColumn(NeedcalcRunState& s, FormTable& form,
                          const std::function<void()>& recalculate) {
  FormHooks hooks;
  hooks.recalculate = recalculate;
  hooks.sideColumn = [&s] { ShowSideColumn(s); };
  hooks.onEntry = [&s] { s.unsavedChanges = true; };
  form.footer = {kFormInstructions};
  EditForm(s.common, form, hooks);
}

void ManualInput(NeedcalcRunState& s) {
  FormTable form;
  for (int i = 1; i <= kRequirementEntries; ++i) {
    const RequirementEntry& e = s.requirements[static_cast<size_t>(i)];
    std::string value = e.manual;
    if (value.size() < kManualWidth) value.insert(0, kManualWidth - value.size(), ' ');
    form.rows.push_back(FormRow{e.label, value});
  }
  EditBesideSideColumn(s, form, nullptr);
  for (int i = 1; i <= kRequirementEntries; ++i)
    s.requirements[static_cast<size_t>(i)].manual = form[i].value;
}

void ShowRequirements(NeedcalcRunState& s) {
  CommonRunState& c = s.common;
  Cls(c);
  PrintAt(c, 6, 5, "REQUIREMENTS TO PRINTER? (Y/N)", kHotKey);
  const bool printer = YesNoKey(c) == "Y";
  SetColor(c, kNormal);
  if (!printer) Cls(c);

  ReportDevice out(s, printer);
  if (printer) {
    out.Line();
    out.Tab(15);
    out.Line(c.settings.titles.productName + c.settings.titles.versionText);
    out.Tab(8);
    out.Line(c.settings.titles.noticeLine);
    out.Line();
    const Clock& clock = c.platform.clock;
    out.Line("Print Out as of " + clock.TimeText() + "   on " + clock.DateText());
    out.Line();
  }
  out.Line("Suggested Daily Requirements  " + s.currentPerson.firstName + s.currentPerson.lastName);
  if (printer) out.Line();
  out.Line(WeightLine(AnsweredBodyMeasures(s)));
  if (printer) out.Line();
  for (int i = 1; i <= kRequirementEntries; ++i) {
    if (i == 3) continue;  // the basal rate shows only beside the forms
    const RequirementEntry& e = s.requirements[static_cast<size_t>(i)];
    out.Text(e.label);
    out.Tab(kValueColumn);
    out.Line(Masked(e.manual, kReportMask) + Masked(e.allowance, kReportMask));
  }
  if (!printer) {
    PressAnyKey(c);
    return;
  }
  out.Line("\f");
  if (out.failed()) {
    Cls(c);
    PrintAt(c, 6, 5, "Printer not ready", kWarning);
    Beep(c);
    Locate(c, 8, 1);
    PressAnyKey(c);
  }
}

}  // namespace nutra
