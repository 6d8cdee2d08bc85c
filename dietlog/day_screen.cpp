#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "common/console.h"
#include "common/line_input.h"
#include "dietlog/day_report.h"
#include "dietlog/day_view.h"
#include "dietlog/diary_changes.h"
#include "dietlog/diary_needs.h"
#include "dietlog/dietlog_screens.h"
#include "dietlog/help_screens.h"
#include "dietlog/needs_key.h"
#include "dietlog/saved_meals_screen.h"
#include "dietlog/shared_meal.h"
#include "nutrition/day_total.h"
#include "nutrition/percent_of_need.h"

namespace nutra {
namespace {

constexpr int kFirstListRow = 4;
constexpr int kListRows = 17;  // rows 4 to 20
constexpr int kBarCells = 10;
constexpr char kFullCell = '\xDB';
constexpr char kEmptyCell = '\xFA';

std::string RelativeDay(const CalendarDate& day, const CalendarDate& today) {
  const long diff = DaySerial(day) - DaySerial(today);
  if (diff == 0) return "(today)";
  if (diff == -1) return "(yesterday)";
  if (diff == 1) return "(tomorrow)";
  return diff < 0 ? "(" + std::to_string(-diff) + " days ago)"
                  : "(in " + std::to_string(diff) + " days)";
}

void DrawHeading(CommonRunState& c, const std::string& name, const CalendarDate& day,
                 const CalendarDate& today) {
  DiaryBanner(c, "DAILY FOOD DIARY");
  const std::string date = LongDateText(day) + " " + RelativeDay(day, today);
  PrintAt(c, 2, 1, date);
  // The name ends at column 78 and never covers the date: a long one is cut.
  const size_t room = date.size() < 77 ? 77 - date.size() : 0;
  const size_t width = std::min({name.size(), size_t{40}, room});
  if (width > 0) PrintAt(c, 2, 79 - static_cast<int>(width), name.substr(0, width), kReverse);
  PrintAt(c, 3, 1, " No Food               Amount    kcal");
  PrintAt(c, 3, 40, "Nutrient     Eaten   Need    %");
}

// The first list row shown, so that the selected item is in view.
int FirstShownRow(const std::vector<DayItemRow>& rows, int selected) {
  // Stays 0 when no item is selected, which shows the list from its top.
  int at = 0;
  for (size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].heading && rows[i].number == selected) at = static_cast<int>(i);
  const int n = static_cast<int>(rows.size());
  if (n <= kListRows || at < kListRows - 1) return 0;
  // The selected row stays on the last line but one until the list ends. With 25 rows, row index
  // 16 gives min(1, 8) = 1, and index 24 gives min(9, 8) = 8, the last full page. Both values are
  // at least 1 here, so the result is never negative.
  return std::min(at - (kListRows - 2), n - kListRows);
}

void DrawItems(CommonRunState& c, const Diary& diary, const std::vector<DayItemRow>& rows,
               int selected) {
  const int first = FirstShownRow(rows, selected);
  for (int i = 0; i < kListRows; ++i) {
    const int row = kFirstListRow + i;
    const size_t at = static_cast<size_t>(first + i);
    if (at >= rows.size()) break;
    const DayItemRow& r = rows[at];
    const std::string kcal = MaskedNumber(r.calories, "######");
    if (r.heading) {
      PrintAt(c, row, 1, MealName(r.meal), kBanner);
      if (r.calories != 0) PrintAt(c, row, 33, kcal);
      continue;
    }
    const DiaryEntry& e = diary.entries[static_cast<size_t>(r.entry)];
    std::string line = Right(std::to_string(r.number), 3) + " " + e.foodName.substr(0, 18);
    line.resize(22, ' ');
    line += Right(AmountText(e), 10) + kcal;
    PrintAt(c, row, 1, line, r.number == selected ? kReverse : kNormal);
  }
  if (first > 0) PrintAt(c, kFirstListRow, 39, "\x18");
  if (first + kListRows < static_cast<int>(rows.size()))
    PrintAt(c, kFirstListRow + kListRows - 1, 39, "\x19");
}

// Fat held against its acceptable range: the range in the need's column, the day's share of
// energy in the percent's, and where it stands, green within the range (never a warning: a
// share outside it is no limit passed).
void DrawEnergyShare(CommonRunState& c, int row, const nutrition::NutrientStanding& st) {
  PrintAt(c, row, 58, Right(nutrition::RangeText(st.range), 7));
  if (!st.sharePercent) return;
  const int pct = ShownPercent(*st.sharePercent);
  const std::string pctText = Right((st.shareInexact ? "~" : "") + std::to_string(pct), 4) + "%";
  const char* where = st.met ? " in range" : pct < st.range.lowPercent ? " below" : " above";
  PrintAt(c, row, 65, pctText, st.met ? kHotKey : kNormal);
  PrintAt(c, row, 70, where, st.met ? kHotKey : kNormal);
}

// One nutrient row: label, amount eaten (a lower bound "\xF2" when items lack it, "~" when part
// is an estimate), the need, percent and a bar of ten cells, one per tenth of the need; green
// once the need is met, red above the limit that applies (the bar gives way to the limit).
// Calories have no limit: over and under show plainly.
void DrawNutrient(CommonRunState& c, int row, const DayNutrient& d,
                  const nutrition::ReferenceLimit& limit) {
  const nutrition::NutrientStanding& st = d.standing;
  std::string label = d.label;
  label.resize(10, ' ');
  std::string amount = BoundedAmountText(st);
  if (st.unknownItems == 0 && st.estimatedItems > 0) amount[0] = '~';
  PrintAt(c, row, 40, label + amount);
  if (st.range.present) {
    DrawEnergyShare(c, row, st);
    return;
  }
  PrintAt(c, row, 58, Right(NeedText(st.need), 7));
  const int pct = ShownPercent(st.percent);
  const std::string pctText = (pct > 999 ? ">999" : Right(std::to_string(pct), 4)) + "%";
  if (st.aboveLimit) {
    if (st.need > 0) PrintAt(c, row, 65, pctText, kWarning);
    const bool cdrr = limit.kind == nutrition::IntakeKind::kCdrr;
    PrintAt(c, row, 70, std::string(cdrr ? ">CDRR " : ">UL ") + NeedText(limit.value), kWarning);
    return;
  }
  if (st.need <= 0) return;
  const ColorPair colour = !st.energy && RequirementMet(pct) ? kHotKey : kNormal;
  PrintAt(c, row, 65, pctText, colour);
  const int full = BarCellsOfPercent(pct, kBarCells);
  PrintAt(c, row, 70, std::string(static_cast<size_t>(full), kFullCell), colour);
  Print(c, std::string(static_cast<size_t>(kBarCells - full), kEmptyCell));
}

// The limits passed (red) and the note beside them on row 21 after `used` columns: the note in
// its short form, and then the limits cut, where both do not fit.
void LimitsAndNote(CommonRunState& c, size_t used, std::string over, std::string note,
                   const std::string& shortNote) {
  const size_t room = used < 79 ? 79 - used : 0;
  const size_t gap = over.empty() || note.empty() ? 0 : 2;
  if (over.size() + gap + note.size() > room) note = shortNote;
  const size_t left = room > note.size() + gap ? room - note.size() - gap : 0;
  if (over.size() > left) over = left > 3 ? over.substr(0, left - 3) + "..." : "";
  SetColor(c, kWarning);
  Print(c, over);
  SetColor(c, kNormal);
  Print(c, std::string(gap, ' ') + note.substr(0, room));
}

// Row 21: the day's weight, then the nutrients above their upper limits in red and the note
// on niacin's limit or, on a day without either, the colours' legend. The status row below
// stays free for the chosen item and the messages, so that both are seen at once.
void DrawFoot(CommonRunState& c, const DayTotals& t, const std::string& over,
              const nutrition::PersonNeeds& needs, bool addedNiacin) {
  Locate(c, 21, 1);
  std::string weight;
  if (t.hasWeight) {
    weight = "Weight " + NumberText(t.weight).substr(1) +
             (t.weightUnit == WeightUnit::kKilograms ? " kg" : " lbs") + "   ";
    Print(c, weight);
  }
  const std::string note = addedNiacin ? NiacinLimitNote(needs, false) : "";
  if (!over.empty() || !note.empty()) {
    LimitsAndNote(c, weight.size(), over, note, NiacinLimitNote(needs, true));
  } else {
    SetColor(c, kWarning);
    Print(c, "RED");
    SetColor(c, kNormal);
    Print(c, " above a limit  ");
    SetColor(c, kHotKey);
    Print(c, "GREEN");
    SetColor(c, kNormal);
    Print(c, " hot key, need met");
  }
  struct HotKey {
    int row;
    const char* name;
    const char* words;
  };
  static constexpr HotKey kKeys[] = {
      {22, "PgUp PgDn \x1B \x1A", "day"},
      {22, "T", "today"},
      {22, "G", "go to date"},
      {22, "\x18 \x19", "choose an item"},
      {22, "V", "views"},
      {22, "F1", "help"},
      {23, "A", "add"},
      {23, "E", "amount"},
      {23, "D", "delete"},
      {23, "C", "copy a meal"},
      {23, "W", "weight"},
      {23, "P", "print"},
      {23, "N", "needs"},
      {23, "Esc", "menu"},
  };
  DrawKeyRows(c, kKeys);
}

// The status row: the message left for the day screen, else the chosen item, else what the
// day's items lack.
DayMessage DayStatus(const Diary& diary, const std::vector<DayItemRow>& rows, int selected,
                     const std::string& unknown) {
  if (selected <= 0) return {selected == 0 ? unknown : "", false};
  const DiaryEntry& e = diary.entries[static_cast<size_t>(EntryOfItemNumber(rows, selected))];
  return {std::to_string(selected) + " " + e.foodName + ", " + AmountText(e) + " (" +
              e.categoryFile + ")",
          false};
}

void DrawDay(DietlogRunState& s) {
  CommonRunState& c = s.common;
  Cls(c);
  const std::vector<DayItemRow> rows = DayRows(s.diary, s.day);
  if (s.selected > ItemCount(rows)) s.selected = ItemCount(rows);
  DrawHeading(c, s.person.entry.firstName + " " + s.person.entry.lastName, s.day, s.today);
  DrawItems(c, s.diary, rows, s.selected);
  const DayTotals t = ComputeDayTotals(s.diary, s.day);
  const nutrition::PersonNeeds needs = NeedsOfDay(s.person, s.day);
  const nutrition::VitaminATotals vitaminA =
      VitaminAOfDiaryDay(s.diary, s.day, CompanionsOf(c, s.vitaminA));
  for (int k = 0; k < kNutrientCount; ++k)
    DrawNutrient(c, kFirstListRow + k, DayNutrientOf(needs, t, vitaminA, k),
                 needs.limit[static_cast<size_t>(k)]);
  // The limits passed stand on the legend's row; the status row is the chosen item's.
  DrawFoot(c, t, LimitStatusText(needs, t, vitaminA), needs,
           AddedNiacinLogged(c, s.addedNiacinFoods, s.diary, s.day));
  const DayMessage status = !s.message.empty() ? DayMessage{s.message, s.messageIsWarning}
                                               : DayStatus(s.diary, rows, s.selected,
                                                           UnknownValuesText(needs, t, vitaminA));
  if (!status.text.empty()) ShowStatus(c, status.text, status.warning);
  s.message.clear();
  s.messageIsWarning = false;
  Locate(c, 24, 80);
}

// The day the date names when the screen may show it, else the day it stands on and the refusal.
void GoTo(DietlogRunState& s, const CalendarDate& d) {
  std::string refusal;
  const DayPlace place =
      PlaceOnDay(s.diary, {s.day, s.selected}, d, s.today, s.common.config.dateForm, refusal);
  s.day = place.day;
  s.selected = place.selected;
  if (refusal.empty()) return;
  s.message = refusal;
  s.messageIsWarning = true;
}

void GoToDate(DietlogRunState& s) {
  CommonRunState& c = s.common;
  // The prompt shows the installation's form; any form of a date is taken, also the heading's
  // "2 JANUARY 2027" (hence the long box).
  const std::string prompt =
      std::string("Go to the date (") + DateFormPattern(c.config.dateForm) + "): ";
  ShowStatus(c, prompt, false);
  const int col = static_cast<int>(prompt.size()) + 1;
  const std::string typed = BoxedEntry(c, 24, col, 80 - col);
  if (typed.empty() || KeyCode(c.lineInput.endingKey) == code::kEscape) return;
  CalendarDate d;
  if (!ParseDate(typed, s.day.year, d)) {
    s.message = "There is no such date: " + typed;
    s.messageIsWarning = true;
    return;
  }
  GoTo(s, d);
}

// Runs the key of a registered view; false when no view has it.
bool RunViewKey(DietlogRunState& s, int code) {
  for (const DiaryView& v : DiaryViews()) {
    // DayKey passes letters as capitals, so a view must register a capital. Letters that DayKey
    // handles itself do not get this far, and of two views with the same key the first one runs.
    if (v.key != 0 && v.key == code && v.run != nullptr) {
      v.run(s);
      return true;
    }
  }
  return false;
}

// The arrows and pages: the day before or after, the item above or below.
void ArrowKey(DietlogRunState& s, int scan) {
  const DayPlace place{s.day, s.selected};
  const DayPlace moved = PlaceAfterArrow(place, scan, ItemCount(DayRows(s.diary, s.day)));
  if (moved.day == place.day) {
    s.selected = moved.selected;
    return;
  }
  if (IsValidDate(moved.day)) GoTo(s, moved.day);
}

// E and D: the chosen item's amount changed or the item deleted, once an item is chosen.
void ChangeOrDelete(DietlogRunState& s, bool change) {
  const std::vector<DayItemRow> rows = DayRows(s.diary, s.day);
  const long entry = EntryOfItemNumber(rows, s.selected);
  if (entry < 0) {
    s.message = ItemCount(rows) == 0 ? "This day has no item yet: A adds one."
                                     : "First choose the item with the arrow keys \x18 \x19.";
    s.messageIsWarning = true;
  } else if (change) {
    ChangeItem(s, entry);
  } else {
    DeleteItem(s, entry);
  }
}
void ChangeChosen(DietlogRunState& s) {
  ChangeOrDelete(s, true);
}
void DeleteChosen(DietlogRunState& s) {
  ChangeOrDelete(s, false);
}
// P: the day on screen printed, its message left for the status row.
void PrintShownDay(DietlogRunState& s) {
  CommonRunState& c = s.common;
  const DayReportInputs in{
      .titles = c.settings.titles,
      .timeText = c.platform.clock.TimeText(),
      .dateText = c.platform.clock.DateText(),
      .person = s.person.entry.firstName + " " + s.person.entry.lastName,
      .diary = s.diary,
      .day = s.day,
      .dateForm = c.config.dateForm,
      .needs = NeedsOfDay(s.person, s.day),
      .vitaminA = VitaminAOfDiaryDay(s.diary, s.day, CompanionsOf(c, s.vitaminA)),
      .addedNiacin = AddedNiacinLogged(c, s.addedNiacinFoods, s.diary, s.day),
  };
  const DayMessage m = PrintDay(c, in);
  s.message = m.text;
  s.messageIsWarning = m.warning;
}
void Today(DietlogRunState& s) {
  s.day = s.today;
  s.selected = 0;
}

// The day screen's letters (small letters too) and what each one opens; the views' letters
// follow in DiaryViews().
struct DayAction {
  int code;
  void (*run)(DietlogRunState& s);
};
constexpr DayAction kDayActions[] = {
    {'T', Today},
    {'G', GoToDate},
    {'A', AddItem},
    {'E', ChangeChosen},
    {'D', DeleteChosen},
    {'C', CopyMeal},
    {'F', LogForSeveralPersons},
    {'S', OpenSavedMeals},
    {'W', LogWeight},
    {'P', PrintShownDay},
    {'N', NeedsKey},
};

// One key of the day screen; false on Escape.
bool DayKey(DietlogRunState& s, const Key& k) {
  if (IsHelpKey(k, HelpKeys::kF1QuestionMarkAndH)) {
    ShowHelp(s.common, HelpTopic::kDay);
    return true;
  }
  if (IsExtended(k)) {
    ArrowKey(s, static_cast<unsigned char>(k[1]));
    return true;
  }
  int code = KeyCode(k);
  if (code >= 'a' && code <= 'z') code -= 32;
  if (code == code::kEscape) return false;
  for (const DayAction& a : kDayActions) {
    if (a.code != code) continue;
    a.run(s);
    return true;
  }
  RunViewKey(s, code);
  return true;
}

}  // namespace

