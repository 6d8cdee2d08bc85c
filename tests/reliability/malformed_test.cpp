// Malformed installations: a table of bad inputs (missing and empty files, files shorter than
// their header, header counts beyond the records or negative, non-numeric or huge, a version
// text without ".", a size that is not a whole number of records, a directory where a file
// should be, unreadable and read-only files, a full disk, a missing data directory, names with
// control and high bytes) applied to the files of every program and the nutralog tool. Each
// must end in a clear message on the screen (the tool: on standard error), or in the program's
// documented end, never in a crash, a hang or a changed file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "dietlog/dietlog_program.h"
#include "needcalc/needcalc_program.h"
#include "pantry/pantry_program.h"
#include "platform/process.h"
#include "suite/nutralog_tool.h"
#include "tests/support/data_invariants.h"
#include "tests/support/file_faults.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"
#include "tests/support/key_scripts.h"

namespace nutra::test {
namespace {

namespace fs = std::filesystem;

// The value picks the entry point in the test body: kTool is called directly with command-line
// arguments and returns early, while the other three run under HeadlessRun with scripted keys. A
// new program needs its own case in that switch, because its default branch runs DIETLOG.
enum class Program { kPantry, kNeedcalc, kDietlog, kTool };

// The data files of the standard installation, with what the tests need to reach and change
// them.
struct DataFile {
  // Written with forward slashes, since Apply joins it to the host directory; the messages
  // expected from the programs spell the same file with a backslash. The last component is also
  // what the final checks look for in a reported problem.
  const char* path;  // relative to the installation
  // Apply uses it to cut a file short: half a record is 18 bytes for CATTY.DAT, 66 for a food
  // file, 34 for the personnel file and 20 for a requirement file.
  int recordLength;
  // The count field starts at byte 0 of the file, so its width is all that Apply needs. A kCount
  // row makes sense only for a file whose width here is not 0.
  int countWidth;  // width of the header's count field (0: none)
  long versionAt;  // byte offset of the version text
};

// The version text sits in the second record, 25 bytes in, at offset 68 + 25 = 93, so a cut inside
// the first record would remove it whole.
const DataFile kConfig{"DIETFIG.DAT", 68, 0, 68 + 25};
const DataFile kCategories{"FOOD/CATTY.DAT", 36, 8, 8};
const DataFile kFoods{"FOOD/DAIRY.DAT", 132, 30, 31};
const DataFile kPersonal{"FOOD/PERSITM.DAT", 132, 30, 31};
const DataFile kPersonnel{"PERSONS/DIETPRS.PRS", 68, 25, 25};
// The version text follows 371 records of 40 bytes, at offset 14840, so a file cut near its start
// has lost it completely.
const DataFile kRequirements{"PERSONS/SMIT2.PRS", 40, 0, 371 * 40};

// What is done to the file before the run.
enum class Damage {
  kMissing,
  kEmpty,
  kShorterThanHeader,
  kCount,        // the header's count field replaced by `text`
  kVersion,      // the version text replaced by `text`
  kExtraBytes,   // seven bytes more than whole records
  kDirectory,    // a directory in its place
  kUnreadable,   // mode 000
  // Reading still works under this damage and under kDiskFull, so a row using either needs keys
  // that reach a write to the file; otherwise its message would not appear.
  kReadOnly,     // mode 444 (the operation writes)
  kDiskFull,     // every write fails
  kNoDirectory,  // its data directory is missing
  kNameBytes,    // `text` (control and high bytes) written at byte `at` (a name or a path)
};

// Rows are filled by position, so the order of the fields matters. A field added later belongs at
// the end with a default value, as `at` has, or every existing row must be changed.
struct BadInput {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  Program program;
  // The test compares this pointer with &kConfig, &kPersonnel and &kCategories to choose special
  // rules, so a row must point at those constants and not at a copy with equal contents.
  const DataFile* file;
  Damage damage;
  // Its length decides how many bytes are overwritten. Where a hex digit follows a hex escape the
  // literal must be split, as in personnel_id_bytes: "\xB02" would be read as one escape that is
  // too large for a char.
  std::string text;
  const char* keys;  // the tool: its command, the installation directory put behind it
  // Shown on some screen of the run (every screen at a key wait or a pause is searched); the
  // tool's standard error.
  std::string message;
  // How the run ends: -1 it keeps working until the keys run dry, else the exit status.
  int status;
  // Counted from the start of the file and read only for kNameBytes. For example, 36 + 8 = 44 is
  // the ninth byte of the second 36-byte record of CATTY.DAT, and 2 * 68 = 136 is the start of the
  // third configuration record.
  long at = 0;
};

const char* kToPantryList = "{ENTER}{ENTER}6NPA{ENTER}8";  // the category list, then the hand-off
const char* kToFoods = "61{ENTER}xx2{ENTER}1{ENTER}xx8";   // look at the first dairy food
// A recipe with MILK in it, stored as SHAKE. All PERSITM.DAT rows use it, both those where the
// file is refused and the two where the write itself fails.
const char* kStoreRecipe =
    "7MILK{ENTER}1{ENTER}END{ENTER}x2{ENTER}1{ENTER}xSHAKE{ENTER}1{ENTER}1{ENTER}1{ENTER}xY{ENTER}"
    "x8";
const char* kAddFood = keys::kAddKiwiToDairy;
const char* kToPersons = "{ENTER}x{ENTER}1YY{ENTER}x0{ENTER}{ENTER}x7";  // start, the person list
const char* kToReport = "{ENTER}x{ENTER}6N{ENTER}x7";                    // start, the report
const char* kAddPerson = keys::kAddJaneDoe;
const char* kSave = "3{ENTER}5";

// The run keeps working: it ends by the hand-off or the keys run dry.
constexpr int kWorks = -1;

// Fifteen bytes: seven control bytes and six high ones between A and Z. The rows expect the whole
// string on the screen in order, so a tab, line feed, carriage return or escape that was acted on
// or dropped would break the match. It holds no zero byte, which would end the literal early.
const std::string kControlAndHigh =
    std::string("A\x01\x07\x09\x0A\x0D\x1B\x1F") + "\x80\xB0\xDB\xE1\xFE\xFF" + "Z";

// The expected outcome belongs to the pair of file and program, not to the damage alone. A missing
// configuration ends in kExitGaveUp, an empty one in kExitNormal, a directory in its place in
// kExitFailure. A version without a point is refused for a food file, but NEEDCALC accepts it for
// a requirement file, where the row expects the report's "WT=". A kExitFailure row's message must
// also stand in the end report, and a kExitNormal row must hand off to HUBMENU.EXE.
std::vector<BadInput> Cases() {
  const std::string noConfig = "Without a configuration file, nothing will work";
  const std::string pantryStale = "The configuration file is not the current version";
  const std::string needcalcStale = "Configuration file is non current version";
  const std::string noCatty = "CATTY.DAT, the program to";
  const std::string badCatty = "INCOMPATIBLE VERSION OF FOOD DATA FILE";
  const std::string cattyDamaged =
      "CATTY.DAT is damaged: its header does not match the 4 categories it holds.";
  const std::string noFoods = "Could not find category DAIRY.DAT so aborting this segment.";
  const std::string badFoods = "This food category is not a current and compatible version.";
  const std::string noPersonal = "The personal food file PERSITM.DAT cannot be found";
  const std::string noPersonnel = "Unable to open personnel file. Aborting";
  const std::string badPersonnel = "INVALID PERSONNEL FILE";
  const std::string noRequirements = "Unable to find file.  Data not read";
  const std::string badRequirements = "Bad Version for selected name";
  return {
      // The configuration file, in both programs.
      {"config_missing_pantry", Program::kPantry, &kConfig, Damage::kMissing, "", "xx", noConfig,
       kExitGaveUp},
      {"config_missing_needcalc", Program::kNeedcalc, &kConfig, Damage::kMissing, "", "xx",
       noConfig, kExitGaveUp},
      {"config_empty_pantry", Program::kPantry, &kConfig, Damage::kEmpty, "", "x", pantryStale,
       kExitNormal},
      // NEEDCALC looks for the default person before it acts on the version: with no person
      // directory it asks for DIETPRS.PRS in the current directory first.
      {"config_empty_needcalc", Program::kNeedcalc, &kConfig, Damage::kEmpty, "", "xx",
       needcalcStale, kExitNormal},
      {"config_short_pantry", Program::kPantry, &kConfig, Damage::kShorterThanHeader, "", "x",
       pantryStale, kExitNormal},
      {"config_short_needcalc", Program::kNeedcalc, &kConfig, Damage::kShorterThanHeader, "", "xx",
       needcalcStale, kExitNormal},
      {"config_no_point_pantry", Program::kPantry, &kConfig, Damage::kVersion, "VERSION 1", "x",
       pantryStale, kExitNormal},
      {"config_no_point_needcalc", Program::kNeedcalc, &kConfig, Damage::kVersion, "VERSION 1",
       "xx", needcalcStale, kExitNormal},
      {"config_directory_pantry", Program::kPantry, &kConfig, Damage::kDirectory, "", "x",
       "Path/File access error", kExitFailure},
      {"config_directory_needcalc", Program::kNeedcalc, &kConfig, Damage::kDirectory, "", "x",
       "Path/File access error", kExitFailure},
      {"config_unreadable_pantry", Program::kPantry, &kConfig, Damage::kUnreadable, "", "x",
       "Permission denied", kExitFailure},
      {"config_unreadable_needcalc", Program::kNeedcalc, &kConfig, Damage::kUnreadable, "", "x",
       "Permission denied", kExitFailure},
      // Control and high bytes in the data directories' paths: a directory that is not there.
      {"config_food_path_bytes", Program::kPantry, &kConfig, Damage::kNameBytes, "FO\x01\xB0\\",
       "xx", "a file on subdirectory FO\x01\xB0  <DIR>, which I can't find.", kExitGaveUp, 2 * 68},
      {"config_person_path_bytes", Program::kNeedcalc, &kConfig, Damage::kNameBytes,
       "PE\x1B\xFF\\   ", kToPersons,
       "a file on subdirectory PE\x1B\xFF\\  <DIR>, which I can't find.", kWorks, 3 * 68},

      // PANTRY's category directory.
      {"catty_missing", Program::kPantry, &kCategories, Damage::kMissing, "", "xx", noCatty,
       kExitGaveUp},
      {"catty_empty", Program::kPantry, &kCategories, Damage::kEmpty, "", kToPantryList, badCatty,
       kWorks},
      {"catty_short", Program::kPantry, &kCategories, Damage::kShorterThanHeader, "", kToPantryList,
       badCatty, kWorks},
      {"catty_count_2500", Program::kPantry, &kCategories, Damage::kCount, "2500", kToPantryList,
       cattyDamaged, kWorks},
      {"catty_count_negative", Program::kPantry, &kCategories, Damage::kCount, "-3", kToPantryList,
       cattyDamaged, kWorks},
      {"catty_count_text", Program::kPantry, &kCategories, Damage::kCount, "ABC", kToPantryList,
       cattyDamaged, kWorks},
      {"catty_count_huge", Program::kPantry, &kCategories, Damage::kCount, "9E+30", kToPantryList,
       cattyDamaged, kWorks},
      {"catty_no_point", Program::kPantry, &kCategories, Damage::kVersion, "VERSION 1",
       kToPantryList, badCatty, kWorks},
      {"catty_extra_bytes", Program::kPantry, &kCategories, Damage::kExtraBytes, "", kToPantryList,
       "PERSONAL ITEMS", kWorks},
      {"catty_directory", Program::kPantry, &kCategories, Damage::kDirectory, "", "xx",
       "Path/File access error", kExitFailure},
      {"catty_unreadable", Program::kPantry, &kCategories, Damage::kUnreadable, "", "xx",
       "Permission denied", kExitFailure},
      {"catty_read_only", Program::kPantry, &kCategories, Damage::kReadOnly, "",
       keys::kAddNewCategory, "Permission denied", kExitFailure},
      {"catty_disk_full", Program::kPantry, &kCategories, Damage::kDiskFull, "",
       keys::kAddNewCategory, "Disk full", kExitFailure},
      {"food_directory_missing", Program::kPantry, &kCategories, Damage::kNoDirectory, "", "xx",
       "a file on subdirectory FOOD  <DIR>, which I can't find.", kExitGaveUp},
      {"catty_display_name_bytes", Program::kPantry, &kCategories, Damage::kNameBytes,
       kControlAndHigh, kToPantryList, "  1 " + kControlAndHigh, kWorks, 36 + 8},
      // A stored file name with control bytes is never looked for.
      {"catty_file_name_bytes", Program::kPantry, &kCategories, Damage::kNameBytes,
       "DA\x01\x1F\xB0", "61{ENTER}x8",
       "Could not find category DA\x01\x1F\xB0.DAT so aborting this segment.", kWorks, 36},

      // A category food file.
      {"foods_missing", Program::kPantry, &kFoods, Damage::kMissing, "", kToFoods, noFoods, kWorks},
      {"foods_empty", Program::kPantry, &kFoods, Damage::kEmpty, "", kToFoods, badFoods, kWorks},
      {"foods_short", Program::kPantry, &kFoods, Damage::kShorterThanHeader, "", kToFoods, badFoods,
       kWorks},
      {"foods_count_2500", Program::kPantry, &kFoods, Damage::kCount, "2500", kToFoods,
       "DAIRY.DAT is damaged: its header counts 2500 records, the file holds 4.", kWorks},
      {"foods_count_negative", Program::kPantry, &kFoods, Damage::kCount, "-3", kToFoods,
       "DAIRY.DAT is damaged: its header counts-3 records, the file holds 4.", kWorks},
      {"foods_count_text", Program::kPantry, &kFoods, Damage::kCount, "ABC", kToFoods,
       "DAIRY.DAT is damaged: its header counts 0 records, the file holds 4.", kWorks},
      {"foods_count_huge", Program::kPantry, &kFoods, Damage::kCount, "9E+30", kToFoods,
       "DAIRY.DAT is damaged: its header counts 9E+30 records, the file holds 4.", kWorks},
      {"foods_no_point", Program::kPantry, &kFoods, Damage::kVersion, "VERSION 1", kToFoods,
       badFoods, kWorks},
      {"foods_extra_bytes", Program::kPantry, &kFoods, Damage::kExtraBytes, "", kToFoods,
       "MILK, WHOLE", kWorks},
      {"foods_directory", Program::kPantry, &kFoods, Damage::kDirectory, "", kToFoods,
       "Path/File access error", kExitFailure},
      {"foods_unreadable", Program::kPantry, &kFoods, Damage::kUnreadable, "", kToFoods,
       "Permission denied", kExitFailure},
      {"foods_read_only", Program::kPantry, &kFoods, Damage::kReadOnly, "", kAddFood,
       "Permission denied", kExitFailure},
      {"foods_disk_full", Program::kPantry, &kFoods, Damage::kDiskFull, "", kAddFood, "Disk full",
       kExitFailure},
      {"foods_name_bytes", Program::kPantry, &kFoods, Damage::kNameBytes, kControlAndHigh, kToFoods,
       "Name----------------------  " + kControlAndHigh, kWorks, 132},

      // The personal food file, written by the recipe store.
      {"personal_missing", Program::kPantry, &kPersonal, Damage::kMissing, "", kStoreRecipe,
       noPersonal, kWorks},
      {"personal_short", Program::kPantry, &kPersonal, Damage::kShorterThanHeader, "", kStoreRecipe,
       badFoods, kWorks},
      {"personal_count_2500", Program::kPantry, &kPersonal, Damage::kCount, "2500", kStoreRecipe,
       "PERSITM.DAT is damaged: its header counts 2500 records, the file holds 1.", kWorks},
      {"personal_no_point", Program::kPantry, &kPersonal, Damage::kVersion, "VERSION 1",
       kStoreRecipe, badFoods, kWorks},
      {"personal_directory", Program::kPantry, &kPersonal, Damage::kDirectory, "", kStoreRecipe,
       noPersonal, kWorks},
      {"personal_read_only", Program::kPantry, &kPersonal, Damage::kReadOnly, "", kStoreRecipe,
       "Permission denied", kExitFailure},
      {"personal_disk_full", Program::kPantry, &kPersonal, Damage::kDiskFull, "", kStoreRecipe,
       "Disk full", kExitFailure},

      // NEEDCALC's personnel file.
      {"personnel_missing", Program::kNeedcalc, &kPersonnel, Damage::kMissing, "", kToPersons,
       noPersonnel, kWorks},
      {"personnel_empty", Program::kNeedcalc, &kPersonnel, Damage::kEmpty, "", kToPersons,
       badPersonnel, kWorks},
      {"personnel_short", Program::kNeedcalc, &kPersonnel, Damage::kShorterThanHeader, "",
       kToPersons, badPersonnel, kWorks},
      {"personnel_count_2500", Program::kNeedcalc, &kPersonnel, Damage::kCount, "2500", kToPersons,
       badPersonnel, kWorks},
      {"personnel_count_negative", Program::kNeedcalc, &kPersonnel, Damage::kCount, "-3",
       kToPersons, badPersonnel, kWorks},
      {"personnel_count_text", Program::kNeedcalc, &kPersonnel, Damage::kCount, "ABC", kToPersons,
       badPersonnel, kWorks},
      {"personnel_count_huge", Program::kNeedcalc, &kPersonnel, Damage::kCount, "9E+30", kToPersons,
       badPersonnel, kWorks},
      {"personnel_no_point", Program::kNeedcalc, &kPersonnel, Damage::kVersion, "VERSION 1",
       kToPersons, badPersonnel, kWorks},
      {"personnel_extra_bytes", Program::kNeedcalc, &kPersonnel, Damage::kExtraBytes, "",
       kToPersons, "BOB", kWorks},
      {"personnel_directory", Program::kNeedcalc, &kPersonnel, Damage::kDirectory, "", kToPersons,
       "Path/File access error", kExitFailure},
      {"personnel_unreadable", Program::kNeedcalc, &kPersonnel, Damage::kUnreadable, "", kToPersons,
       "Permission denied", kExitFailure},
      {"personnel_read_only", Program::kNeedcalc, &kPersonnel, Damage::kReadOnly, "", kAddPerson,
       "Permission denied", kExitFailure},
      {"personnel_disk_full", Program::kNeedcalc, &kPersonnel, Damage::kDiskFull, "", kAddPerson,
       "Disk full", kExitFailure},
      {"person_directory_missing", Program::kNeedcalc, &kPersonnel, Damage::kNoDirectory, "",
       kToPersons, "a file on subdirectory PERSONS\\  <DIR>, which I can't find.", kWorks},
      {"personnel_name_bytes", Program::kNeedcalc, &kPersonnel, Damage::kNameBytes, kControlAndHigh,
       kToPersons, "ANN                      " + kControlAndHigh, kWorks, 68},
      // An identifier with control bytes names no file: the person cannot be read.
      {"personnel_id_bytes", Program::kNeedcalc, &kPersonnel, Damage::kNameBytes,
       "SM\x01\xB0"
       "2",
       "12{ENTER}xx7", noRequirements, kWorks, 68 + 58},

      // A person's requirement file.
      {"requirements_missing", Program::kNeedcalc, &kRequirements, Damage::kMissing, "", kToReport,
       noRequirements, kWorks},
      {"requirements_empty", Program::kNeedcalc, &kRequirements, Damage::kEmpty, "", kToReport,
       "Damaged file for selected name", kWorks},
      {"requirements_short", Program::kNeedcalc, &kRequirements, Damage::kShorterThanHeader, "",
       kToReport, "Damaged file for selected name", kWorks},
      {"requirements_no_point", Program::kNeedcalc, &kRequirements, Damage::kVersion, "VERSION 1",
       kToReport, "WT=", kWorks},
      {"requirements_bad_version", Program::kNeedcalc, &kRequirements, Damage::kVersion,
       "VERSION 2.0", kToReport, badRequirements, kWorks},
      {"requirements_extra_bytes", Program::kNeedcalc, &kRequirements, Damage::kExtraBytes, "",
       kToReport, "WT=", kWorks},
      {"requirements_directory", Program::kNeedcalc, &kRequirements, Damage::kDirectory, "",
       kToReport, "Path/File access error", kExitFailure},
      {"requirements_unreadable", Program::kNeedcalc, &kRequirements, Damage::kUnreadable, "",
       kToReport, "Permission denied", kExitFailure},
      {"requirements_read_only", Program::kNeedcalc, &kRequirements, Damage::kReadOnly, "", kSave,
       "Permission denied", kExitFailure},
      {"requirements_disk_full", Program::kNeedcalc, &kRequirements, Damage::kDiskFull, "", kSave,
       "Disk full", kExitFailure},

      // DIETLOG, which opens the default person at its start.
      {"dietlog_config_missing", Program::kDietlog, &kConfig, Damage::kMissing, "", "xx", noConfig,
       kExitGaveUp},
      {"dietlog_personnel_missing", Program::kDietlog, &kPersonnel, Damage::kMissing, "", "{ESC}",
       "The personnel file PERSONS\\DIETPRS.PRS is not there.", kWorks},
      {"dietlog_personnel_no_point", Program::kDietlog, &kPersonnel, Damage::kVersion, "VERSION 1",
       "", "The personnel file PERSONS\\DIETPRS.PRS is of another version.", kWorks},
      {"dietlog_personnel_short", Program::kDietlog, &kPersonnel, Damage::kShorterThanHeader, "",
       "", "The personnel file PERSONS\\DIETPRS.PRS is damaged.", kWorks},
      {"dietlog_requirements_version", Program::kDietlog, &kRequirements, Damage::kVersion,
       "VERSION 2.0", "", "requirement file PERSONS\\SMIT2.PRS is of another version.", kWorks},
      {"dietlog_requirements_short", Program::kDietlog, &kRequirements, Damage::kShorterThanHeader,
       "", "", "requirement file PERSONS\\SMIT2.PRS is damaged (too short).", kWorks},
      {"dietlog_catty_missing", Program::kDietlog, &kCategories, Damage::kMissing, "", "AB",
       "CATTY.DAT, the program to keep the food diary is not on this disk", kWorks},
      {"dietlog_foods_missing", Program::kDietlog, &kFoods, Damage::kMissing, "", "AB",
       "DAIRY.DAT is not there", kWorks},
      {"dietlog_foods_no_point", Program::kDietlog, &kFoods, Damage::kVersion, "VERSION 1", "AB",
       "DAIRY.DAT is not of this version", kWorks},

      // The nutralog tool.
      {"tool_config_missing", Program::kTool, &kConfig, Damage::kMissing, "", "export-foods",
       "no installation here (DIETFIG.DAT is missing)", 1},
      {"tool_catty_missing", Program::kTool, &kCategories, Damage::kMissing, "", "export-foods",
       "FOOD\\CATTY.DAT is missing", 1},
      {"tool_catty_no_point", Program::kTool, &kCategories, Damage::kVersion, "VERSION 1",
       "export-foods", "FOOD\\CATTY.DAT is not a category directory of this version", 1},
      {"tool_catty_count_2500", Program::kTool, &kCategories, Damage::kCount, "2500",
       "export-foods",
       "FOOD\\CATTY.DAT is damaged: its header counts categories the file does not hold", 1},
      {"tool_foods_no_point", Program::kTool, &kFoods, Damage::kVersion, "VERSION 1",
       "export-foods", "FOOD\\DAIRY.DAT is not a food file of this version", 1},
      {"tool_personnel_missing", Program::kTool, &kPersonnel, Damage::kMissing, "", "persons",
       "PERSONS\\DIETPRS.PRS is missing", 1},
      {"tool_personnel_count_text", Program::kTool, &kPersonnel, Damage::kCount, "ABC", "persons",
       "PERSONS\\DIETPRS.PRS is damaged: its header counts persons it does not hold", 1},
      {"tool_requirements_short", Program::kTool, &kRequirements, Damage::kShorterThanHeader, "",
       "export-requirements", "PERSONS\\SMIT2.PRS is not a requirement file of this version", 1},
  };
}

// GoogleTest finds this through the argument's namespace, so it must stay in the namespace of
// BadInput. Without it a failing row would be printed as a dump of the struct's raw bytes.
void PrintTo(const BadInput& c, std::ostream* os) {
  *os << c.name;
}

// Overwrites a fixed-width field in a copy of the file's bytes. The full width is replaced, not
// just the length of the text, so no old characters of the field survive behind a shorter new
// value. `at` must not be negative, because it is cast to an unsigned type.
std::string Replace(std::string bytes, long at, size_t width, const std::string& text) {
  // std::string::replace throws when the position lies beyond the end, and a field that is cut off
  // would be replaced only in part. Growing with blanks first avoids both: "VERSION 1" at 14840
  // with a width of 12 needs at least 14852 bytes.
  if (bytes.size() < static_cast<size_t>(at) + width)
    bytes.resize(static_cast<size_t>(at) + width, ' ');
  bytes.replace(static_cast<size_t>(at), width, Pad(text, width));
  return bytes;
}

// Applies the damage to the file (or, for a full disk, to the run's file layer).
void Apply(const BadInput& c, const std::string& dir, HeadlessRun& run) {
  const std::string path = dir + "/" + c.file->path;
  std::string bytes = ReadFile(path);
  const size_t rec = static_cast<size_t>(c.file->recordLength);
  switch (c.damage) {
    case Damage::kMissing:
      fs::remove(path);
      break;
    case Damage::kEmpty:
      WriteFile(path, "");
      break;
    case Damage::kShorterThanHeader:
      // The configuration file keeps a record and a half, 68 + 34 = 102 bytes, because its version
      // text starts at 93 in the second record; the cut falls nine bytes into that text. The other
      // files keep half of their first record.
      WriteFile(path, bytes.substr(0, c.file == &kConfig ? rec + rec / 2 : rec / 2));
      break;
    case Damage::kCount:
      WriteFile(path, Replace(bytes, 0, static_cast<size_t>(c.file->countWidth), c.text));
      break;
    case Damage::kVersion:
      // Three bytes more than the text are overwritten so that the end of the old version cannot
      // complete the new one. Over a text such as "VERSION 1.0", writing just the nine characters
      // of "VERSION 1" would change nothing; with a width of 12 the point and what follows it are
      // gone.
      WriteFile(path, Replace(bytes, c.file->versionAt, c.text.size() + 3, c.text));
      break;
    case Damage::kExtraBytes:
      // Seven is less than every record length in the table, so the file ends in a partial record.
      // The rows with this damage expect the normal display, which means the odd tail is ignored.
      WriteFile(path, bytes + "1234567");
      break;
    case Damage::kDirectory:
      // The file has to go first, since a directory cannot be created under a name that a regular
      // file holds.
      fs::remove(path);
      fs::create_directory(path);
      // With an entry inside, the directory cannot be deleted by a plain remove, so a program that
      // tries to delete and recreate the file does not get past it.
      WriteFile(path + "/INSIDE.DAT", "x");
      break;
    case Damage::kUnreadable:
      // File modes do not stop the superuser; the file layer then answers as the kernel would.
      if (RunningAsRoot()) run.files.EmulateMode(path, false, false);
      fs::permissions(path, fs::perms::none);
      break;
    case Damage::kReadOnly:
      if (RunningAsRoot()) run.files.EmulateMode(path, true, false);
      fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      break;
    case Damage::kDiskFull:
      // The file on disk stays whole here. The comparison after the run therefore shows that the
      // failed save left the original bytes in place.
      test::InjectFault(run.files, FileSystem::FaultOp::kWrite, 1, FileError::kDiskFull, true);
      break;
    case Damage::kNoDirectory:
      // Removes all of FOOD or PERSONS with every file in it, which is why the check of the other
      // files is skipped for this damage.
      fs::remove_all(fs::path(path).parent_path());
      break;
    case Damage::kNameBytes:
      // The width equals the length of the text, so the rest of the old field stays behind it. For
      // personnel_id_bytes, five bytes are written at 68 + 58 = 126 and their neighbours are kept.
      WriteFile(path, Replace(bytes, c.at, c.text.size(), c.text));
      break;
  }
}

// Holds no state: each row builds its own temporary installation in the test body, so rows can run
// alone or in any order.
class MalformedTest : public ::testing::TestWithParam<BadInput> {};

// Take foods_count_2500: the first 30 bytes of DAIRY.DAT become a padded 2500, the keys ask for
// the first dairy food, some screen must say that the header counts 2500 records and the file
// holds 4, and afterwards the file must still hold the damaged bytes, neither repaired nor made
// worse.
TEST_P(MalformedTest, EndsWithAClearMessage) {
  const BadInput& c = GetParam();
  TempDir dir;
  WriteStandardInstallation(dir.path());
  // Taken before the damage, as the baseline for what may be missing afterwards. The test stops if
  // it is not whole, since later differences could then not be blamed on the run.
  const InstallationContents whole = CheckInstallation(dir.path());
  ASSERT_TRUE(whole.ok());
  // Built before the damage is applied because Apply sets faults on run.files. For the tool the
  // keys given here are not played; the same string is split into arguments below.
  HeadlessRun run(dir.path(), c.keys);
  Apply(c, dir.path(), run);
  const std::string path = dir / c.file->path;
  // Read after the damage, so "unchanged" means the damaged bytes are kept. For a missing file or
  // a directory the value is empty, and a run that creates a regular file with contents at this
  // path fails the comparison at the end.
  const std::string bytesBefore = fs::is_regular_file(path) ? ReadFile(path) : "";
  run.console.recordFrames = true;
  std::string seen;
  // Must be set before the run. A message that stands on the screen just for a pause could be
  // overwritten before the next key wait, so the recorded frames alone might miss it. The lambda
  // holds a reference to `seen`, which is declared outside the run for that reason.
  run.console.onPause = [&seen](const Screen& s) { seen += ScreenDump(s); };
  // The tool gets the directory and three streams but not run.files, so emulated modes and the
  // full disk would not reach it. Its rows keep to damage made on the disk itself.
  if (c.program == Program::kTool) {
    std::vector<std::string> args = {"nutralog"};
    std::istringstream words(c.keys);
    for (std::string w; words >> w;) args.push_back(w);
    // The directory comes last, after the words of the command: {"nutralog", "export-foods",
    // directory}.
    args.push_back(dir.path());
    std::istringstream in;
    std::ostringstream out, err;
    const suite::ExitStatus status = suite::RunNutralogTool(args, {in, out, err});
    EXPECT_NE(err.str().find(c.message), std::string::npos) << "no \"" << c.message << "\" in:\n"
                                                            << err.str();
    EXPECT_EQ(static_cast<int>(status), c.status) << err.str();
    EXPECT_EQ(out.str(), "");  // nothing half-exported
    if (fs::is_regular_file(path)) {
      EXPECT_EQ(ReadFile(path), bytesBefore);
    }
    return;
  }
  RunResult& r = run.Run([&](Platform& p) {
    switch (c.program) {
      case Program::kPantry:
        return RunPantry(p);
      case Program::kNeedcalc:
        return RunNeedcalc(p);
      // Stands for DIETLOG alone, as the tool has already returned, and gives the lambda a result
      // on every path.
      default:
        return RunDietlog(p);
    }
  });

  for (const Screen& s : run.console.frames()) seen += ScreenDump(s);
  // The last screen and the end report are added because a run that stops on an error may leave
  // its message there and in no recorded frame. The text is not in order of time, which does not
  // matter for a search.
  seen += run.Dump() + r.end.report;
  EXPECT_NE(seen.find(c.message), std::string::npos) << "no \"" << c.message << "\" in:\n" << seen;
  if (c.status == kWorks) {
    // Running out of keys means the program was still waiting for input, so it had neither crashed
    // nor quit. A DIETLOG row with an empty script stops this way at the first key wait, and its
    // message must be on the screen by then.
    EXPECT_TRUE(r.exhausted || (r.ended && r.end.status == kExitNormal))
        << "status " << r.end.status << " " << r.end.report << "\n"
        << run.Dump();
  } else {
    // Stops the test here because the end status and report say something only about a run that
    // has ended.
    ASSERT_TRUE(r.ended) << run.Dump();
    EXPECT_EQ(r.end.status, c.status) << r.end.report << "\n" << run.Dump();
    if (c.status == kExitFailure) {
      // Finding the text on a screen is not enough for a failure: the end report has to carry it
      // too.
      EXPECT_NE(r.end.report.find(c.message), std::string::npos) << r.end.report;
    }
    if (c.status == kExitNormal) {
      EXPECT_EQ(r.end.handOff, "HUBMENU.EXE");
    }
  }
  if (fs::is_regular_file(path)) {
    EXPECT_EQ(ReadFile(path), bytesBefore);
  }
  // Whatever the damage, the other files are whole and nothing was lost from them.
  if (c.file != &kConfig && c.damage != Damage::kNoDirectory) {
    const std::string damaged = fs::path(c.file->path).filename().string();
    // Damage to the personnel file also hides the persons listed in it, so problems with .PRS
    // files and lost "person " items count as results of the damage. For a single requirement file
    // this allowance does not apply.
    const bool persons = c.file == &kPersonnel;
    InstallationContents after = CheckInstallation(dir.path());
    for (const std::string& p : after.problems) {
      // A problem that names another file means the run spread the damage, for example a fault in
      // CATTY.DAT after a row that damaged DAIRY.DAT.
      const bool ofTheFile =
          p.find(damaged) != std::string::npos || (persons && p.find(".PRS") != std::string::npos);
      EXPECT_TRUE(ofTheFile) << p;
    }
    for (const std::string& m : MissingItems(whole, after)) {
      // rfind with position 0 is a test for a prefix. With DAIRY.DAT damaged, a lost item must
      // start with "DAIRY.DAT"; with CATTY.DAT damaged, items of other .DAT files are excused as
      // well, because the category directory is what leads to them.
      const bool ofTheFile = m.rfind(damaged, 0) == 0 || (persons && m.rfind("person ", 0) == 0) ||
                             (c.file == &kCategories && m.find(".DAT: ") != std::string::npos);
      EXPECT_TRUE(ofTheFile) << "lost " << m;
    }
  }
  // Setting MALFORMED_SHOW to any value, even an empty one, prints all collected screens, which
  // helps when writing the expected message of a new row. Tool rows return before this point.
  if (std::getenv("MALFORMED_SHOW") != nullptr) std::printf("%s\n", seen.c_str());
}

// Without this generator the rows would be known by index, and inserting one would rename all that
// follow. With it a single row can be chosen by a filter ending in, say, /foods_empty.
std::string CaseName(const ::testing::TestParamInfo<BadInput>& p) {
  return p.param.name;
}

// ValuesIn copies the rows into the generator, so the temporary vector from Cases() may go away.
// The tests then refer to the generator's own copies through GetParam.
INSTANTIATE_TEST_SUITE_P(EveryProgram, MalformedTest, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace nutra::test
