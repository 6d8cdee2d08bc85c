// The import-foods command: a CSV table of foods checked as a whole against the food database
// and, when no row is refused, written through the records layer in an order that a kill at
// any point leaves every file whole and a second run completes: a new category's empty food
// file first, then its directory record and count, then each food before the count that
// holds it.
#pragma once

#include "suite/nutralog_tool.h"
#include "suite/tool_installation.h"
#include "suite/tool_options.h"

namespace nutra::suite {

ExitStatus ImportFoods(const ImportFoodsOptions& options, ToolStreams io);
// The same on an installation whose file system the caller made (a test's, failing writes).
ExitStatus ImportFoodsInto(Installation& inst, const ImportFoodsOptions& options, ToolStreams io);

}  // namespace nutra::suite
