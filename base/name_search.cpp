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

}  // namespace

bool NameSearch::HasWords(std::string_view query) {
  return !SplitWords(query).empty();
}

int NameSearch::Intern(const std::string& raw) {
  auto [it, added] = termOfRaw_.try_emplace(raw, static_cast<int>(terms_.size()));
  if (!added) return it->second;
  WordForms f = ClassifyWord(raw);
  Term t{std::move(f.raw), std::move(f.expanded), std::move(f.key), false};
  t.plain = IsPlainWord(t.key);
  termsOfKey_[t.key].push_back(it->second);
  terms_.push_back(std::move(t));
  return it->second;
}

void NameSearch::Build(const std::vector<Entry>& entries) {
  *this = NameSearch();
  start_.reserve(entries.size() + 1);
  nameWords_.reserve(entries.size());
  for (const Entry& e : entries) {
    start_.push_back(static_cast<uint32_t>(words_.size()));
    for (const TextWord& w : SplitWords(e.name))
      words_.push_back(static_cast<uint32_t>(Intern(w.text)) << 1 | (w.head ? 1u : 0u));
    const size_t named = words_.size() - start_.back();
    nameWords_.push_back(static_cast<uint16_t>(std::min<size_t>(named, 0xFFFF)));
    for (const TextWord& w : SplitWords(e.description)) {
      const uint32_t id = static_cast<uint32_t>(Intern(w.text));
      bool known = false;
      for (size_t k = start_.back(); k < words_.size() && !known; ++k) known = words_[k] >> 1 == id;
      if (!known) words_.push_back(id << 1);
    }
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
  std::sort(ranked.begin(), ranked.end());
  std::vector<int> out;
  out.reserve(ranked.size());
  for (uint64_t k : ranked) out.push_back(static_cast<int>(k & 0xFFFFFF));
  return out;
}

}  // namespace nutra
