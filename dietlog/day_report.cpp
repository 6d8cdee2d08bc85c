#include "dietlog/day_report.h"

#include "base/numbers.h"
#include "dietlog/day_view.h"
#include "dietlog/targets.h"
#include "nutrition/day_total.h"

namespace nutra {
namespace {

constexpr const char* kPrinter = "LPT1.TXT";

std::string Fit(std::string_view t, size_t width) {
  std::string out(t.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string Right(const std::string& t, size_t width) {
  return t.size() >= width ? t : std::string(width - t.size(), ' ') + t;
}

}  // namespace

std::string DayReportText(const DietlogRunState& s) {
  const CommonRunState& c = s.common;
  std::string out;
  auto line = [&out](const std::string& text = {}) { out += text + "\r\n"; };
  line();
  line(std::string(14, ' ') + c.settings.titles.productName + c.settings.titles.versionText);
  line(std::string(7, ' ') + c.settings.titles.noticeLine);
  line();
  line("Print Out as of " + c.platform.clock.TimeText() + "   on " + c.platform.clock.DateText());
  line();
  line("Daily Food Diary  " + s.person.entry.firstName + " " + s.person.entry.lastName);
  line(LongDateText(s.day) + "   (" + DateText(s.day) + ")");
  const DayTotals t = ComputeDayTotals(s.diary, s.day);
  if (t.hasWeight)
    line("Weight " + NumberText(t.weight).substr(1) +
         (t.weightUnit == WeightUnit::kKilograms ? " kg" : " lbs"));
  line();
  const std::vector<DayItemRow> rows = DayRows(s.diary, s.day);
  for (const DayItemRow& r : rows) {
    if (r.heading) {
      line(Fit(MealName(r.meal), 50) + MaskedNumber(r.calories, "######.#") + " kcal");
      continue;
    }
    const DiaryEntry& e = s.diary.entries[static_cast<size_t>(r.entry)];
    line(Right(std::to_string(r.number), 4) + "  " + Fit(e.foodName, 30) +
         Right(AmountText(e), 12) + "   " + MaskedNumber(r.calories, "######.#"));
  }
  if (ItemCount(rows) == 0) line("  Nothing was logged for this day.");
  line();
  line("Nutrient              Eaten      Need        %");
  for (int k = 0; k < kNutrientCount; ++k) {
    const records::NutrientInfo& info = records::InfoAt(k);
    const NutrientTarget& target = s.person.targets[static_cast<size_t>(k)];
    const double amount = t.nutrients[static_cast<size_t>(k)];
    std::string text =
        Fit(std::string(info.diaryLabel) + " (" + std::string(info.diaryUnit) + ")", 18) +
        MaskedNumber(amount, "#######.##") + Right(target.value > 0 ? target.text : "-", 10);
    if (target.value > 0) text += MaskedNumber(PercentOfTarget(target, amount), "#######") + "%";
    if (AboveUpperLimit(k, amount))
      text += "  ABOVE THE UPPER LIMIT OF " + NumberText(info.upperLimit).substr(1) + " " +
              std::string(info.diaryUnit);
    line(text);
  }
  line("\f");
  return out;
}

void PrintDay(DietlogRunState& s) {
  const FileError e = s.common.files().Append(kPrinter, DayReportText(s));
  s.messageIsWarning = e != FileError::kNone;
  s.message = e == FileError::kNone
                  ? std::string("The day's report was added to the printer file LPT1.TXT.")
                  : std::string("Printer not ready: ") + FileErrorWords(e) +
                        "; the report was not printed.";
}

}  // namespace nutra
