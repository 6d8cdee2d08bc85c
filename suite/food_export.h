// The export-foods command: the food database as a CSV table (one row per food, the columns
// of food_table.h) or as JSON (one object per category, each food with its serving and its
// nutrients under the same names), texts in UTF-8; written a category at a time as its food
// file is read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "suite/food_import_plan.h"
#include "suite/nutralog_tool.h"
#include "suite/tool_options.h"

namespace nutra::suite {

// The category's display or file name is `wanted`, whatever the case of its letters.
bool SameCategory(const CategorySnapshot& c, std::string_view wanted);

ExitStatus ExportFoods(const ExportFoodsOptions& options, ToolStreams io);

}  // namespace nutra::suite
