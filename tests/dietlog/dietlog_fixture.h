// A small installation for DIETLOG's whole-program tests: the standard fixture's categories
// and two persons (ANN SMITH, SMIT2, the default person, and BOB JONES, JONE3) whose
// requirement files hold saved requirements, a HUBMENU.EXE, and a run of DIETLOG on it on the
// headless console with the clock at 22 December 2026.
#pragma once

#include <string>

#include "dietlog/dietlog_program.h"
#include "records/diary_file.h"
#include "tests/needcalc/needcalc_fixture.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::test {

class DietlogInstallation {
 public:
  DietlogInstallation() {
    WriteStandardInstallation(dir.path());
    RequirementFixture ann;  // female, 45: vitamin B1's allowance text is "1.0", B2 "1.2"
    ann.answers[1] = "F ";
    ann.answers[5] = Int16Bytes(45);
    ann.manual[15] = 0;     // B1: the allowance (record 371) counts
    ann.allowance[15] = 1;  // the table's "1.0" rounded
    ann.manual[18] = 0;
    ann.allowance[18] = 1;  // the table's "1.2" rounded
    WriteRequirements("SMIT2", ann);
    WriteRequirements("JONE3", RequirementFixture());
  }
  TempDir dir;
  std::string Person(const std::string& name) const { return dir / ("PERSONS/" + name); }
  void WriteRequirements(const std::string& id, const RequirementFixture& f) const {
    WriteFile(Person(id + ".PRS"), RequirementFileBytes(f));
  }
  std::string Requirements(const std::string& id) const { return ReadFile(Person(id + ".PRS")); }
  std::string DiaryBytes(const std::string& id = "SMIT2") const {
    return std::filesystem::exists(Person(id + ".LOG")) ? ReadFile(Person(id + ".LOG")) : "";
  }
  Diary LoadedDiary(const std::string& id = "SMIT2") const {
    FileSystem fs(dir.path());
    Diary d;
    LoadDiary(fs, 3, "PERSONS\\" + id + ".LOG", id, d);
    return d;
  }
};

struct DietlogRun {
  DietlogRun(const DietlogInstallation& inst, const std::string& keys)
      : run(inst.dir.path(), keys) {}
  HeadlessRun run;
  RunResult& Go() { return run.Run(RunDietlog); }
  std::string Row(int r) const { return run.Row(r); }
};

}  // namespace nutra::test
