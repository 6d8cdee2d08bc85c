// How the tool's commands on a person's data find that person and may read the data: the
// person chosen by number, identifier, names or the installation's default, a protected
// person's password (or the master password) from standard input, and the range of days asked.
#pragma once

#include <string>

#include "installation/persons.h"
#include "suite/nutralog_tool.h"
#include "suite/person_tables.h"
#include "suite/tool_installation.h"
#include "suite/tool_options.h"

namespace nutra::suite {

PersonName NameOf(const PersonRecord& e);

// The installation opened and the person chosen and admitted; false with the reason.
bool OpenPerson(const PersonOptions& o, ToolStreams io, Installation& inst, PersonRecord& person,
                std::string& why);

// The days from and to (either "" for the range's end); false with the reason when one is no
// date or they are the wrong way round.
bool ReadDayRange(const std::string& from, const std::string& to, DayRange& range,
                  std::string& why);

}  // namespace nutra::suite
