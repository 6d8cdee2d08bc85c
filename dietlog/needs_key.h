// The need key: for the day on screen, each nutrient's need with the reference it comes from
// (the DRI's RDA or AI of the person's group, the energy equation, the person's own value,
// NEEDCALC's saved requirements) and its limit with what the limit counts, the sources cited;
// and the keys that choose the reference (today's DRI or NEEDCALC's saved requirements) and the
// life stage, kept per person in the diary settings.
#pragma once

#include <string>

#include "dietlog/dietlog_state.h"
#include "platform/keys.h"

namespace nutra {

// The key's letters: R the other reference, L the next life stage, Escape back.
enum class NeedsKeyAction { kNone, kReference, kLifeStage, kBack };
NeedsKeyAction NeedsKeyActionOf(const Key& k);

// The diary settings a key asks for from the needs now in force: the life stage (none,
// pregnant, lactating in turn; for women and girls from 9 only, else the refusal) or the other
// reference (today's DRI or NEEDCALC's saved requirements).
struct NeedsSettingsStep {
  bool change = false;
  nutrition::LifeStage stage = nutrition::LifeStage::kNone;
  nutrition::ReferenceChoice choice = nutrition::ReferenceChoice::kCurrentDri;
  std::string refusal;
};
NeedsSettingsStep SettingsAfter(NeedsKeyAction a, const nutrition::PersonNeeds& now);

// The key's screen for the person's needs of `day` until Escape; the settings chosen are kept
// in the person's diary settings and their needs worked out again from today.
void RunNeedsKey(CommonRunState& c, const CalendarDate& today, const CalendarDate& day,
                 CurrentDiaryPerson& person);
// N on the day screen: the key for the current person and the day on screen.
void NeedsKey(DietlogRunState& s);

}  // namespace nutra
