// A person's requirement file: 372 records of 40 bytes, named after the person's file
// identifier. Owns the codings of its 2-byte fields (16-bit little-endian integers and
// two-character texts), its creation for a new person, reading it and saving into it.
#pragma once

#include <string>
#include <string_view>

#include "needcalc/needcalc_state.h"

namespace nutra {

inline constexpr int kRequirementRecordLength = 40;
inline constexpr int kRequirementRecords = 372;
inline constexpr int kRequirementFields = 20;
inline constexpr int kManualRecord = 367;
inline constexpr int kFiguresRecord = 368;
inline constexpr int kAnswersRecord = 369;
inline constexpr int kLastAnswersRecord = 370;
inline constexpr int kAllowanceRecord = 371;
inline constexpr int kVersionRecord = 372;

// Field codings. A field i (1 to 20) is the two bytes at offset 2 * (i - 1).
std::string EncodeInt16(int value);          // value in -32768..32767, low byte first
int DecodeInt16(std::string_view twoBytes);  // signed
// The integer a number text is stored as: its value rounded to the nearest whole number,
// halves to the even neighbour. False when that integer does not fit 16 bits.
bool StoredInteger(std::string_view numberText, int& out);
bool StoredInteger(double value, int& out);
std::string TwoCharacters(std::string_view text);  // the first two, blank-padded
std::string FieldOf(std::string_view record, int field);
void SetField(std::string& record, int field, std::string_view twoBytes);

// False when the text holds a character a file name cannot hold (\ / : * ? " < > | or a
// control character), so that no identifier can make a path leave the person directory.
bool IsFileNameSafe(std::string_view text);
// The identifier without its trailing blanks, and ".PRS".
std::string RequirementFileName(std::string_view fileId);

// Closes file number 1, finds the file (with the missing-file dialogue) and opens it there.
bool OpenRequirementFile(NeedcalcRunState& s, std::string_view fileId);
// Creates the file (an existing one is reused) with record 1 of blanks, and closes it.
void CreateRequirementFile(NeedcalcRunState& s, std::string_view fileId);
// Writes records 1 to 369 with zeros and the version record; false when the file is missing.
bool InitRequirementFile(NeedcalcRunState& s, std::string_view fileId);
// True when a file of this name exists, is complete and holds another version's text: it is
// not ours to overwrite.
bool IsForeignRequirementFile(NeedcalcRunState& s, std::string_view fileId);
// Reads the current person's file into the answers, both columns and the basal rate per
// minute, or makes nobody current.
void ReadRequirements(NeedcalcRunState& s);

enum class SaveOutcome { kSaved, kFileMissing, kRefused };
// Menu choice 5. Every value is checked before anything is written; a value that does not
// fit 16 bits refuses the save with a message naming it.
SaveOutcome SaveRequirementsWithOutcome(NeedcalcRunState& s);
// Every value can be saved; otherwise false after the same refusal as a save shows. Nothing is
// read or written.
bool RequirementsCanBeStored(NeedcalcRunState& s);
void SaveRequirements(NeedcalcRunState& s);

}  // namespace nutra
