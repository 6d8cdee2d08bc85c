// A person's needs as the installation holds them: worked out from the requirement file's saved
// values and answers and the person's diary settings (life stage, reference, exact own values),
// and those in force on a day (the settings' history), for DIETLOG and the nutralog tool alike.
#pragma once

#include "installation/requirements.h"
#include "nutrition/person_needs.h"
#include "records/person_settings_file.h"

namespace nutra {

// Today's needs of the person.
nutrition::PersonNeeds CurrentNeeds(const SavedRequirements& saved,
                                    const records::PersonSettings& settings);
// The needs in force on the day: the settings' record of that time, `current` for a day from
// the last record on (or when none is kept).
nutrition::PersonNeeds NeedsInForceOn(const records::PersonSettings& settings,
                                      const nutrition::PersonNeeds& current,
                                      const CalendarDate& day);

}  // namespace nutra
