// A NEEDCALC run state over the headless console for the requirement routines: a fresh
// temporary directory, scripted keys, and the questionnaire and requirement set as the
// program's start leaves them (the defaults).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "needcalc/needcalc_state.h"
#include "needcalc/requirements.h"
#include "tests/support/headless.h"

namespace nutra::test {

struct RequirementsFixture {
  explicit RequirementsFixture(std::string_view keys = "")
      : run(dir.path(), keys), s(run.platform) {
    ResetToDefaults(s.questionnaire, s.requirements);
  }

  // Runs one routine until it returns, the program ends or the keys run dry.
  RunResult& Run(const std::function<void(NeedcalcRunState&)>& routine) {
    return run.Run([&](Platform&) { routine(s); });
  }
  std::string& Answer(int row) { return s.questionnaire[static_cast<size_t>(row)].answer; }
  RequirementEntry& Entry(int i) { return s.requirements[static_cast<size_t>(i)]; }

  TempDir dir;
  HeadlessRun run;
  NeedcalcRunState s;
};

}  // namespace nutra::test
