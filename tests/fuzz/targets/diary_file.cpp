// Fuzzes a person's food diary: arbitrary bytes as the default person's SMIT2.LOG, loaded at
// DIETLOG's start, the day and the days around it drawn, an item added, changed and deleted, a
// meal copied, a weight logged and the day printed. The run must keep working or report the bad
// diary clearly; a diary that was refused is never written, and one that was taken keeps every
// entry it held.
#include "records/diary_file.h"

#include <cstdint>
#include <string>

#include "dietlog/dietlog_program.h"
#include "tests/fuzz/fuzz_installation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nutra;
  using namespace nutra::test;
  TempDir dir;
  WriteStandardInstallation(dir.path());
  const std::string file = dir / "PERSONS/SMIT2.LOG";
  const std::string bytes = Bytes(data, size);
  WriteFile(file, bytes);
  FileSystem fs(dir.path());
  Diary before;
  const bool taken = LoadDiary(fs, 3, "PERSONS\\SMIT2.LOG", "SMIT2", before).ok();
  const std::string requirementsBefore = ReadFile(dir / "PERSONS/SMIT2.PRS");
  HeadlessRun run(dir.path(),
                  "{LEFT}{RIGHT}{PGUP}{DOWN}{DOWN}AB"
                  "MIL{ENTER}O8{ENTER}Y"
                  "{DOWN}ES2{ENTER}Y"
                  "C{ENTER}{ENTER}{ENTER}Y"
                  "W150{ENTER}P"
                  "{DOWN}DY"
                  "G1-1-2026{ENTER}P{ESC}3");
  RunResult& r = run.Run([](Platform& p) { return RunDietlog(p); });
  CheckEnd(r);
  const std::string after = ReadFile(file);
  if (!taken && after != bytes) FuzzFailure("a refused diary was written", r);
  if (taken) {
    Diary now;
    if (!LoadDiary(fs, 3, "PERSONS\\SMIT2.LOG", "SMIT2", now).ok())
      FuzzFailure("the diary no longer loads", r);
    if (now.count() < before.count()) FuzzFailure("the diary lost entries", r);
    for (long i = 0; i < before.count(); ++i) {
      DiaryEntry was = before.entries[static_cast<size_t>(i)];
      DiaryEntry is = now.entries[static_cast<size_t>(i)];
      // Only the one item changed (E) and the one deleted (D) may differ, and a deleted entry
      // stays in its place.
      if (was.date != is.date && was.kind != EntryKind::kDeleted)
        FuzzFailure("an entry moved or lost its date", r);
    }
  }
  const std::string requirementsAfter = ReadFile(dir / "PERSONS/SMIT2.PRS");
  if (requirementsAfter.size() != requirementsBefore.size() ||
      requirementsAfter.compare(366 * 40, std::string::npos, requirementsBefore, 366 * 40) != 0)
    FuzzFailure("records 367 to 372 of the requirement file changed", r);
  return 0;
}
