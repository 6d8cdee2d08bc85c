/*
 * Keeps a compact index of a diary: each entry's day and kind, and each day's totals, tied to one
 * state of the diary file by a stamp in the header record. Behind the header comes one base chunk
 * holding the whole diary, then smaller chunks that each overlay the entries and days a change
 * touched. A read replays the chunks in file order and hands out a result only when the stamp,
 * every chunk's hash and the final entry count agree. Both writers put the chunk down first and
 * the header that counts it last, so an interrupted write is not taken for a current index.
 */
#include "records/diary_index_file.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "records/record_io.h"

namespace nutra {

namespace {

// The reader refuses a file that does not begin with these 8 bytes, so a change to the layout or
// to either hash needs a different value here.
constexpr char kMagic[] = "NLDX0004";
constexpr size_t kChunkHead = 16;
constexpr long kReadRecords = 1024;  // 64 KB a read
// The size of what PayloadWriter::Row writes and ReadRow takes: 20 bytes of day, item count, flags
// and weight, then 10 for each nutrient. With 17 nutrients that is 190. The three must change
// together.
constexpr size_t kRowBytes = 4 + 4 + 4 + 8 + 8 * kNutrientCount + 2 * kNutrientCount;

// Each step depends on the value h already has, so the same words in another order give another
// hash. The results are stored in files, so the constants are part of the format.
void Mix(uint64_t& h, uint64_t v) {
  h ^= v;
  h *= 0x9E3779B97F4A7C15ULL;
  h ^= h >> 29;
}

// Low byte first whatever the machine: 0x0102 in 2 bytes is written as 02 01. Bits above the given
// width are dropped.
void Put(std::string& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The little-endian value of bytes (at most 8) at p.
uint64_t Get(const unsigned char* p, int bytes) {
  uint64_t v = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // Fills the low bytes of v; the rest stay zero from the initialisation, so a 4-byte value is
    // not sign-extended.
    std::memcpy(&v, p, static_cast<size_t>(bytes));
  } else {
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
  }
  return v;
}

// A chunk's hash: its bytes after the head up to its end (the padding too), taken as
// little-endian words of 8 bytes in four independent lanes, so that hashing a megabyte costs
// little more than reading it. Fed in pieces of any length.
class ChunkHash {
 public:
  void Add(const unsigned char* p, size_t n) {
    // The writer hashes a chunk in one call and the reader in many, so the split must not matter:
    // 12 bytes fed as 4 and 8 end, like 12 at once, with one whole word in lane 0 and 4 bytes
    // waiting.
    while (n > 0 && filled_ > 0) {  // completes a word begun by the piece before
      word_[filled_++] = *p++;
      --n;
      if (filled_ == 8) {
        Lane(Get(word_, 8));
        filled_ = 0;
      }
    }
    // Taken only when the next word belongs to lane 0, so that four words at a time land in the
    // same lanes as the word-by-word loop below would give them.
    for (; n >= 32 && lane_ == 0; p += 32, n -= 32, bytes_ += 32)
      for (int k = 0; k < 4; ++k) Step(lanes_[k], Get(p + 8 * k, 8));
    for (; n >= 8; p += 8, n -= 8) Lane(Get(p, 8));
    for (; n > 0; --n) word_[filled_++] = *p++;
  }
  uint64_t Final() const {
    // Starts from the total length, so inputs that differ only in trailing zero bytes start
    // differently. Changes no state.
    uint64_t h = bytes_ + static_cast<uint64_t>(filled_);
    for (uint64_t l : lanes_) Mix(h, l);
    for (int i = 0; i < filled_; ++i) Mix(h, word_[i]);
    return h;
  }

 private:
  static void Step(uint64_t& lane, uint64_t v) {
    lane = (lane ^ v) * 0x9E3779B97F4A7C15ULL;
    lane ^= lane >> 31;
  }
  void Lane(uint64_t v) {
    Step(lanes_[lane_], v);
    lane_ = (lane_ + 1) % 4;
    bytes_ += 8;
  }

