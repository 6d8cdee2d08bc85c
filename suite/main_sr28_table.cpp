// nutralog-sr28-table: builds the whole food table from the USDA SR28 files and the starter
// table at build time: nutralog-sr28-table SR28_DIR STARTER_CSV OUT_CSV. The table is written
// beside OUT_CSV first and renamed over it, so a stopped build leaves no half table.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "suite/usda_release.h"
#include "suite/whole_table.h"

namespace {

bool ReadWhole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return static_cast<bool>(in) && !out.empty();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace nutra::suite;
  if (argc != 4) {
    std::fprintf(stderr, "usage: nutralog-sr28-table SR28_DIR STARTER_CSV OUT_CSV\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::string abbrev, descriptions, weights, starter;
  for (auto [path, text] :
       {std::pair{dir + "/ABBREV.txt", &abbrev}, std::pair{dir + "/FOOD_DES.txt", &descriptions},
        std::pair{dir + "/WEIGHT.txt", &weights}, std::pair{std::string(argv[2]), &starter}})
    if (!ReadWhole(path, *text)) {
      std::fprintf(stderr, "nutralog-sr28-table: cannot read %s\n", path.c_str());
      return 1;
    }
  UsdaRelease release;
  WholeTable table;
  std::string error;
  if (!ReadUsdaRelease(abbrev, descriptions, weights, release, error) ||
      !BuildWholeTable(starter, release, table, error)) {
    std::fprintf(stderr, "nutralog-sr28-table: %s\n", error.c_str());
    return 1;
  }
  const std::string out = argv[3];
  const std::string temporary = out + ".new";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << table.csv;
    if (!file.flush()) {
      std::fprintf(stderr, "nutralog-sr28-table: cannot write %s\n", temporary.c_str());
      return 1;
    }
  }
  if (std::rename(temporary.c_str(), out.c_str()) != 0) {
    std::fprintf(stderr, "nutralog-sr28-table: cannot rename %s\n", temporary.c_str());
    return 1;
  }
  std::printf("nutralog-sr28-table: %d foods in %zu categories\n", table.foods,
              table.categories.size());
  return 0;
}
