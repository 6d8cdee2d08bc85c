// PANTRY's use of the category food files (their layout is the records layer's): opening one
// with the messages PANTRY shows for a missing, incompatible or damaged file, reading its names
// and foods, the writes of the food operations, and the paged food list.
#pragma once

#include <string>
#include <string_view>

#include "pantry/category_directory.h"
#include "pantry/pantry_state.h"
#include "records/food_file.h"

namespace nutra {

// Opens category k of the directory as the current food file (the file locator runs first,
// under the operation's title). False when it is not found.
bool OpenCategoryFoodFile(CommonRunState& c, const CategoryDirectory& categories, int k,
                          std::string_view title, OpenFood& food);
// Opens the food file by name in the food data directory as the current food file, reads its
// header and tests its version; true when it is usable, after showing the not-compatible
// screen when it is not. Never creates a file: an absent or short file is reported and gives
// false. A header that counts more records than the file holds (or than the names table has
// room for) is reported too; the foods that are there are listed and the file is marked
// read-only (FoodFileReadOnly).
bool OpenFoodFile(CommonRunState& c, std::string_view fileName, OpenFood& food);

// Opens a food file by its stored name in a slot, held by `file`, and tests its header, showing
// nothing: the callers tell the user in their own words. kMissing (not found, or no category
// file name), kOtherVersion, kDamaged (the foods up to check.last() can be read) or ok.
Status OpenFoodFileIn(CommonRunState& c, int slot, std::string_view storedName,
                      std::string_view routine, records::RecordFile& file,
                      records::FoodFileCheck& check);

// "Could not find category <file>.DAT so aborting this segment." and a key press, for the file
// name as the directory stores it.
void ShowMissingFileNotice(CommonRunState& c, std::string_view fileName);
// The screen "This food category is not a current and compatible version."
void ShowNotCompatibleScreen(CommonRunState& c);
// "<file> is damaged: its header counts N records, the file holds M."
std::string DamagedHeaderLine(std::string_view file, const records::RecordBounds& b);
// A damaged food file's screen: the line saying what is wrong, a blank line, the line saying
// what happens now, and a key press.
void ShowFoodFileProblem(CommonRunState& c, const std::string& what, std::string_view outcome);
// True when the open food file may not be written (its header does not match the records it
// holds); the user was told so when it was opened.
bool FoodFileReadOnly(const OpenFood& food);
// True (after telling the user, who presses a key) when the open food file already holds the
// most foods a file can hold, so that nothing can be added to it.
bool RefuseFullFoodFile(CommonRunState& c, int last);
// The open food file's names read into food.foodNames, under a line saying so.
void ReadFoodNames(CommonRunState& c, OpenFood& food);
// Food record n of the open food file (blank when the file does not hold it).
Food ReadFood(CommonRunState& c, const OpenFood& food, int record);

// The writes to the current food file; a failed write ends the program with the failure
// report. Another program may change the file between the moment the user sees it and the
// store: each write is made under the file's lock on what the file holds then.
// A new food goes behind the last food the file holds now (the record before the header that
// counts it). False when the file can no longer take it; the user has been told.
bool StoreNewFood(CommonRunState& c, OpenFood& open, const Food& food);
// Writes the food over record n when the record still holds the food the user chose (seen).
// False, with nothing written and the user told, when another program changed or moved it.
bool StoreFoodAt(CommonRunState& c, const OpenFood& open, int record, const Food& food,
                 const Food& seen);
// Deletes record n, still holding seen: the food that is last now moves into its place. False
// as StoreFoodAt.
bool DeleteFoodRecord(CommonRunState& c, OpenFood& open, int record, const Food& seen);
enum class FoodAppend { kStored, kChanged, kFull };
// Appends the food behind the last food the open file holds now, under its lock; kChanged when
// the file is no longer usable, kFull when it holds the most foods.
FoodAppend AppendBehindLast(CommonRunState& c, const records::RecordFile& file, const Food& food,
                            std::string_view routine, int& newLast);
// "DAIRY.DAT was changed by another program; nothing was stored - choose the food again", and
// a key press.
void ShowChangedByAnotherProgram(CommonRunState& c, std::string_view fileName,
                                 std::string_view nothingDone, std::string_view again);
// Ends the program with the failure report when a write to the open food file failed.
void CheckFoodWrite(CommonRunState& c, const records::RecordFile& file, const Status& r,
                    std::string_view routine = "");

// The open file's food list under the title, from its page food.firstShownFood: a record number
// 2..L, or abort ("A" or an empty entry); S, O and G choose the unit a look-up starts with.
// givenUp: the recipe's ingredient was given up already, so the list is left as soon as drawn.
ListChoice ChooseFood(CommonRunState& c, OpenFood& food, std::string_view title, AmountUnit& unit,
                      bool givenUp = false);
void DrawFoodPage(CommonRunState& c, OpenFood& food);

}  // namespace nutra
