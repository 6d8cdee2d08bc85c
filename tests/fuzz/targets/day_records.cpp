// Fuzzes the day-total writer: arbitrary bytes as the default person's requirement file, with a
// diary of a few days. DIETLOG's start brings the day records in line with the diary, then an
// item is added and the day changed. The requirement file never changes its size and records
// 367 to 372 are never written; a file of our version and whole size ends with every day
// record as the diary gives it, any other file is left as it was.
#include "records/day_records.h"

#include <cstdint>
#include <string>

#include "dietlog/dietlog_program.h"
#include "nutrition/day_total.h"
#include "records/diary_file.h"
#include "tests/fuzz/fuzz_installation.h"

namespace {

nutra::DiaryEntry Item(nutra::CalendarDate day, float kcal) {
  nutra::DiaryEntry e;
  e.date = day;
  e.categoryFile = "DAIRY";
  e.foodRecord = 2;
  e.foodName = "MILK, WHOLE";
  e.amount = 1;
  e.factor = 1;
  e.perServing[0] = 8.61f;
  e.perServing[1] = 244;
  e.perServing[2] = kcal;
  e.eaten.fill(1);
  e.eaten[0] = kcal;
  e.unitsPerServing = "001";
  e.servingCode = "01";
  return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nutra;
  using namespace nutra::test;
  TempDir dir;
  WriteStandardInstallation(dir.path());
  FileSystem fs(dir.path());
  Diary d;
  LoadDiary(fs, 3, "PERSONS\\SMIT2.LOG", "SMIT2", d);
  AppendEntries(fs, 3, d,
                {Item({2026, 12, 22}, 40000), Item({2026, 12, 21}, 149), Item({2025, 12, 23}, 2),
                 Item({2024, 2, 29}, 5)});
  const std::string file = dir / "PERSONS/SMIT2.PRS";
  const std::string bytes = Bytes(data, size);
  WriteFile(file, bytes);
  HeadlessRun run(dir.path(),
                  "{LEFT}AB"
                  "MIL{ENTER}S1{ENTER}Y"
                  "{RIGHT}W150{ENTER}{ESC}3");
  RunResult& r = run.Run([](Platform& p) { return RunDietlog(p); });
  CheckEnd(r);
  const std::string after = ReadFile(file);
  if (after.size() != bytes.size()) FuzzFailure("the requirement file changed its size", r);
  const bool ours = bytes.size() >= 372 * 40 && bytes.compare(371 * 40, 9, "VERSION 1") == 0;
  if (!ours) {
    if (after != bytes) FuzzFailure("a damaged or foreign requirement file was written", r);
    return 0;
  }
  if (after.compare(366 * 40, std::string::npos, bytes, 366 * 40) != 0)
    FuzzFailure("records 367 to 372 were written", r);
  Diary now;
  LoadDiary(fs, 3, "PERSONS\\SMIT2.LOG", "SMIT2", now);
  const auto expected = ExpectedDayRecords(now, DayRecordReference(now, {2026, 12, 22}));
  for (int n = 1; n <= kDayRecords; ++n) {
    for (int f = 1; f <= 20; ++f) {
      const size_t at = static_cast<size_t>((n - 1) * 40 + 2 * (f - 1));
      const int v = static_cast<int16_t>(
          static_cast<uint16_t>(static_cast<unsigned char>(after[at]) |
                                (static_cast<unsigned char>(after[at + 1]) << 8)));
      if (v != expected[static_cast<size_t>(n)][static_cast<size_t>(f - 1)])
        FuzzFailure("a day record disagrees with the diary", r);
    }
  }
  return 0;
}
