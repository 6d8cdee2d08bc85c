/*
 * Builds the printed report of one day as a single string and appends it to the printer file.
 * DayReportText takes all it shows from the inputs: it computes the totals and the item rows from
 * the diary, then asks NutrientLine for one line per nutrient. NutrientLine in turn splits into
 * two layouts, one for a nutrient held against a range and one for a need with an optional limit.
 * PrintDay adds the output and turns its result into a message for the day screen.
 */
#include "dietlog/day_report.h"

#include "base/numbers.h"
#include "common/printer.h"
#include "dietlog/day_view.h"
#include "dietlog/diary_needs.h"
#include "dietlog/trend_print.h"
#include "nutrition/day_total.h"
#include "nutrition/percent_of_need.h"

namespace nutra {
namespace {

std::string Fit(std::string_view t, size_t width) {
  std::string out(t.substr(0, width));
  out.resize(width, ' ');
  return out;
}

// Text longer than the width is returned whole, so a wide number pushes the line to the right and
// loses no digits.
std::string Right(const std::string& t, size_t width) {
  return t.size() >= width ? t : std::string(width - t.size(), ' ') + t;
}

// Fat against its range: the range, the day's share of energy and where it stands
// ("    20-35%     31%   AMDR % of energy, in range").
std::string EnergyShareText(const nutrition::NutrientStanding& st) {
  std::string text = Right(nutrition::RangeText(st.range), 10);
  // Eight blanks stand in for the seven columns of the share and its percent sign, so the text
  // after them stays in its column.
  if (!st.sharePercent) return text + std::string(8, ' ');
  const int pct = ShownPercent(*st.sharePercent);
  return text + Right((st.shareInexact ? "~" : "") + std::to_string(pct), 7) + "%";
}

// A nutrient's line: eaten ("\xF2" a lower bound), need, percent and reference, the limit
// passed; fat against its range.
std::string NutrientLine(const nutrition::PersonNeeds& needs, const DayTotals& t,
                         const nutrition::VitaminATotals& vitaminA, int k) {
  const DayNutrient d = DayNutrientOf(needs, t, vitaminA, k);
  const nutrition::NutrientStanding& st = d.standing;
  std::string amount = MaskedNumber(st.amount, "#######.##");
  // The mark overwrites the blank just before the first digit, which keeps the amount's width;
  // this needs the masked number to start with at least one blank.
  if (st.unknownItems > 0) amount[amount.find_first_not_of(' ') - 1] = '\xF2';
  std::string text =
      Fit(std::string(records::InfoAt(k).diaryLabel) + " (" + d.unit + ")", 18) + amount;
  if (st.range.present) {
    // A range has no single need or percent to show, so this branch returns before those columns.
    // Being met is tested first: for 20-35%, a share of 18 that is not met reads as below and one
    // of 38 as above.
    text += EnergyShareText(st) + "   " + nutrition::NeedSourceText(needs, k);
    if (st.sharePercent)
      text += st.met                                                 ? ", in range"
              : ShownPercent(*st.sharePercent) < st.range.lowPercent ? ", below it"
                                                                     : ", above it";
    return text;
  }
  text += Right(NeedText(st.need), 10);
  // A need of 0 has no percent; the eight blanks equal the seven digits and the percent sign, so
  // the reference stays aligned.
  text +=
      st.need > 0 ? MaskedNumber(ShownPercent(st.percent), "#######") + "%" : std::string(8, ' ');
  text += "   " + nutrition::NeedSourceText(needs, k);
  if (st.aboveLimit)
    text += "  ABOVE the " +
            std::string(nutrition::LimitWords(needs.limit[static_cast<size_t>(k)].kind)) + " for " +
            needs.group + " (" + nutrition::LimitText(needs, k) + ")";
  return text;
}

}  // namespace

std::string DayReportText(const DayReportInputs& in) {
  std::string out;
  // Each call ends its text with CR LF, and a call without text gives an empty line.
  auto line = [&out](const std::string& text = {}) { out += text + "\r\n"; };
  line();
  line(std::string(14, ' ') + in.titles.productName + in.titles.versionText);
  line(std::string(7, ' ') + in.titles.noticeLine);
  line();
  line("Print Out as of " + in.timeText + "   on " + in.dateText);
  line();
  line("Daily Food Diary  " + in.person);
  line(LongDateText(in.day) + "   (" + ShortDate(in.day, in.dateForm) + ")");
  const DayTotals t = ComputeDayTotals(in.diary, in.day);
  // A day without a weight gets no weight line; a unit other than kilograms is printed as pounds.
  if (t.hasWeight)
    line("Weight " + NumberText(t.weight).substr(1) +
         (t.weightUnit == WeightUnit::kKilograms ? " kg" : " lbs"));
  line();
  // The rows mix meal headings with items. A heading carries the meal's calories, while an item's
  // entry is an index into the same diary's entries, so rows and diary must belong together.
  const std::vector<DayItemRow> rows = DayRows(in.diary, in.day);
  for (const DayItemRow& r : rows) {
    if (r.heading) {
      line(Fit(MealName(r.meal), 50) + MaskedNumber(r.calories, "######.#") + " kcal");
      continue;
    }
    const DiaryEntry& e = in.diary.entries[static_cast<size_t>(r.entry)];
    line(Right(std::to_string(r.number), 4) + "  " + Fit(e.foodName, 30) +
         Right(AmountText(e), 12) + "   " + MaskedNumber(r.calories, "######.#"));
  }
  // An empty day still goes on to the nutrient table, so its needs are printed.
  if (ItemCount(rows) == 0) line("  Nothing was logged for this day.");
  line();
  const nutrition::PersonNeeds& needs = in.needs;
  const nutrition::VitaminATotals& vitaminA = in.vitaminA;
  line("Nutrient              Eaten      Need        %   Reference");
  for (int k = 0; k < kNutrientCount; ++k) line(NutrientLine(needs, t, vitaminA, k));
  const std::string unknown = UnknownValuesText(needs, t, vitaminA);
  if (!unknown.empty()) line(unknown);
  // The note can be empty even when added niacin was logged, and then no line is written.
  if (in.addedNiacin) {
    const std::string note = NiacinLimitNote(needs, false);
    if (!note.empty()) line(note + " (fortified foods, supplements)");
  }
  // The estimate is explained only when the need is not in IU, since it concerns the conversion
  // from IU.
  if (vitaminA.raeEstimatedItems > 0 && !needs.vitaminAInIu)
    line("~ vitamin A of " + std::to_string(vitaminA.raeEstimatedItems) +
         " items estimated from IU (foods without USDA micrograms)");
  // The form feed ends the page, so a report appended later starts on a new one.
  line("\f");
  return out;
}

// The text is complete before the append starts. The flag in the message marks a warning: false
// after success, true with the reason when the printer file could not be written.
DayMessage PrintDay(CommonRunState& c, const DayReportInputs& in) {
  const FileError e = AppendToPrinter(c, DayReportText(in));
  if (e == FileError::kNone)
    return {"The day's report was added to the printer file LPT1.TXT.", false};
  return {PrinterNotReady(e), true};  // the whole reason, within the status line
}

}  // namespace nutra
