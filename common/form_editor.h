// The form editor: a table of labelled fixed-width values drawn one row each, edited in place
// with the arrow keys, TAB, Backspace and overtyping. A program's recalculation and side column
// are hooks the editor calls; where the values stand comes from the program's settings.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/common_state.h"

namespace nutra {

struct FormRow {
  std::string label;
  std::string value;  // fixed width: the editor only types over it
};

// Rows 1 to rows.size() (at most kMaxFormRows), drawn on screen rows 1 to N; the footer lines
// stand from row 23 down.
struct FormTable {
  static constexpr int kMaxFormRows = 22;
  std::vector<FormRow> rows;
  std::vector<std::string> footer;
  int count() const;
  FormRow& operator[](int i) { return rows.at(static_cast<size_t>(i - 1)); }
  const FormRow& operator[](int i) const { return rows.at(static_cast<size_t>(i - 1)); }
};

struct FormHooks {
  // Ctrl-K runs it (then the side column again) and Enter runs it before the editing ends;
  // without it Ctrl-K is an ordinary key. It may change the values, also their lengths.
  std::function<void()> recalculate;
  std::function<void()> sideColumn;  // drawn first, and after each Ctrl-K
  std::function<void()> onEntry;     // called once before the form is drawn
};

// Edits the form's rows until Enter. An empty value is given one blank first.
void EditForm(CommonRunState& s, FormTable& form, const FormHooks& hooks = {});

}  // namespace nutra
