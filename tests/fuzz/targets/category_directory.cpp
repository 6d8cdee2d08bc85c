// Fuzzes PANTRY's category directory: an arbitrary CATTY.DAT in a standard installation,
// PANTRY started on it, the category list paged forwards and back and a few categories opened
// (their file names come from the fuzzed bytes too). The run must keep working or report the
// bad directory clearly, and no file may be written or created.
#include <cstdint>
#include <string>

#include "pantry/pantry_program.h"
#include "tests/fuzz/fuzz_installation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nutra::test;
  TempDir dir;
  WriteStandardInstallation(dir.path());
  WriteFile(dir / "FOOD/CATTY.DAT", Bytes(data, size));
  const auto before = TreePicture(dir.path());
  // Past any notice, then the list of choice 6 paged and three categories opened (a missing
  // file's dialogue is left with x), the list of choice 5 left with A, and the hand-off.
  HeadlessRun run(dir.path(),
                  "{ENTER}{ENTER}6NNNPNPPP1{ENTER}xxNPA{ENTER}62{ENTER}xxA{ENTER}"
                  "64{ENTER}xx{ENTER}{ENTER}5NPA{ENTER}8");
  RunResult& r = run.Run([](nutra::Platform& p) { return nutra::RunPantry(p); });
  CheckEnd(r);
  CheckTreeUnchanged(before, dir.path(), r);
  return 0;
}
