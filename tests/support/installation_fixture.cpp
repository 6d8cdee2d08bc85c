/*
 * Builds small installations on disk for the tests, using the record encoders of the records
 * library. The fixture functions return file contents as bytes; WriteInstallation puts them under
 * FOOD and PERSONS with the configuration file above them, and WriteStandardInstallation calls it
 * with a fixed set of foods and persons. Header counts and person identifiers both number records
 * from 1 with the header as the first, so data starts at record 2.
 */
#include "tests/support/installation_fixture.h"

#include "base/numbers.h"
#include "platform/file_system.h"
#include "records/category_file.h"
#include "records/config_file.h"
#include "records/fixed_text.h"
#include "records/food_file.h"
#include "records/personnel_file.h"
#include "records/requirement_file.h"
#include "tests/support/headless.h"

namespace nutra::test {
namespace {

std::string Field(double v, size_t width) {
  std::string out;
  // A number that cannot be fitted to the width becomes "0", so the field always has its full
  // width.
  if (!FitNumberText(NumberText(v), width, out)) out = "0";
  return Pad(out, width);
}

}  // namespace

std::string FoodRecordFixture(const FixtureFood& f) {
  records::Food food;
  food.name = f.name;
  food.ounces = Field(f.ounces, records::kFoodValueWidth);
  food.grams = Field(f.grams, records::kFoodValueWidth);
  // Every nutrient gets 1 first; calories are set afterwards, as the fill would overwrite them.
  food.nutrients.fill(Field(1, records::kFoodValueWidth));
  food.nutrient(records::Nutrient::kCalories) = Field(f.calories, records::kFoodValueWidth);
  food.units = "001";
  food.servingCode = "01";
  return records::EncodeFood(food);
}

std::string FoodFileFixture(const std::vector<FixtureFood>& foods) {
  // The header counts itself: three foods give 4, and an empty list gives 1.
  std::string out = records::EncodeFoodHeader(static_cast<int>(foods.size()) + 1);
  for (const auto& f : foods) out += FoodRecordFixture(f);
  return out;
}

std::string CategoryDirectoryFixture(const std::vector<FixtureCategory>& categories) {
  std::string out = records::EncodeCategoryHeader(static_cast<int>(categories.size()) + 1);
  for (const auto& c : categories) out += records::EncodeCategory({c.fileName, c.displayName});
  return out;
}

std::string RequirementFileFixture() {
  std::string out;
  // Puts an empty record in each place before kVersionRecord, so that the version record lands at
  // its own number.
  for (int r = 1; r < records::kVersionRecord; ++r) out += records::RequirementRecord().bytes();
  return out + records::RequirementVersionRecord();
}

void WriteInstallation(const std::string& dir, const std::vector<FixtureCategory>& categories,
                       const std::vector<std::pair<std::string, std::string>>& persons) {
  std::string firstId;
  std::string prs = records::EncodePersonnelHeader(static_cast<int>(persons.size()) + 1);
  int r = 2;
  for (const auto& [last, first] : persons) {
    // The identifier is made from the last name and the record number, so r must keep step with
    // the order in which persons are appended to prs.
    std::string id = records::PersonFileId(last, r);
    // The first person becomes the default person in the configuration; with no persons the
    // identifier stays empty.
    if (firstId.empty()) firstId = id;
    prs += records::EncodePerson(
        {last, first, records::ScramblePassword(Pad("", records::kPersonPasswordWidth)), id});
    WriteFile(dir + "/PERSONS/" + records::RequirementFileName(id), RequirementFileFixture());
    ++r;
  }
  WriteFile(dir + "/PERSONS/DIETPRS.PRS", prs);
  bool hasPersonal = false;
  for (const auto& c : categories) {
    WriteFile(dir + "/FOOD/" + c.fileName + ".DAT", FoodFileFixture(c.foods));
    if (c.fileName == "PERSITM") hasPersonal = true;
  }
  // The personal file is written even when no category names it, and then CATTY.DAT does not list
  // it. The name is compared exactly, in upper case.
  if (!hasPersonal) WriteFile(dir + "/FOOD/PERSITM.DAT", FoodFileFixture({}));
  WriteFile(dir + "/FOOD/CATTY.DAT", CategoryDirectoryFixture(categories));
  WriteFile(dir + "/DIETFIG.DAT",
            ConfigFileBytes(records::kSuiteVersion, "FOOD\\", "PERSONS\\", firstId, "MASTER"));
  WriteFile(dir + "/HUBMENU.EXE", "");
}

void WriteStandardInstallation(const std::string& dir) {
  WriteInstallation(dir,
                    {{"DAIRY",
                      "DAIRY AND EGG PRODUCTS",
                      {{"MILK, WHOLE", 8.61, 244, 149},
                       {"CHEESE, CHEDDAR", 1, 28.35, 114},
                       {"EGG, WHOLE", 1.76, 50, 72}}},
                     {"FRUITS",
                      "FRUITS AND FRUIT JUICES",
                      {{"APPLE, RAW", 6.42, 182, 95}, {"BANANA, RAW", 4.16, 118, 105}}},
                     {"GRAINS", "CEREAL GRAINS AND PASTA", {{"RICE, WHITE, CKD", 5.57, 158, 205}}},
                     {"PERSITM", "PERSONAL ITEMS", {}}},
                    {{"SMITH", "ANN"}, {"JONES", "BOB"}});
}

// Record counts the header, so the first person is record 2. The person is read whole and only the
// password changed, which keeps the names and identifier as they were.
Status SetPersonPassword(const std::string& dir, int record, std::string_view password) {
  FileSystem fs(dir);
  const FileError opened =
      fs.Open(1, "PERSONS\\DIETPRS.PRS", records::kPersonnelRecordLength, OpenMode::kExisting);
  if (opened != FileError::kNone) return Status::Fault(opened);
  records::Person p;
  Status r = records::ReadPerson(fs, 1, record, p);
  if (r.ok()) {
    // The password is brought to 8 characters before scrambling, so a short one is scrambled
    // together with its padding.
    p.password = records::ScramblePassword(records::FixedWidth(password, 8));
    r = records::WriteRecord(fs, 1, record, records::EncodePerson(p));
  }
  // Reached after a failed read or write too, so file number 1 is closed on each path that opened
  // it.
  fs.Close(1);
  return r;
}

}  // namespace nutra::test
