// Fuzzes the diary's index: a diary of a few days with its index written for it, then the
// fuzzer's bytes as changes of the index (two bytes of offset and one to mix into the byte
// there, over and over, beyond its end too; a last odd byte cuts it). Opened through the
// index, the diary must be exactly what the diary file holds, whatever the index holds: a
// damaged one is found and written anew, never read out of bounds.
#include "installation/diary_index.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "nutrition/day_total.h"
#include "tests/support/headless.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz oracle: %s\n", what);
  std::abort();
}

nutra::DiaryEntry Item(nutra::CalendarDate day, float calories) {
  nutra::DiaryEntry e;
  e.date = day;
  e.foodName = "X";
  e.amount = 1;
  e.eaten[0] = calories;
  e.eaten[5] = calories / 7;
  return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nutra;
  using namespace nutra::test;
  TempDir dir;
  {
    FileSystem fs(dir.path());
    Diary d;
    d.dosPath = "SMIT2.LOG";
    d.fileId = "SMIT2";
    std::vector<DiaryEntry> add;
    for (int k = 0; k < 4; ++k) {
      for (int i = 0; i < 3; ++i) add.push_back(Item({2026, 12, 10 + 3 * k}, 100.5f * (i + k)));
      DiaryEntry w;
      w.kind = EntryKind::kWeight;
      w.date = {2026, 12, 10 + 3 * k};
      w.weight = 150 + k;
      add.push_back(w);
    }
    Diary first;
    if (!AppendEntries(fs, 3, d, add).ok() || !DeleteEntry(fs, 3, d, 2).ok() ||
        !OpenIndexedDiary(fs, 3, "SMIT2.LOG", "SMIT2", first).ok())
      Fail("the fixture cannot be made");
  }
  std::string index = ReadFile(dir / "SMIT2.LDX");
  size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    const size_t at = (data[i] | static_cast<size_t>(data[i + 1]) << 8) % (index.size() + 128);
    if (at >= index.size()) index.resize(at + 1, '\0');
    index[at] = static_cast<char>(index[at] ^ data[i + 2]);
  }
  if (size - i == 1) index.resize(index.size() * data[i] / 255);
  WriteFile(dir / "SMIT2.LDX", index);

  FileSystem fs(dir.path());
  Diary opened, whole;
  if (!OpenIndexedDiary(fs, 3, "SMIT2.LOG", "SMIT2", opened).ok()) Fail("the diary did not open");
  if (!LoadDiary(fs, 3, "SMIT2.LOG", "SMIT2", whole).ok()) Fail("the diary no longer loads");
  if (!(opened.entries == whole.entries) || opened.byDay != whole.byDay)
    Fail("the entries opened are not the diary's");
  if (opened.entries.stale()) Fail("an entry was not as the index said");
  for (const auto& [day, entries] : whole.byDay) {
    const DayTotals want = ComputeDayTotals(whole, DateOfSerial(day));
    const DayTotals got = StoredDayTotals(opened, day);
    if (got.nutrients != want.nutrients || got.items != want.items ||
        got.hasWeight != want.hasWeight || got.weight != want.weight)
      Fail("a day's totals are not the diary's");
  }
  if (opened.dayTotals.size() != whole.byDay.size()) Fail("the index holds other days");
  return 0;
}
