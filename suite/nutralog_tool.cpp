/*
 * Turns the words of a nutralog command line into one call of an export, import, report or listing
 * function. CLI11 parses the words straight into a single CommandLine, Dispatch checks what the
 * chosen command cannot do without, and that command's exit status is returned unchanged. Faults
 * in the line itself end in Usage, and a request for help is answered ahead of Dispatch's checks.
 * The help is the fixed text below, not CLI11's generated one, so an option changed in
 * DeclareCommands has to be changed there too.
 */
#include "suite/nutralog_tool.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "suite/food_export.h"
#include "suite/food_import.h"
#include "suite/meal_exchange.h"
#include "suite/person_export.h"
#include "suite/person_report.h"
#include "suite/tool_output.h"

namespace nutra::suite {
namespace {

// Shown when no command was recognised, as for 'nutralog --help'. The statuses in its last line
// are the values of ExitStatus, and the command list repeats the names DeclareCommands registers.
const char* kToolHelp =
    "Usage: nutralog COMMAND [OPTIONS] INSTALLATION ...\n"
    "\n"
    "Exports the food database, a person's diary or a person's requirements as CSV\n"
    "or JSON, and imports foods from CSV, on a NUTRALOG installation: the directory\n"
    "that holds DIETFIG.DAT, which names the food and person directories.\n"
    "\n"
    "Commands:\n"
    "  export-foods         every food: category, name, serving and 17 nutrients\n"
    "  export-diary         a person's diary over a date range, one row per item\n"
    "  export-requirements  a person's daily requirements, manual and allowance\n"
    "  report               a person's days as an HTML page for a dietitian\n"
    "  import-foods         foods from a CSV table into the food database\n"
    "  export-meals         the saved meals, one row per item\n"
    "  import-meals         saved meals from a CSV table in export-meals' form\n"
    "  persons              the persons of the installation\n"
    "\n"
    "Options:\n"
    "  -h, --help           show this help and exit\n"
    "\n"
    "'nutralog COMMAND --help' shows a command's options; see also nutralog(1).\n"
    "Exit status: 0 done, 1 failed (an import then changed nothing), 2 usage error.\n";

const char* kExportFoodsHelp =
    "Usage: nutralog export-foods [-f csv|json] [-o FILE] [-c CATEGORY]...\n"
    "                             INSTALLATION\n"
    "\n"
    "Writes the food database: every category and every food with its name, its\n"
    "serving (type, units, ounces, grams) and its 17 nutrients with their units.\n"
    "CSV (RFC 4180, UTF-8) has one row per food; JSON one object per category.\n"
    "import-foods reads the CSV back as the same foods.\n"
    "\n"
    "Options:\n"
    "  -f, --format FORMAT    csv (the default) or json\n"
    "  -o, --output FILE      write FILE instead of standard output\n"
    "  -c, --category NAME    only this category (its display or file name);\n"
    "                         may be given more than once\n"
    "  -h, --help             show this help and exit\n";

// The options both of a person's exports take first.
const char* kPersonExportOptions =
    "  -f, --format FORMAT    csv (the default) or json\n"
    "  -o, --output FILE      write FILE instead of standard output\n"
    "  -p, --person PERSON    the person's number or identifier (see 'nutralog\n"
    "                         persons') or \"FIRST LAST\"; the default person if not\n"
    "                         given\n";

// A std::string, because kPersonExportOptions is a pointer and the compiler joins only adjacent
// literals. That pointer is set before any dynamic initialisation, so it is ready when this text
// is put together at start-up.
const std::string kExportDiaryHelp =
    std::string(
        "Usage: nutralog export-diary [-f csv|json] [-o FILE] [-p PERSON]\n"
        "                             [--from DATE] [--to DATE] [--password-stdin]\n"
        "                             INSTALLATION\n"
        "\n"
        "Writes a person's diary over a range of days: one row per item with its date,\n"
        "meal, food, amount and the nutrients it brought.\n"
        "\n"
        "Options:\n") +
    kPersonExportOptions +
    "      --from DATE        the first day, YYYY-MM-DD (default: the first logged)\n"
    "      --to DATE          the last day, YYYY-MM-DD (default: the last logged)\n"
    "      --password-stdin   read the person's password from standard input\n"
    "  -h, --help             show this help and exit\n";

// Leaves out --from and --to: the command declares no day range, so the parser refuses them as
// unknown options.
const std::string kExportRequirementsHelp =
    std::string(
        "Usage: nutralog export-requirements [-f csv|json] [-o FILE] [-p PERSON]\n"
        "                                    [--password-stdin] INSTALLATION\n"
        "\n"
        "Writes a person's daily requirements as NEEDCALC last saved them: one row per\n"
        "entry (daily calories, the three body figures, the 16 other nutrients) with\n"
        "its unit, the person's own (manual) value and the recommended allowance.\n"
        "\n"
        "Options:\n") +
    kPersonExportOptions +
    "      --password-stdin   read the person's password from standard input\n"
    "  -h, --help             show this help and exit\n";

// Spells out -o and -p itself, since kPersonExportOptions begins with -f and report declares no
// format. Here -n names a nutrient; for the two imports it means check only.
const std::string kReportHelp =
    std::string(
        "Usage: nutralog report [-o FILE] [-p PERSON] [--from DATE] [--to DATE]\n"
        "                       [-n NUTRIENT]... [--password-stdin] INSTALLATION\n"
        "\n"
        "Writes a person's days as one HTML page for a dietitian, which any browser\n"
        "opens and prints without a network: the person, the daily needs and their\n"
        "sources, each day's totals, the week and month charts and the top foods of\n"
        "each nutrient asked for, the weight trend and what the diary does not tell.\n"
        "\n"
        "Options:\n"
        "  -o, --output FILE      write FILE (such as report.html) instead of standard\n"
        "                         output\n"
        "  -p, --person PERSON    the person's number or identifier (see 'nutralog\n"
        "                         persons') or \"FIRST LAST\"; the default person if not\n"
        "                         given\n") +
    "      --from DATE        the first day, YYYY-MM-DD (default: the first logged)\n"
    "      --to DATE          the last day, YYYY-MM-DD (default: the last logged)\n"
    "  -n, --nutrient NAME    chart this nutrient (calories_kcal, sodium_mg, iron,\n"
    "                         \"vit c\" ...); may be given more than once; calories if\n"
    "                         none is given\n"
    "      --password-stdin   read the person's password from standard input\n"
    "  -h, --help             show this help and exit\n";

// The example letters of --nearest are not ASCII, so this source has to be saved and compiled as
// UTF-8 for them to print correctly.
const char* kImportFoodsHelp =
    "Usage: nutralog import-foods [-c CATEGORY [--file NAME]] [-n] [--nearest]\n"
    "                             INSTALLATION FILE\n"
    "\n"
    "Adds the foods of FILE, a CSV table in export-foods' format (- for standard\n"
    "input), to the food database. Each food goes to the category its row names\n"
    "(columns category and category_file), or with -c to the one category given,\n"
    "or to PERSONAL ITEMS. A table needs only the columns name and calories_kcal:\n"
    "an empty ounces or grams cell is worked out from the other, an empty serving\n"
    "code from serving_type, a missing nutrient is 0. A missing category is created\n"
    "(at most 50 categories, 399 foods each). Existing foods are never changed: a\n"
    "row naming a food the category already holds is refused, unless it is that\n"
    "very food, which is left as it is; a row repeated in FILE is added once.\n"
    "Every refused row is reported with its line; then nothing is changed.\n"
    "\n"
    "Options:\n"
    "  -c, --category NAME    put every food into the category of this display name\n"
    "      --file NAME        the file name (1 to 8 characters) of the category\n"
    "                         that -c creates (default: from its display name)\n"
    "  -n, --check            check FILE and report, but change nothing\n"
    "      --nearest          a character the suite's character set lacks becomes\n"
    "                         the nearest it holds (Ł L, ø o, Œ OE)\n"
    "  -h, --help             show this help and exit\n";

const char* kExportMealsHelp =
    "Usage: nutralog export-meals [-f csv|json] [-o FILE] INSTALLATION\n"
    "\n"
    "Writes the installation's saved meals (DIETLOG's S): CSV has one row per item\n"
    "with the meal's name, the food's category file, record and name, the amount,\n"
    "its unit and servings, and the food's serving with its 17 nutrients as they\n"
    "were saved; JSON one object per meal. import-meals reads the CSV back.\n"
    "\n"
    "Options:\n"
    "  -f, --format FORMAT    csv (the default) or json\n"
    "  -o, --output FILE      write FILE instead of standard output\n"
    "  -h, --help             show this help and exit\n";

const char* kImportMealsHelp =
    "Usage: nutralog import-meals [-n] INSTALLATION FILE\n"
    "\n"
    "Adds the saved meals of FILE, a CSV table in export-meals' form (- for standard\n"
    "input). Rows of one meal name make one meal (at most 12 items). A meal already\n"
    "saved with the very same items is left as it is; one saved with other items is\n"
    "refused (saved meals are never changed). Every refused row is reported with\n"
    "its line; then nothing is changed.\n"
    "\n"
    "Options:\n"
    "  -n, --check            check FILE and report, but change nothing\n"
    "  -h, --help             show this help and exit\n";

const char* kPersonsHelp =
    "Usage: nutralog persons INSTALLATION\n"
    "\n"
    "Lists the persons of the installation: number, identifier, first and last\n"
    "name, and whether a password protects them. Either the number or the\n"
    "identifier chooses a person for export-diary and export-requirements.\n"
    "\n"
    "Options:\n"
    "  -h, --help             show this help and exit\n";

// Everything the parser can fill in, for all commands at once. CLI11 keeps references to these
// members, so the object must stay in place and outlive the App. The members of commands that were
// not chosen keep their defaults.
struct CommandLine {
  // Bound to -h of the tool and of each command alike, so 'nutralog -h persons' and 'nutralog
  // persons -h' both show the help of persons.
  bool help = false;
  // The word after -f as typed, shared by the four exports that offer a format; CheckOutput turns
  // it into a TableFormat.
  std::string format = "csv";
  ExportFoodsOptions foods;
  ExportDiaryOptions diary;
  ExportRequirementsOptions requirements;
  ReportOptions report;
  ImportFoodsOptions import;
  PersonsOptions persons;
  OutputOptions exportMeals;
  ImportMealsOptions importMeals;
};

// Registers a command whose -h only sets line.help. CLI11's own help flag would throw out of the
// parse and lead to generated text; this way RunNutralogTool chooses the text.
CLI::App* AddCommand(CLI::App& app, const char* name, CommandLine& line) {
  CLI::App* sub = app.add_subcommand(name);
  // Without arguments this takes away a built-in help flag inherited from app. One left in place
  // would clash with the -h added next, as CLI11 refuses the same option name twice.
  sub->set_help_flag();
  sub->add_flag("-h,--help", line.help);
  return sub;
}

// The installation has no dashes in its name, which makes it positional. Nothing is marked as
// required: a missing word leaves its string empty, for CheckOutput to report in the tool's own
// words.
void AddOutputOptions(CLI::App* sub, OutputOptions& target, CommandLine& line) {
  sub->add_option("-f,--format", line.format);
  sub->add_option("-o,--output", target.output);
  sub->add_option("installation", target.installation);
}

// An empty person stands for the installation's default one. The flag only says where the password
// comes from; PasswordAccepted reads it from standard input later, so it does not stand on the
// command line.
void AddPersonOptions(CLI::App* sub, PersonOptions& person) {
  sub->add_option("-p,--person", person.person);
  sub->add_flag("--password-stdin", person.passwordFromStdin);
}

ExitStatus Usage(ToolStreams io, const std::string& command, const std::string& what) {
  return UsageError(io, command, what);
}

// The options every exporting command shares: the format and the installation.
bool CheckOutput(OutputOptions& target, const std::string& format, std::string& why) {
  // The match is exact, so 'CSV' is refused. why has to come in empty, since the result is read
  // from it: '-f json' without an installation sets the format, then fills why and returns false.
  if (format == "csv") {
    target.format = TableFormat::kCsv;
  } else if (format == "json") {
    target.format = TableFormat::kJson;
  } else {
    why = "unknown format '" + format + "' (csv or json)";
    return false;
  }
  if (target.installation.empty()) why = "no installation directory given";
  return why.empty();
}

// Runs the one command parsed. The parser lets a line pass that lacks a needed word, so the
// branches test for empty strings first. The last step serves persons without testing the name: a
// command added to DeclareCommands needs its own branch above it, or it would be refused for lack
// of an installation.
ExitStatus Dispatch(const std::string& command, CommandLine& line, ToolStreams io) {
  std::string why;
  if (command == "export-foods") {
    if (!CheckOutput(line.foods.target, line.format, why)) return Usage(io, command, why);
    return ExportFoods(line.foods, io);
  }
  if (command == "export-diary") {
    if (!CheckOutput(line.diary.target, line.format, why)) return Usage(io, command, why);
    return ExportDiary(line.diary, io);
  }
  if (command == "export-requirements") {
    if (!CheckOutput(line.requirements.target, line.format, why)) return Usage(io, command, why);
    return ExportRequirements(line.requirements, io);
  }
  if (command == "report") {
    if (line.report.target.installation.empty())
      return Usage(io, command, "no installation directory given");
    return WriteReport(line.report, io);
  }
  if (command == "import-foods") {
    // Positional words are filled in the order declared, so 'import-foods DIR' sets the
    // installation, leaves input empty and ends here. An input of - is not empty and passes.
    if (line.import.installation.empty() || line.import.input.empty())
      return Usage(io, command, "give the installation directory and the CSV file");
    if (!line.import.fileName.empty() && line.import.category.empty())
      return Usage(io, command, "--file names the file of the category given with -c");
    return ImportFoods(line.import, io);
  }
  if (command == "export-meals") {
    if (!CheckOutput(line.exportMeals, line.format, why)) return Usage(io, command, why);
    return ExportMeals(line.exportMeals, io);
  }
  if (command == "import-meals") {
    if (line.importMeals.installation.empty() || line.importMeals.input.empty())
      return Usage(io, command, "give the installation directory and the CSV file");
    return ImportMeals(line.importMeals, io);
  }
  if (line.persons.installation.empty())
    return Usage(io, command, "no installation directory given");
  return ListPersons(line.persons, io);
}

// What is wrong when the line names no command: the parser would list every word it did not
// expect, in no useful order.
std::string UnknownFirstWord(const std::string& word) {
  // For example, 'exprt' is reported as an unknown command and '--formt' as an unknown option. The
  // list of commands is typed by hand and has to follow DeclareCommands.
  if (!word.empty() && word[0] == '-') return "unknown option " + word;
  return "unknown command '" + word +
         "' (export-foods, export-diary, export-requirements, report, import-foods, "
         "export-meals, import-meals or persons)";
}

// The first word a command did not expect: an option it does not have, or a word too many.
std::string UnexpectedWord(const std::string& word) {
  if (!word.empty() && word[0] == '-') return "unknown option " + word;
  return "unexpected argument '" + word + "'";
}

// An empty name gets the general help, which '--help' without a command relies on. A command
// missing from this chain would show that text too, so the names must match DeclareCommands.
std::string HelpOf(const std::string& command) {
  if (command == "export-foods") return kExportFoodsHelp;
  if (command == "export-diary") return kExportDiaryHelp;
  if (command == "export-requirements") return kExportRequirementsHelp;
  if (command == "report") return kReportHelp;
  if (command == "import-foods") return kImportFoodsHelp;
  if (command == "export-meals") return kExportMealsHelp;
  if (command == "import-meals") return kImportMealsHelp;
  if (command == "persons") return kPersonsHelp;
  return kToolHelp;
}

// Every command with its options, filling `line` as the command line is parsed.
void DeclareCommands(CLI::App& app, CommandLine& line) {
  CLI::App* foods = AddCommand(app, "export-foods", line);
  AddOutputOptions(foods, line.foods.target, line);
  // One value for each -c. A list option otherwise goes on taking words, and in '-c FRUIT DIR' the
  // installation DIR would become a second category.
  foods->add_option("-c,--category", line.foods.categories)->allow_extra_args(false);

  CLI::App* diary = AddCommand(app, "export-diary", line);
  AddOutputOptions(diary, line.diary.target, line);
  AddPersonOptions(diary, line.diary.person);
  // Dates stay text here. An empty one leaves that end of the range open, and ReadDayRange judges
  // the others once the command runs.
  diary->add_option("--from", line.diary.from);
  diary->add_option("--to", line.diary.to);

  CLI::App* requirements = AddCommand(app, "export-requirements", line);
  AddOutputOptions(requirements, line.requirements.target, line);
  AddPersonOptions(requirements, line.requirements.person);

  CLI::App* report = AddCommand(app, "report", line);
  // Bound one by one, because AddOutputOptions would give report an -f as well.
  report->add_option("-o,--output", line.report.target.output);
  report->add_option("installation", line.report.target.installation);
  AddPersonOptions(report, line.report.person);
  report->add_option("--from", line.report.from);
  report->add_option("--to", line.report.to);
  report->add_option("-n,--nutrient", line.report.nutrients)->allow_extra_args(false);

  CLI::App* import = AddCommand(app, "import-foods", line);
  import->add_option("-c,--category", line.import.category);
  import->add_option("--file", line.import.fileName);
  import->add_flag("-n,--check", line.import.checkOnly);
  import->add_flag("--nearest", line.import.takeNearest);
  import->add_option("installation", line.import.installation);
  import->add_option("file", line.import.input);

  CLI::App* exportMeals = AddCommand(app, "export-meals", line);
  AddOutputOptions(exportMeals, line.exportMeals, line);

  CLI::App* importMeals = AddCommand(app, "import-meals", line);
  importMeals->add_flag("-n,--check", line.importMeals.checkOnly);
  importMeals->add_option("installation", line.importMeals.installation);
  importMeals->add_option("file", line.importMeals.input);

  CLI::App* persons = AddCommand(app, "persons", line);
  persons->add_option("installation", line.persons.installation);
}

}  // namespace

// Answers in a fixed order: help, then a faulty or missing command, then the command itself. Help
// wins after a failed parse as after a good one and returns kOk. args must hold at least the
// program's name, which CLI11 skips as main's first argument.
ExitStatus RunNutralogTool(const std::vector<std::string>& args, ToolStreams io) {
  // Declared before app and so destroyed after it, since app refers to its members.
  CommandLine line;
  CLI::App app("nutralog", "nutralog");
  app.set_help_flag();
  app.add_flag("-h,--help", line.help);
  // At most one command, so a later word that equals a command's name, such as a directory called
  // persons, is taken as an argument. The lower limit of zero lets a line without a command
  // through, to be refused below in the tool's own words.
  app.require_subcommand(0, 1);

  DeclareCommands(app, line);

  std::vector<const char*> argv;
  // The pointers stay valid because args is not changed and outlives argv. The count is passed
  // along, so no closing null pointer is needed.
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::string command;
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& e) {
    CLI::App* chosen = nullptr;
    // The command recognised before the parse failed is still listed. With the limit of one, this
    // loop finds it or leaves command empty and chosen null.
    for (CLI::App* sub : app.get_subcommands()) {
      command = sub->get_name();
      chosen = sub;
    }
    if (line.help) {  // help wins over whatever else is wrong with the line
      io.out << HelpOf(command);
      return ExitStatus::kOk;
    }
    // With no command recognised, the first word after the program's name is the one to name. The
    // size test keeps args[1] within bounds.
    if (command.empty() && args.size() > 1) return Usage(io, "", UnknownFirstWord(args[1]));
    // Only an ExtrasError is about surplus words; -o without a file, say, is told in the parser's
    // words. In 'nutralog --bad persons DIR' the surplus word stays with app and not with persons,
    // so remaining() is empty and the parser's message serves there too.
    if (chosen && dynamic_cast<const CLI::ExtrasError*>(&e) && !chosen->remaining().empty())
      return Usage(io, command, UnexpectedWord(chosen->remaining().front()));
    return Usage(io, command, e.what());
  }
  for (CLI::App* sub : app.get_subcommands()) command = sub->get_name();
  // Tested before the empty command, or 'nutralog --help' would be refused as naming no command.
  if (line.help) {
    io.out << HelpOf(command);
    return ExitStatus::kOk;
  }
  if (command.empty()) return Usage(io, "", "no command given");
  return Dispatch(command, line, io);
}

}  // namespace nutra::suite
