// The report command: a person's diary over a range of days as the HTML page for a dietitian,
// with the nutrients asked for charted. Owns reading the person's diary and needs for it and
// naming the nutrients; the figures and the page are report_model's and report_html's.
#pragma once

#include <string_view>

#include "suite/nutralog_tool.h"
#include "suite/tool_options.h"

namespace nutra::suite {

ExitStatus WriteReport(const ReportOptions& options, ToolStreams io);

// The nutrient (0 to 16) a name stands for: its column ("sodium_mg"), the column's name
// without the unit ("sodium", "vitamin_a"), or DIETLOG's label ("Vit B1"), in any case and
// with blanks, hyphens or underscores alike; false for none.
bool NutrientOfName(std::string_view name, int& nutrient);

}  // namespace nutra::suite
