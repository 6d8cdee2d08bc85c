// Fuzzes a person's requirement file: arbitrary bytes as the default person's file, read at
// NEEDCALC's start, the report drawn on the screen and printed, the manual input form shown and
// a save tried. The run must keep working or report the bad file clearly; a save may write
// only into a whole file of our version, and never changes its size.
#include "records/requirement_file.h"

#include <cstdint>
#include <string>

#include "needcalc/needcalc_program.h"
#include "tests/fuzz/fuzz_installation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nutra::test;
  TempDir dir;
  WriteStandardInstallation(dir.path());
  const std::string file = dir / "PERSONS/SMIT2.PRS";
  const std::string bytes = Bytes(data, size);
  WriteFile(file, bytes);
  auto before = TreePicture(dir.path());
  HeadlessRun run(dir.path(),
                  "{ENTER}{ENTER}6N{ENTER}6Y{ENTER}4{ENTER}{ENTER}6N{ENTER}5{ENTER}{ENTER}7");
  RunResult& r = run.Run([](nutra::Platform& p) { return nutra::RunNeedcalc(p); });
  CheckEnd(r);
  const std::string after = ReadFile(file);
  if (after.size() != bytes.size()) FuzzFailure("the save changed the file's size", r);
  using namespace nutra::records;
  constexpr size_t kVersionAt = (kVersionRecord - 1) * kRequirementRecordLength;
  const bool whole = bytes.size() >= kRequirementRecords * kRequirementRecordLength &&
                     RequirementVersionMatches(bytes.substr(kVersionAt));
  if (after != bytes && !whole) FuzzFailure("a save wrote into a damaged or foreign file", r);
  before["PERSONS/SMIT2.PRS"] = after;
  CheckTreeUnchanged(before, dir.path(), r, "LPT1.TXT");
  return 0;
}
