#include "common/paged_list.h"

#include <gtest/gtest.h>

#include "tests/common/common_harness.h"

namespace nutra {
namespace {

using test::CommonHarness;
using test::Conventions;
using test::RangeHasColors;
using test::SameColors;

// Names of one width, as the lists' names are.
std::string NameOf(int n) {
  return n < 10 ? "NAME " + std::to_string(n) + " " : "NAME " + std::to_string(n);
}

PagedList Names(int lowest, int highest) {
  return PagedList{lowest, highest, NameOf};
}

// The row's names at column 1 and at column 40 (trimmed), joined by "|" when there are two.
std::string Shown(const CommonHarness& h, int row) {
  auto trimmed = [](std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
  };
  std::string left = trimmed(h.Text(row, 1, 39)), right = trimmed(h.Text(row, 40, 40));
  return right.empty() ? left : left + "|" + right;
}

// Rows 10 to 23 hold two names each: number and name at column 1 and at column 40.
TEST(PagedListTest, PageShowsTwoNamesToARowAndKeepsItsStartWithinTheList) {
  struct Case {
    int lowest, highest, first;
    int shownFirst;     // the page's start afterwards
    const char* row10;  // row 10: the names at column 1 and column 40, "|" between them
    const char* row23;  // row 23 alike
  } cases[] = {
      {1, 40, 1, 1, "  1 NAME 1|  2 NAME 2", " 27 NAME 27| 28 NAME 28"},
      {1, 40, 27, 14, " 14 NAME 14| 15 NAME 15",
       " 40 NAME 40"},  // the last page is as full as the list allows
      {1, 5, 27, 1, "  1 NAME 1|  2 NAME 2", ""},
      {1, 5, 1, 1, "  1 NAME 1|  2 NAME 2", ""},
      {2, 3, -50, 2, "  2 NAME 2|  3 NAME 3", ""},
      {2, 1, 2, 2, "", ""},  // an empty list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row10);
    CommonHarness h(Conventions::kPantry);
    int first = c.first;
    h.Run([&](CommonRunState& s) {
      int full = 50;  // a page of 28 names first, which the new page replaces
      DrawListPage(s, Names(1, 99), full);
      DrawListPage(s, Names(c.lowest, c.highest), first);
    });
    EXPECT_EQ(first, c.shownFirst);
    EXPECT_EQ(Shown(h, 10), c.row10);
    EXPECT_EQ(Shown(h, 23), c.row23);
  }
}

struct EntryCase {
  const char* keys;
  ListEntryKind kind;
  int number;
  int firstAfter;  // the page's start afterwards (from 14)
};

TEST(PagedListTest, EntryPagesAbortsChoosesOrEndsOnAnExtraHotKey) {
  const EntryCase cases[] = {
      {"n", ListEntryKind::kPaged, 0, 14},  // 40 + 26 is beyond the last page
      {"p", ListEntryKind::kPaged, 0, 1},
      {"a", ListEntryKind::kAbort, 0, 14},
      {"{ENTER}", ListEntryKind::kEmpty, 0, 14},
      {"s", ListEntryKind::kExtraHotKey, 0, 14},
      {"g{ENTER}", ListEntryKind::kEmpty, 0, 14},  // not a hot key: refused
      {"7{ENTER}", ListEntryKind::kNumber, 7, 14},
      {"40{ENTER}", ListEntryKind::kNumber, 40, 14},
      {"41{ENTER}", ListEntryKind::kOutOfRange, 0, 14},
      {"0{ENTER}", ListEntryKind::kOutOfRange, 0, 14},
      {"2.5{ENTER}", ListEntryKind::kOutOfRange, 0, 14},
      {"-3{ENTER}", ListEntryKind::kOutOfRange, 0, 14},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.keys);
    CommonHarness h(Conventions::kPantry, c.keys);
    int first = 14;
    ListEntry entry;
    auto& r = h.Run([&](CommonRunState& s) {
      Locate(s, 5, 24);
      entry = ReadListEntry(s, Names(1, 40), first, 3, "S");
    });
    ASSERT_FALSE(r.exhausted) << r.screenAtExhaustion;
    EXPECT_EQ(entry.kind, c.kind);
    EXPECT_EQ(entry.number, c.number);
    EXPECT_EQ(first, c.firstAfter);
  }
}

TEST(PagedListTest, PagingRedrawsTheListAndAFullEntryEndsByItself) {
  CommonHarness h(Conventions::kPantry, "p123");
  int first = 27;
  ListEntry paged, full;
  h.Run([&](CommonRunState& s) {
    paged = ReadListEntry(s, Names(1, 60), first, 2);
    full = ReadListEntry(s, Names(1, 60), first, 2);
  });
  EXPECT_EQ(paged.kind, ListEntryKind::kPaged);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(h.Text(10, 1, 10), "  1 NAME 1");
  EXPECT_EQ(full.kind, ListEntryKind::kNumber);  // two digits end the entry; the 3 is lost
  EXPECT_EQ(full.number, 12);
  EXPECT_EQ(h.console().keysLeft(), 0u);
}

TEST(PagedListTest, LegendHotKeysStandInGreen) {
  CommonHarness h(Conventions::kPantry);
  const std::string legend = " <A>bort entry, or show <N>ext/<P>revious page";
  h.Run([&](CommonRunState& s) { ShowHotKeyLegend(s, 2, legend); });
  EXPECT_EQ(h.Row(2), legend);
  for (int col = 1; col <= static_cast<int>(legend.size()); ++col) {
    const bool hot = col == 3 || col == 26 || col == 33;
    EXPECT_TRUE(SameColors(h.screen().At(2, col), hot ? kHotKey : kNormal)) << col;
  }
  EXPECT_TRUE(RangeHasColors(h.screen(), 2, 4, 22, kNormal));
}

}  // namespace
}  // namespace nutra
