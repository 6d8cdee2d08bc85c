#include "suite/installer.h"

#include <random>

#include "records/category_file.h"
#include "records/config_file.h"
#include "records/description_file.h"
#include "records/food_file.h"
#include "records/personnel_file.h"
#include "suite/starter_foods.h"

namespace nutra::suite {
namespace {

struct ProgramLink {
  const char* file;     // in the installation
  const char* program;  // the built program beside the installer
};
constexpr ProgramLink kPrograms[] = {{"HUBMENU.EXE", "hubmenu"},
                                     {"PANTRY.EXE", "pantry"},
                                     {"NEEDCALC.EXE", "needcalc"},
                                     {"DIETLOG.EXE", "dietlog"}};

constexpr int kSlot = 1;
constexpr const char* kFoodDirectory = "FOOD\\";
constexpr const char* kPersonDirectory = "PERSONS\\";

class Installation {
 public:
  Installation(FileSystem& files, InstallReport& report) : files_(files), report_(report) {}

  void Say(std::string line) { report_.lines.push_back(std::move(line)); }

  bool Fail(std::string_view what, FileError e) {
    Say("cannot " + std::string(what) + ": " + FileErrorWords(e));
    files_.Close(kSlot);
    return false;
  }

  bool Directory(const std::string& dir) {
    std::string name = dir.substr(0, dir.size() - 1);  // without its "\"
    if (files_.IsDirectory(name)) return true;
    if (files_.Exists(name)) {
      Say("cannot make the directory " + dir + ": a file of that name is in the way");
      return false;
    }
    if (FileError e = files_.MakeDirectory(name); e != FileError::kNone)
      return Fail("make the directory " + dir, e);
    Say("created " + dir);
    return true;
  }

  // What is at a path the installer is to create. A file whose first record is missing or
  // blank was left unfinished by an interrupted run of the installer (it writes that record
  // last) and no program has written to it, since none accepts it; it is completed. So is a
  // food file that holds only a header counting no foods where the table has foods for it
  // (what a stop while a category was added leaves): it holds nothing to lose. A link, FIFO or
  // device in the file's place is refused (refusal says why).
  enum class Found { kNothing, kUnfinished, kFile, kRefused };
  Found Look(const std::string& path, int recordLength, bool headerOnlyIsUnfinished,
             FileError& refusal) {
    if (!files_.Exists(path)) return Found::kNothing;
    // Opened with one-byte records first, to tell an empty file from a short one.
    if (FileError e = files_.Open(kSlot, path, 1, OpenMode::kExisting); e != FileError::kNone) {
      refusal = e;
      return e == FileError::kSymbolicLink || e == FileError::kNotRegularFile ||
                     e == FileError::kAccessError
                 ? Found::kRefused
                 : Found::kFile;
    }
    bool empty = files_.RecordCount(kSlot) == 0;
    if (headerOnlyIsUnfinished && files_.ByteSize(kSlot) == recordLength) {
      files_.Close(kSlot);
      if (files_.Open(kSlot, path, recordLength, OpenMode::kExisting) == FileError::kNone &&
          records::FoodFileIsLeftOver(files_, kSlot)) {
        files_.Close(kSlot);
        return Found::kUnfinished;
      }
    }
    std::string first;
    FileError e = files_.Open(kSlot, path, recordLength, OpenMode::kExisting);
    if (e == FileError::kNone) e = files_.Read(kSlot, 1, first);
    files_.Close(kSlot);
    if (empty) return Found::kUnfinished;
    if (e != FileError::kNone) return Found::kFile;
    return first.find_first_not_of(' ') == std::string::npos ? Found::kUnfinished : Found::kFile;
  }

