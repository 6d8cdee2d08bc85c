/*
 * Keeps one person's settings and dated needs as fixed-width text records, and finds the needs
 * that apply to a day. Loading decodes the records into a PersonSettings. The saving functions
 * pass through Changing, which opens, locks and rereads the file before handing the fresh settings
 * and record count to a small function that writes one record. Needs are compared in the form they
 * take after encoding and decoding, so that differences the file cannot hold do not add records.
 */
#include "records/person_settings_file.h"

#include "base/numbers.h"
#include "records/fixed_text.h"
#include "records/version.h"

namespace nutra::records {
namespace {

constexpr size_t kLineEndAt = kSettingsRecordLength - 2;
constexpr size_t kVersionAt = 10;
constexpr size_t kExactAt = 2;
// The needs record: date 8, sex, age 6, stage, choice, vitamin A unit, then per nutrient the
// need (12) and its source letter.
constexpr size_t kSexAt = 8, kAgeAt = 9, kAgeWidth = 6, kStageAt = 15, kChoiceAt = 16;
constexpr size_t kUnitAt = 17, kNeedsAt = 18, kNeedWidth = 12;
// Both layouts must end before the CR LF at offset 258: the exact values end at 2 + 20 * 12 = 242,
// the needs at 18 + 17 * 13 = 239.
static_assert(kExactAt + 20 * kExactValueWidth <= kLineEndAt);
static_assert(kNeedsAt + kSettingsNutrients * (kNeedWidth + 1) <= kLineEndAt);

std::string Blank() {
  std::string r(kSettingsRecordLength, ' ');
  r[kLineEndAt] = '\r';
  r[kLineEndAt + 1] = '\n';
  return r;
}

void Put(std::string& r, size_t at, std::string_view text, size_t width) {
  r.replace(at, width, FixedWidth(text, width));
}

std::string Header() {
  std::string r = Blank();
  Put(r, 0, kSettingsMark, 10);
  Put(r, kVersionAt, kSuiteVersion, 14);
  return r;
}

bool IsRecord(std::string_view r) {
  return r.size() == static_cast<size_t>(kSettingsRecordLength) && r[kLineEndAt] == '\r' &&
         r[kLineEndAt + 1] == '\n';
}

// Entry e starts at 2 + 12 * (e - 1), so entry 1 is at 2 and entry 20 at 230. Element 0 of exact
// is not stored.
std::string EncodeSettings(const PersonSettings& s) {
  std::string r = Blank();
  r[0] = s.stage;
  r[1] = s.choice;
  for (int e = 1; e <= 20; ++e)
    Put(r, kExactAt + kExactValueWidth * static_cast<size_t>(e - 1),
        s.exact[static_cast<size_t>(e)], kExactValueWidth);
  return r;
}

// Expects s to hold its defaults: an unknown stage or choice letter leaves the field as it was,
// which ReadAll makes 'N' and 'D'.
void DecodeSettings(std::string_view r, PersonSettings& s) {
  if (r[0] == 'P' || r[0] == 'L') s.stage = r[0];
  if (r[1] == 'N') s.choice = 'N';
  for (int e = 1; e <= 20; ++e)
    s.exact[static_cast<size_t>(e)] = TrimRight(
        r.substr(kExactAt + kExactValueWidth * static_cast<size_t>(e - 1), kExactValueWidth));
  for (std::string& t : s.exact)
    if (t.find_first_not_of(' ') == std::string::npos) t.clear();
}

// Assigns out only on success, so an invalid date or an oversized number leaves it untouched.
bool EncodeNeeds(const NeedsInForce& n, std::string& out) {
  std::string r = Blank();
  if (!IsValidDate(n.from)) return false;
  Put(r, 0, CompactDate(n.from), 8);
  r[kSexAt] = n.sex;
  Put(r, kAgeAt, NumberTextDouble(n.age), kAgeWidth);
  r[kStageAt] = n.stage;
  r[kChoiceAt] = n.choice;
  r[kUnitAt] = n.vitaminAInIu ? 'I' : 'U';
  for (size_t k = 0; k < kSettingsNutrients; ++k) {
    const std::string t = NumberTextDouble(n.value[k]);
    // A number cut to the field's width would read back as a different value, so the whole record
    // is refused instead.
    if (t.size() > kNeedWidth) return false;
    const size_t at = kNeedsAt + k * (kNeedWidth + 1);
    Put(r, at, t, kNeedWidth);
    // An unset source is a zero byte in memory but 'N' in the file, one reason to compare needs
    // only in their stored form.
    r[at + kNeedWidth] = n.source[k] == 0 ? 'N' : n.source[k];
  }
  out = std::move(r);
  return true;
}

bool DecodeNeeds(std::string_view r, NeedsInForce& n) {
  if (!ParseCompactDate(r.substr(0, 8), n.from)) return false;
  n.sex = r[kSexAt] == 'F' ? 'F' : 'M';
  n.age = ReadNumber(r.substr(kAgeAt, kAgeWidth));
  n.stage = r[kStageAt] == 'P' || r[kStageAt] == 'L' ? r[kStageAt] : 'N';
  n.choice = r[kChoiceAt] == 'N' ? 'N' : 'D';
  n.vitaminAInIu = r[kUnitAt] == 'I';
  for (size_t k = 0; k < kSettingsNutrients; ++k) {
    const size_t at = kNeedsAt + k * (kNeedWidth + 1);
    n.value[k] = ReadNumber(r.substr(at, kNeedWidth));
    n.source[k] = r[at + kNeedWidth];
  }
  return true;
}

// Reads every record of the open file into s.
Status ReadAll(FileSystem& fs, int slot, PersonSettings& s) {
  s = PersonSettings{};
  // Integer division leaves out an incomplete last record: 700 bytes count as 2 records.
  const long held = static_cast<long>(fs.ByteSize(slot) / kSettingsRecordLength);
  if (held == 0) return Status{};
  std::vector<std::string> recs;
  Status r = ReadRecords(fs, slot, 1, held, kSettingsRecordLength, recs);
  if (!r.ok()) return r;
  s.exists = true;
  // Index i is file record i + 1, so the loop skips the header, takes the settings at 1 and needs
  // from 2 on.
  for (size_t i = 1; i < recs.size(); ++i) {
    if (!IsRecord(recs[i])) continue;
    if (i == 1) {
      DecodeSettings(recs[i], s);
      continue;
    }
    NeedsInForce n;
    // Dropping a record dated before its predecessor keeps history in date order, which NeedsOnDay
    // relies on; equal dates are both kept.
    if (DecodeNeeds(recs[i], n) && (s.history.empty() || s.history.back().from <= n.from))
      s.history.push_back(n);
  }
  return Status{};
}

// Opens the file (creating it), takes its lock, reads it whole and hands it to the change;
// a new file gets its header and settings record before the change writes.
template <typename Change>
Status Changing(FileSystem& fs, int slot, std::string_view dosPath, Change change) {
  // Declared before the lock, so the lock object is destroyed first, while the file object still
  // exists.
  RecordFile file(fs, slot, dosPath, kSettingsRecordLength, OpenMode::kCreate);
  if (!file.open()) return file.status();
  ScopedFileLock lock(fs, slot);
  if (lock.error() != FileError::kNone) return Status::Fault(lock.error());
  PersonSettings s;
  if (Status r = ReadAll(fs, slot, s); !r.ok()) return r;
  const long held = static_cast<long>(fs.ByteSize(slot) / kSettingsRecordLength);
  if (held < 2) {
    Status w = WriteRecord(fs, slot, 1, Header());
    if (w.ok()) w = WriteRecord(fs, slot, 2, EncodeSettings(s));
    if (!w.ok()) return w;
  }
  // The change is told of at least the two records just ensured, so the first needs appended to a
  // new file go to record 3.
  return change(s, std::max(held, 2L));
}

}  // namespace

std::string SettingsFileName(std::string_view fileId) {
  return TrimRight(fileId) + kSettingsExtension;
}

Status LoadPersonSettings(FileSystem& fs, int slot, std::string_view dosPath, PersonSettings& out) {
  out = PersonSettings{};
  RecordFile file(fs, slot, dosPath, kSettingsRecordLength, OpenMode::kExisting);
  if (file.status().fault() == FileError::kNotFound) return Status{};
  if (!file.open()) return file.status();
  (void)fs.Lock(slot);  // a change holds it only while it writes
  return ReadAll(fs, slot, out);
}

Status SaveLifeStageAndChoice(FileSystem& fs, int slot, std::string_view dosPath, char stage,
                              char choice) {
  // Only stage and choice are replaced in the settings just read under the lock, so the exact
  // values saved earlier are written back unchanged.
  return Changing(fs, slot, dosPath, [&](PersonSettings& s, long) {
    s.stage = stage;
    s.choice = choice;
    return WriteRecord(fs, slot, 2, EncodeSettings(s));
  });
}

Status SaveExactValues(FileSystem& fs, int slot, std::string_view dosPath,
                       const std::array<std::string, 21>& exact) {
  return Changing(fs, slot, dosPath, [&](PersonSettings& s, long) {
    s.exact = exact;
    return WriteRecord(fs, slot, 2, EncodeSettings(s));
  });
}

Status RecordNeedsInForce(FileSystem& fs, int slot, std::string_view dosPath,
                          const NeedsInForce& needs) {
  std::string bytes;
  if (!EncodeNeeds(needs, bytes)) return Status{};  // nothing storable: not kept
  // Decoding the encoded bytes gives needs comparable with those in history, which were decoded
  // from the file too.
  NeedsInForce stored;
  DecodeNeeds(bytes, stored);  // as the file gives it back
  return Changing(fs, slot, dosPath, [&](PersonSettings& s, long held) {
    if (!s.history.empty()) {
      NeedsInForce last = s.history.back();
      if (last.from > needs.from) return Status{};  // a later day's needs are there
      // With the dates made equal, the comparison covers only the needs themselves: unchanged
      // needs on a later day add no record.
      last.from = stored.from;
      if (last == stored) return Status{};
      // The same day's needs are replaced where the last record is the last needs record.
      if (s.history.back().from == needs.from && static_cast<long>(s.history.size()) + 2 == held)
        return WriteRecord(fs, slot, held, bytes);
    }
    return WriteRecord(fs, slot, held + 1, bytes);
  });
}

// Needs that cannot be encoded come back unchanged, because back starts as a copy.
NeedsInForce StoredForm(const NeedsInForce& n) {
  std::string bytes;
  NeedsInForce back = n;
  if (EncodeNeeds(n, bytes)) DecodeNeeds(bytes, back);
  return back;
}

// The result points into s.history, so it holds only while that vector is left unchanged.
const NeedsInForce* NeedsOnDay(const PersonSettings& s, const CalendarDate& day) {
  if (s.history.empty()) return nullptr;
  const NeedsInForce* found = &s.history.front();
  // The loop runs to the end so that the last of several records for one day wins. With records
  // from 1 and 10 March, 5 March finds the first and 10 March the second; 1 February keeps the
  // first as the fallback.
  for (const NeedsInForce& n : s.history)
    if (n.from <= day) found = &n;
  return found;
}

}  // namespace nutra::records
