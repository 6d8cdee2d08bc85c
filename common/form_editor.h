// FieldEditor: the multi-row form of labels and fixed-width values, edited in place with the
// arrow keys, TAB, Backspace and overtyping, in both programs' variants. NEEDCALC's
// recalculation and side column are hooks the editor calls.
#pragma once

#include <functional>

#include "common/common_state.h"

namespace nutra {

struct FormHooks {
  std::function<void()> recalculate;  // NEEDCALC: Ctrl-K and Enter in a questionnaire form
  std::function<void()> sideColumn;   // NEEDCALC: at the start and after each Ctrl-K
  std::function<void()> onEntry;      // NEEDCALC: sets the unsaved-changes mark
  bool manualInputForm = false;       // NEEDCALC: Enter ends at once, Ctrl-K does nothing
};

// Edits rows 1 to s.form.count of s.form until Enter. Values never change their length.
void FieldEditor(CommonRunState& s, const FormHooks& hooks = {});

}  // namespace nutra
