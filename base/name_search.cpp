#include "base/name_search.h"

#include <algorithm>

#include "base/search_words.h"

namespace nutra {
namespace {

// How a query word met a term, and an entry, best last.
constexpr uint8_t kInside = 1, kPrefix = 2, kWhole = 3;
constexpr size_t kShortestInside = 3;  // a shorter word is not looked for inside words
int Met(uint8_t mark, bool inName) {
  return mark == 0 ? 0 : mark + (inName ? 3 : 0);
}

// The ranking of one match as one number, smaller first: own entry, query words met only inside
// a word, only as a beginning, only in the description, how the name's start was met, the
// name's words not asked for, the standing, the list's order.
uint64_t RankKey(bool own, int insideOnly, int prefixOnly, int descriptionOnly, int start,
                 int extra, uint16_t standing, int index) {
  uint64_t k = own ? 0 : 1;
  k = k << 4 | static_cast<uint64_t>(std::min(insideOnly, 15));
  k = k << 4 | static_cast<uint64_t>(std::min(prefixOnly, 15));
  k = k << 4 | static_cast<uint64_t>(std::min(descriptionOnly, 15));
  k = k << 2 | static_cast<uint64_t>(start);
  k = k << 5 | static_cast<uint64_t>(std::min(extra, 31));
  k = k << 16 | static_cast<uint64_t>(0xFFFF - standing);
  return k << 24 | static_cast<uint64_t>(index);
}

// Sorts the keys in place, least significant 11 bits first: a few passes over the array
// instead of a comparison sort's n log n, which a first letter matching most of a large list
// would cost at every key.
void SortKeys(std::vector<uint64_t>& keys) {
  if (keys.size() < 256) {
    std::sort(keys.begin(), keys.end());
    return;
  }
  constexpr int kBits = 11;
  constexpr size_t kBuckets = size_t{1} << kBits;
  std::vector<uint64_t> other(keys.size());
  uint64_t all = 0;
  for (uint64_t k : keys) all |= k;
  for (int shift = 0; shift < 64 && (all >> shift) != 0; shift += kBits) {
    std::vector<size_t> count(kBuckets + 1, 0);
    for (uint64_t k : keys) ++count[((k >> shift) & (kBuckets - 1)) + 1];
    for (size_t b = 1; b <= kBuckets; ++b) count[b] += count[b - 1];
    for (uint64_t k : keys) other[count[(k >> shift) & (kBuckets - 1)]++] = k;
    keys.swap(other);
  }
}

}  // namespace

bool NameSearch::HasWords(std::string_view query) {
  return !SplitWords(query).empty();
}

namespace {

uint32_t WordHash(std::string_view w) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : w) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace

void NameSearch::Rehash(size_t capacity) {
  slots_.assign(capacity, -1);
  slotHashes_.assign(capacity, 0);
  const size_t mask = capacity - 1;
  for (size_t id = 0; id < terms_.size(); ++id) {
    const uint32_t h = WordHash(terms_[id].raw);
    size_t i = h & mask;
    while (slots_[i] >= 0) i = (i + 1) & mask;
    slots_[i] = static_cast<int32_t>(id);
    slotHashes_[i] = h;
  }
}

int NameSearch::Intern(const std::string& raw) {
  if (slots_.size() < 2 * (terms_.size() + 1)) Rehash(std::max<size_t>(1024, 4 * slots_.size()));
  const uint32_t h = WordHash(raw);
  const size_t mask = slots_.size() - 1;
  size_t i = h & mask;
  for (; slots_[i] >= 0; i = (i + 1) & mask)
    if (slotHashes_[i] == h && terms_[static_cast<size_t>(slots_[i])].raw == raw) return slots_[i];
  const int id = static_cast<int>(terms_.size());
  slots_[i] = id;
  slotHashes_[i] = h;
  WordForms f = ClassifyWord(raw);
  Term t{std::move(f.raw), std::move(f.expanded), std::move(f.key), false};
  t.plain = IsPlainWord(t.key);
  termsOfKey_[t.key].push_back(id);
  terms_.push_back(std::move(t));
  return id;
}

void NameSearch::Build(const std::vector<Entry>& entries) {
  *this = NameSearch();
  start_.reserve(entries.size() + 1);
  nameWords_.reserve(entries.size());
  std::vector<uint32_t> seen;  // per term: 1 + the last entry that holds it
  for (size_t i = 0; i < entries.size(); ++i) {
    start_.push_back(static_cast<uint32_t>(words_.size()));
    auto add = [&](const std::string& word, bool head, bool inName) {
      const uint32_t id = static_cast<uint32_t>(Intern(word));
      if (seen.size() <= id) seen.resize(id + 1, 0);
      if (!inName && seen[id] == i + 1) return;  // the description repeats it
      seen[id] = static_cast<uint32_t>(i + 1);
      words_.push_back(id << 1 | (head && inName ? 1u : 0u));
    };
    ForEachWord(entries[i].name, [&](const std::string& w, bool head) { add(w, head, true); });
    const size_t named = words_.size() - start_.back();
    nameWords_.push_back(static_cast<uint16_t>(std::min<size_t>(named, 0xFFFF)));
    ForEachWord(entries[i].description,
                [&](const std::string& w, bool head) { add(w, head, false); });
  }
  start_.push_back(static_cast<uint32_t>(words_.size()));
  for (size_t i = 0; i < terms_.size(); ++i) byRaw_.push_back(static_cast<int>(i));
  byExpanded_ = byRaw_;
  std::sort(byRaw_.begin(), byRaw_.end(),
            [&](int a, int b) { return terms_[a].raw < terms_[b].raw; });
  std::sort(byExpanded_.begin(), byExpanded_.end(),
            [&](int a, int b) { return terms_[a].expanded < terms_[b].expanded; });
}

// For each term: kWhole when it is the word's key, kPrefix when it begins with the word, kInside
// when it holds it further on.
std::vector<uint8_t> NameSearch::Marks(std::string_view word) const {
  std::vector<uint8_t> marks(terms_.size(), 0);
  const WordForms f = ClassifyWord(word);
  if (f.raw.size() >= kShortestInside)
    for (size_t t = 0; t < terms_.size(); ++t)
      if (terms_[t].raw.find(f.raw, 1) != std::string::npos) marks[t] = kInside;
  auto markBeginnings = [&](const std::vector<int>& order, std::string Term::*text) {
    auto it = std::lower_bound(order.begin(), order.end(), f.raw,
                               [&](int id, const std::string& w) { return terms_[id].*text < w; });
    for (; it != order.end() && (terms_[*it].*text).starts_with(f.raw); ++it) marks[*it] = kPrefix;
  };
  markBeginnings(byRaw_, &Term::raw);
  markBeginnings(byExpanded_, &Term::expanded);
  if (auto it = termsOfKey_.find(f.key); it != termsOfKey_.end())
    for (int id : it->second) marks[static_cast<size_t>(id)] = kWhole;
  return marks;
}

std::vector<int> NameSearch::Find(std::string_view query, const std::vector<uint16_t>& standing,
                                  const std::vector<int>* within) const {
  const std::vector<TextWord> words = SplitWords(query);
  if (words.empty()) return {};
  std::vector<std::vector<uint8_t>> marks;
  std::vector<uint8_t> any(terms_.size(), 0);
  for (const TextWord& w : words) {
    marks.push_back(Marks(w.text));
    for (size_t t = 0; t < any.size(); ++t) any[t] |= marks.back()[t];
  }
  std::vector<uint64_t> ranked;
  auto consider = [&](int i) {
    const uint32_t* first = words_.data() + start_[static_cast<size_t>(i)];
    const uint32_t* last = words_.data() + start_[static_cast<size_t>(i) + 1];
    const uint32_t named = nameWords_[static_cast<size_t>(i)];
    int insideOnly = 0, prefixOnly = 0, descriptionOnly = 0;
    for (const std::vector<uint8_t>& m : marks) {
      int met = 0;  // the best over the entry's words: 1-3 the description's, 4-6 the name's
      for (const uint32_t* w = first; w != last && met != Met(kWhole, true); ++w)
        met = std::max(met, Met(m[*w >> 1], static_cast<uint32_t>(w - first) < named));
      if (met == 0) return;
      const int how = met > 3 ? met - 3 : met;
      insideOnly += how == kInside;
      prefixOnly += how == kPrefix;
      descriptionOnly += met <= 3;
    }
    // The name's start: 0 every leading word asked for, 1 the first word, 2 a later one, 3 none.
    bool leadingAsked = named > 0, nameMet = false;
    int extra = 0;
    for (uint32_t k = 0; k < named; ++k) {
      const uint32_t id = first[k] >> 1;
      const bool asked = any[id] != 0, plain = terms_[id].plain;
      nameMet = nameMet || asked;
      if ((first[k] & 1) && !asked && !plain) leadingAsked = false;
      if (!asked && !plain) ++extra;
    }
    const int start = leadingAsked && nameMet             ? 0
                      : (named > 0 && any[first[0] >> 1]) ? 1
                      : nameMet                           ? 2
                                                          : 3;
    const uint16_t own = standing.empty() ? 0 : standing[static_cast<size_t>(i)];
    ranked.push_back(
        RankKey(own > 0, insideOnly, prefixOnly, descriptionOnly, start, extra, own, i));
  };
  if (within != nullptr) {
    for (int i : *within)
      if (i >= 0 && static_cast<size_t>(i) < size()) consider(i);
  } else {
    for (int i = 0; i < static_cast<int>(size()); ++i) consider(i);
  }
  SortKeys(ranked);
  std::vector<int> out;
  out.reserve(ranked.size());
  for (uint64_t k : ranked) out.push_back(static_cast<int>(k & 0xFFFFFF));
  return out;
}

}  // namespace nutra
