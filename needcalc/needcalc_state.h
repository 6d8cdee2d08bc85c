// NEEDCALC's program-wide run state, one instance per run: the foundation's state, the current
// person, the person-ready flag, the unsaved-changes mark, the questionnaire table, the
// requirement set and the working figures of the last calculation.
#pragma once

#include <array>
#include <string>

#include "common/common_state.h"
#include "needcalc/needcalc_settings.h"

namespace nutra {

inline constexpr const char* kNoOneSelected = "NO ONE SELECTED";
inline constexpr int kQuestions = 22;
inline constexpr int kRequirementEntries = 20;

struct CurrentPersonRecord {
  std::string firstName = kNoOneSelected;
  std::string lastName;  // 25 characters, or the reason after a failed read
  std::string fileId;    // up to 8 characters
  std::string password;  // 8 characters, scrambled as stored
};

struct QuestionRow {
  std::string question;
  std::string answer;  // fixed width: the form editor only types over it
};

struct RequirementEntry {
  std::string key;
  std::string label;
  std::string manual;  // number texts, read with the reading rule where a number is needed
  std::string allowance;
};

// Working figures of the last calculation (single precision, as calculated).
struct CalculationFigures {
  bool metric = false;
  char sex = 'M';
  char frame = 'M';
  float heightInches = 68;
  float recommendedWeight = 0;
  float frameStep = 0;
  float age = 30;
  float weightPounds = 167;
  float activityFactor = 1.3f;
  float sexFactor = 1.05f;
  float basalPerHour = 0;
  float basalPerDay = 0;
  float basalPerMinute = 0;
};

// The requirement set in memory: entries 1 to 20 (index 0 unused).
using RequirementTable = std::array<RequirementEntry, kRequirementEntries + 1>;
// The questionnaire in memory: rows 1 to 22 (index 0 unused).
using QuestionTable = std::array<QuestionRow, kQuestions + 1>;

struct NeedcalcRunState {
  explicit NeedcalcRunState(Platform& p) : common(p, NeedcalcSettings()) {}

  CommonRunState common;
  CurrentPersonRecord currentPerson;
  bool personReady = true;      // false: the person's requirement file could not be used
  bool unsavedChanges = false;  // figures calculated or typed but not yet saved
  QuestionTable questionnaire{};
  RequirementTable requirements{};
  CalculationFigures figures;
};

}  // namespace nutra
