// Key scripts of the programs' operations on the standard installation
// (tests/support/installation_fixture), shared by the write-fault, kill, malformed-installation
// and two-program tests: each goes from the program's main menu through the whole operation and
// back to it.
#pragma once

namespace nutra::test::keys {

// PANTRY. Categories: 1 DAIRY (MILK, WHOLE; CHEESE, CHEDDAR; EGG, WHOLE), 2 FRUITS.
inline constexpr const char* kAddKiwiToDairy = "21{ENTER}KIWI{ENTER}1{ENTER}N";
inline constexpr const char* kAddKiwiToFruits = "22{ENTER}KIWI{ENTER}1{ENTER}N";
inline constexpr const char* kCopyMilkToFruits = "31{ENTER}2{ENTER}2{ENTER}";
inline constexpr const char* kDeleteMilk = "41{ENTER}2{ENTER}YN";
inline constexpr const char* kAddNewCategory = "5{ENTER}NEW CATEGORY{ENTER}NEWCAT{ENTER}";
// A recipe SHAKE of one MILK, WHOLE stored in the personal category.
inline constexpr const char* kStoreShakeRecipe =
    "7MILK{ENTER}1{ENTER}END{ENTER}x2{ENTER}1{ENTER}xSHAKE{ENTER}1{ENTER}1{ENTER}1{ENTER}xY";

// NEEDCALC: JANE DOE added with the questionnaire's defaults.
inline constexpr const char* kAddJaneDoe = "2DOE{ENTER}JANE{ENTER}{ENTER}{ENTER}";

}  // namespace nutra::test::keys
