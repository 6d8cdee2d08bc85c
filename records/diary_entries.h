// The entries of a diary in memory: every one held (a diary loaded whole), or only the day and
// kind of each, its whole record read from the file the first time it is asked for. Owns that
// table; what an entry holds is records/diary_file's.
#pragma once

#include <deque>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/calendar.h"
#include "records/diary_entry.h"

namespace nutra {

// Reads entry index from the diary file; false when it cannot be read or is no entry.
class DiaryEntrySource {
 public:
  virtual ~DiaryEntrySource() = default;
  virtual bool Read(long index, DiaryEntry& out) = 0;
};

class DiaryEntries {
 public:
  DiaryEntries() = default;
  DiaryEntries(std::vector<DiaryEntry> all);  // NOLINT: a table of entries is a table
  DiaryEntries(std::initializer_list<DiaryEntry> all)
      : DiaryEntries(std::vector<DiaryEntry>(all)) {}

  // Entries not yet read: day (DaySerial) and kind of each, the rest read through source.
  void SetUnread(std::vector<int> days, std::vector<EntryKind> kinds,
                 std::shared_ptr<DiaryEntrySource> source);

  size_t size() const { return kinds_.size(); }
  bool empty() const { return kinds_.empty(); }
  // Entry i, read on first use. One the file no longer holds as the index says (another
  // program changed it, the file was cut or damaged) is given as its day and kind alone and
  // marks the table stale().
  const DiaryEntry& operator[](size_t i) const;
  DiaryEntry& operator[](size_t i);
  const DiaryEntry& back() const { return (*this)[size() - 1]; }
  DiaryEntry& back() { return (*this)[size() - 1]; }
  void push_back(const DiaryEntry& e);
  DiaryEntry& emplace_back();
  void resize(size_t n);  // held entries added (default ones) or the last ones dropped
  void clear();

  // Without reading the entry.
  EntryKind KindOf(size_t i) const;
  long DayOf(size_t i) const;
  bool Held(size_t i) const { return At(i) >= 0; }
  // Every entry's day and kind, when none is held (read or added): as SetUnread gave them.
  bool Unread(const std::vector<int>*& days, const std::vector<EntryKind>*& kinds) const {
    if (!read_.empty() || !tailAt_.empty()) return false;
    days = &days_;
    kinds = &kinds_;
    return true;
  }
  // Whether an entry read on first use was not what the index said.
  bool stale() const { return stale_; }

  class const_iterator {
   public:
    const_iterator(const DiaryEntries* t, size_t i) : t_(t), i_(i) {}
    const DiaryEntry& operator*() const { return (*t_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator!=(const const_iterator& o) const { return i_ != o.i_; }

   private:
    const DiaryEntries* t_;
    size_t i_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  friend bool operator==(const DiaryEntries& a, const DiaryEntries& b);

 private:
  const DiaryEntry& Hold(size_t i) const;
  int At(size_t i) const;  // the entry's place in held_, -1 when not read

  mutable std::deque<DiaryEntry> held_;  // references stay valid as entries are read
  // The places in held_ of the entries below unreadEnd_ that were read, and of those from
  // unreadEnd_ on (added after SetUnread, or all of a table held whole).
  mutable std::unordered_map<size_t, int> read_;
  std::vector<int> tailAt_;
  size_t unreadEnd_ = 0;
  std::vector<int> days_;  // of entries not read (and of those read, as read)
  std::vector<EntryKind> kinds_;
  std::shared_ptr<DiaryEntrySource> source_;
  mutable bool stale_ = false;
};

}  // namespace nutra
