/*
 * Keeps a table of diary entries whose records may be read late. days_ and kinds_ cover each
 * entry, held_ stores the whole ones, and read_ and tailAt_ tell where in held_ an entry lies:
 * read_ below unreadEnd_, tailAt_ from there on. Indexing asks At first and lets Hold read what is
 * missing; from then on the held copy is the one that counts.
 */
#include "records/diary_entries.h"

#include <utility>

namespace nutra {

DiaryEntries::DiaryEntries(std::vector<DiaryEntry> all) {
  for (DiaryEntry& e : all) push_back(std::move(e));
}

void DiaryEntries::SetUnread(std::vector<int> days, std::vector<EntryKind> kinds,
                             std::shared_ptr<DiaryEntrySource> source) {
  held_.clear();
  read_.clear();
  tailAt_.clear();
  unreadEnd_ = kinds.size();
  days_ = std::move(days);
  days_.resize(kinds.size());
  kinds_ = std::move(kinds);
  source_ = std::move(source);
  stale_ = false;
}

const DiaryEntry& DiaryEntries::Hold(size_t i) const {
  DiaryEntry e;
  if (!source_ || !source_->Read(static_cast<long>(i), e) || e.kind != kinds_[i] ||
      DaySerial(e.date) != days_[i]) {
    // Not what the index said: the day and kind alone, and the diary to be read again.
    stale_ = true;
    e = DiaryEntry{};
    e.kind = kinds_[i];
    e.date = DateOfSerial(days_[i]);
  }
  // Noted even when the read failed, so the source is not asked again for this entry.
  read_[i] = static_cast<int>(held_.size());
  held_.push_back(std::move(e));
  return held_.back();
}

int DiaryEntries::At(size_t i) const {
  if (i >= unreadEnd_) return tailAt_[i - unreadEnd_];
  if (read_.empty()) return -1;
  const auto it = read_.find(i);
  return it == read_.end() ? -1 : it->second;
}

const DiaryEntry& DiaryEntries::operator[](size_t i) const {
  const int at = At(i);
  return at >= 0 ? held_[static_cast<size_t>(at)] : Hold(i);
}

DiaryEntry& DiaryEntries::operator[](size_t i) {
  const DiaryEntry& e = static_cast<const DiaryEntries&>(*this)[i];
  return const_cast<DiaryEntry&>(e);  // held_ is this table's own
}

void DiaryEntries::push_back(const DiaryEntry& e) {
  tailAt_.push_back(static_cast<int>(held_.size()));
  held_.push_back(e);
  days_.push_back(static_cast<int>(DaySerial(e.date)));
  kinds_.push_back(e.kind);
}

DiaryEntry& DiaryEntries::emplace_back() {
  push_back(DiaryEntry{});
  return held_.back();
}

void DiaryEntries::resize(size_t n) {
  while (size() < n) emplace_back();
  if (size() > n) {
    // Ten unread entries cut to 7: unreadEnd_ becomes 7 and the next one added is entry 7, at
    // tailAt_[0]. held_ is not shortened, since the places kept in read_ and tailAt_ must not
    // shift.
    if (n < unreadEnd_) {
      std::erase_if(read_, [n](const auto& held) { return held.first >= n; });
      unreadEnd_ = n;
      tailAt_.clear();
    } else {
      tailAt_.resize(n - unreadEnd_);
    }
    days_.resize(n);
    kinds_.resize(n);
  }
}

void DiaryEntries::clear() {
  *this = DiaryEntries();
}

// The held copy comes first: a caller may have changed it through operator[], which leaves kinds_
// and days_ as they were.
EntryKind DiaryEntries::KindOf(size_t i) const {
  const int at = At(i);
  return at >= 0 ? held_[static_cast<size_t>(at)].kind : kinds_[i];
}

long DiaryEntries::DayOf(size_t i) const {
  const int at = At(i);
  return at >= 0 ? DaySerial(held_[static_cast<size_t>(at)].date) : days_[i];
}

bool operator==(const DiaryEntries& a, const DiaryEntries& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i])) return false;
  return true;
}

}  // namespace nutra
