// The search over names as a table of small lists: which names a query finds and in what
// order, each row one ranking rule; then a list long enough for the large-list sort, whose
// order is the same rule's.
#include "base/name_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nutra {
namespace {

std::vector<std::string> Found(const std::vector<std::string>& names, const std::string& query,
                               const std::vector<std::string>& descriptions = {},
                               const std::vector<uint16_t>& standing = {}) {
  std::vector<NameSearch::Entry> entries;
  for (size_t i = 0; i < names.size(); ++i)
    entries.push_back({names[i], i < descriptions.size() ? std::string_view(descriptions[i]) : ""});
  NameSearch s;
  s.Build(entries);
  std::vector<std::string> out;
  for (int i : s.Find(query, standing)) out.push_back(names[static_cast<size_t>(i)]);
  return out;
}

TEST(NameSearch, EachRankingRule) {
  struct Case {
    const char* rule;
    std::vector<std::string> names;  // in list order
    const char* query;
    std::vector<std::string> found;  // in the order expected
  };
  const Case cases[] = {
      {"a whole word before a beginning",
       {"EGGNOG", "EGG, FRIED"},
       "egg",
       {"EGG, FRIED", "EGGNOG"}},
      {"a beginning before the inside of a word",
       {"BUTTERMILK", "MILKSHAKE"},
       "milk",
       {"MILKSHAKE", "BUTTERMILK"}},
      {"short words are not looked for inside", {"PEAR", "SPEAR"}, "pe", {"PEAR"}},
      {"leading words all asked for before a name that goes on",
       {"BACON GREASE", "BACON, BAKED"},
       "bacon",
       {"BACON, BAKED", "BACON GREASE"}},
      {"the first word before a later one",
       {"PORK, BACON", "BACON BITS"},
       "bacon",
       {"BACON BITS", "PORK, BACON"}},
      {"fewer words not asked for",
       {"EGG, WHOLE, FRIED, LARGE", "EGG, FRIED"},
       "egg fried",
       {"EGG, FRIED", "EGG, WHOLE, FRIED, LARGE"}},
      {"plain words do not count against a food",
       {"APPLE, BAKED", "APPLE, RAW, WHOLE, WITH SKIN"},
       "apple skin",
       {"APPLE, RAW, WHOLE, WITH SKIN"}},
      {"then the list's order", {"TEA, GREEN", "TEA, BLACK"}, "tea", {"TEA, GREEN", "TEA, BLACK"}},
      {"every word must match, in any order",
       {"RICE, WHITE, CKD", "RICE, BROWN, CKD"},
       "cooked white rice",
       {"RICE, WHITE, CKD"}},
      {"no words, nothing", {"RICE"}, " , ", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Found(c.names, c.query), c.found) << c.rule;
}

TEST(NameSearch, TheNameBeforeTheDescriptionAndTheOwnEntriesFirst) {
  const std::vector<std::string> names = {"ESPRESSO", "COFFEE, BREWED", "COFFEECAKE"};
  const std::vector<std::string> descriptions = {"Beverages, coffee, brewed, espresso", "", ""};
  EXPECT_EQ(Found(names, "coffee", descriptions),
            (std::vector<std::string>{"COFFEE, BREWED", "ESPRESSO", "COFFEECAKE"}));
  EXPECT_EQ(Found(names, "coffee", descriptions, {0, 0, 5}),
            (std::vector<std::string>{"COFFEECAKE", "COFFEE, BREWED", "ESPRESSO"}));
  // Of two own entries that match alike, the higher standing first.
  EXPECT_EQ(Found({"TEA, GREEN", "TEA, BLACK"}, "tea", {}, {1, 2}),
            (std::vector<std::string>{"TEA, BLACK", "TEA, GREEN"}));
}

// A thousand matches, the first key's case: the plain FOOD first, then the list's order, by
// the sort for large lists.
TEST(NameSearch, ALongListIsRankedByTheSameRules) {
  std::vector<std::string> names;
  for (int i = 1; i <= 1000; ++i) names.push_back("FOOD " + std::to_string(i));
  names.push_back("FOODSTUFF");
  names.push_back("FOOD");
  std::vector<std::string> expected = {"FOOD"};
  for (int i = 1; i <= 1000; ++i) expected.push_back("FOOD " + std::to_string(i));
  expected.push_back("FOODSTUFF");
  EXPECT_EQ(Found(names, "food"), expected);
}

}  // namespace
}  // namespace nutra