  // Writes a new file record by record: a blank first record, then the records in the order
  // given, which ends with the first record itself (the caller puts the records a header counts
  // before that header). A kill at any point leaves a file the next run recognises as
  // unfinished. An existing file is kept as it is.
  // With sameAsTable, a whole file that an installation still unfinished (no DIETFIG.DAT yet)
  // holds must hold these records: one that holds others was made from the other food table,
  // and keeping it would give an installation of both.
  bool NewFile(const std::string& path, int recordLength,
               const std::vector<std::pair<long, std::string>>& records, const std::string& what,
               bool headerOnlyIsUnfinished = false, bool sameAsTable = false) {
    FileError refusal = FileError::kNone;
    Found found = Look(path, recordLength, headerOnlyIsUnfinished, refusal);
    if (found == Found::kRefused) {
      Say("cannot use " + path + ": " + FileErrorWords(refusal) + " (remove it and run again)");
      return false;
    }
    if (found == Found::kFile) {
      if (sameAsTable && unfinished_ && !Holds(path, recordLength, records)) {
        Say("cannot complete " + path +
            ": it holds other records than this food table makes (the installation was begun "
            "with the other table: run the installer again with the --foods it was begun with, "
            "or start in an empty directory)");
        return false;
      }
      Say("kept " + path + " (it exists; not overwritten)");
      return true;
    }
    if (FileError e = files_.Open(kSlot, path, recordLength, OpenMode::kCreate);
        e != FileError::kNone)
      return Fail("create " + path, e);
    if (FileError e = files_.Write(kSlot, 1, std::string(static_cast<size_t>(recordLength), ' '));
        e != FileError::kNone)
      return Fail("write " + path, e);
    // Consecutive records go in one write (a food file's foods, a description file's records),
    // so the whole table installs in a few hundred writes.
    for (size_t i = 0; i < records.size();) {
      size_t j = i + 1;
      std::string run = Padded(records[i].second, recordLength);
      while (j < records.size() && records[j].first == records[j - 1].first + 1)
        run += Padded(records[j++].second, recordLength);
      if (FileError e = files_.WriteRecords(kSlot, records[i].first, run); e != FileError::kNone)
        return Fail("write " + path, e);
      i = j;
    }
    files_.Close(kSlot);
    Say((found == Found::kUnfinished ? "completed " : "created ") + path + what);
    return true;
  }

  // A food file: its foods, then the header that counts them.
  bool FoodFile(const std::string& fileName, const std::vector<records::Food>& foods) {
    std::vector<std::pair<long, std::string>> bytes;
    for (size_t i = 0; i < foods.size(); ++i)
      bytes.emplace_back(static_cast<long>(i) + 2, records::EncodeFood(foods[i]));
    bytes.emplace_back(1, records::EncodeFoodHeader(static_cast<int>(foods.size()) + 1));
    std::string what =
        foods.empty() ? " (no foods yet)" : " (" + std::to_string(foods.size()) + " foods)";
    return NewFile(kFoodDirectory + fileName + ".DAT", records::kFoodRecordLength, bytes, what,
                   !foods.empty(), true);
  }

  // A description file: the descriptions in the order of the foods (the first record last).
  bool DescriptionFile(const std::string& fileName,
                       const std::vector<records::FoodDescription>& descriptions) {
    if (descriptions.empty()) return true;
    std::vector<std::pair<long, std::string>> bytes;
    for (size_t i = 1; i < descriptions.size(); ++i)
      bytes.emplace_back(static_cast<long>(i) + 1, records::EncodeDescription(descriptions[i]));
    bytes.emplace_back(1, records::EncodeDescription(descriptions[0]));
    return NewFile(kFoodDirectory + records::DescriptionFileName(fileName),
                   records::kDescriptionRecordLength, bytes,
                   " (" + std::to_string(descriptions.size()) + " USDA descriptions)", false, true);
  }

  // The installation is not finished while DIETFIG.DAT, written last, is missing.
  void NoteUnfinished() { unfinished_ = !files_.Exists(records::kConfigFileName); }

  static std::string Padded(std::string bytes, int recordLength) {
    bytes.resize(static_cast<size_t>(recordLength), ' ');
    return bytes;
  }

  // The file holds exactly these records and no more.
  bool Holds(const std::string& path, int recordLength,
             const std::vector<std::pair<long, std::string>>& records) {
    std::string held;
    FileError e = files_.Open(kSlot, path, recordLength, OpenMode::kExisting);
    if (e == FileError::kNone && files_.RecordCount(kSlot) == static_cast<long>(records.size()))
      e = files_.ReadRecords(kSlot, 1, static_cast<long>(records.size()), held);
    else if (e == FileError::kNone)
      e = FileError::kChanged;
    files_.Close(kSlot);
    if (e != FileError::kNone) return false;
    for (const auto& [n, bytes] : records)
      if (held.compare(static_cast<size_t>(n - 1) * recordLength, recordLength,
                       Padded(bytes, recordLength)) != 0)
        return false;
    return true;
  }

