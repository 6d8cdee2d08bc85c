// Fuzzes NEEDCALC's personnel file: an arbitrary DIETPRS.PRS in a standard installation, the
// default person looked for at start-up, then the person list of choice 1 shown (with its
// pauses) and a few persons chosen, whose identifiers come from the fuzzed bytes too, and the
// report of whoever became current. The run must keep working or report the bad file clearly;
// nothing but the printer's file may be written.
#include <cstdint>
#include <string>

#include "needcalc/needcalc_program.h"
#include "tests/fuzz/fuzz_installation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nutra::test;
  TempDir dir;
  WriteStandardInstallation(dir.path());
  WriteFile(dir / "PERSONS/DIETPRS.PRS", Bytes(data, size));
  const auto before = TreePicture(dir.path());
  HeadlessRun run(dir.path(),
                  "{ENTER}{ENTER}1YYYYYY2{ENTER}{ENTER}x{ENTER}0{ENTER}{ENTER}6N{ENTER}"
                  "1YYYYYY3{ENTER}MASTER{ENTER}x{ENTER}0{ENTER}{ENTER}6N{ENTER}"
                  "1YYYYYY25{ENTER}{ENTER}x0{ENTER}{ENTER}7");
  RunResult& r = run.Run([](nutra::Platform& p) { return nutra::RunNeedcalc(p); });
  CheckEnd(r);
  CheckTreeUnchanged(before, dir.path(), r);
  return 0;
}
