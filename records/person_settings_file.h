// A person's diary settings, <file identifier>.NDS in the person data directory, beside the
// requirement file: the life stage the diary measures the person in (none, pregnant,
// lactating), the reference chosen (today's DRI or NEEDCALC's saved requirements), the exact
// own values typed in NEEDCALC (the requirement file holds whole numbers), and the needs in
// force from each day they changed, so that a past day is measured against the needs of its
// time. 260-byte records ending in CR LF: 1 the header, 2 the settings, 3 on the needs in force,
// in date order. Owns the layout and its read and write operations, each under the file's lock.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/calendar.h"
#include "records/record_io.h"

namespace nutra::records {

inline constexpr int kSettingsRecordLength = 260;
inline constexpr const char* kSettingsExtension = ".NDS";
inline constexpr const char* kSettingsMark = "NEEDS";
inline constexpr int kSettingsNutrients = 17;
inline constexpr size_t kExactValueWidth = 12;

// The needs of one time: from that day on until the next record's day.
struct NeedsInForce {
  CalendarDate from;
  char sex = 'M';     // M F
  double age = 0;     // years
  char stage = 'N';   // N none, P pregnant, L lactating
  char choice = 'D';  // D today's DRI, N NEEDCALC's saved requirements
  bool vitaminAInIu = false;
  std::array<double, kSettingsNutrients> value{};  // 0: none
  // Per nutrient: R RDA, A AI, E energy equation, O own value, T NEEDCALC's table, N none.
  std::array<char, kSettingsNutrients> source{};
  friend bool operator==(const NeedsInForce&, const NeedsInForce&) = default;
};

struct PersonSettings {
  bool exists = false;
  char stage = 'N';
  char choice = 'D';
  // The own values of requirement entries 1 to 20 exactly as typed ("1.3"), "" where none is
  // kept; they count only while the requirement file's whole number is that value rounded.
  std::array<std::string, 21> exact;
  std::vector<NeedsInForce> history;  // in date order
};

// "SMIT2.NDS" for the identifier "SMIT2   ".
std::string SettingsFileName(std::string_view fileId);

// Reads the file at dosPath (opened in the slot and closed again): a missing file is the
// defaults (exists false). Records that are no such record are passed over.
Status LoadPersonSettings(FileSystem& fs, int slot, std::string_view dosPath, PersonSettings& out);

// The changes. Each creates the file when it is missing (header, then record 2), and changes
// only its own part, re-reading under the lock what it rewrites.
Status SaveLifeStageAndChoice(FileSystem& fs, int slot, std::string_view dosPath, char stage,
                              char choice);
Status SaveExactValues(FileSystem& fs, int slot, std::string_view dosPath,
                       const std::array<std::string, 21>& exact);
// Appends the needs in force unless the last record already holds the same needs; a record of
// the same day as the last one replaces it (a day has one set of needs: the latest).
Status RecordNeedsInForce(FileSystem& fs, int slot, std::string_view dosPath,
                          const NeedsInForce& needs);

// The needs as the file gives them back (its number texts): to compare with what it holds.
NeedsInForce StoredForm(const NeedsInForce& n);

// The needs in force on the day: the last record from that day or before; a day before every
// record takes the first (nullptr when there is none).
const NeedsInForce* NeedsOnDay(const PersonSettings& s, const CalendarDate& day);

}  // namespace nutra::records