  // A category's vitamin A companion: created, or completed with the foods it lacks.
  bool VitaminAFile(const std::string& fileName,
                    const std::vector<records::VitaminARecord>& vitaminA) {
    if (vitaminA.empty()) return true;
    const std::string path = kFoodDirectory + records::VitaminAFileName(fileName);
    const bool existed = files_.Exists(path);
    int written = 0;
    Status r = records::WriteVitaminARecords(files_, kSlot, path, vitaminA, written);
    if (!r.ok()) {
      if (r.fault() == FileError::kSymbolicLink || r.fault() == FileError::kNotRegularFile) {
        Say("cannot use " + path + ": " + FileErrorWords(r.fault()) + " (remove it and run again)");
        return false;
      }
      return Fail("write " + path, r.fault());
    }
    if (written == 0)
      Say("kept " + path + " (it exists; not overwritten)");
    else
      Say((existed ? "completed " : "created ") + path + " (vitamin A of " +
          std::to_string(written) + " foods)");
    return true;
  }

  bool Link(const ProgramLink& p, const std::string& programDir) {
    if (files_.Exists(p.file)) {
      Say(std::string("kept ") + p.file + " (it exists; not replaced)");
      return true;
    }
    std::string target = programDir + "/" + p.program;
    if (programDir.empty() || !files_.Exists(target)) {
      Say(std::string("cannot link ") + p.file + ": the program " + target + " is not there");
      return false;
    }
    if (FileError e = files_.Link(target, p.file); e != FileError::kNone) {
      Say(std::string("cannot link ") + p.file + " to " + target + ": " + FileErrorWords(e) +
          " (a broken link of that name may be in the way; remove it and run again)");
      return false;
    }
    Say(std::string("linked ") + p.file + " to " + target);
    return true;
  }

 private:
  FileSystem& files_;
  InstallReport& report_;
  bool unfinished_ = false;
};

// DIETFIG.DAT's records in the order the installer writes them: the first record last, so
// that until it is written the file is unfinished.
std::vector<std::pair<long, std::string>> ConfigRecords(const std::string& password,
                                                        bool printerCodePage437) {
  using records::ConfigRecord;
  records::ConfigFile made = records::NewConfig(password, kFoodDirectory, kPersonDirectory);
  made.SetPrinterCodePage437(printerCodePage437);
  std::vector<std::pair<long, std::string>> out;
  for (ConfigRecord r : {ConfigRecord::kSetup, ConfigRecord::kFoodDirectory,
                         ConfigRecord::kPersonDirectory, ConfigRecord::kNames})
    out.emplace_back(static_cast<long>(r), made.Encode(r));
  return out;
}

bool IsPasswordCharacter(char c) {
  return c > ' ' && c < 127;
}

}  // namespace

bool CheckMasterPassword(std::string_view password, std::string& upper, std::string& error) {
  if (password.empty() || password.size() > records::kConfigCodeWidth) {
    error = "the master password must have 1 to 8 characters";
    return false;
  }
  upper.clear();
  for (char c : password) {
    if (!IsPasswordCharacter(c)) {
      error = "the master password may hold only printable characters without blanks";
      return false;
    }
    upper.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
  }
  return true;
}

std::string RandomMasterPassword() {
  static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::random_device device;
  std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 2);
  std::string out;
  for (size_t i = 0; i < records::kConfigCodeWidth; ++i) out.push_back(kAlphabet[pick(device)]);
  return out;
}

const char* FoodTableFile(FoodTable table) {
  return table == FoodTable::kWhole ? "sr28_foods.csv" : "foods.csv";
}

