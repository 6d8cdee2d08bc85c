// The configuration file DIETFIG.DAT: four 68-byte records. Records 1 and 2 hold two texts of
// 25 and two codes of 8 (record 1: the suite's name and the default person's file identifier
// in code D; record 2: "CONFIGURED", the version text and the scrambled master password in
// code C); records 3 and 4 the food and the person data directory in 62 bytes. Owns the
// layout, the password scrambling shared with the personnel file, and reading and rewriting
// one record with every other byte kept.
#pragma once

#include <string>
#include <string_view>

#include "records/record_io.h"
#include "records/version.h"

namespace nutra::records {

inline constexpr int kConfigRecordLength = 68;
inline constexpr int kConfigRecords = 4;
inline constexpr const char* kConfigFileName = "DIETFIG.DAT";
inline constexpr size_t kConfigTextWidth = 25;
inline constexpr size_t kConfigCodeWidth = 8;
inline constexpr size_t kConfigDirWidth = 62;
inline constexpr const char* kMonthFirstDates = "MDY";

// The password scrambling offset: every character code of a stored password is raised by it
// (modulo 256, so scrambling and unscrambling stay inverse for every byte). It is part of the
// file format; it is not a secret.
inline constexpr int kPasswordShift = 100;
std::string ScramblePassword(std::string_view plain);
std::string UnscramblePassword(std::string_view scrambled);

// Records 1 and 2, each field as stored (blank-padded to its width).
struct ConfigCodes {
  std::string textA;
  std::string textB;
  std::string codeC;
  std::string codeD;
  std::string end = "\r\n";  // the last two bytes, as stored
};
ConfigCodes DecodeConfigCodes(std::string_view record);
std::string EncodeConfigCodes(const ConfigCodes& codes);

// Records 3 and 4: the directory text as stored and the six bytes after it.
struct ConfigDirectory {
  std::string directory;
  std::string rest = "    \r\n";
};
ConfigDirectory DecodeConfigDirectory(std::string_view record);
std::string EncodeConfigDirectory(const ConfigDirectory& dir);

enum class ConfigRecord : int { kNames = 1, kSetup = 2, kFoodDirectory = 3, kPersonDirectory = 4 };

struct ConfigFile {
  ConfigCodes names;          // record 1
  ConfigCodes setup;          // record 2
  ConfigDirectory foodDir;    // record 3
  ConfigDirectory personDir;  // record 4

  // The version text passes the version rule.
  bool current() const;
  std::string masterPassword() const;  // unscrambled, 8 characters
  // The installation's printer takes code page 437 bytes (an old printer) rather than UTF-8:
  // "437" in the first bytes after the food directory, which older versions never read.
  bool printerCodePage437() const;
  void SetPrinterCodePage437(bool dos);
  const std::string& defaultPersonId() const;  // 8 characters as stored
  // The installation's form of the short dates the programs show, in record 2's code D, a
  // field no program read before: kMonthFirstDates there for mm-dd-yyyy, anything else
  // (the blanks a new installation has) for the ISO form yyyy-mm-dd.
  bool monthFirstDates() const;
  void setMonthFirstDates(bool monthFirst);
  std::string Encode(ConfigRecord record) const;
};

// A new installation's configuration: the suite's name, no default person, the version, the
// master password (plain; stored scrambled) and the two directories.
ConfigFile NewConfig(std::string_view masterPassword, std::string_view foodDir,
                     std::string_view personDir, std::string_view version = kSuiteVersion);

// Reads records 1 to 4 of the file open in the slot. whole is false (and out partly filled)
// when the file holds fewer than four whole records; the result is ok then. Any other failure
// of a read is the result.
Status ReadConfig(FileSystem& files, int slot, ConfigFile& out, bool& whole);

// Rewrites one record of the file open in the slot from `config`, after reading record 2
// again under the file's lock: a file that no longer holds a compatible version is not written
// (kOtherVersion).
Status RewriteConfigRecord(FileSystem& files, int slot, const ConfigFile& config,
                           ConfigRecord record);

}  // namespace nutra::records
