// The options of the nutralog tool's commands, as the command line gives them to the export
// and import components.
#pragma once

#include <string>
#include <vector>

namespace nutra::suite {

enum class TableFormat { kCsv, kJson };

struct OutputOptions {
  std::string installation;  // the directory that holds DIETFIG.DAT
  TableFormat format = TableFormat::kCsv;
  std::string output;  // a file; "" or "-" for standard output
};

struct ExportFoodsOptions {
  OutputOptions target;
  std::vector<std::string> categories;  // display or file names; empty for every category
};

struct PersonOptions {
  std::string person;  // number, identifier or "FIRST LAST"; "" for the default person
  bool passwordFromStdin = false;
};

struct ExportDiaryOptions {
  OutputOptions target;
  PersonOptions person;
  std::string from, to;  // YYYY-MM-DD; "" for the first (last) day logged
};

struct ExportRequirementsOptions {
  OutputOptions target;
  PersonOptions person;
};

struct ReportOptions {
  OutputOptions target;  // the page goes to target.output; no format to choose
  PersonOptions person;
  std::string from, to;                // as for export-diary
  std::vector<std::string> nutrients;  // the nutrients charted; empty for calories
};

struct ImportFoodsOptions {
  std::string installation;
  std::string input;     // a file; "-" for standard input
  std::string category;  // "" to take each row's category columns
  std::string fileName;  // the file name of a category created for `category`
  bool checkOnly = false;
  bool takeNearest = false;  // characters outside the character set become the nearest held
};

struct PersonsOptions {
  std::string installation;
};

}  // namespace nutra::suite