std::string InstallHelp() {
  return "Usage: nutralog-install [--foods starter|whole] [--password-stdin]\n"
         "                        [--printer-cp437] DIR\n"
         "\n"
         "Creates a NUTRALOG installation in DIR (made when it is missing), or completes\n"
         "one. A file that is already there is never overwritten: the installer says what\n"
         "it kept, so running it twice is harmless.\n"
         "\n"
         "DIR then holds:\n"
         "  DIETFIG.DAT              the configuration: data directories, default person,\n"
         "                           master password (scrambled), version VERSION 1.1A\n"
         "  FOOD\\CATTY.DAT           the food categories, and a food file per category\n"
         "                           (FOOD\\DAIRY.DAT ...) with the food table chosen and,\n"
         "                           for the whole table, FOOD\\DAIRY.DSC ... with USDA's\n"
         "                           full descriptions,\n"
         "                           FOOD\\PERSITM.DAT for your own foods and recipes\n"
         "  PERSONS\\DIETPRS.PRS      the persons (none yet; NEEDCALC's choice 2 adds them)\n"
         "  HUBMENU.EXE, PANTRY.EXE, NEEDCALC.EXE, DIETLOG.EXE   links to the programs\n"
         "\n"
         "Start the suite with:  cd DIR && ./HUBMENU.EXE\n"
         "\n"
         "Options:\n"
         "  --foods starter|whole    the food table: the curated starter table of 1,355\n"
         "                           common foods in 29 categories (the default), or the\n"
         "                           whole USDA SR28 table of 8,790 foods in 41 categories\n"
         "                           (the starter foods as they are, and every other one)\n"
         "  --password-stdin         the suite's master password (1 to 8 characters, kept\n"
         "                           in capitals): the first line of standard input, or\n"
         "                           asked for (twice, not shown) on a terminal; without\n"
         "                           it a random one is made and shown once, at the end\n"
         "  --master-password WORD   the same as an argument, for scripts; other users\n"
         "                           of the machine see it in the process list\n"
         "  --printer-cp437          the printer file LPT1.TXT in code page 437 bytes for\n"
         "                           an old printer, not UTF-8 (the settings change it)\n"
         "  --help                   this text\n";
}

std::string InstallHint() {
  return "Try 'nutralog-install --help' for more information.\n";
}

namespace {

// An option that takes a value, as "--name value" or "--name=value".
bool IsOption(const std::string& a, const std::string& name) {
  return a == name || a.rfind(name + "=", 0) == 0;
}

// The value of the option at args[i] (the next word, or what follows "="), i moved past it;
// false with `missing` as the error when there is none.
bool OptionValue(const std::vector<std::string>& args, size_t& i, const char* missing,
                 std::string& value, std::string& error) {
  const std::string& a = args[i];
  if (const size_t eq = a.find('='); eq != std::string::npos) {
    value = a.substr(eq + 1);
    return true;
  }
  if (i + 1 >= args.size()) {
    error = missing;
    return false;
  }
  value = args[++i];
  return true;
}

}  // namespace

bool ParseInstallArgs(const std::vector<std::string>& args, InstallArgs& out, std::string& error) {
  out = InstallArgs{};
  bool havePassword = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--password-stdin") {
      out.passwordFromStdin = true;
    } else if (a == "--printer-cp437") {
      out.printerCodePage437 = true;
    } else if (IsOption(a, "--master-password")) {
      if (!OptionValue(args, i, "--master-password needs a value", out.masterPassword, error))
        return false;
      havePassword = true;
    } else if (IsOption(a, "--foods")) {
      std::string value;
      if (!OptionValue(args, i, "--foods needs a value (starter or whole)", value, error))
        return false;
      if (value == "starter") {
        out.foods = FoodTable::kStarter;
      } else if (value == "whole") {
        out.foods = FoodTable::kWhole;
      } else {
        error = "--foods takes starter or whole, not " + value;
        return false;
      }
    } else if (!a.empty() && a[0] == '-') {
      error = "unknown option " + a;
      return false;
    } else if (!out.dir.empty()) {
      error = "only one directory may be given";
      return false;
    } else {
      out.dir = a;
    }
  }
  if (out.help) return true;
  if (out.dir.empty()) {
    error = "no directory given";
    return false;
  }
  if (havePassword && out.passwordFromStdin) {
    error = "--master-password and --password-stdin both give the password: choose one";
    return false;
  }
  if (havePassword) {
    std::string upper;
    if (!CheckMasterPassword(out.masterPassword, upper, error)) return false;
    out.masterPassword = upper;
  }
  return true;
}

