#include "tests/support/installation_fixture.h"

#include "common/config_file.h"
#include "common/numbers.h"
#include "tests/support/headless.h"

namespace nutra::test {
namespace {

std::string Field(double v, size_t width) {
  std::string out;
  if (!FitNumberText(NumberText(v), width, out)) out = "0";
  return Pad(out, width);
}

}  // namespace

std::string FoodRecordFixture(const FixtureFood& f) {
  std::string r = Pad(f.name, 30) + Field(f.ounces, 5) + Field(f.grams, 5) + Field(f.calories, 5);
  for (int i = 5; i <= 20; ++i) r += Field(1, 5);
  return r + "001" + "01" + "\r\n";
}

std::string FoodFileFixture(const std::vector<FixtureFood>& foods) {
  std::string header = Pad(NumberText(static_cast<double>(foods.size() + 1)), 30) + " " +
                       Pad("VERSION 1.1A", 14) + std::string(85, ' ') + "\r\n";
  std::string out = header;
  for (const auto& f : foods) out += FoodRecordFixture(f);
  return out;
}

std::string CategoryDirectoryFixture(const std::vector<FixtureCategory>& categories) {
  std::string out = Pad(NumberText(static_cast<double>(categories.size() + 1)), 8) +
                    Pad("VERSION 1.1A", 26) + "\r\n";
  for (const auto& c : categories) out += Pad(c.fileName, 8) + Pad(c.displayName, 26) + "\r\n";
  return out;
}

std::string RequirementFileFixture() {
  std::string rec(40, '\0');
  std::string out;
  for (int r = 1; r <= 371; ++r) out += rec;
  return out + Pad("VERSION 1.1A", 40);
}

void WriteInstallation(const std::string& dir, const std::vector<FixtureCategory>& categories,
                       const std::vector<std::pair<std::string, std::string>>& persons) {
  std::string firstId;
  std::string prs = Pad(NumberText(static_cast<double>(persons.size() + 1)), 25) +
                    Pad("VERSION 1.1A", 25) + std::string(16, ' ') + "\r\n";
  int r = 2;
  for (const auto& [last, first] : persons) {
    std::string id = Pad(Pad(last, 25).substr(0, 4) + std::to_string(r), 8);
    if (firstId.empty()) firstId = id;
    prs += Pad(last, 25) + Pad(first, 25) + ScramblePassword(Pad("", 8)) + id + "\r\n";
    std::string idTrim = id.substr(0, id.find(' '));
    WriteFile(dir + "/PERSONS/" + idTrim + ".PRS", RequirementFileFixture());
    ++r;
  }
  WriteFile(dir + "/PERSONS/DIETPRS.PRS", prs);
  bool hasPersonal = false;
  for (const auto& c : categories) {
    WriteFile(dir + "/FOOD/" + c.fileName + ".DAT", FoodFileFixture(c.foods));
    if (c.fileName == "PERSITM") hasPersonal = true;
  }
  if (!hasPersonal) WriteFile(dir + "/FOOD/PERSITM.DAT", FoodFileFixture({}));
  WriteFile(dir + "/FOOD/CATTY.DAT", CategoryDirectoryFixture(categories));
  WriteFile(dir + "/DIETFIG.DAT",
            ConfigFileBytes("VERSION 1.1A", "FOOD\\", "PERSONS\\", firstId, "MASTER"));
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

}  // namespace nutra::test
