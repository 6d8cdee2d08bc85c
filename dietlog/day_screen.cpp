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

std::string Right(const std::string& t, size_t width) {
  if (t.size() >= width) return t.substr(0, width);
  return std::string(width - t.size(), ' ') + t;
}

std::string RelativeDay(const DietlogRunState& s) {
  const long diff = DaySerial(s.day) - DaySerial(s.today);
  if (diff == 0) return "(today)";
  if (diff == -1) return "(yesterday)";
  if (diff == 1) return "(tomorrow)";
  return diff < 0 ? "(" + std::to_string(-diff) + " days ago)"
                  : "(in " + std::to_string(diff) + " days)";
}

void DrawHeading(DietlogRunState& s) {
  CommonRunState& c = s.common;
  DiaryBanner(s, "DAILY FOOD DIARY");
  const std::string name = s.person.entry.firstName + " " + s.person.entry.lastName;
  const std::string date = LongDateText(s.day) + " " + RelativeDay(s);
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
  int at = 0;
  for (size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].heading && rows[i].number == selected) at = static_cast<int>(i);
  const int n = static_cast<int>(rows.size());
  if (n <= kListRows || at < kListRows - 1) return 0;
  return std::min(at - (kListRows - 2), n - kListRows);
}

void DrawItems(DietlogRunState& s, const std::vector<DayItemRow>& rows) {
  CommonRunState& c = s.common;
  const int first = FirstShownRow(rows, s.selected);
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
    const DiaryEntry& e = s.diary.entries[static_cast<size_t>(r.entry)];
    std::string line = Right(std::to_string(r.number), 3) + " " + e.foodName.substr(0, 18);
    line.resize(22, ' ');
    line += Right(AmountText(e), 10) + kcal;
    PrintAt(c, row, 1, line, r.number == s.selected ? kReverse : kNormal);
  }
  if (first > 0) PrintAt(c, kFirstListRow, 39, "\x18");
  if (first + kListRows < static_cast<int>(rows.size()))
    PrintAt(c, kFirstListRow + kListRows - 1, 39, "\x19");
}

