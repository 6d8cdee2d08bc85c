// Small NEEDCALC installations for whole-program tests: DIETFIG.DAT with the person directory
// PERSONS\, the personnel file DIETPRS.PRS built from a list of persons, requirement files
// built field by field, HUBMENU.EXE to hand over to, and a run of NEEDCALC on them.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"
#include "common/config_file.h"
#include "needcalc/needcalc_program.h"
#include "records/personnel_file.h"
#include "records/requirement_file.h"
#include "tests/support/headless.h"

namespace nutra::test {

inline constexpr int kPrsRecord = records::kPersonnelRecordLength;
inline constexpr int kReqRecord = records::kRequirementRecordLength;

struct FixturePerson {
  std::string last;
  std::string first;
  std::string password;  // plain; stored scrambled
  std::string fileId;    // 8 characters in the record
};

inline std::string PersonRecordBytes(const FixturePerson& p) {
  return records::EncodePerson({p.last, p.first,
                                ScramblePassword(Pad(p.password, records::kPersonPasswordWidth)),
                                p.fileId});
}

// The header counts the persons (count < 0: one per person listed) and holds the version.
inline std::string PersonnelFileBytes(const std::vector<FixturePerson>& persons,
                                      std::string_view version = "VERSION 1.1A", int count = -1) {
  int last = count < 0 ? static_cast<int>(persons.size()) + 1 : count;
  std::string bytes = records::EncodePersonnelHeader(last, version);
  for (const FixturePerson& p : persons) bytes += PersonRecordBytes(p);
  return bytes;
}

inline std::string Int16Bytes(int v) {
  return records::EncodeInt16(v);
}

// The fields of a requirement file's records 367 to 372; everything else zeros.
struct RequirementFixture {
  std::array<int, 21> manual{};     // entries 1 to 20
  std::array<int, 21> allowance{};  // entries 1 to 20
  // Record 369 fields 1 to 20 and record 370 fields 1 and 2 as their two stored bytes.
  std::array<std::string, 23> answers{};
  int weight = 167;    // record 368 field 3
  int basal100 = 120;  // record 368 field 4
  std::string version = "VERSION 1.1A";

  RequirementFixture() {
    const char* text[23] = {"",   "M ", "M ", "",   "",   "",   "Y ", "N ", "",   "N ", "Y ", "N ",
                            "N ", "N ", "Y ", "N ", "Y ", "N ", "",   "N ", "N ", "N ", "03"};
    const int number[23] = {0, 0, 0, 68, 167, 30, 0, 0, 30, 0, 0, 0,
                            0, 0, 0, 0,  0,   0,  3, 0, 0,  0, 0};
    for (int i = 1; i <= 22; ++i)
      answers[i] = *text[i] ? std::string(text[i]) : Int16Bytes(number[i]);
    const int m[21] = {0,   2243, 1726, 119, 151, 0,  0,    56, 0,  475, 800,
                       800, 2000, 350,  10,  1,   18, 5000, 2,  60, 400};
    const int a[21] = {0,   2700, 0,   0,  0, 0,  0,    56, 0,  500, 800,
                       800, 2000, 350, 10, 1, 18, 5000, 2,  60, 400};
    for (int i = 1; i <= 20; ++i) {
      manual[i] = m[i];
      allowance[i] = a[i];
    }
  }
};

inline std::string RequirementFileBytes(const RequirementFixture& f) {
  std::string bytes;
  for (int r = records::kFirstDayRecord; r <= records::kLastDayRecord; ++r)
    bytes += records::RequirementRecord().bytes();
  records::RequirementSet set;
  set.figures.SetInt(records::kFiguresWeightField, f.weight);
  set.figures.SetInt(records::kFiguresBasalField, f.basal100);
  set.lastAnswers.SetField(1, f.answers[21]);
  set.lastAnswers.SetField(2, f.answers[22]);
  for (int i = 1; i <= records::kRequirementFields; ++i) {
    set.manual.SetInt(i, f.manual[i]);
    set.answers.SetField(i, f.answers[i]);
    set.allowance.SetInt(i, f.allowance[i]);
  }
  for (const records::RequirementRecord* r :
       {&set.manual, &set.figures, &set.answers, &set.lastAnswers, &set.allowance})
    bytes += r->bytes();
  return bytes + records::RequirementVersionRecord(f.version);
}

// An installation in a temporary directory: DIETFIG.DAT (person directory PERSONS\, the
// default person's identifier, master password), PERSONS\DIETPRS.PRS and HUBMENU.EXE.
class NeedcalcInstallation {
 public:
  explicit NeedcalcInstallation(const std::vector<FixturePerson>& persons = {},
                                std::string_view defaultId = "", std::string_view master = "",
                                std::string_view configVersion = "VERSION 1.1A") {
    WriteFile(dir / "DIETFIG.DAT",
              ConfigFileBytes(configVersion, "FOOD\\", "PERSONS\\", defaultId, master));
    WriteFile(dir / "HUBMENU.EXE", "");
    std::filesystem::create_directories(dir / "PERSONS");
    WritePersonnel(PersonnelFileBytes(persons));
  }
  std::string Path(std::string_view rel) const { return dir / rel; }
  std::string Person(std::string_view name) const { return dir / ("PERSONS/" + std::string(name)); }
  void WritePersonnel(std::string_view bytes) const { WriteFile(Person("DIETPRS.PRS"), bytes); }
  std::string Personnel() const { return ReadFile(Person("DIETPRS.PRS")); }
  void WriteRequirements(std::string_view id, const RequirementFixture& f = {}) const {
    WriteFile(Person(std::string(id) + ".PRS"), RequirementFileBytes(f));
  }
  std::string Requirements(std::string_view id) const {
    return ReadFile(Person(std::string(id) + ".PRS"));
  }

  TempDir dir;
};

// One run of NEEDCALC on the installation with the keys.
struct NeedcalcRun {
  NeedcalcRun(const NeedcalcInstallation& inst, std::string_view keys)
      : run(inst.dir.path(), keys) {}
  RunResult& Go() { return run.Run(RunNeedcalc); }
  std::string Row(int row) const { return run.Row(row); }
  std::string Text(int row, int col, int length) const { return run.Text(row, col, length); }
  const Cell& At(int row, int col) const { return run.screen().At(row, col); }
  // The main menu is on the screen: its first choice stands on row 10.
  bool AtMenu() const { return Row(10) == "  1  Work A Different Person"; }
  HeadlessRun run;
};

// Menu choice 2 up to the questionnaire: the last name, the first name and the password, each
// ended by Enter.
inline std::string AddPersonKeys(std::string_view last, std::string_view first,
                                 std::string_view password) {
  return "2" + std::string(last) + "{ENTER}" + std::string(first) + "{ENTER}" +
         std::string(password) + "{ENTER}";
}

// Field i (1 to 20) of record n of a requirement file, as an integer or as its two bytes.
inline std::string FieldBytes(const std::string& file, int record, int field) {
  return records::RequirementRecord::FromBytes(RecordOf(file, kReqRecord, record)).Field(field);
}
inline int FieldInt(const std::string& file, int record, int field) {
  return records::RequirementRecord::FromBytes(RecordOf(file, kReqRecord, record)).Int(field);
}

}  // namespace nutra::test
