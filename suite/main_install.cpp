// nutralog-install: the command-line front of the installer. Takes the master password from
// standard input (or asks for it on a terminal), reads the food table chosen (the starter table
// or the whole USDA table) that lies beside the programs, makes the target directory when it is
// missing and prints the report.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/process.h"
#include "suite/installer.h"

#ifndef NUTRALOG_DATA_FROM_BIN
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
  std::string table =
      options.programDir + "/" + NUTRALOG_DATA_FROM_BIN + "/" + FoodTableFile(parsed.foods);
  std::ifstream in(table, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in || text.str().empty()) {
    std::fprintf(stderr, "nutralog-install: cannot read the food table %s\n", table.c_str());
    return 1;
  }
  options.starterFoods = text.str();
  // The whole table carries its foods' vitamin A in µg itself; the starter table's is beside it.
  if (parsed.foods == FoodTable::kStarter) {
    const std::string vitaminTable =
        options.programDir + "/" + NUTRALOG_DATA_FROM_BIN + "/foods_vitamin_a.csv";
    std::ifstream vitaminIn(vitaminTable, std::ios::binary);
    std::ostringstream vitaminText;
    vitaminText << vitaminIn.rdbuf();
    if (!vitaminIn || vitaminText.str().empty()) {
      std::fprintf(stderr, "nutralog-install: cannot read the starter vitamin A table %s\n",
                   vitaminTable.c_str());
      return 1;
    }
    options.starterVitaminA = vitaminText.str();
    // The USDA descriptions of the starter foods, for the search and the export, come from the
    // whole table beside it.
    std::ifstream wholeIn(
        options.programDir + "/" + NUTRALOG_DATA_FROM_BIN + "/" + FoodTableFile(FoodTable::kWhole),
        std::ios::binary);
    std::ostringstream wholeText;
    wholeText << wholeIn.rdbuf();
    if (wholeIn) options.descriptionsFrom = wholeText.str();
  }
  options.masterPassword = parsed.masterPassword;
  options.printerCodePage437 = parsed.printerCodePage437;
  if (options.masterPassword.empty()) {
    options.masterPassword = RandomMasterPassword();
    options.passwordGenerated = true;
  }

  nutra::FileSystem here(".");
  if (!here.IsDirectory(parsed.dir)) {
    if (nutra::FileError e = here.MakeDirectory(parsed.dir); e != nutra::FileError::kNone) {
      bool noParent = e == nutra::FileError::kNotFound || e == nutra::FileError::kPathNotFound;
      std::fprintf(stderr, "nutralog-install: cannot make the directory %s: %s\n",
                   parsed.dir.c_str(),
                   noParent ? "the directory it goes in is missing" : nutra::FileErrorWords(e));
      return 1;
    }
    std::printf("created %s\n", parsed.dir.c_str());
  }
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
