// The nutralog commands on the installation's saved meals: export-meals writes every saved
// meal as a CSV table (one row per item) or a JSON document; import-meals reads such a CSV
// table back, checks every row and every meal before anything is written, and adds the meals
// the file does not hold (a meal it holds with the very same items is left as it is).
#pragma once

#include <string>
#include <vector>

#include "records/saved_meal_file.h"
#include "suite/nutralog_tool.h"
#include "suite/tool_options.h"

namespace nutra::suite {

struct ImportMealsOptions {
  std::string installation;
  std::string input;  // a file; "-" for standard input
  bool checkOnly = false;
};

std::string SavedMealsCsv(const records::SavedMealsFile& f);
std::string SavedMealsJson(const records::SavedMealsFile& f);
// The meals of a table in SavedMealsCsv's form, in the order they first appear, with the line
// of each one's first row; false with every refused row ("line N: reason") in problems.
bool ParseSavedMealsCsv(const std::string& text, std::vector<records::SavedMeal>& meals,
                        std::vector<int>& firstLines, std::vector<std::string>& problems);

ExitStatus ExportMeals(const OutputOptions& options, ToolStreams io);
ExitStatus ImportMeals(const ImportMealsOptions& options, ToolStreams io);

}  // namespace nutra::suite
