// Fuzzes the configuration check on an arbitrary DIETFIG.DAT, under both programs' settings: it
// either reads the settings, finds the file not current, or ends the program cleanly.
#include <cstdint>
#include <string>

#include "common/config_file.h"
#include "needcalc/needcalc_settings.h"
#include "pantry/pantry_settings.h"
#include "tests/support/headless.h"

namespace {

void CheckWith(const std::string& dir, const nutra::ProgramSettings& settings) {
  nutra::test::HeadlessRun run(dir, "x");
  run.Run([&](nutra::Platform& p) {
    nutra::CommonRunState s(p, settings);
    if (nutra::ConfigCheck(s)) return;  // it stays missing
    if (s.config.current && s.config.masterPassword.size() != 8) std::abort();
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static nutra::test::TempDir dir;
  nutra::test::WriteFile(dir / "DIETFIG.DAT",
                         std::string(reinterpret_cast<const char*>(data), size));
  CheckWith(dir.path(), nutra::PantrySettings());
  CheckWith(dir.path(), nutra::NeedcalcSettings());
  return 0;
}
