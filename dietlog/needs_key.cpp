/*
 * Shows one person's needs and limits as a table with a row per nutrient, and lets two keys change
 * the settings behind it. RunNeedsKey repeats one round until Escape: DrawKey paints the table,
 * NeedsKeyActionOf turns the key read into an action, SettingsAfter works out from the needs in
 * force what that action asks for, and ChangeNeedsSettings carries out a step that has a change.
 * The table shows the needs of the day passed in, while the keys start from person.needs.
 */
#include "dietlog/needs_key.h"

#include "base/numbers.h"
#include "common/console.h"
#include "dietlog/diary_needs.h"
#include "dietlog/dietlog_screens.h"

namespace nutra {
namespace {

using nutrition::LifeStage;
using nutrition::ReferenceChoice;

// Blanks before the text up to width; a longer text stays whole.
std::string PadLeft(const std::string& t, size_t width) {
  // Without the size test the unsigned subtraction would wrap round for a text longer than width.
  // A need of "812" at width 8 gets five blanks.
  return t.size() >= width ? t : std::string(width - t.size(), ' ') + t;
}

void DrawKey(CommonRunState& c, const CurrentDiaryPerson& person, const CalendarDate& day) {
  Cls(c);
  DiaryBanner(c, "NEEDS AND LIMITS");
  const nutrition::PersonNeeds p = NeedsOfDay(person, day);
  PrintAt(c, 2, 1,
          Fit(person.entry.firstName + " " + person.entry.lastName, 24) + " " + p.group +
              ", the needs of " + ShortDate(day, c.config.dateForm));
  PrintAt(c, 3, 1, "Nutrient      Need  Reference                Limit (what it counts)");
  for (int k = 0; k < kNutrientCount; ++k) {
    // Empty totals suffice, since only the label, the range and the need are taken from the
    // result.
    const DayNutrient d = DayNutrientOf(p, DayTotals{}, {}, k);
    std::string source = nutrition::NeedSourceText(p, k);
    if (k == static_cast<int>(records::Nutrient::kVitaminA) && p.vitaminAInIu) source += " (IU)";
    const std::string need = d.standing.range.present ? nutrition::RangeText(d.standing.range)
                                                      : NeedText(d.standing.need);
    // Widths of 10, 8, 2 and 25 put the limit at column 46, under its heading on row 3.
    std::string line =
        Fit(d.label, 10) + PadLeft(need, 8) + "  " + Fit(source, 25) + nutrition::LimitText(p, k);
    // The cut at 79 characters keeps a long limit text off column 80.
    PrintAt(c, 4 + k, 1, line.substr(0, 79));
  }
  PrintAt(c, 21, 1,
          "Sources: Food and Nutrition Board DRI (IOM 2011, NASEM 2019), EER (IOM 2005).");
  PrintAt(c, 22, 1,
          "Exercise Y: low active, N: sedentary. Own NEEDCALC values win. \xF2 items lack it");
  PrintAt(c, 23, 1, "R", kHotKey);
  Print(c, p.choice == ReferenceChoice::kCurrentDri ? " use NEEDCALC's saved requirements"
                                                    : " use today's DRI");
  Print(c, "   ");
  SetColor(c, kHotKey);
  Print(c, "L");
  SetColor(c, kNormal);
  Print(c, " life stage   ");
  SetColor(c, kHotKey);
  Print(c, "Esc");
  SetColor(c, kNormal);
  Print(c, " back");
}

LifeStage NextStage(LifeStage st) {
  return st == LifeStage::kNone       ? LifeStage::kPregnant
         : st == LifeStage::kPregnant ? LifeStage::kLactating
                                      : LifeStage::kNone;
}

}  // namespace

// Extended keys are turned away before their code is compared, so none can pass for a letter; 'r'
// (114) less 32 is 'R' (82).
NeedsKeyAction NeedsKeyActionOf(const Key& k) {
  if (IsExtended(k)) return NeedsKeyAction::kNone;
  int code = KeyCode(k);
  if (code >= 'a' && code <= 'z') code -= 32;
  return code == code::kEscape ? NeedsKeyAction::kBack
         : code == 'R'         ? NeedsKeyAction::kReference
         : code == 'L'         ? NeedsKeyAction::kLifeStage
                               : NeedsKeyAction::kNone;
}

// The step starts as a copy of the settings in force, so a key alters one of them and carries the
// other along unchanged.
NeedsSettingsStep SettingsAfter(NeedsKeyAction a, const nutrition::PersonNeeds& now) {
  NeedsSettingsStep step{false, now.body.stage, now.choice, ""};
  if (a == NeedsKeyAction::kReference) {
    step.change = true;
    step.choice = now.choice == ReferenceChoice::kCurrentDri ? ReferenceChoice::kNeedcalcSaved
                                                             : ReferenceChoice::kCurrentDri;
  } else if (a == NeedsKeyAction::kLifeStage) {
    // Age 9 passes and 8 is refused; a refusal leaves change false.
    if (now.body.sex != nutrition::Sex::kFemale || now.body.ageYears < 9) {
      step.refusal = "Pregnancy and lactation count for women and girls from 9 only.";
      return step;
    }
    step.change = true;
    step.stage = NextStage(now.body.stage);
  }
  return step;
}

void RunNeedsKey(CommonRunState& c, const CalendarDate& today, const CalendarDate& day,
                 CurrentDiaryPerson& person) {
  DayMessage message;
  for (;;) {
    DrawKey(c, person, day);
    if (!message.text.empty()) ShowStatus(c, message.text, message.warning);
    // A message lasts one round: DrawKey has cleared the screen before it is shown, and it is
    // emptied here before the next key.
    message = DayMessage{};
    Locate(c, 24, 80);
    const NeedsKeyAction a = NeedsKeyActionOf(ReadKeyOrBreak(c));
    if (a == NeedsKeyAction::kBack) return;
    const NeedsSettingsStep step = SettingsAfter(a, person.needs);
    if (!step.refusal.empty()) {
      message = {step.refusal, true};
    } else if (step.change) {
      message = ChangeNeedsSettings(c, today, person, step.stage, step.choice);
      if (message.text.empty()) message.text = "From today the diary measures against these needs.";
    }
  }
}

void NeedsKey(DietlogRunState& s) {
  RunNeedsKey(s.common, s.today, s.day, s.person);
}

}  // namespace nutra
