// The diary at scale: DIETLOG and the nutralog tool on the food database at its limits (50
// categories of 399 foods) with diaries of one and ten years (20 items a day and a weight),
// each figure set against an anchor measured in the same run: DIETLOG started without a diary,
// sqlite3 doing the same job on the same rows, and cat reading the same files.
#pragma once

#include <string>

namespace nutra::bench {

// Writes into dir the food database at the tool's limits (49 categories of 399 foods) and one
// person with `years` years of diary ending today: each day 20 items of the database's foods
// (five to a meal) and a weight.
void WriteScaleFixture(const std::string& dir, int years);

// Measures and prints the table with its goals; runs is the number of start-ups per figure.
// False when a goal is missed or a job failed.
bool PrintDiaryScale(const std::string& programDir, int runs);

}  // namespace nutra::bench
