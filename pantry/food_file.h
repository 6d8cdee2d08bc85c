// The category food file (132-byte records: a header holding the last record in use and the
// version, then one FoodRecord per food), the routines every food operation uses to open, read
// and write it, and the paged food list.
#pragma once

#include <string>
#include <string_view>

#include "pantry/category_directory.h"
#include "pantry/pantry_state.h"

namespace nutra {

inline constexpr int kFoodRecordLength = 132;

// Width of field i (1 to 22) of a food record, and its offset in the record.
int FoodFieldWidth(int field);
int FoodFieldOffset(int field);
// A record's 132 bytes split into its 22 fields, and back (fields blank-padded or cut to their
// widths, carriage return and line feed at the end).
FoodRecord ParseFoodRecord(std::string_view bytes);
std::string FoodRecordBytes(const FoodRecord& record);

// Opens category k's food file (the file locator runs first). False when it is not found.
bool OpenCategoryFoodFile(PantryRunState& s, int k);
// Opens the food file by name in the food data directory, reads its header and tests its
// version; returns the valid flag, after showing the not-compatible screen when it is false.
// Never creates a file: an absent or short file is reported and gives false. A header that
// counts more records than the file holds (or than the names table has room for) is reported
// too; the foods that are there are listed and the file is marked read-only (FoodFileReadOnly).
bool OpenFoodFile(PantryRunState& s, std::string_view fileName);
// "Could not find category <file>.DAT so aborting this segment." and a key press, for the open
// file name, or for another category's file name (the copy's target).
void ShowMissingFileNotice(PantryRunState& s);
void ShowMissingFileNotice(PantryRunState& s, std::string_view fileName);
// The screen "This food category is not a current and compatible version." for the open file.
void ShowNotCompatibleScreen(PantryRunState& s);
// True when the open food file may not be written (its header does not match the records it
// holds); the user was told so when it was opened.
bool FoodFileReadOnly(const PantryRunState& s);
// True (after telling the user, who presses a key) when the open food file already holds the
// most foods a file can hold, so that nothing can be added to it.
bool RefuseFullFoodFile(PantryRunState& s, int last);
void ReadFoodNames(PantryRunState& s);
FoodRecord ReadFoodRecord(PantryRunState& s, int record);
void WriteFoodRecord(PantryRunState& s, int record, const FoodRecord& food);
void SetLastRecordNumber(PantryRunState& s, int n);
// The food list: a record number 2..L, or abort ("A" or an empty entry).
ListChoice ChooseFood(PantryRunState& s);
void DrawFoodPage(PantryRunState& s);

}  // namespace nutra
