#include "dietlog/needs_key.h"

#include "base/numbers.h"
#include "common/console.h"
#include "dietlog/diary_needs.h"
#include "dietlog/dietlog_screens.h"

namespace nutra {
namespace {

using nutrition::LifeStage;
using nutrition::ReferenceChoice;

std::string Fit(std::string t, size_t width) {
  t.resize(width, ' ');
  return t;
}

std::string Right(const std::string& t, size_t width) {
  return t.size() >= width ? t : std::string(width - t.size(), ' ') + t;
}

void DrawKey(DietlogRunState& s) {
  CommonRunState& c = s.common;
  Cls(c);
  DiaryBanner(s, "NEEDS AND LIMITS");
  const nutrition::PersonNeeds p = NeedsOfDay(s, s.day);
  PrintAt(c, 2, 1,
          Fit(s.person.entry.firstName + " " + s.person.entry.lastName, 24) + " " + p.group +
              ", the needs of " + ShortDate(s.day, c.config.dateForm));
  PrintAt(c, 3, 1, "Nutrient      Need  Reference                Limit (what it counts)");
  for (int k = 0; k < kNutrientCount; ++k) {
    const DayNutrient d = DayNutrientOf(p, DayTotals{}, {}, k);
    std::string source = nutrition::NeedSourceText(p, k);
    if (k == static_cast<int>(records::Nutrient::kVitaminA) && p.vitaminAInIu) source += " (IU)";
    const std::string need = d.standing.range.present ? nutrition::RangeText(d.standing.range)
                                                      : NeedText(d.standing.need);
    std::string line =
        Fit(d.label, 10) + Right(need, 8) + "  " + Fit(source, 25) + nutrition::LimitText(p, k);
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

void NeedsKey(DietlogRunState& s) {
  for (;;) {
    DrawKey(s);
    if (!s.message.empty()) ShowStatus(s, s.message, s.messageIsWarning);
    s.message.clear();
    s.messageIsWarning = false;
    Locate(s.common, 24, 80);
    Key k = ReadKeyOrBreak(s.common);
    if (IsExtended(k)) continue;
    int code = KeyCode(k);
    if (code >= 'a' && code <= 'z') code -= 32;
    const nutrition::PersonNeeds& now = s.person.needs;
    if (code == code::kEscape) return;
    if (code == 'R') {
      ChangeNeedsSettings(s, now.body.stage,
                          now.choice == ReferenceChoice::kCurrentDri
                              ? ReferenceChoice::kNeedcalcSaved
                              : ReferenceChoice::kCurrentDri);
      if (s.message.empty()) s.message = "From today the diary measures against these needs.";
    } else if (code == 'L') {
      if (now.body.sex != nutrition::Sex::kFemale || now.body.ageYears < 9) {
        s.message = "Pregnancy and lactation count for women and girls from 9 only.";
        s.messageIsWarning = true;
        continue;
      }
      ChangeNeedsSettings(s, NextStage(now.body.stage), now.choice);
      if (s.message.empty()) s.message = "From today the diary measures against these needs.";
    }
  }
}

}  // namespace nutra