  uint64_t lanes_[4] = {1, 2, 3, 4};
  unsigned char word_[8] = {};
  int filled_ = 0;
  int lane_ = 0;
  uint64_t bytes_ = 0;
};

// A chunk's payload: the words of entries from first on, then the days' rows.
class PayloadWriter {
 public:
  void Word(uint64_t v, int bytes) { Put(out_, v, bytes); }
  void Row(long day, const DayRow& t) {
    Word(static_cast<uint32_t>(static_cast<int32_t>(day)), 4);
    Word(static_cast<uint32_t>(t.items), 4);
    // Bit 0 says there is a weight, bit 1 that it is in kilograms: a weight in kilograms gives 3,
    // one in pounds 1.
    Word((t.hasWeight ? 1u : 0u) | (t.weightUnit == WeightUnit::kKilograms ? 2u : 0u), 4);
    // The bit pattern is stored, not a rounded text, so the double comes back exactly.
    Word(std::bit_cast<uint64_t>(t.weight), 8);
    for (double v : t.nutrients) Word(std::bit_cast<uint64_t>(v), 8);
    for (uint16_t n : t.unknownItems) Word(n, 2);
  }
  // The chunk: its head (length, hash) and the payload, padded to whole records.
  std::string Chunk(bool base) const {
    // The padding makes head and body together fill whole records. With 64-byte records, a payload
    // of 214 bytes plus the 16 of the head is 230, rounded up to 256, so the body grows to 240.
    std::string body = out_;
    body.resize((kChunkHead + body.size() + kDiaryIndexRecordLength - 1) / kDiaryIndexRecordLength *
                        kDiaryIndexRecordLength -
                    kChunkHead,
                '\0');
    ChunkHash hash;
    hash.Add(reinterpret_cast<const unsigned char*>(body.data()), body.size());
    std::string c;
    // The length before padding, which ReadChunk checks against the entry and row counts.
    Put(c, out_.size(), 4);
    Put(c, base ? 1 : 0, 4);
    Put(c, hash.Final(), 8);
    return c + body;
  }

 private:
  std::string out_;
};

std::string ChunkOf(const DiaryEntries& entries, long first, long n, const DayRowTable& days,
                    bool base) {
  PayloadWriter w;
  w.Word(static_cast<uint32_t>(first), 4);
  w.Word(static_cast<uint32_t>(n), 4);
  for (long i = first; i < first + n; ++i) {
    const size_t at = static_cast<size_t>(i);
    // The kind takes the low two bits and the day the rest: day 10 with kind 2 is 42. A negative
    // day works too: day -5 with kind 2 is -18, which ReadChunk's shift and mask turn back into -5
    // and 2.
    const int32_t word =
        static_cast<int32_t>(entries.DayOf(at) * 4 + static_cast<long>(entries.KindOf(at)));
    w.Word(static_cast<uint32_t>(word), 4);
  }
  w.Word(days.size(), 4);
  for (const auto& [day, t] : days) w.Row(day, t);
  return w.Chunk(base);
}

// Lays out 56 bytes and a hash over them, 64 in all. ReadHeader picks the fields out by offset, so
// the order here is fixed. The record count includes the header itself.
std::string HeaderOf(const DiaryIndexStamp& s, long records, bool valid) {
  std::string h(valid ? kMagic : "NLDX----", 8);
  Put(h, static_cast<uint64_t>(s.diary.size), 8);
  Put(h, static_cast<uint64_t>(s.diary.modifiedNs), 8);
  Put(h, static_cast<uint64_t>(s.diary.changedNs), 8);
  Put(h, s.diary.inode, 8);
  Put(h, static_cast<uint64_t>(s.count), 4);
  Put(h, static_cast<uint64_t>(records), 4);
  Put(h, s.tail, 8);
  uint64_t hash = 0;
  for (size_t i = 0; i < h.size(); i += 8)
    Mix(hash, Get(reinterpret_cast<const unsigned char*>(h.data() + i), 8));
  Put(h, hash, 8);
  return h;
}

// The header's stamp and valid records; false when it is no valid header.
bool ReadHeader(FileSystem& fs, int slot, DiaryIndexStamp& s, long& records) {
  std::string h;
  if (fs.Read(slot, 1, h) != FileError::kNone || h.compare(0, 8, kMagic) != 0) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(h.data());
  uint64_t hash = 0;
  for (size_t i = 0; i < 56; i += 8) Mix(hash, Get(p + i, 8));
  if (hash != Get(p + 56, 8)) return false;
  // The flag is not stored; an index is written for a diary that is there, so it is set before the
  // stamps are compared.
  s.diary.exists = true;
  s.diary.size = static_cast<long long>(Get(p + 8, 8));
  s.diary.modifiedNs = static_cast<long long>(Get(p + 16, 8));
  s.diary.changedNs = static_cast<long long>(Get(p + 24, 8));
  s.diary.inode = Get(p + 32, 8);
  s.count = static_cast<long>(Get(p + 40, 4));
  records = static_cast<long>(Get(p + 44, 4));
  s.tail = Get(p + 48, 8);
  // A count beyond the file's end means records are gone. Records past the count are allowed and
  // ignored: an append that never reached its header, or the rest of a longer index.
  return records >= 1 && records <= fs.RecordCount(slot);
}

// The file's valid records read in pieces, as a stream of bytes.
class Cursor {
 public:
  Cursor(FileSystem& fs, int slot, long records) : fs_(fs), slot_(slot), end_(records) {}
  // The next n bytes, fed to the hash when one is set.
  bool Take(size_t n, const unsigned char*& out) {
    // One refill adds at most this much, so a larger request could not be sure of being met. The
    // pointer handed out holds only until the next Take, which may move the buffer.
    if (n > kReadRecords * kDiaryIndexRecordLength) return false;
    if (buf_.size() - at_ < n && !Refill()) return false;
    if (buf_.size() - at_ < n) return false;
    out = reinterpret_cast<const unsigned char*>(buf_.data()) + at_;
    at_ += n;
    if (hash_ != nullptr) hash_->Add(out, n);
    return true;
  }
  uint64_t Value(int bytes, bool& ok) {
    const unsigned char* p = nullptr;
    if (!ok || !Take(static_cast<size_t>(bytes), p)) {
      ok = false;
      return 0;
    }
    return Get(p, bytes);
  }
  void HashInto(ChunkHash* hash) { hash_ = hash; }
  // Skips to the next whole record (a chunk's padding, hashed as the rest).
  bool Align() {
    // The buffer always begins on a record, so the position within it gives the place in the
    // record: 40 bytes into a 64-byte record, 24 are skipped.
    const long consumed = static_cast<long>(at_ % kDiaryIndexRecordLength);
    const unsigned char* p = nullptr;
    return consumed == 0 || Take(static_cast<size_t>(kDiaryIndexRecordLength - consumed), p);
  }
  bool AtEnd() const { return next_ > end_ && at_ >= buf_.size(); }

