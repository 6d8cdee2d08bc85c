// The household's week: every person of the installation side by side over the week of the day
// shown (dietlog/household_model), a person with a password only once it is given in this run;
// the week moves with the arrow keys and P prints it to the printer file.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dietlog/dietlog_state.h"
#include "dietlog/household_model.h"
#include "installation/vitamin_a_companions.h"

namespace nutra {

// One person as the screen shows them.
struct HouseholdMember {
  PersonEntry entry;
  bool locked = false;  // a password not yet given in this run: nothing of theirs is read
  std::string problem;  // why their figures cannot be shown ("" when they can)
  NeedsAndLimits targets;
  std::shared_ptr<const Diary> diary;  // what the digest reads: kept as long as the member
  DiaryDigest digest;
  WeightUnit unit = WeightUnit::kPounds;
};

// The report of the week (without line ends), the heading included.
std::vector<std::string> HouseholdReportLines(const CommonRunState& c,
                                              const std::vector<HouseholdMember>& members,
                                              const Period& week);

// What the week is shown of: the week of `day`, T goes to today's; the current person's
// figures are shown without their password (currentId: their file identifier, none when
// nobody is current).
struct HouseholdInputs {
  CalendarDate day;
  CalendarDate today;
  std::optional<std::string> currentId;
};
// The screen until Escape; a password given in it joins passwordsGiven (asked once a run), the
// vitamin A companions read join those of the run.
void RunHouseholdWeek(CommonRunState& c, const HouseholdInputs& in,
                      std::set<std::string>& passwordsGiven, VitaminACompanionCache& companions);
// U on the day screen: the week of the day on screen.
void OpenHouseholdWeek(DietlogRunState& s);

}  // namespace nutra
