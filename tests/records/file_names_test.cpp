// The one rule for a category's file name, as PANTRY, DIETLOG, the installer and the nutralog
// tool apply it to a typed or stored name before its food file is made or opened.
#include "records/file_names.h"

#include <gtest/gtest.h>

namespace nutra::records {
namespace {

TEST(FileNames, ACategoryFileName) {
  const std::pair<const char*, bool> cases[] = {
      {"FRUIT", true},   {"fruit", true},   {"FRUIT   ", true},  // trailing blanks do not count
      {"A1_B-C~", true}, {"{X}$", true},    {"NO-FILE", true},   // the marker is the caller's
      {"PERSITM", true}, {"", false},       {"        ", false}, {"TOOLONGNM", false},
      {"MY CAT", false}, {"MY.CAT", false}, {"..", false},       {"../X", false},
      {"A\\B", false},   {"C:X", false},    {"A*", false},       {"\x82T\x82", false},
      {"\tTAB", false},  {"CON", false},    {"con", false},      {"LPT1", false},
      {"COM9", false},   {"CLOCK$", false}, {"COM0", true},      {"LPT10", true},
  };
  for (const auto& [name, ok] : cases) EXPECT_EQ(IsCategoryFileName(name), ok) << name;
}

}  // namespace
}  // namespace nutra::records
