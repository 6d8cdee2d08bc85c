/*
 * Turns vitamin A figures into fixed-width text records and back, and completes a category's file
 * by appending to it. Reading gathers the whole records into a map keyed by trimmed name, and a
 * lookup then checks the entry found against the food's present IU text. Both writing operations
 * share one routine, which locks the file, reads what it holds, encodes the records still wanted
 * into one block and writes that block after the last whole record. Where a name is already held,
 * its newer record takes effect by standing later in the file.
 */
#include "records/vitamin_a_file.h"

#include <map>
#include <set>

#include "base/numbers.h"
#include "records/fixed_text.h"

namespace nutra::records {
namespace {

// Byte layout: name 0-29, IU text 30-34, RAE 35-42, retinol 43-50, CR 51, LF 52. The assertion
// stops the build when a changed width puts these out of step.
constexpr size_t kNameWidth = 30;
constexpr size_t kIuAt = 30, kIuWidth = 5;
constexpr size_t kRaeAt = 35, kValueWidth = 8;
constexpr size_t kRetinolAt = 43;
constexpr size_t kLineEndAt = kVitaminARecordLength - 2;
static_assert(kRetinolAt + kValueWidth == kLineEndAt);

// The field must already be blank, since an unknown value writes nothing. Testing !(*v >= 0)
// instead of *v < 0 refuses NaN as well as negative figures.
bool PutValue(std::string& rec, size_t at, const std::optional<double>& v) {
  if (!v) return true;  // stays blank: unknown
  std::string fitted;
  if (!(*v >= 0) || !FitNumberText(NumberText(*v), kValueWidth, fitted)) return false;
  rec.replace(at, kValueWidth, FixedWidth(fitted, kValueWidth));
  return true;
}

std::optional<double> ValueAt(std::string_view rec, size_t at) {
  std::string_view f = rec.substr(at, kValueWidth);
  if (f.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
  return ReadNumber(f);
}

}  // namespace

std::string VitaminAFileName(std::string_view categoryFile) {
  return TrimRight(categoryFile) + kVitaminAExtension;
}

// The record is built in a local string, so on failure out keeps its former content.
bool EncodeVitaminARecord(const VitaminARecord& r, std::string& out) {
  std::string rec(kVitaminARecordLength, ' ');
  rec[kLineEndAt] = '\r';
  rec[kLineEndAt + 1] = '\n';
  if (r.name.size() > kNameWidth || r.iuText.size() > kIuWidth) return false;
  rec.replace(0, kNameWidth, FixedWidth(r.name, kNameWidth));
  rec.replace(kIuAt, kIuWidth, FixedWidth(r.iuText, kIuWidth));
  if (!PutValue(rec, kRaeAt, r.raeUg) || !PutValue(rec, kRetinolAt, r.retinolUg)) return false;
  out = std::move(rec);
  return true;
}

bool DecodeVitaminARecord(std::string_view bytes, VitaminARecord& out) {
  if (bytes.size() != static_cast<size_t>(kVitaminARecordLength) || bytes[kLineEndAt] != '\r' ||
      bytes[kLineEndAt + 1] != '\n')
    return false;
  out.name = TrimRight(bytes.substr(0, kNameWidth));
  out.iuText = std::string(bytes.substr(kIuAt, kIuWidth));
  out.raeUg = ValueAt(bytes, kRaeAt);
  out.retinolUg = ValueAt(bytes, kRetinolAt);
  return true;
}

Status ReadVitaminATable(FileSystem& files, int slot, VitaminATable& out) {
  out.clear();
  const long held = static_cast<long>(files.ByteSize(slot) / kVitaminARecordLength);
  std::vector<std::string> recs;
  if (held == 0) return {};
  Status r = ReadRecords(files, slot, 1, held, kVitaminARecordLength, recs);
  if (!r.ok()) return r;
  for (const std::string& bytes : recs) {
    VitaminARecord rec;
    if (DecodeVitaminARecord(bytes, rec)) out[rec.name] = rec;
  }
  return {};
}

const VitaminARecord* VitaminAOf(const VitaminATable& table, std::string_view foodName,
                                 std::string_view foodIuText) {
  auto it = table.find(TrimRight(foodName));
  if (it == table.end()) return nullptr;
  if (TrimRight(it->second.iuText) != TrimRight(foodIuText)) return nullptr;
  return &it->second;
}

// Takes the same test and fitting as PutValue, then reads the text back, so that stored shows any
// precision the 8-character field costs.
bool VitaminAValueAsStored(double ug, double& stored) {
  std::string fitted;
  if (!(ug >= 0) || !FitNumberText(NumberText(ug), kValueWidth, fitted)) return false;
  stored = ReadNumber(fitted);
  return true;
}

namespace {

// The file's records by name as stored (the last one of a name).
Status HeldRecords(FileSystem& files, int slot, std::map<std::string, std::string>& out) {
  const long held = static_cast<long>(files.ByteSize(slot) / kVitaminARecordLength);
  std::vector<std::string> recs;
  if (held == 0) return {};
  Status r = ReadRecords(files, slot, 1, held, kVitaminARecordLength, recs);
  if (!r.ok()) return r;
  VitaminARecord rec;
  // Keeps the raw bytes because AppendMissing compares them with a freshly encoded record. The
  // assignment lets a later record of a name replace an earlier one.
  for (std::string& bytes : recs)
    if (DecodeVitaminARecord(bytes, rec)) out[rec.name] = std::move(bytes);
  return {};
}

// Under the file's lock, appends with one write the records the file lacks: with keepHeld, those
// whose name it does not hold; else those whose name's record is not that very record.
Status AppendMissing(FileSystem& files, int slot, std::string_view dosPath,
                     const std::vector<VitaminARecord>& records, bool keepHeld, int& written) {
  written = 0;
  FileError e = files.Open(slot, dosPath, kVitaminARecordLength, OpenMode::kCreate);
  if (e != FileError::kNone) return Status::Fault(e);
  // The lambda bounds the lock's life: whichever return is taken, the lock object is destroyed
  // before the file is closed, and the close is never skipped.
  Status result = [&]() -> Status {
    ScopedFileLock lock(files, slot);
    if (lock.error() != FileError::kNone) return Status::Fault(lock.error());
    std::map<std::string, std::string> held;
    Status r = HeldRecords(files, slot, held);
    if (!r.ok()) return r;
    std::string bytes, one;
    std::set<std::string> adding;
    for (const VitaminARecord& rec : records) {
      const std::string name = TrimRight(rec.name);
      auto it = held.find(name);
      if (keepHeld && it != held.end()) continue;
      // The first record of a name in the batch settles that name; a later one is passed over even
      // when its figures differ.
      if (!adding.insert(name).second) continue;
      if (!EncodeVitaminARecord(rec, one)) continue;  // a value beyond its field is left out
      // A held name gets this far only when keepHeld is false. Equal bytes add nothing; a record
      // whose IU text alone has changed differs and is appended.
      if (it != held.end() && it->second == one) continue;
      bytes += one;
      ++written;
    }
    if (bytes.empty()) return {};
    // Whole records only: a part record a cut-short run left is written over.
    const long next = static_cast<long>(files.ByteSize(slot) / kVitaminARecordLength) + 1;
    // With 120 bytes on file, 120 / 53 gives 2 whole records, so next is 3. The 14 bytes left over
    // are fewer than one record, so even a single new record covers them.
    r = WriteRecords(files, slot, next, bytes);
    if (!r.ok()) written = 0;
    return r;
  }();
  files.Close(slot);
  return result;
}

}  // namespace

Status WriteVitaminARecords(FileSystem& files, int slot, std::string_view dosPath,
                            const std::vector<VitaminARecord>& records, int& written) {
  return AppendMissing(files, slot, dosPath, records, true, written);
}

Status AppendVitaminARecords(FileSystem& files, int slot, std::string_view dosPath,
                             const std::vector<VitaminARecord>& records, int& written) {
  return AppendMissing(files, slot, dosPath, records, false, written);
}

}  // namespace nutra::records
