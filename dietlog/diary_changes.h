// The day screen's changes to the diary: add an item, change an item's amount, delete an item,
// copy a meal from another day, log the day's weight. Each asks what it needs, shows the values
// before anything is stored, hands the change to the diary store (installation/diary_store),
// and leaves a message for the day screen; bad input, a full diary, a full disk or a diary
// another program changed meanwhile change nothing.
#pragma once

#include "dietlog/dietlog_state.h"

namespace nutra {

void AddItem(DietlogRunState& s);
void ChangeItem(DietlogRunState& s, long entry);
void DeleteItem(DietlogRunState& s, long entry);
void CopyMeal(DietlogRunState& s);
void LogWeight(DietlogRunState& s);

}  // namespace nutra
