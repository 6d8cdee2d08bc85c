// The commands on a person's data: persons (the list of the personnel file), export-diary and
// export-requirements. Owns choosing the person (by number, identifier, names or the
// installation's default) and the password a protected person's data asks for.
#pragma once

#include "suite/nutralog_tool.h"
#include "suite/tool_options.h"

namespace nutra::suite {

ExitStatus ListPersons(const PersonsOptions& options, ToolStreams io);
ExitStatus ExportDiary(const ExportDiaryOptions& options, ToolStreams io);
ExitStatus ExportRequirements(const ExportRequirementsOptions& options, ToolStreams io);

}  // namespace nutra::suite
