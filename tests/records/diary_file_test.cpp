// The diary file: its records byte by byte, loading and the damage it refuses (leaving the
// file as it was), and the writing operations: the file made at the first entry, the order of
// their writes under a failure at every write, and the refusal of a change another program
// overtook.
#include "records/diary_file.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/special_files.h"
#include "tests/support/diary_entries.h"
#include "tests/support/file_faults.h"
#include "tests/support/headless.h"

namespace nutra::test {
namespace {

// The diary operations are given this slot and open the file on it themselves, so the tests check
// that a load leaves it closed.
constexpr int kSlot = 3;

// eaten[0] is the calories and the other eaten values are all 1.5. perServing starts with the
// ounces per serving instead, so its indexes do not line up with those of eaten.
DiaryEntry Item(CalendarDate date, Meal meal, const std::string& name, float calories) {
  DiaryEntry e;
  e.date = date;
  e.meal = meal;
  e.categoryFile = "DAIRY";
  e.foodRecord = 12;
  e.foodName = name;
  e.amount = 8;
  e.unit = AmountUnit::kOunces;
  e.factor = 0.46f;
  e.perServing = {17.22f, 488,   297.6f, 23.42f, 15.86f, 15.38f, 0,     209.8f, 551.4f, 410,
                  644.2f, 48.8f, 0.14f,  0.22f,  0.43f,  790.6f, 0.82f, 0,      248.8f};
  e.unitsPerServing = "001";
  e.servingCode = "02";
  e.eaten.fill(1.5f);
  e.eaten[0] = calories;
  return e;
}

// Amounts and nutrients stand in 13-byte fields, with a blank where a minus would go. The 19
// values per serving run from 80 to 80 + 19 * 13 = 327, where the two codes follow; the 17 values
// eaten run from 332 to 332 + 17 * 13 = 553. Five blanks and the line end make up the 560 bytes.
TEST(DiaryCoding, AnItemRecordByteByByte) {
  DiaryEntry e = Item({2026, 12, 22}, Meal::kLunch, "MILK, WHOLE, 3.25%", 137.5f);
  std::string r;
  ASSERT_TRUE(EncodeDiaryEntry(e, r));
  ASSERT_EQ(r.size(), 560u);
  EXPECT_EQ(r.substr(0, 10), "I20261222L");
  EXPECT_EQ(r.substr(10, 8), "DAIRY   ");
  EXPECT_EQ(r.substr(18, 5), " 12  ");
  EXPECT_EQ(r.substr(23, 30), Pad("MILK, WHOLE, 3.25%", 30));
  EXPECT_EQ(r.substr(53, 13), Pad(" 8", 13));
  EXPECT_EQ(r[66], 'O');
  EXPECT_EQ(r.substr(67, 13), Pad(" .46", 13));
  EXPECT_EQ(r.substr(80, 13), Pad(" 17.22", 13));            // ounces per serving
  EXPECT_EQ(r.substr(80 + 18 * 13, 13), Pad(" 248.8", 13));  // vitamin D per serving
  EXPECT_EQ(r.substr(327, 5), "00102");
  EXPECT_EQ(r.substr(332, 13), Pad(" 137.5", 13));  // calories eaten
  EXPECT_EQ(r.substr(332 + 16 * 13, 13), Pad(" 1.5", 13));
  EXPECT_EQ(r.substr(553, 5), "     ");
  EXPECT_EQ(r.substr(558), "\r\n");
  DiaryEntry back;
  ASSERT_TRUE(DecodeDiaryEntry(r, back).ok());
  // Equality covers the floats too, so the text of a number has to read back as the very same
  // value: .46 as 0.46f.
  EXPECT_EQ(back, e);
}

TEST(DiaryCoding, WeightAndDeletedRecordsAndTheHeader) {
  std::string r;
  ASSERT_TRUE(EncodeDiaryEntry(Weighed({2028, 2, 29}, 161.5), r));
  // A weight stands where an item keeps its amount, and the unit letter behind it is P.
  EXPECT_EQ(r.substr(0, 9), "W20280229");
  EXPECT_EQ(r.substr(53, 13), Pad(" 161.5", 13));
  EXPECT_EQ(r[66], 'P');
  DiaryEntry back;
  ASSERT_TRUE(DecodeDiaryEntry(r, back).ok());
  EXPECT_EQ(back.kind, EntryKind::kWeight);
  EXPECT_EQ(back.weight, 161.5);

  DiaryEntry gone = Item({2026, 1, 2}, Meal::kSnack, "APPLE", 80);
  // A deleted entry keeps its fields, the meal included, and decodes to the whole entry; the kind
  // letter X is what marks it.
  gone.kind = EntryKind::kDeleted;
  ASSERT_TRUE(EncodeDiaryEntry(gone, r));
  EXPECT_EQ(r.substr(0, 10), "X20260102S");
  ASSERT_TRUE(DecodeDiaryEntry(r, back).ok());
  EXPECT_EQ(back, gone);

  const std::string h = EncodeDiaryHeader(7300, "SMIT2   ");
  ASSERT_EQ(h.size(), 560u);
  EXPECT_EQ(h.substr(0, 31), Pad(" 7300", 31));
  EXPECT_EQ(h.substr(31, 14), "VERSION 1.1A  ");
  EXPECT_EQ(h.substr(45, 18), "SMIT2   FOOD DIARY");
  EXPECT_EQ(h.substr(558), "\r\n");
  long count = 0;
  std::string version;
  ASSERT_TRUE(DecodeDiaryHeader(h, count, version).ok());
  EXPECT_EQ(count, 7300);
  EXPECT_EQ(version, "VERSION 1.1A");
  EXPECT_EQ(DiaryFileName("SMIT2   "), "SMIT2.LOG");
}

TEST(DiaryCoding, RecordsThatAreNoEntryAreRefused) {
  std::string good;
  ASSERT_TRUE(EncodeDiaryEntry(Item({2026, 12, 22}, Meal::kLunch, "EGG", 70), good));
  struct Case {
    size_t at;
    std::string bytes;
  };
  // Each replacement is as long as what it covers, so the record stays at 560 bytes and is refused
  // for the field and not for its size. The places are the kind at 0, the date at 1, the meal at
  // 9, the food record at 18, the unit at 66 and the line end at 558. 20260230 has the right form
  // but is no day.
  const Case cases[] = {{0, "Q"},      {1, "20260230"}, {1, "2026122 "},
                        {9, "Z"},      {66, "K"},       {18, "-1   "},
                        {18, "1.5  "}, {558, "\n\r"},   {559, std::string(1, '\0')}};
  for (const Case& c : cases) {
    std::string bad = good;
    bad.replace(c.at, c.bytes.size(), c.bytes);
    DiaryEntry e;
    const Status decoded = DecodeDiaryEntry(bad, e);
    EXPECT_TRUE(decoded.is(Status::Code::kDamaged)) << c.at << " " << c.bytes;
    EXPECT_FALSE(decoded.message().empty());
  }
  DiaryEntry e;
  EXPECT_TRUE(DecodeDiaryEntry(good.substr(1), e).is(Status::Code::kDamaged));
  long count;
  std::string version;
  std::string h = EncodeDiaryHeader(3, "X");
  for (const std::string& field : {std::string("-1"), std::string(""), std::string("2x"),
                                   std::string("200001"), std::string("1.5")}) {
    std::string bad = h;
    bad.replace(0, 30, Pad(field, 30));
    EXPECT_TRUE(DecodeDiaryHeader(bad, count, version).is(Status::Code::kDamaged)) << field;
  }
  std::string notOurs = h;
  notOurs.replace(53, 10, "FOOD DIARX");
  EXPECT_TRUE(DecodeDiaryHeader(notOurs, count, version).is(Status::Code::kDamaged));
}

class DiaryFileTest : public ::testing::Test {
 protected:
  TempDir dir;
  FileSystem fs{dir.path()};
  const std::string path = "SMIT2.LOG";
  std::string host() const { return dir / "SMIT2.LOG"; }

