/*
 * Rounds a percent to the whole figure that the bar and the met test start from, capped at 1000000
 * before the conversion to int.
 */
#include "nutrition/percent_of_need.h"

#include <algorithm>
#include <cmath>

namespace nutra {

int ShownPercent(double percent) {
  if (!(percent > 0)) return 0;
  if (percent >= 1e6) return 1000000;
  return static_cast<int>(std::floor(percent + 0.5));
}

int BarCellsOfPercent(int shownPercent, int cells) {
  // Cells are cut down, not rounded: 45 percent of ten cells fills 4.
  return std::clamp(shownPercent * cells / 100, 0, cells);
}

bool RequirementMet(int shownPercent) {
  return shownPercent >= 100;
}

}  // namespace nutra