 private:
  bool Refill() {
    if (next_ > end_) return false;
    // Keeps the unread bytes and whole records: reads always start on a record.
    const size_t keepFrom = at_ - at_ % kDiaryIndexRecordLength;
    // At position 200 with 64-byte records, 192 bytes go and the position becomes 8, still the
    // same place in its record, as Align needs.
    buf_.erase(0, keepFrom);
    at_ -= keepFrom;
    std::string more;
    const long n = std::min(kReadRecords, end_ - next_ + 1);
    if (fs_.ReadRecords(slot_, next_, n, more) != FileError::kNone ||
        static_cast<long>(more.size()) != n * kDiaryIndexRecordLength)
      return false;
    next_ += n;
    buf_ += more;
    return true;
  }

  FileSystem& fs_;
  int slot_;
  long end_;
  long next_ = 2;
  std::string buf_;
  size_t at_ = 0;
  ChunkHash* hash_ = nullptr;
};

// One day's row, taken whole from the stream.
bool ReadRow(Cursor& c, long& day, DayRow& t) {
  // One Take for the whole row keeps p valid throughout; separate ones could refill the buffer
  // between fields.
  const unsigned char* p = nullptr;
  if (!c.Take(kRowBytes, p)) return false;
  const auto next = [&](int bytes) {
    const uint64_t v = Get(p, bytes);
    p += bytes;
    return v;
  };
  day = static_cast<int32_t>(static_cast<uint32_t>(next(4)));
  t.items = static_cast<int32_t>(static_cast<uint32_t>(next(4)));
  const uint64_t flags = next(4);
  t.hasWeight = (flags & 1) != 0;
  t.weightUnit = (flags & 2) != 0 ? WeightUnit::kKilograms : WeightUnit::kPounds;
  t.weight = std::bit_cast<double>(next(8));
  for (double& v : t.nutrients) v = std::bit_cast<double>(next(8));
  for (uint16_t& n : t.unknownItems) n = static_cast<uint16_t>(next(2));
  return t.items >= 0;
}

// Applies one chunk; false when it is damaged or does not fit what came before.
bool ReadChunk(Cursor& c, bool first, DiaryIndexContent& out) {
  bool ok = true;
  c.HashInto(nullptr);
  const uint64_t length = c.Value(4, ok);
  const uint64_t base = c.Value(4, ok);
  const uint64_t want = c.Value(8, ok);
  // The first chunk must be the base and no later one may be. 12 bytes is the least payload: the
  // first entry, the entry count and the row count, 4 each.
  if (!ok || (base == 1) != first || length < 12) return false;
  ChunkHash hash;
  c.HashInto(&hash);
  const long from = static_cast<long>(c.Value(4, ok));
  const long n = static_cast<long>(c.Value(4, ok));
  // A chunk may start inside the entries already read, and then replaces them, or right at their
  // end, but may not leave a gap.
  if (!ok || from < 0 || n < 0 || from > static_cast<long>(out.days.size()) ||
      from + n > kMaxDiaryEntries)
    return false;
  if (from + n > static_cast<long>(out.days.size())) {
    out.days.resize(static_cast<size_t>(from + n));
    out.kinds.resize(static_cast<size_t>(from + n));
  }
  // Pieces of at most 4 KB stay well within what Take allows: 2500 words come as 1024, 1024 and
  // 452.
  for (long i = from; i < from + n;) {  // a piece of the words at a time
    const long piece = std::min(n - (i - from), 1024L);
    const unsigned char* p = nullptr;
    if (!c.Take(static_cast<size_t>(piece) * 4, p)) return false;
    for (long k = 0; k < piece; ++k, ++i) {
      const uint64_t v = Get(p + 4 * k, 4);
      const auto word = static_cast<int32_t>(static_cast<uint32_t>(v));
      // Two bits can hold 3, which is no entry kind.
      if ((word & 3) > 2) return false;
      out.days[static_cast<size_t>(i)] = word >> 2;
      out.kinds[static_cast<size_t>(i)] = static_cast<EntryKind>(word & 3);
    }
  }
  const long rows = static_cast<long>(c.Value(4, ok));
  // Three entries and one 190-byte row must give 12 + 12 + 190 = 214, the length in the head.
  if (!ok || rows < 0 || static_cast<uint64_t>(rows) * kRowBytes + 12 + 4 * n != length)
    return false;
  if (first) out.totals.reserve(static_cast<size_t>(rows));
  for (long r = 0; r < rows; ++r) {
    long day = 0;
    DayRow t;
    if (!ReadRow(c, day, t)) return false;
    // A row replaces the day's totals rather than adding to them. One with no items and no weight
    // says the day has become empty, so the day is dropped.
    if (t.items == 0 && !t.hasWeight)
      out.totals.erase(day);
    else
      out.totals[day] = t;  // the base lists the days in order: each goes at the end
  }
  const bool whole = c.Align();
  c.HashInto(nullptr);
  // The hash is known only after the chunk has been applied, so on false out may be partly changed
  // and the caller must discard it.
  return whole && hash.Final() == want;
}

}  // namespace

std::string DiaryIndexPath(std::string_view diaryPath) {
  std::string p(diaryPath);
  const size_t dot = p.rfind('.');
  const size_t slash = p.find_last_of("\\/");
  // Only a dot in the file name itself starts an extension: DATA\SMIT2.LOG loses .LOG, while
  // DATA.1\SMIT2 is kept whole.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) p.resize(dot);
  return p + kDiaryIndexExtension;
}

uint64_t DiaryTailHash(std::string_view bytes) {
  uint64_t h = bytes.size();
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8)
    Mix(h, Get(reinterpret_cast<const unsigned char*>(bytes.data() + i), 8));
  for (; i < bytes.size(); ++i) Mix(h, static_cast<unsigned char>(bytes[i]));
  return h;
}

