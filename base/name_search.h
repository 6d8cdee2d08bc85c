// A search over a list of names, each with an optional longer description: every word typed
// must match a word of the name or the description, whole or as its beginning, in any order,
// with the words compared as search_words folds them. The matches come ranked: the person's
// own entries first, then a whole word before a beginning, the name before the description,
// a name whose leading words are all asked for (EGG, WHOLE) before one that goes on (EGGNOG,
// BACON GREASE), a first word matched before a later one, fewer words not asked for, the
// list's order. Built once per list; a search is one pass over it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nutra {

class NameSearch {
 public:
  struct Entry {
    std::string_view name;
    std::string_view description;  // may be empty
  };
  void Build(const std::vector<Entry>& entries);
  size_t size() const { return nameWords_.size(); }
  // True when the query has a word to search for.
  static bool HasWords(std::string_view query);

  // The entries that match every word of the query, best first. standing: for each entry 0,
  // or above 0 for the person's own (more: more often and lately), ranked first; empty for
  // none. within: look only at these entries (the matches of a text this one extends).
  std::vector<int> Find(std::string_view query, const std::vector<uint16_t>& standing = {},
                        const std::vector<int>* within = nullptr) const;

 private:
  struct Term {
    std::string raw, expanded, key;
    bool plain = false;
  };
  int Intern(const std::string& raw);
  void Rehash(size_t capacity);
  std::vector<uint8_t> Marks(std::string_view word) const;

  std::vector<Term> terms_;
  // The terms by their written form: open addressing over a power of two of slots, each the
  // term's id (-1 empty) and its hash.
  std::vector<int32_t> slots_;
  std::vector<uint32_t> slotHashes_;
  std::unordered_map<std::string, std::vector<int>> termsOfKey_;
  std::vector<int> byRaw_, byExpanded_;  // term ids in the order of those texts
  // Each entry's words: its name's (term id << 1 | head), then its description's other terms.
  std::vector<uint32_t> words_;
  std::vector<uint32_t> start_;      // entry i's words: [start_[i], start_[i + 1])
  std::vector<uint16_t> nameWords_;  // how many of them are the name's
};

}  // namespace nutra
