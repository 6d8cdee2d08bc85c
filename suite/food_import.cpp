#include "suite/food_import.h"

#include <ostream>

#include "pantry/category_directory.h"
#include "records/category_file.h"
#include "records/fixed_text.h"
#include "suite/cp437_text.h"
#include "suite/food_import_plan.h"
#include "suite/tool_installation.h"
#include "suite/tool_output.h"

namespace nutra::suite {
namespace {

constexpr const char* kCommand = "import-foods";

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string Words(FileError e) {
  return std::string(FileErrorWords(e)) + " (error " + std::to_string(FileErrorNumber(e)) + ")";
}

// What a run stopped while creating a category's food file leaves: a file that no category
// lists, empty (stopped before its header was written) or holding only the header of an empty
// food file (stopped before the category was listed). Such a file is taken over.
enum class Leftover { kNone, kEmptyFile, kEmptyFoodFile };

Leftover LeftoverOf(ToolInstallation& inst, const std::string& path) {
  if (inst.files.Open(kDataSlot, path, records::kFoodRecordLength, OpenMode::kExisting) !=
      FileError::kNone)
    return Leftover::kNone;
  Leftover found = Leftover::kNone;
  records::FoodFileCheck check;
  if (inst.files.ByteSize(kDataSlot) == 0) {
    found = Leftover::kEmptyFile;
  } else if (records::CheckFoodFile(inst.files, kDataSlot, check).ok() &&
             check.state == records::FoodFileState::kUsable && check.last() == 1 &&
             inst.files.ByteSize(kDataSlot) == records::kFoodRecordLength) {
    found = Leftover::kEmptyFoodFile;
  }
  inst.files.Close(kDataSlot);
  return found;
}

// The category given with -c, as the suite's bytes in capitals (typed names are capitals).
bool ReadTarget(const ImportFoodsOptions& o, ImportTarget& target, std::string& why) {
  if (o.category.empty()) return true;
  Cp437Text name = Utf8ToCp437(o.category);
  std::string display = name.ok ? records::TrimTrailingBlanks(Upper(name.bytes)) : "";
  if (!name.ok || display.find_first_not_of(' ') == std::string::npos ||
      display.size() > records::kCategoryDisplayNameWidth) {
    why = "-c " + o.category + ": a category's display name is 1 to 26 characters" +
          (name.ok ? "" : " (" + name.fault + ")");
    return false;
  }
  target.category = display;
  target.fileName = Upper(o.fileName);
  return true;
}

void ReportRefusals(ToolStreams io, const std::string& input, const ImportPlan& plan) {
  for (const RefusedRow& r : plan.refused)
    io.err << "nutralog: import-foods: " << input << ", line " << r.line << ": " << r.reason
           << "\n";
  io.err << "nutralog: import-foods: " << plan.refused.size()
         << (plan.refused.size() == 1 ? " row" : " rows") << " refused; nothing was imported\n";
}

// Creates (or takes over) a new category's food file, then lists it in CATTY.DAT.
bool AddCategory(ToolInstallation& inst, const CategorySnapshot& c, int count, std::string& why) {
  std::string path = FoodPath(inst, c.fileName + ".DAT");
  Leftover leftover = LeftoverOf(inst, path);
  if (leftover != Leftover::kEmptyFoodFile) {
    FileError e = inst.files.Open(kDataSlot, path, records::kFoodRecordLength, OpenMode::kCreate);
    if (e == FileError::kNone && inst.files.ByteSize(kDataSlot) != 0) {
      why = path + " appeared while importing; nothing more was written";
      return false;
    }
    records::FileResult r = e == FileError::kNone ? records::CreateFoodFile(inst.files, kDataSlot)
                                                  : records::FileResult{e, 1};
    inst.files.Close(kDataSlot);
    if (!r.ok()) {
      why = path + ": " + Words(r.error);
      return false;
    }
  }
  std::string dir = FoodPath(inst, records::kCategoryFileName);
  FileError e =
      inst.files.Open(kListSlot, dir, records::kCategoryRecordLength, OpenMode::kExisting);
  records::FileResult r{e, 0};
  records::CategoryAppend added = records::CategoryAppend::kChanged;
  if (e == FileError::kNone)
    added = records::AppendCategory(
        inst.files, kListSlot,
        {records::FixedWidth(c.fileName, records::kCategoryFileNameWidth),
         records::FixedWidth(c.displayName, records::kCategoryDisplayNameWidth)},
        count, r);
  inst.files.Close(kListSlot);
  if (!r.ok())
    why = dir + ": " + Words(r.error);
  else if (added != records::CategoryAppend::kAppended)
    why = dir + " was changed by another program while importing";
  return why.empty();
}

// Adds the foods to the category's file, each record before the count that holds it, after
// checking that the file still holds the foods it held when they were checked.
bool AppendFoods(ToolInstallation& inst, const CategorySnapshot& c, size_t heldBefore,
                 const std::vector<FoodFields>& foods, std::string& why) {
  std::string path = FoodPath(inst, c.fileName + ".DAT");
  FileError e = inst.files.Open(kDataSlot, path, records::kFoodRecordLength, OpenMode::kExisting);
  records::FoodFileCheck check;
  records::FileResult r{e, 0};
  if (r.ok()) r = records::CheckFoodFile(inst.files, kDataSlot, check);
  int last = check.last();
  if (r.ok() &&
      (check.state != records::FoodFileState::kUsable || last != static_cast<int>(heldBefore) + 1))
    why = path + " was changed by another program while importing";
  for (size_t i = 0; r.ok() && why.empty() && i < foods.size(); ++i, ++last)
    r = records::AppendFood(inst.files, kDataSlot, last, FoodOfFields(foods[i]));
  inst.files.Close(kDataSlot);
  if (!r.ok()) why = path + ": " + Words(r.error);
  return why.empty();
}

std::string Summary(const ImportPlan& plan, const std::vector<CategorySnapshot>& database,
                    bool checkOnly) {
  std::string out = std::to_string(plan.foodsToAdd) + (plan.foodsToAdd == 1 ? " food" : " foods") +
                    (checkOnly ? " can be added" : " added");
  std::string parts;
  for (const CategoryAdditions& a : plan.additions) {
    bool created = a.category >= database.size();
    const CategorySnapshot& c =
        created ? plan.newCategories[a.category - database.size()] : database[a.category];
    parts += (parts.empty() ? "" : ", ") + c.displayName + (created ? " (new category) " : " ") +
             std::to_string(a.foods.size());
  }
  if (!parts.empty()) out += ": " + parts;
  if (plan.alreadyThere > 0)
    out += "; " + std::to_string(plan.alreadyThere) +
           (plan.alreadyThere == 1 ? " row was a food" : " rows were foods") +
           " already there, left as " + (plan.alreadyThere == 1 ? "it is" : "they are");
  if (checkOnly) out += "; nothing was changed";
  return out + "\n";
}

ExitStatus Apply(ToolInstallation& inst, const ImportPlan& plan,
                 const std::vector<CategorySnapshot>& database, ToolStreams io) {
  std::string why;
  int categories = static_cast<int>(database.size());
  for (const CategoryAdditions& a : plan.additions) {
    bool created = a.category >= database.size();
    const CategorySnapshot& c =
        created ? plan.newCategories[a.category - database.size()] : database[a.category];
    if (created && !AddCategory(inst, c, categories++, why)) break;
    if (!AppendFoods(inst, c, c.foods.size(), a.foods, why)) break;
  }
  if (!why.empty())
    return Fail(io, kCommand,
                why +
                    "\nthe foods written before it are whole; run the import "
                    "again to add the rest");
  io.out << Summary(plan, database, false);
  return ExitStatus::kOk;
}

}  // namespace

ExitStatus ImportFoods(const ImportFoodsOptions& options, ToolStreams io) {
  ToolInstallation inst(options.installation);
  return ImportFoodsInto(inst, options, io);
}

ExitStatus ImportFoodsInto(ToolInstallation& inst, const ImportFoodsOptions& options,
                           ToolStreams io) {
  ImportTarget target;
  std::string why, csv;
  if (!ReadTarget(options, target, why)) return UsageError(io, kCommand, why);
  std::vector<CategorySnapshot> database;
  if (!ReadInput(io, options.input, csv, why) || !OpenInstallation(inst, why) ||
      !ReadFoodDatabase(inst, database, why))
    return Fail(io, kCommand, why);
  target.fileExists = [&](const std::string& name) {
    std::string path = FoodPath(inst, name + ".DAT");
    return inst.files.Exists(path) && LeftoverOf(inst, path) == Leftover::kNone;
  };
  ImportPlan plan = PlanFoodImport(csv, database, target);
  const std::string input = options.input == "-" ? "standard input" : options.input;
  if (!plan.unusedColumns.empty()) {
    std::string list;
    for (const std::string& c : plan.unusedColumns) list += (list.empty() ? "" : ", ") + c;
    io.err << "nutralog: " << kCommand << ": " << input << ": not imported: the column"
           << (plan.unusedColumns.size() > 1 ? "s " : " ") << list << "\n";
  }
  if (!plan.refused.empty()) {
    ReportRefusals(io, input, plan);
    return ExitStatus::kFailure;
  }
  if (options.checkOnly) {
    io.out << Summary(plan, database, true);
    return ExitStatus::kOk;
  }
  return Apply(inst, plan, database, io);
}

}  // namespace nutra::suite
