// A category's vitamin A companion file, <category file>.RAE beside its food file: for each
// food, its vitamin A per serving in micrograms of retinol activity equivalents and of
// preformed retinol, which the food record (vitamin A in IU) cannot hold. 53-byte records ending
// in CR LF, no header: the food's name (30), the food record's vitamin A IU text it was
// written with (5), µg RAE (8) and µg retinol (8), a blank field where the value is unknown.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_io.h"

namespace nutra::records {

inline constexpr int kVitaminARecordLength = 53;
inline constexpr const char* kVitaminAExtension = ".RAE";

struct VitaminARecord {
  std::string name;                 // the food's name as in its food record
  std::string iuText;               // the food record's vitamin A field as written with it
  std::optional<double> raeUg;      // per serving; none: not analysed
  std::optional<double> retinolUg;  // per serving; none: not analysed
  friend bool operator==(const VitaminARecord&, const VitaminARecord&) = default;
};

// "DAIRY" -> "DAIRY.RAE".
std::string VitaminAFileName(std::string_view categoryFile);

// False when a value does not fit its field (it is then not stored).
bool EncodeVitaminARecord(const VitaminARecord& r, std::string& out);
// False for bytes that are no such record (wrong length or line end).
bool DecodeVitaminARecord(std::string_view bytes, VitaminARecord& out);

// A category's records by food name (trailing blanks removed); the last record of a name wins.
using VitaminATable = std::map<std::string, VitaminARecord>;
// Reads the file open in the slot (records of kVitaminARecordLength); a part record at the end
// and records that are no such record are passed over.
Status ReadVitaminATable(FileSystem& files, int slot, VitaminATable& out);

// The record that describes the food, or nullptr: the food's name is there and the food's
// vitamin A IU text is still the one the record was written with (a food changed since has
// none).
const VitaminARecord* VitaminAOf(const VitaminATable& table, std::string_view foodName,
                                 std::string_view foodIuText);

// The value a µg figure's field holds once written (its text fitted to 8 characters); false
// for a figure below 0 or one the field cannot hold.
bool VitaminAValueAsStored(double ug, double& stored);

// Creates the file at dosPath (opened in the slot and closed again) or completes it: under its
// lock, appends with one write the records whose name it does not hold yet, so a run after a
// cut-short one finishes it and a run over a complete file writes nothing. written: how many.
Status WriteVitaminARecords(FileSystem& files, int slot, std::string_view dosPath,
                            const std::vector<VitaminARecord>& records, int& written);
// The same for foods added later: a record is appended unless the file's record of its name
// (the last one, which is the one read) is already that very record, so that a new food of a
// name an old record holds gets its own, and a second run writes nothing more.
Status AppendVitaminARecords(FileSystem& files, int slot, std::string_view dosPath,
                             const std::vector<VitaminARecord>& records, int& written);

}  // namespace nutra::records
