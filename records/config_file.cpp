/*
 * Translates the four configuration records between stored bytes and structs, reads them as a set
 * and writes them back one at a time. Several settings live inside wider fields: the printer mark
 * in the tail of the food directory record, the date form and the scrambled password in the setup
 * record. The setters change the struct in memory; RewriteConfigRecord has to follow, for the
 * record that holds the field, before the file shows it. That write goes ahead after the version
 * in the file has been checked again under the lock.
 */
#include "records/config_file.h"

#include "records/fixed_text.h"
#include "records/version.h"

namespace nutra::records {

namespace {
constexpr const char* kPrinterCodePage437 = "437 ";
}  // namespace

std::string ScramblePassword(std::string_view plain) {
  std::string out(plain);
  // Going through unsigned char keeps bytes above 127 from turning negative. A byte of 200 becomes
  // 300, stored as 44; unscrambling takes 44 to -56, which the mask brings back to 200.
  for (char& c : out)
    c = static_cast<char>((static_cast<unsigned char>(c) + kPasswordShift) & 0xFF);
  return out;
}

std::string UnscramblePassword(std::string_view scrambled) {
  std::string out(scrambled);
  for (char& c : out)
    c = static_cast<char>((static_cast<unsigned char>(c) - kPasswordShift) & 0xFF);
  return out;
}

ConfigCodes DecodeConfigCodes(std::string_view record) {
  // The cuts below rely on the full 68 characters: 25 + 25 + 8 + 8 + 2.
  std::string r = FixedWidth(record, kConfigRecordLength);
  return ConfigCodes{r.substr(0, 25), r.substr(25, 25), r.substr(50, 8), r.substr(58, 8),
                     r.substr(66, 2)};
}

std::string EncodeConfigCodes(const ConfigCodes& codes) {
  return FixedWidth(codes.textA, kConfigTextWidth) + FixedWidth(codes.textB, kConfigTextWidth) +
         FixedWidth(codes.codeC, kConfigCodeWidth) + FixedWidth(codes.codeD, kConfigCodeWidth) +
         FixedWidth(codes.end, 2);
}

ConfigDirectory DecodeConfigDirectory(std::string_view record) {
  std::string r = FixedWidth(record, kConfigRecordLength);
  return ConfigDirectory{r.substr(0, kConfigDirWidth), r.substr(kConfigDirWidth)};
}

std::string EncodeConfigDirectory(const ConfigDirectory& dir) {
  return FixedWidth(dir.directory, kConfigDirWidth) +
         FixedWidth(dir.rest, kConfigRecordLength - kConfigDirWidth);
}

bool ConfigFile::current() const {
  return VersionMatches(setup.textB);
}

bool ConfigFile::printerCodePage437() const {
  // The blank after the digits is part of the match, so all four bytes must agree.
  return foodDir.rest.substr(0, 4) == kPrinterCodePage437;
}

void ConfigFile::SetPrinterCodePage437(bool dos) {
  // Widening to six characters first lets the replacement cover four existing bytes and leave the
  // last two, the line end, as they were.
  std::string rest = FixedWidth(foodDir.rest, kConfigRecordLength - kConfigDirWidth);
  rest.replace(0, 4, dos ? kPrinterCodePage437 : "    ");
  foodDir.rest = rest;
}

std::string ConfigFile::masterPassword() const {
  return UnscramblePassword(setup.codeC);
}

const std::string& ConfigFile::defaultPersonId() const {
  return names.codeD;
}

bool ConfigFile::monthFirstDates() const {
  // The code is stored padded to eight characters, so the blanks come off before comparing.
  return TrimRight(setup.codeD) == kMonthFirstDates;
}

void ConfigFile::setMonthFirstDates(bool monthFirst) {
  setup.codeD = FixedWidth(monthFirst ? kMonthFirstDates : "", kConfigCodeWidth);
}

std::string ConfigFile::Encode(ConfigRecord record) const {
  switch (record) {
    case ConfigRecord::kNames:
      return EncodeConfigCodes(names);
    case ConfigRecord::kSetup:
      return EncodeConfigCodes(setup);
    case ConfigRecord::kFoodDirectory:
      return EncodeConfigDirectory(foodDir);
    case ConfigRecord::kPersonDirectory:
      return EncodeConfigDirectory(personDir);
  }
  // Reached only by a value outside the enumeration, such as one cast from a number; it yields a
  // blank record of the right length.
  return std::string(kConfigRecordLength, ' ');
}

ConfigFile NewConfig(std::string_view masterPassword, std::string_view foodDir,
                     std::string_view personDir, std::string_view version) {
  ConfigFile c;
  // Blanks are scrambled as well: each 32 is stored as 132. Padding must come before scrambling,
  // because a plain blank added afterwards would unscramble to 188.
  const std::string noPassword = ScramblePassword(FixedWidth("", kConfigCodeWidth));
  c.names = ConfigCodes{FixedWidth("NUTRALOG", kConfigTextWidth), FixedWidth("", kConfigTextWidth),
                        noPassword, FixedWidth("", kConfigCodeWidth)};
  c.setup =
      ConfigCodes{FixedWidth("CONFIGURED", kConfigTextWidth), FixedWidth(version, kConfigTextWidth),
                  ScramblePassword(FixedWidth(masterPassword, kConfigCodeWidth)),
                  FixedWidth("", kConfigCodeWidth)};
  // The bytes after the directory come from the struct's default, blanks and a line end, so the
  // printer mark starts unset.
  c.foodDir = ConfigDirectory{FixedWidth(foodDir, kConfigDirWidth)};
  c.personDir = ConfigDirectory{FixedWidth(personDir, kConfigDirWidth)};
  return c;
}

Status ReadConfig(FileSystem& files, int slot, ConfigFile& out, bool& whole) {
  out = ConfigFile{};
  whole = files.RecordCount(slot) >= kConfigRecords;
  // One element more than needed lets the index equal the record number; element 0 stays unused.
  std::string rec[kConfigRecords + 1];
  for (int r = 1; r <= kConfigRecords && whole; ++r) {
    Status read = ReadRecord(files, slot, r, rec[r]);
    // A file that proves shorter than its record count ends the loop and is reported through
    // whole, not as a failure.
    if (read.pastEnd())
      whole = false;
    else if (!read.ok())
      return read;
  }
  // Decoding waits until all four records are in, so an incomplete file leaves out at its default
  // values.
  if (!whole) return Status{};
  out.names = DecodeConfigCodes(rec[1]);
  out.setup = DecodeConfigCodes(rec[2]);
  out.foodDir = DecodeConfigDirectory(rec[3]);
  out.personDir = DecodeConfigDirectory(rec[4]);
  return Status{};
}

Status RewriteConfigRecord(FileSystem& files, int slot, const ConfigFile& config,
                           ConfigRecord record) {
  // The version check and the write under the file's lock.
  ScopedFileLock lock(files, slot);
  if (lock.error() != FileError::kNone) return Status::Fault(lock.error(), 1);
  std::string setup;
  const Status read = ReadRecord(files, slot, static_cast<long>(ConfigRecord::kSetup), setup);
  if (!read.ok()) return read;
  // Only the version is taken from this fresh read; the bytes written below come from config.
  const ConfigCodes codes = DecodeConfigCodes(setup);
  if (!VersionMatches(codes.textB))
    return Status::OtherVersion(codes.textB, static_cast<long>(ConfigRecord::kSetup));
  return WriteRecord(files, slot, static_cast<long>(record), config.Encode(record));
}

}  // namespace nutra::records
