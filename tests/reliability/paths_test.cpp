// Typed names that become part of a file name: PANTRY's file name of a new category and
// NEEDCALC's last name of a new person (its first four characters start the identifier that
// names the person's requirement file). Each is tried with "..", "/", "\", ":" and device-like
// names; whatever is typed, nothing may be created or changed outside the data directory, and
// what is created inside it lies directly in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "needcalc/needcalc_program.h"
#include "pantry/pantry_program.h"
#include "tests/support/data_invariants.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::test {
namespace {

namespace fs = std::filesystem;

// Every entry under root, with the bytes of its regular files.
std::map<std::string, std::string> Tree(const std::string& root) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    std::string rel = fs::relative(e.path(), root).string();
    out[rel] = e.is_regular_file() ? ReadFile(e.path().string()) : "<dir>";
  }
  return out;
}

const std::vector<std::string> kNames = {
    "..",  "../X",  "..\\X", "../../X", "/X",   "/TMP/X", "\\X",    "\\..\\X",  "X/Y", "X\\Y",
    "C:X", "C:\\X", "A:",    ":",       "X:Y",  ".",      ".X",     "X.",       "CON", "PRN",
    "AUX", "NUL",   "LPT1",  "COM1",    "CON.", "NUL\\X", "CLOCK$", "..\\..\\X"};

// The installation sits two levels below the temporary directory, so that a name climbing out
// of the data directory by one, two or three levels lands in a directory this test watches.
struct Nested {
  TempDir top;
  std::string inst = top / "A/B";
  Nested() { WriteStandardInstallation(inst); }
};

// Checks the watched tree after a run: only the data directory may differ, and a file new in
// it lies directly in it.
void CheckOnlyInside(const std::map<std::string, std::string>& before,
                     const std::map<std::string, std::string>& after, const std::string& dataDir,
                     const std::string& typed) {
  for (const auto& [path, bytes] : after) {
    auto it = before.find(path);
    if (it != before.end() && it->second == bytes) continue;
    fs::path p(path);
    EXPECT_EQ(p.parent_path().string(), dataDir) << "\"" << typed << "\" wrote " << path;
  }
  for (const auto& [path, bytes] : before)
    EXPECT_TRUE(after.count(path)) << "\"" << typed << "\" removed " << path;
  EXPECT_FALSE(fs::exists("/X.DAT")) << typed;
  EXPECT_FALSE(fs::exists("/TMP/X.DAT")) << typed;
  EXPECT_FALSE(fs::exists("/X.PRS")) << typed;
}

TEST(TypedFileNamesTest, CategoryFileNamesStayInTheFoodDirectory) {
  for (const std::string& name : kNames) {
    Nested n;
    const auto before = Tree(n.top.path());
    // The name, a key for a refusal's message, then an empty entry that leaves the operation.
    HeadlessRun run(n.inst, "5{ENTER}TYPED NAME{ENTER}" + name + "{ENTER}x{ENTER}");
    run.Run([](Platform& p) { return RunPantry(p); });
    EXPECT_TRUE(run.result.exhausted) << name << "\n" << run.Dump();
    CheckOnlyInside(before, Tree(n.top.path()), "A/B/FOOD", name);
    InstallationContents after = CheckInstallation(n.inst);
    EXPECT_TRUE(after.ok()) << name << ": " << (after.ok() ? "" : after.problems[0]);
  }
}

// A device name is never a category's file: on the suite's own systems CON.DAT and the like
// are the devices themselves, not files of the food data directory.
TEST(TypedFileNamesTest, DeviceNamesAreRefusedAsCategoryFileNames) {
  for (const char* device :
       {"CON", "PRN", "AUX", "NUL", "LPT1", "COM1", "LPT9", "COM4", "CLOCK$"}) {
    Nested n;
    const std::string catty = ReadFile(n.inst + "/FOOD/CATTY.DAT");
    HeadlessRun run(n.inst, std::string("5{ENTER}TYPED NAME{ENTER}") + device + "{ENTER}x{ENTER}");
    run.console.recordFrames = true;
    run.Run([](Platform& p) { return RunPantry(p); });
    ASSERT_TRUE(run.result.exhausted) << device;
    bool told = false;
    for (const Screen& s : run.console.frames())
      told = told || s.RowTrimmed(4) == std::string(device) +
                                            " is the name of a device, not of a file Press any key";
    EXPECT_TRUE(told) << device << "\n" << run.Dump();
    EXPECT_EQ(ReadFile(n.inst + "/FOOD/CATTY.DAT"), catty) << device;
    EXPECT_FALSE(fs::exists(n.inst + "/FOOD/" + device + ".DAT")) << device;
  }
}

TEST(TypedFileNamesTest, LastNamesStayInThePersonDirectory) {
  for (const std::string& name : kNames) {
    Nested n;
    const auto before = Tree(n.top.path());
    // Last name, first name, password; a refusal waits for a key.
    HeadlessRun run(n.inst, "2" + name + "{ENTER}JANE{ENTER}{ENTER}{ENTER}x");
    run.Run([](Platform& p) { return RunNeedcalc(p); });
    EXPECT_TRUE(run.result.exhausted) << name << "\n" << run.Dump();
    CheckOnlyInside(before, Tree(n.top.path()), "A/B/PERSONS", name);
    InstallationContents after = CheckInstallation(n.inst);
    EXPECT_TRUE(after.ok()) << name << ": " << (after.ok() ? "" : after.problems[0]);
  }
}

}  // namespace
}  // namespace nutra::test
