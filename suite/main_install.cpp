// nutralog-install: the command-line front of the installer. Takes the master password from
// standard input (or asks for it on a terminal), reads the food table chosen (the starter table
// or the whole USDA table) that lies beside the programs, makes the target directory when it is
// missing and prints the report.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "platform/process.h"
#include "suite/installer.h"

#ifndef NUTRALOG_DATA_FROM_BIN
// Taken from the directory of the executable, not the current one: programs in bin read
// bin/../share/nutralog/foods.csv. A build may define another path, which must also be relative
// because it is joined to that directory.
#define NUTRALOG_DATA_FROM_BIN "../share/nutralog"
#endif

namespace {

// The password made up for the installation, last and framed so that it is not missed among
// the lines above: the one place it is shown.
void ShowNewPassword(const std::string& password) {
  const std::string lines[] = {
      "", "The suite's master password:  " + password,
      "", "Made up for you and shown only this once: note it now.",
      "",
  };
  size_t width = 0;
  for (const std::string& l : lines) width = std::max(width, l.size());
  const std::string rule = "  +" + std::string(width + 6, '-') + "+";
  std::printf("\n%s\n", rule.c_str());
  for (const std::string& l : lines)
    std::printf("  |   %s%s   |\n", l.c_str(), std::string(width - l.size(), ' ').c_str());
  std::printf("%s\n", rule.c_str());
}

// The password of --password-stdin: the first line of standard input, or on a terminal typed
// twice without being shown. False with the reason.
bool ReadPassword(std::string& password, std::string& error) {
  const bool terminal = nutra::StandardInputIsTerminal();
  std::string again;
  if (!nutra::ReadSecretLine(terminal ? "Master password (1 to 8 characters): " : "", password) ||
      password.empty()) {
    error = "no password given";
    return false;
  }
  if (terminal && (!nutra::ReadSecretLine("Once more: ", again) || again != password)) {
    error = "the two passwords differ: nothing was installed";
    return false;
  }
  std::string upper;
  if (!nutra::suite::CheckMasterPassword(password, upper, error)) return false;
  password = upper;
  return true;
}

int UsageError(const std::string& error) {
  std::fprintf(stderr, "nutralog-install: %s\n%s", error.c_str(),
               nutra::suite::InstallHint().c_str());
  return 2;
}

// The whole of a data file beside the programs; false when it cannot be read or is empty.
bool ReadDataFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return in && !out.empty();
}

// The food table chosen and, for the starter table, its vitamin A in µg and the USDA
// descriptions of its foods (from the whole table beside it); false, said, when one it needs
// cannot be read.
bool ReadFoodTables(nutra::suite::FoodTable foods, nutra::suite::InstallOptions& options) {
  using nutra::suite::FoodTable;
  const std::string data = options.programDir + "/" + NUTRALOG_DATA_FROM_BIN + "/";
  const std::string table = data + nutra::suite::FoodTableFile(foods);
  if (!ReadDataFile(table, options.starterFoods)) {
    std::fprintf(stderr, "nutralog-install: cannot read the food table %s\n", table.c_str());
    return false;
  }
  // The whole table carries its foods' vitamin A in µg itself; the starter table's is beside it.
  if (foods != FoodTable::kStarter) return true;
  const std::string vitaminTable = data + "foods_vitamin_a.csv";
  if (!ReadDataFile(vitaminTable, options.starterVitaminA)) {
    std::fprintf(stderr, "nutralog-install: cannot read the starter vitamin A table %s\n",
                 vitaminTable.c_str());
    return false;
  }
  std::string whole;
  if (ReadDataFile(data + nutra::suite::FoodTableFile(FoodTable::kWhole), whole))
    options.descriptionsFrom = std::move(whole);
  return true;
}

// The installation's directory, made when it is not there yet; false, said, when it cannot be.
bool MakeInstallDirectory(nutra::FileSystem& here, const std::string& dir) {
  if (here.IsDirectory(dir)) return true;
  if (nutra::FileError e = here.MakeDirectory(dir); e != nutra::FileError::kNone) {
    bool noParent = e == nutra::FileError::kNotFound || e == nutra::FileError::kPathNotFound;
    std::fprintf(stderr, "nutralog-install: cannot make the directory %s: %s\n", dir.c_str(),
                 noParent ? "the directory it goes in is missing" : nutra::FileErrorWords(e));
    return false;
  }
  std::printf("created %s\n", dir.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace nutra::suite;
  nutra::IgnoreFileSizeSignal();
  std::vector<std::string> args(argv + 1, argv + argc);
  InstallArgs parsed;
  std::string error;
  if (!ParseInstallArgs(args, parsed, error)) return UsageError(error);
  if (parsed.passwordFromStdin && !ReadPassword(parsed.masterPassword, error))
    return UsageError(error);
  if (parsed.help) {
    std::fputs(InstallHelp().c_str(), stdout);
    return 0;
  }

  InstallOptions options;
  options.programDir = nutra::ExecutableDir();
  if (!ReadFoodTables(parsed.foods, options)) return 1;
  options.masterPassword = parsed.masterPassword;
  options.printerCodePage437 = parsed.printerCodePage437;
  if (options.masterPassword.empty()) {
    options.masterPassword = RandomMasterPassword();
    options.passwordGenerated = true;
  }

  nutra::FileSystem here(".");
  if (!MakeInstallDirectory(here, parsed.dir)) return 1;
  nutra::FileSystem files(here.HostPath(parsed.dir));
  InstallReport report = Install(files, options);
  for (const std::string& line : report.lines) std::printf("%s\n", line.c_str());
  if (!report.ok) {
    std::fprintf(stderr, "nutralog-install: the installation in %s is not complete\n",
                 parsed.dir.c_str());
    return 1;
  }
  std::printf("NUTRALOG is installed in %s: start it with  cd %s && ./HUBMENU.EXE\n",
              parsed.dir.c_str(), parsed.dir.c_str());
  if (!report.newMasterPassword.empty()) ShowNewPassword(report.newMasterPassword);
  return 0;
}