std::string Fit(std::string_view t, size_t width) {
  std::string out(t.substr(0, width));
  out.resize(width, ' ');
  return out;
}

// Cuts a text that is too long, keeping its left part, so that a column never shifts the ones
// after it.
std::string Right(const std::string& t, size_t width) {
  if (t.size() >= width) return t.substr(0, width);
  return std::string(width - t.size(), ' ') + t;
}

void DiaryBanner(CommonRunState& c, const std::string& title) {
  PrintAt(c, 1, 1, c.settings.titles.productName + c.settings.titles.versionText, kBanner);
  Print(c, "   ");
  PrintAt(c, 1, 25, title, kBanner);
}

void ShowStatus(CommonRunState& c, const std::string& text, bool warning) {
  constexpr size_t kWidth = 79;
  Blanks(c, 24, 1, kWidth);
  const ColorPair colour = warning ? kWarning : kNormal;
  if (text.size() <= kWidth) {
    PrintAt(c, 24, 1, text, colour);
    return;
  }
  // A longer message (a failure's words after the program's own) goes on over the free bottom
  // row, broken between words, so that its end is never lost.
  size_t end = text.rfind(' ', kWidth);
  if (end == std::string::npos || end == 0) end = kWidth;
  size_t rest = end;
  while (rest < text.size() && text[rest] == ' ') ++rest;
  PrintAt(c, 24, 1, text.substr(0, end), colour);
  Blanks(c, 25, 1, kWidth);
  PrintAt(c, 25, 1, text.substr(rest, kWidth), colour);
}

void DayScreen(DietlogRunState& s) {
  CommonRunState& c = s.common;
  for (;;) {
    DrawDay(s);
    // Once a key: a diary that keeps changing under it is still shown.
    if (FollowChangedDiary(s)) {
      if (!s.person.chosen) return;
      DrawDay(s);
    }
    if (!DayKey(s, ReadKeyOrBreak(c)) || !s.person.chosen) return;
  }
}

}  // namespace nutra
