// The percent of a requirement as every screen and print shows it, and the bar of cells beside
// it: one rounded figure from which the text, the cells and the colour of a met need all follow,
// so that "40%" always stands beside four cells of ten and "100%" beside a full bar.
#pragma once

namespace nutra {

// The percent rounded to a whole, halves up (39.995 is 40, 99.5 is 100); 0 for none or less.
int ShownPercent(double percent);
// The cells of a bar of `cells` cells, one per 100 / cells percent of the shown figure, at most
// all of them.
int BarCellsOfPercent(int shownPercent, int cells);
// The requirement counts as met once the shown figure is 100.
bool RequirementMet(int shownPercent);

}  // namespace nutra