// CATTY.DAT's records: the starter categories, the personal category last, and the header.
static std::vector<std::pair<long, std::string>> CategoryRecords(const StarterDatabase& foods) {
  std::vector<std::pair<long, std::string>> catalog;
  long n = 1;
  for (const StarterCategory& c : foods.categories)
    catalog.emplace_back(++n, records::EncodeCategory({c.fileName, c.displayName}));
  catalog.emplace_back(++n, records::EncodeCategory({kPersonalFile, kPersonalName}));
  catalog.emplace_back(1, records::EncodeCategoryHeader(static_cast<int>(n)));
  return catalog;
}

// The starter table's companions: its foods' vitamin A in µg and their USDA descriptions.
static bool TakeCompanionTables(const InstallOptions& options, StarterDatabase& foods,
                                std::string& error) {
  std::string why;
  if (!options.starterVitaminA.empty() &&
      !ParseStarterVitaminA(options.starterVitaminA, foods, why)) {
    error = "the starter vitamin A table cannot be used: " + why;
    return false;
  }
  if (!options.descriptionsFrom.empty() &&
      !TakeStarterDescriptions(options.descriptionsFrom, foods, why)) {
    error = "the USDA descriptions cannot be used: " + why;
    return false;
  }
  return true;
}

InstallReport Install(FileSystem& files, const InstallOptions& options) {
  InstallReport report;
  Installation in(files, report);
  StarterDatabase foods;
  std::string error;
  if (!ParseStarterFoods(options.starterFoods, foods, error)) {
    in.Say("the starter food table cannot be used: " + error);
    return report;
  }
  std::string password;
  if (!CheckMasterPassword(options.masterPassword, password, error)) {
    in.Say(error);
    return report;
  }
  if (!in.Directory(kFoodDirectory) || !in.Directory(kPersonDirectory)) return report;

  // The food files before the directory that lists them, the configuration last of all: an
  // installation cut short by a kill has no DIETFIG.DAT yet, and the next run completes it.
  in.NoteUnfinished();
  if (!TakeCompanionTables(options, foods, error)) {
    in.Say(error);
    return report;
  }
  for (const StarterCategory& c : foods.categories)
    if (!in.FoodFile(c.fileName, c.foods) || !in.DescriptionFile(c.fileName, c.descriptions) ||
        !in.VitaminAFile(c.fileName, c.vitaminA))
      return report;
  if (!in.FoodFile(kPersonalFile, {})) return report;

  const std::vector<std::pair<long, std::string>> catalog = CategoryRecords(foods);
  const long n = static_cast<long>(catalog.size());  // the last record: one per category + 1
  if (!in.NewFile(std::string(kFoodDirectory) + records::kCategoryFileName,
                  records::kCategoryRecordLength, catalog,
                  " (" + std::to_string(n - 1) + " categories, " + std::to_string(foods.foodCount) +
                      " foods)"))
    return report;

  if (!in.NewFile(std::string(kPersonDirectory) + records::kPersonnelFileName,
                  records::kPersonnelRecordLength, {{1, records::EncodePersonnelHeader(1)}},
                  " (no persons yet)"))
    return report;

  bool linked = true;
  for (const ProgramLink& p : kPrograms) linked = in.Link(p, options.programDir) && linked;
  if (!linked) return report;  // without its programs the installation is not finished

  FileError configRefusal = FileError::kNone;
  bool configKept = in.Look(records::kConfigFileName, records::kConfigRecordLength, false,
                            configRefusal) == Installation::Found::kFile;
  if (!in.NewFile(records::kConfigFileName, records::kConfigRecordLength,
                  ConfigRecords(password, options.printerCodePage437),
                  options.printerCodePage437 ? " (the printer file in code page 437)" : ""))
    return report;
  if (configKept) {
    in.Say("the master password stays as DIETFIG.DAT holds it");
  } else if (options.passwordGenerated) {
    in.Say("master password: made up for you, shown below");
    report.newMasterPassword = password;
  } else {
    in.Say("master password: as given");
  }
  report.ok = true;
  return report;
}

}  // namespace nutra::suite