bool ReadDiaryIndex(FileSystem& fs, int slot, std::string_view dosPath,
                    const DiaryIndexStamp& expected, DiaryIndexContent& out) {
  const records::RecordFile file(fs, slot, dosPath, kDiaryIndexRecordLength, OpenMode::kExisting);
  if (!file.open()) return false;
  (void)fs.Lock(slot);  // a change half appended is never read
  DiaryIndexStamp s;
  long records = 0;
  if (!ReadHeader(fs, slot, s, records) || !(s == expected)) return false;
  DiaryIndexContent c;
  Cursor cursor(fs, slot, records);
  // At least one chunk is demanded, so a header with nothing behind it is refused. Reading goes
  // into a local copy, leaving out untouched on failure.
  for (bool first = true; first || !cursor.AtEnd(); first = false)
    if (!ReadChunk(cursor, first, c)) return false;
  if (static_cast<long>(c.days.size()) != expected.count) return false;
  out = std::move(c);
  return true;
}

Status WriteDiaryIndex(FileSystem& fs, int slot, std::string_view dosPath,
                       const DiaryIndexStamp& stamp, const DiaryEntries& entries,
                       const DayRowTable& totals) {
  const records::RecordFile file(fs, slot, dosPath, kDiaryIndexRecordLength, OpenMode::kCreate);
  if (!file.open()) return file.status();
  if (FileError e = fs.Lock(slot); e != FileError::kNone) return Status::Fault(e);
  const std::string chunk = ChunkOf(entries, 0, static_cast<long>(entries.size()), totals, true);
  // The header and the chunk's records: a 256-byte chunk of 64-byte records gives 5.
  const long records = 1 + static_cast<long>(chunk.size()) / kDiaryIndexRecordLength;
  // Voids the old header before its chunks are overwritten; if the write stops halfway, the first
  // 8 bytes make ReadHeader refuse the file.
  if (fs.ByteSize(slot) > 0)
    if (FileError e = fs.Write(slot, 1, HeaderOf(stamp, records, false)); e != FileError::kNone)
      return Status::Fault(e, 1);
  if (FileError e = fs.WriteRecords(slot, 2, chunk); e != FileError::kNone)
    return Status::Fault(e, 2);
  if (FileError e = fs.Write(slot, 1, HeaderOf(stamp, records, true)); e != FileError::kNone)
    return Status::Fault(e, 1);
  return {};
}

