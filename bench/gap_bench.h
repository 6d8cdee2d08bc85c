// The gap list's ranking over the whole installation at its limits (19,950 foods), timed
// against an anchor measured in the same run: copying and sorting the same foods' names.
#pragma once

namespace nutra::bench {

void PrintGapRankingCost(int runs);

}  // namespace nutra::bench
