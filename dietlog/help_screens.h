// DIETLOG's help: one screen of keys and hints for each of its screens, opened with F1 (and
// with ? or H where those keys type nothing), left with any key. The texts are a table, one
// entry per screen; the caller draws its own screen again afterwards.
#pragma once

#include <vector>

#include "common/common_state.h"
#include "platform/keys.h"

namespace nutra {

enum class HelpTopic {
  kMenu,
  kPersons,
  kPassword,
  kDay,
  kFinder,
  kAmount,
  kValues,
  kWeek,
  kMonth,
  kYear,
  kFoods,
  kWeight,
  kNutrientChoice,
  kSharedMeal,
  kSavedMeals,
  kGap,
  kHousehold,
};

// Which keys open the help on a screen: F1 always; ? where it types nothing; H too on the
// screens of single-letter commands that leave it free (the day screen, the views, the menu).
enum class HelpKeys { kF1, kF1AndQuestionMark, kF1QuestionMarkAndH };
bool IsHelpKey(const Key& k, HelpKeys keys);

// A page's lines, from row kHelpFirstRow on, kHelpRows of them at most, each at most 79
// characters; nullptr for a topic without a page.
inline constexpr int kHelpFirstRow = 6, kHelpRows = 17;
const std::vector<const char*>* HelpLines(HelpTopic topic);

// The help screen of the topic, until a key is pressed (Ctrl-C ends the program as anywhere).
void ShowHelp(CommonRunState& c, HelpTopic topic);

}  // namespace nutra