Status AppendDiaryIndex(FileSystem& fs, int slot, std::string_view dosPath,
                        const DiaryIndexStamp& before, const DiaryIndexStamp& after,
                        const DiaryEntries& entries, long firstEntry, long n,
                        const DayRowTable& days) {
  if (firstEntry < 0 || n < 0 || firstEntry + n > static_cast<long>(entries.size()))
    return Status::Invalid("the entries are not the diary's");
  const records::RecordFile file(fs, slot, dosPath, kDiaryIndexRecordLength, OpenMode::kExisting);
  if (!file.open()) return file.status();
  if (FileError e = fs.Lock(slot); e != FileError::kNone) return Status::Fault(e);
  DiaryIndexStamp s;
  long records = 0;
  // The chunk describes only the change, so it makes sense only on top of an index of the state
  // just before it.
  if (!ReadHeader(fs, slot, s, records) || !(s == before))
    return Status::Changed("the index is not at the diary's state before the change");
  std::string base;  // the base chunk's length, from its head
  if (FileError e = fs.Read(slot, 2, base); e != FileError::kNone) return Status::Fault(e, 2);
  // Derived from the unpadded length, rounding down and adding one: 214 + 16 bytes in 64-byte
  // records give 4.
  const long baseRecords =
      1 +
      static_cast<long>(Get(reinterpret_cast<const unsigned char*>(base.data()), 4) + kChunkHead) /
          kDiaryIndexRecordLength;
  // Keeps the chain of small chunks in proportion to the base: with 4 base records, an index of
  // more than 25 records is refused. Nothing has been written yet, so the caller can still call
  // WriteDiaryIndex.
  if (records - 1 > 2 * baseRecords + 16) return Status::Full("time to write the index whole");
  const std::string chunk = ChunkOf(entries, firstEntry, n, days, false);
  // Goes behind the records the header counts, over whatever an unfinished append left there.
  if (FileError e = fs.WriteRecords(slot, records + 1, chunk); e != FileError::kNone)
    return Status::Fault(e, records + 1);
  const long now = records + static_cast<long>(chunk.size()) / kDiaryIndexRecordLength;
  // This one write makes the chunk part of the index and moves the stamp on. Before it, the header
  // still carries the earlier stamp and count.
  if (FileError e = fs.Write(slot, 1, HeaderOf(after, now, true)); e != FileError::kNone)
    return Status::Fault(e, 1);
  return {};
}

}  // namespace nutra