// Fat held against its acceptable range: the range in the need's column, the day's share of
// energy in the percent's, and where it stands, green within the range (never a warning: a
// share outside it is no limit passed).
void DrawEnergyShare(DietlogRunState& s, int row, const nutrition::NutrientStanding& st) {
  CommonRunState& c = s.common;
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
void DrawNutrient(DietlogRunState& s, int row, const DayNutrient& d,
                  const nutrition::ReferenceLimit& limit) {
  CommonRunState& c = s.common;
  const nutrition::NutrientStanding& st = d.standing;
  std::string label = d.label;
  label.resize(10, ' ');
  std::string amount = BoundedAmountText(st);
  if (st.unknownItems == 0 && st.estimatedItems > 0) amount[0] = '~';
  PrintAt(c, row, 40, label + amount);
  if (st.range.present) {
    DrawEnergyShare(s, row, st);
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
void DrawFoot(DietlogRunState& s, const DayTotals& t, const std::string& over,
              const nutrition::PersonNeeds& needs, bool addedNiacin) {
  CommonRunState& c = s.common;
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
    const char* key;
    const char* rest;
  };
  static constexpr HotKey kKeys[] = {
      {22, "PgUp PgDn \x1B \x1A", " day"},
      {22, "T", " today"},
      {22, "G", " go to date"},
      {22, "\x18 \x19", " choose an item"},
      {22, "V", " views"},
      {22, "F1", " help"},
      {23, "A", " add"},
      {23, "E", " amount"},
      {23, "D", " delete"},
      {23, "C", " copy a meal"},
      {23, "W", " weight"},
      {23, "P", " print"},
      {23, "N", " needs"},
      {23, "Esc", " menu"},
  };
  int row = 0;
  for (const HotKey& k : kKeys) {
    if (k.row != row) {
      row = k.row;
      Locate(c, row, 1);
    } else {
      Print(c, "  ");
    }
    SetColor(c, kHotKey);
    Print(c, k.key);
    SetColor(c, kNormal);
    Print(c, k.rest);
  }
}

void DrawDay(DietlogRunState& s) {
  CommonRunState& c = s.common;
  Cls(c);
  const std::vector<DayItemRow> rows = DayRows(s.diary, s.day);
  if (s.selected > ItemCount(rows)) s.selected = ItemCount(rows);
  DrawHeading(s);
  DrawItems(s, rows);
  const DayTotals t = ComputeDayTotals(s.diary, s.day);
  const nutrition::PersonNeeds needs = NeedsOfDay(s, s.day);
  const nutrition::VitaminATotals vitaminA = VitaminAOfDiaryDay(s, s.day);
  for (int k = 0; k < kNutrientCount; ++k)
    DrawNutrient(s, kFirstListRow + k, DayNutrientOf(needs, t, vitaminA, k),
                 needs.limit[static_cast<size_t>(k)]);
  // The limits passed stand on the legend's row; the status row is the chosen item's.
  DrawFoot(s, t, LimitStatusText(needs, t, vitaminA), needs, AddedNiacinLogged(s, s.day));
  const std::string unknown = UnknownValuesText(needs, t, vitaminA);
  if (!s.message.empty()) {
    ShowStatus(s, s.message, s.messageIsWarning);
  } else if (s.selected == 0 && !unknown.empty()) {
    ShowStatus(s, unknown, false);
  } else if (s.selected > 0) {
    const DiaryEntry& e = s.diary.entries[static_cast<size_t>(EntryOfItemNumber(rows, s.selected))];
    ShowStatus(s,
               std::to_string(s.selected) + " " + e.foodName + ", " + AmountText(e) + " (" +
                   e.categoryFile + ")",
               false);
  }
  s.message.clear();
  s.messageIsWarning = false;
  Locate(c, 24, 80);
}

// A day the screen may go to: one the diary holds entries on, or any up to kMostDaysAhead after
// today (a year typed wrong, 9999 for 2026, would otherwise make a day no one meant).
bool MayGoTo(DietlogRunState& s, const CalendarDate& d) {
  if (WithinDaysAhead(d, s.today) || s.diary.byDay.count(DaySerial(d)) > 0) return true;
  s.message = ShortDate(d, s.common.config.dateForm) + " is more than " +
              std::to_string(kMostDaysAhead) + " days after today: not a day to log yet.";
  s.messageIsWarning = true;
  return false;
}

void GoToDate(DietlogRunState& s) {
  CommonRunState& c = s.common;
  // The prompt shows the installation's form; any form of a date is taken, also the heading's
  // "2 JANUARY 2027" (hence the long box).
  const std::string prompt =
      std::string("Go to the date (") + DateFormPattern(c.config.dateForm) + "): ";
  ShowStatus(s, prompt, false);
  const int col = static_cast<int>(prompt.size()) + 1;
  const std::string typed = BoxedEntry(c, 24, col, 80 - col);
  if (typed.empty() || KeyCode(c.lineInput.endingKey) == code::kEscape) return;
  CalendarDate d;
  if (!ParseDate(typed, s.day.year, d)) {
    s.message = "There is no such date: " + typed;
    s.messageIsWarning = true;
    return;
  }
  if (!MayGoTo(s, d)) return;
  s.day = d;
  s.selected = 0;
}

void MoveDay(DietlogRunState& s, long days) {
  const CalendarDate d = AddDays(s.day, days);
  if (!IsValidDate(d) || !MayGoTo(s, d)) return;
  s.day = d;
  s.selected = 0;
}

// Runs the key of a registered view; false when no view has it.
bool RunViewKey(DietlogRunState& s, int code) {
  for (const DiaryView& v : DiaryViews()) {
    if (v.key != 0 && v.key == code && v.run != nullptr) {
      v.run(s);
      return true;
    }
  }
  return false;
}

// The arrows and pages: the day before or after, the item above or below (round the list).
void ArrowKey(DietlogRunState& s, int scan, int items) {
  if (scan == scan::kLeft || scan == scan::kPgUp) MoveDay(s, -1);
  if (scan == scan::kRight || scan == scan::kPgDn) MoveDay(s, 1);
  if (scan == scan::kUp && items > 0) s.selected = s.selected <= 1 ? items : s.selected - 1;
  if (scan == scan::kDown && items > 0) s.selected = s.selected >= items ? 1 : s.selected + 1;
}

// E and D: the chosen item's amount changed or the item deleted, once an item is chosen.
void ChangeOrDelete(DietlogRunState& s, bool change, long entry, int items) {
  if (entry < 0) {
    s.message = items == 0 ? "This day has no item yet: A adds one."
                           : "First choose the item with the arrow keys \x18 \x19.";
    s.messageIsWarning = true;
  } else if (change) {
    ChangeItem(s, entry);
  } else {
    DeleteItem(s, entry);
  }
}

// One key of the day screen; false on Escape.
bool DayKey(DietlogRunState& s, const Key& k) {
  const std::vector<DayItemRow> rows = DayRows(s.diary, s.day);
  const int items = ItemCount(rows);
  if (IsHelpKey(k, HelpKeys::kF1QuestionMarkAndH)) {
    ShowHelp(s.common, HelpTopic::kDay);
    return true;
  }
  if (IsExtended(k)) {
    ArrowKey(s, static_cast<unsigned char>(k[1]), items);
    return true;
  }
  int code = KeyCode(k);
  if (code >= 'a' && code <= 'z') code -= 32;
  const long entry = EntryOfItemNumber(rows, s.selected);
  switch (code) {
    case code::kEscape:
      return false;
    case 'T':
      s.day = s.today;
      s.selected = 0;
      break;
    case 'G':
      GoToDate(s);
      break;
    case 'A':
      AddItem(s);
      break;
    case 'E':
    case 'D':
      ChangeOrDelete(s, code == 'E', entry, items);
      break;
    case 'C':
      CopyMeal(s);
      break;
    case 'F':
      LogForSeveralPersons(s);
      break;
    case 'S':
      OpenSavedMeals(s);
      break;
    case 'W':
      LogWeight(s);
      break;
    case 'P':
      PrintDay(s);
      break;
    case 'N':
      NeedsKey(s);
      break;
    default:
      RunViewKey(s, code);
  }
  return true;
}

}  // namespace

void DiaryBanner(DietlogRunState& s, const std::string& title) {
  CommonRunState& c = s.common;
  PrintAt(c, 1, 1, c.settings.titles.productName + c.settings.titles.versionText, kBanner);
  Print(c, "   ");
  PrintAt(c, 1, 25, title, kBanner);
}

void ShowStatus(DietlogRunState& s, const std::string& text, bool warning) {
  CommonRunState& c = s.common;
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
