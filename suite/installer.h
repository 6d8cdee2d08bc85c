// The installer: creates a NUTRALOG installation in a directory, or completes one, without ever
// overwriting a file that is there. It owns the installation's layout: DIETFIG.DAT, the food
// directory with CATTY.DAT and a food file per category, the person directory with DIETPRS.PRS,
// and the program files HUBMENU.EXE, PANTRY.EXE and NEEDCALC.EXE as links to the built programs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace nutra::suite {

struct InstallOptions {
  std::string masterPassword;       // 1 to 8 characters; stored in capitals
  bool passwordGenerated = false;   // shown once in the report when the installer made it up
  std::string programDir;           // host directory holding hubmenu, pantry and needcalc
  std::string starterFoods;         // the food table (starter or whole), comma-separated
  bool printerCodePage437 = false;  // LPT1.TXT in code page 437 bytes rather than UTF-8
  std::string starterVitaminA;      // the starter foods' vitamin A in µg (RAE, retinol), or empty
  std::string descriptionsFrom;     // for the starter table: the whole table, whose USDA
                                    // descriptions of the starter foods go beside them; or empty
};

struct InstallReport {
  bool ok = false;
  std::vector<std::string> lines;  // what was created, what was kept, what failed
  std::string newMasterPassword;   // a password made up by this run, to be shown once, or empty
};

// The food tables an installation can start with: the curated starter table (1,355 foods) and
// the whole USDA SR28 table (8,790 foods), files beside each other in the data directory.
enum class FoodTable { kStarter, kWhole };
const char* FoodTableFile(FoodTable table);  // "foods.csv", "sr28_foods.csv"

// The command line: nutralog-install [--foods starter|whole] [--password-stdin |
// --master-password WORD] [--printer-cp437] DIR, or
// --help.
struct InstallArgs {
  bool help = false;
  std::string dir;
  std::string masterPassword;
  FoodTable foods = FoodTable::kStarter;
  bool passwordFromStdin = false;  // the password is read from standard input (or asked for)
  bool printerCodePage437 = false;
};
bool ParseInstallArgs(const std::vector<std::string>& args, InstallArgs& out, std::string& error);
std::string InstallHelp();
// The one line that follows a command-line error.
std::string InstallHint();

// A master password must be 1 to 8 printable characters without blanks; it is kept in
// capitals because everything typed into the programs is. False with the reason otherwise.
bool CheckMasterPassword(std::string_view password, std::string& upper, std::string& error);
// Eight random capitals and digits.
std::string RandomMasterPassword();

// Installs into the directory `files` is rooted at (which must exist).
InstallReport Install(FileSystem& files, const InstallOptions& options);

}  // namespace nutra::suite
