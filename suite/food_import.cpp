#include "suite/food_import.h"

#include <ostream>

#include "base/cp437_text.h"
#include "base/text.h"
#include "platform/cp437.h"
#include "records/category_file.h"
#include "records/fixed_text.h"
#include "records/vitamin_a_file.h"
#include "suite/food_import_plan.h"
#include "suite/message_text.h"
#include "suite/tool_installation.h"
#include "suite/tool_output.h"

namespace nutra::suite {
namespace {

constexpr const char* kCommand = "import-foods";

std::string Words(FileError e) {
  return std::string(FileErrorWords(e)) + " (error " + std::to_string(FileErrorNumber(e)) + ")";
}

// A file that no category lists and that holds no food (empty, or the header alone): what a
// run stopped while adding a category leaves. It is taken for the new category.
bool IsLeftOver(Installation& inst, const std::string& path) {
  if (inst.files.Open(kDataSlot, path, records::kFoodRecordLength, OpenMode::kExisting) !=
      FileError::kNone)
    return false;
  bool leftOver = records::FoodFileIsLeftOver(inst.files, kDataSlot);
  inst.files.Close(kDataSlot);
  return leftOver;
}

// The category given with -c, as the suite's bytes in capitals (typed names are capitals).
bool ReadTarget(const ImportFoodsOptions& o, ImportTarget& target, std::string& why) {
  target.takeNearest = o.takeNearest;
  if (o.category.empty()) return true;
  Cp437Text name = Utf8ToCp437(o.category, o.takeNearest);
  std::string display = name.ok ? TrimRight(Upper(name.bytes)) : "";
  if (!name.ok || display.find_first_not_of(' ') == std::string::npos ||
      display.size() > records::kCategoryDisplayNameWidth) {
    why = "-c " + Piece(o.category) + ": a category's display name is 1 to 26 characters" +
          (name.ok ? "" : " (" + name.fault + ")");
    return false;
  }
  target.category = display;
  target.fileName = Upper(o.fileName);
  return true;
}

// The first refusals with their reasons, then how many more there are: a table of a million
// bad rows gets a screenful, not a million lines.
void ReportRefusals(ToolStreams io, const std::string& input, const ImportPlan& plan) {
  for (const RefusedRow& r : plan.refused)
    io.err << "nutralog: import-foods: " << input << ", line " << r.line << ": " << r.reason
           << "\n";
  if (plan.refusedRows > plan.refused.size())
    io.err << "nutralog: import-foods: … and "
           << WithThousands(plan.refusedRows - plan.refused.size()) << " more rows refused\n";
  io.err << "nutralog: import-foods: " << WithThousands(plan.refusedRows)
         << (plan.refusedRows == 1 ? " row" : " rows") << " refused; nothing was imported\n";
}

// Creates (or takes over) a new category's food file, then lists it in CATTY.DAT.
bool AddCategory(Installation& inst, const CategorySnapshot& c, int count, std::string& why) {
  std::string path = FoodPath(inst, c.fileName + ".DAT");
  bool leftOver = IsLeftOver(inst, path);
  FileError e = inst.files.Open(kDataSlot, path, records::kFoodRecordLength,
                                leftOver ? OpenMode::kExisting : OpenMode::kCreateNew);
  Status made = Status::Fault(e, 1);
  if (made.ok() && inst.files.ByteSize(kDataSlot) == 0)  // new, or left empty
    made = records::CreateFoodFile(inst.files, kDataSlot);
  inst.files.Close(kDataSlot);
  if (e == FileError::kAlreadyExists) {
    why = Cp437ToUtf8(path) + " was made by another program while importing";
    return false;
  }
  if (!made.ok()) {
    why = Cp437ToUtf8(path) + ": " + Words(made.fault());
    return false;
  }
  std::string dir = FoodPath(inst, records::kCategoryFileName);
  FileError opened =
      inst.files.Open(kListSlot, dir, records::kCategoryRecordLength, OpenMode::kExisting);
  Status r = Status::Fault(opened, 0);
  if (opened == FileError::kNone)
    r = records::AppendCategory(
        inst.files, kListSlot,
        {records::FixedWidth(c.fileName, records::kCategoryFileNameWidth),
         records::FixedWidth(c.displayName, records::kCategoryDisplayNameWidth)},
        count);
  inst.files.Close(kListSlot);
  if (r.is(Status::Code::kFileFault))
    why = Cp437ToUtf8(dir) + ": " + Words(r.fault());
  else if (!r.ok())
    why = Cp437ToUtf8(dir) + " was changed by another program while importing";
  return why.empty();
}

// Adds the foods to the category's file, each record before the count that holds it, after
// checking that the file still holds the foods it held when they were checked.
bool AppendFoods(Installation& inst, const CategorySnapshot& c, size_t heldBefore,
                 const CategoryAdditions& foods, std::string& why) {
  std::string path = FoodPath(inst, c.fileName + ".DAT");
  FileError e = inst.files.Open(kDataSlot, path, records::kFoodRecordLength, OpenMode::kExisting);
  Status r = Status::Fault(e, 0);
  // The category's foods are added under one hold of the file's lock, checked under it.
  if (r.ok())
    r = records::AppendFoodRecordsBehind(inst.files, kDataSlot, static_cast<int>(heldBefore) + 1,
                                         foods.records)
            .result;
  inst.files.Close(kDataSlot);
  if (r.is(Status::Code::kChanged))
    why = Cp437ToUtf8(path) + " was changed by another program while importing";
  else if (!r.ok())
    why = Cp437ToUtf8(path) + ": " + Words(r.fault());
  return why.empty();
}

// Writes the vitamin A in µg of the category's foods into its companion file, after the foods.
bool AppendVitaminA(Installation& inst, const CategorySnapshot& c,
                    const std::vector<records::VitaminARecord>& vitaminA, std::string& why) {
  const std::string path = FoodPath(inst, records::VitaminAFileName(c.fileName));
  int written = 0;
  Status r = records::AppendVitaminARecords(inst.files, kDataSlot, path, vitaminA, written);
  if (!r.ok()) why = Cp437ToUtf8(path) + ": " + Words(r.fault());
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
    if (a.count() == 0) continue;  // only vitamin A for foods there
    parts += (parts.empty() ? "" : ", ") + Cp437ToUtf8(c.displayName) +
             (created ? " (new category) " : " ") + std::to_string(a.count());
  }
  if (!parts.empty()) out += ": " + parts;
  if (plan.alreadyThere > 0)
    out += "; " + std::to_string(plan.alreadyThere) +
           (plan.alreadyThere == 1 ? " row was a food" : " rows were foods") +
           " already there, left as " + (plan.alreadyThere == 1 ? "it is" : "they are");
  if (plan.repeated > 0)
    out += "; " + std::to_string(plan.repeated) +
           (plan.repeated == 1 ? " row repeated an earlier row" : " rows repeated earlier rows") +
           ", added once";
  if (plan.vitaminA > 0)
    out += "; vitamin A in \u00b5g for " + std::to_string(plan.vitaminA) +
           (plan.vitaminA == 1 ? " food" : " foods");
  if (checkOnly) out += "; nothing was changed";
  return out + "\n";
}

ExitStatus Apply(Installation& inst, const ImportPlan& plan,
                 const std::vector<CategorySnapshot>& database, ToolStreams io) {
  std::string why;
  int categories = static_cast<int>(database.size());
  for (const CategoryAdditions& a : plan.additions) {
    bool created = a.category >= database.size();
    const CategorySnapshot& c =
        created ? plan.newCategories[a.category - database.size()] : database[a.category];
    if (created && !AddCategory(inst, c, categories++, why)) break;
    if (a.count() > 0 && !AppendFoods(inst, c, c.foods.size(), a, why)) break;
    if (!a.vitaminA.empty() && !AppendVitaminA(inst, c, a.vitaminA, why)) break;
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
  Installation inst(options.installation);
  return ImportFoodsInto(inst, options, io);
}

ExitStatus ImportFoodsInto(Installation& inst, const ImportFoodsOptions& options, ToolStreams io) {
  ImportTarget target;
  std::string why, csv;
  if (!ReadTarget(options, target, why)) return UsageError(io, kCommand, why);
  std::vector<CategorySnapshot> database;
  if (!ReadInput(io, options.input, csv, why) || !OpenInstallation(inst, why) ||
      !ReadFoodDatabase(inst, database, why))
    return Fail(io, kCommand, why);
  target.fileExists = [&](const std::string& name) {
    std::string path = FoodPath(inst, name + ".DAT");
    return inst.files.Exists(path) && !IsLeftOver(inst, path);
  };
  ImportPlan plan = PlanFoodImport(csv, database, target);
  const std::string input = options.input == "-" ? "standard input" : options.input;
  if (!plan.unusedColumns.empty()) {
    // The first ones by name, the rest counted.
    constexpr size_t kNamed = 10;
    std::string list;
    for (size_t i = 0; i < plan.unusedColumns.size() && i < kNamed; ++i)
      list += (list.empty() ? "" : ", ") + plan.unusedColumns[i];
    if (plan.unusedColumns.size() > kNamed)
      list += " … and " + WithThousands(plan.unusedColumns.size() - kNamed) + " more";
    io.err << "nutralog: " << kCommand << ": " << input << ": not imported: the column"
           << (plan.unusedColumns.size() > 1 ? "s " : " ") << list << "\n";
  }
  // CR LF and LF are what every program writes; other forms are read too, and said so, as a
  // file from an old program may be one the user did not expect.
  if (std::string form = LineEndForm(plan.lineEnds); form == "CR" || form.starts_with("mixed"))
    io.err << "nutralog: " << kCommand << ": " << input
           << (form == "CR" ? ": its lines end in CR alone (as old Macintosh programs wrote them)"
                            : ": its line ends are " + form + " (each is taken as a line end)")
           << "\n";
  if (plan.refusedRows > 0) {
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