  // Gives back the diary even after a refusal. The checks are EXPECT because GoogleTest's ASSERT
  // cannot be used in a function that returns a value.
  Diary Load(Status::Code expected = Status::Code::kOk) {
    Diary d;
    Status r = LoadDiary(fs, kSlot, path, "SMIT2", d);
    EXPECT_EQ(r.code(), expected) << r.message();
    EXPECT_FALSE(fs.IsOpen(kSlot));
    return d;
  }
  // Appends to what the diary already holds, so it makes exactly three entries only while there is
  // no file. Index 0 is on 21 December, 1 and the weight at 2 are on 22 December. Index i is
  // record i + 2, since the header is record 1.
  std::string ThreeEntries() {
    Diary d = Load();
    EXPECT_TRUE(AppendEntries(
                    fs, kSlot, d,
                    {Item({2026, 12, 21}, Meal::kBreakfast, "OATS", 150),
                     Item({2026, 12, 22}, Meal::kLunch, "SOUP", 90), Weighed({2026, 12, 22}, 160)})
                    .ok());
    return ReadFile(host());
  }
};

TEST_F(DiaryFileTest, MissingIsEmptyAndTheFileIsMadeAtTheFirstEntryHeaderLast) {
  Diary d = Load();
  EXPECT_FALSE(d.exists);
  EXPECT_EQ(d.count(), 0);
  EXPECT_FALSE(fs.Exists(path));

  const std::string bytes = ThreeEntries();
  ASSERT_EQ(bytes.size(), 4u * 560);
  EXPECT_EQ(RecordOf(bytes, 560, 1), EncodeDiaryHeader(3, "SMIT2"));
  Diary back = Load();
  ASSERT_EQ(back.count(), 3);
  EXPECT_EQ(back.entries[1].foodName, "SOUP");
  EXPECT_EQ(EntriesOfDay(back, {2026, 12, 22}), (DayEntryList{1, 2}));
  EXPECT_EQ(WeightEntryOfDay(back, {2026, 12, 22}), 2);
  EXPECT_EQ(WeightEntryOfDay(back, {2026, 12, 21}), -1);
  CalendarDate latest;
  ASSERT_TRUE(LatestDiaryDay(back, latest));
  EXPECT_EQ(latest, (CalendarDate{2026, 12, 22}));
}

TEST_F(DiaryFileTest, DamagedFilesAreRefusedAndLeftAsTheyAre) {
  const std::string good = ThreeEntries();
  struct Case {
    const char* what;
    std::string bytes;
    Status::Code status;
    const char* message;  // the words DIETLOG and the tool show
    // The record at fault, counted from 1 with the header as the first; 0 when the size of the
    // file is what is wrong.
    long record;
  };
  std::string countBeyond = good;
  countBeyond.replace(0, 30, Pad(" 4", 30));
  std::string otherVersion = good;
  otherVersion.replace(31, 14, Pad("VERSION 2.0", 14));
  std::string noVersionPoint = good;
  noVersionPoint.replace(31, 14, Pad("VERSION 1", 14));
  std::string badEntry = good;
  // Record 3 starts at byte 2 * 560, and its date one byte later, behind the kind letter. The
  // month is 13.
  badEntry.replace(2 * 560 + 1, 8, "20261301");
  std::string badHeader = good;
  badHeader.replace(0, 30, Pad("LOTS", 30));
  const Case cases[] = {
      {"part record", good + "xy", Status::Code::kDamaged,
       "its size is not a whole number of records", 0},
      {"header only part", good.substr(0, 100), Status::Code::kDamaged,
       "its size is not a whole number of records", 0},
      {"count beyond the records", countBeyond, Status::Code::kDamaged,
       "its header counts 4 entries, it holds 3", 1},
      {"another version", otherVersion, Status::Code::kOtherVersion, "VERSION 2.0", 1},
      {"version without point", noVersionPoint, Status::Code::kOtherVersion, "VERSION 1", 1},
      {"a record that is no entry", badEntry, Status::Code::kDamaged,
       "a record's date does not exist", 3},
      {"header count no number", badHeader, Status::Code::kDamaged,
       "its header's entry count is not a number from 0 to 200000", 1},
      {"another file", std::string(560, 'A'), Status::Code::kDamaged, "its header is not a diary's",
       1},
  };
  for (const Case& c : cases) {
    WriteFile(host(), c.bytes);
    Diary d;
    const Status loaded = LoadDiary(fs, kSlot, path, "SMIT2", d);
    EXPECT_EQ(loaded.code(), c.status) << c.what;
    EXPECT_EQ(loaded.message(), c.message) << c.what;
    EXPECT_EQ(loaded.record(), c.record) << c.what;
    EXPECT_FALSE(fs.IsOpen(kSlot));
    // Nothing may be written to it either.
    d.exists = true;
    // With exists set, d passes for a diary already on disk, so the append is not refused merely
    // as a first entry that meets a file.
    Status r = AppendEntries(fs, kSlot, d, {Weighed({2026, 12, 23}, 150)});
    EXPECT_FALSE(r.ok()) << c.what;
    EXPECT_EQ(ReadFile(host()), c.bytes) << c.what;
  }
}

TEST_F(DiaryFileTest, RecordsBehindTheCountAreNotPartOfTheDiary) {
  std::string bytes = ThreeEntries();
  bytes.replace(0, 30, Pad(" 2", 30));  // as left by a kill between the record and the count
  WriteFile(host(), bytes);
  Diary d = Load();
  EXPECT_EQ(d.count(), 2);
  // The header counts 2, so the new entry goes into record 4, over the one left there, and the
  // count becomes 3 again.
  ASSERT_TRUE(AppendEntries(fs, kSlot, d, {Weighed({2026, 12, 23}, 150)}).ok());
  Diary back = Load();
  ASSERT_EQ(back.count(), 3);
  EXPECT_EQ(back.entries[2].date, (CalendarDate{2026, 12, 23}));
}

TEST_F(DiaryFileTest, ReplaceAndDeleteWriteOneRecordInPlace) {
  const std::string before = ThreeEntries();
  Diary d = Load();
  DiaryEntry more = d.entries[0];
  more.amount = 2;
  const long writes = fs.writes();
  ASSERT_TRUE(ReplaceEntry(fs, kSlot, d, 0, more).ok());
  ASSERT_TRUE(DeleteEntry(fs, kSlot, d, 1).ok());
  // One write for each change and none for the header: a deleted entry still counts, so those
  // behind it keep their indexes. That is why the day's list below still gives index 2.
  EXPECT_EQ(fs.writes() - writes, 2);
  const std::string after = ReadFile(host());
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(RecordOf(after, 560, 1), RecordOf(before, 560, 1));
  EXPECT_EQ(RecordOf(after, 560, 4), RecordOf(before, 560, 4));
  Diary back = Load();
  EXPECT_EQ(back.entries[0].amount, 2);
  EXPECT_EQ(back.entries[1].kind, EntryKind::kDeleted);
  EXPECT_EQ(EntriesOfDay(back, {2026, 12, 22}), (DayEntryList{2}));
  EXPECT_EQ(back.entries, d.entries);
}

TEST_F(DiaryFileTest, AChangeAnotherProgramOvertookWritesNothing) {
  ThreeEntries();
  Diary mine = Load();
  Diary theirs = Load();
  ASSERT_TRUE(DeleteEntry(fs, kSlot, theirs, 0).ok());
  const std::string now = ReadFile(host());
  // mine holds entry 0 as it was before the other delete, so it no longer agrees with the record
  // in the file, and neither a replacement nor a second delete may go in.
  EXPECT_EQ(ReplaceEntry(fs, kSlot, mine, 0, mine.entries[1]).code(), Status::Code::kChanged);
  EXPECT_EQ(DeleteEntry(fs, kSlot, mine, 0).code(), Status::Code::kChanged);
  ASSERT_TRUE(AppendEntries(fs, kSlot, theirs, {Weighed({2026, 12, 25}, 150)}).ok());
  const std::string later = ReadFile(host());
  // The file now counts 4 entries and mine 3. Writing by the old count would put this entry into
  // record 5, over the one just added.
  const Status overtaken = AppendEntries(fs, kSlot, mine, {Weighed({2026, 12, 24}, 150)});
  EXPECT_EQ(overtaken.code(), Status::Code::kChanged);
  EXPECT_EQ(overtaken.message(), "another program has changed the diary");
  EXPECT_EQ(ReadFile(host()), later);
  EXPECT_EQ(mine.count(), 3);
  EXPECT_EQ(DeleteEntry(fs, kSlot, mine, 7).code(), Status::Code::kChanged);
  // A diary made meanwhile by another program is not overwritten by a first entry.
  Diary fresh;
  // fresh was not loaded, so its path and id are set by hand; it stands for a program that has
  // seen no diary yet.
  fresh.dosPath = "OTHER.LOG";
  fresh.fileId = "OTHER";
  WriteFile(dir / "OTHER.LOG", now);
  EXPECT_EQ(AppendEntries(fs, kSlot, fresh, {Weighed({2026, 12, 24}, 150)}).code(),
            Status::Code::kChanged);
  EXPECT_EQ(ReadFile(dir / "OTHER.LOG"), now);
}

// Every write of every operation fails in turn (and every one after it, as when the process
// is killed there): the diary loads afterwards, holds every entry it held before, and holds
// the change either whole or not at all.
TEST_F(DiaryFileTest, AFailureAtEveryWriteLeavesTheDiaryWhole) {
  using Op = std::function<Status(Diary&)>;
  struct Case {
    const char* what;
    bool startEmpty;
    Op op;
  };
  const Case cases[] = {
      {"first item", true,
       [&](Diary& d) {
         return AppendEntries(fs, kSlot, d, {Item({2026, 1, 1}, Meal::kDinner, "A", 1)});
       }},
      {"copied meal", false,
       [&](Diary& d) {
         return AppendEntries(fs, kSlot, d,
                              {Item({2026, 1, 2}, Meal::kDinner, "A", 1),
                               Item({2026, 1, 2}, Meal::kDinner, "B", 2)});
       }},
      {"change", false,
       [&](Diary& d) {
         DiaryEntry e = d.entries[0];
         e.amount = 3;
         return ReplaceEntry(fs, kSlot, d, 0, e);
       }},
      {"delete", false, [&](Diary& d) { return DeleteEntry(fs, kSlot, d, 1); }},
  };
  for (const Case& c : cases) {
    const long points = test::ForEachWritePoint([&](long k) {
      // The old file has to go first because ThreeEntries appends: without this, a round would
      // start with the entries of the one before.
      std::remove(host().c_str());
      if (!c.startEmpty) ThreeEntries();
      Diary before = Load();
      Diary d = before;
      test::InjectFault(fs, FileSystem::FaultOp::kWrite, k, FileError::kDiskFull, true);
      Status r = c.op(d);
      const bool fired = test::FaultFired(fs);
      test::ClearFaults(fs);
      Diary after = Load();
      // No fault fired, so the operation made fewer than k writes and ran to its end. The result
      // must then be complete, and returning false ends the walk.
      if (!fired) {
        EXPECT_TRUE(r.ok()) << c.what << " k=" << k;
        EXPECT_EQ(after.entries, d.entries) << c.what << " k=" << k;
        return false;
      }
      EXPECT_EQ(r.code(), Status::Code::kFileFault);
      EXPECT_EQ(r.fault(), FileError::kDiskFull);
      // A failed operation must leave the diary in memory as it was too, or it would run ahead of
      // the file. On disk, a copied meal may leave records 5 and 6 behind, but the header still
      // counts 3, so a load passes over them.
      EXPECT_EQ(d.entries, before.entries) << c.what << " k=" << k;
      EXPECT_EQ(after.entries, before.entries) << c.what << " k=" << k;
      return true;
    });
    EXPECT_LT(points, 10) << c.what;
  }
}

// Two processes add to one diary at once, the first entry included: each change is made under
// the file's lock after the check, a refused one is tried again after reading the diary anew,
// and in the end the diary holds every entry of both, none twice.
TEST_F(DiaryFileTest, TwoProcessesAddingAtOnceLoseNothing) {
  constexpr int kEach = 100;
  ASSERT_TRUE(RunInChildProcesses(2, [&](int who) {
    // Each child works through its own FileSystem, as separate programs do. The return values tell
    // the failures apart: 1 for the first load, 2 for an append, 3 for a reload.
    FileSystem mine(dir.path());
    Diary d;
    if (!LoadDiary(mine, kSlot, path, "SMIT2", d).ok()) return 1;
    for (int i = 0; i < kEach; ++i) {
      const DiaryEntry e =
          Item({2026, 12, 1 + i % 28}, Meal::kLunch, (who == 0 ? "A" : "B") + std::to_string(i), 1);
      // Only kChanged is tried again, and only after a reload: the old count would be refused once
      // more. Another failure ends the child, so that it cannot loop for ever on a fault.
      for (;;) {
        const Status r = AppendEntries(mine, kSlot, d, {e});
        if (r.ok()) break;
        if (!r.is(Status::Code::kChanged)) return 2;
        if (!LoadDiary(mine, kSlot, path, "SMIT2", d).ok()) return 3;
      }
    }
    return 0;
  }));
  Diary d = Load();
  ASSERT_EQ(d.count(), 2 * kEach);
  std::set<std::string> names;
  for (const DiaryEntry& e : d.entries) names.insert(e.foodName);
  // The names are A0 to A99 and B0 to B99. The count alone would miss one entry lost and another
  // written twice, but then there would be fewer than 200 different names.
  EXPECT_EQ(names.size(), static_cast<size_t>(2 * kEach));
}

TEST_F(DiaryFileTest, AFullDiaryTakesNoMore) {
  Diary d = Load();
  // Only the diary in memory is filled. The limit has to be checked before the file is made, so a
  // refusal leaves none behind.
  d.entries.resize(kMaxDiaryEntries);
  EXPECT_EQ(AppendEntries(fs, kSlot, d, {Weighed({2026, 1, 1}, 1)}).code(), Status::Code::kFull);
  EXPECT_FALSE(fs.Exists(path));
}

}  // namespace
}  // namespace nutra::test
