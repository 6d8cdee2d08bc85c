// The tool's exports written as they are read: a diary much longer than one read of records,
// logged out of order, still lists its items by day, meal and order of logging and its weights
// by day; a damaged record anywhere gives no part of a table; a food database exports a
// category at a time and still refuses as a whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "base/csv_table.h"
#include "platform/child_process.h"
#include "records/diary_file.h"
#include "tests/suite/tool_run.h"
#include "tests/support/diary_entries.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra {
namespace {

using test::TempDir;
using test::Tool;

struct Logged {
  long day;  // days after 1 January 2026
  int meal;
  int order;  // the order of logging
  std::string food;
};

// 700 items over 40 days, each day's items logged in turns with the other days' and its meals
// in turns (so neither the days nor the meals come in order in the file), every eleventh item
// deleted, and a weight on every fourth day, logged after the items; what the export should
// list, in its order.
std::vector<Logged> WriteLongDiary(const std::string& dir, std::vector<long>& weighedDays) {
  std::vector<DiaryEntry> entries;
  std::vector<Logged> listed;
  for (int n = 0; n < 700; ++n) {
    const long day = (n * 37) % 40;
    DiaryEntry e = test::Serving(AddDays({2026, 1, 1}, static_cast<int>(day)),
                                 static_cast<Meal>((n * 3 + n / 40) % kMeals), "DAIRY", 2,
                                 "FOOD " + std::to_string(n));
    e.eaten[0] = static_cast<float>(n);
    if (n % 11 == 0)
      e.kind = EntryKind::kDeleted;
    else
      listed.push_back({day, static_cast<int>(e.meal), n, e.foodName});
    entries.push_back(e);
  }
  for (long day = 36; day >= 0; day -= 4) {  // logged latest day first
    entries.push_back(test::Weighed(AddDays({2026, 1, 1}, static_cast<int>(day)), 150 + day));
    weighedDays.push_back(day);
  }
  std::sort(weighedDays.begin(), weighedDays.end());
  EXPECT_TRUE(test::AddToDiary(dir, "SMIT2", entries).ok());
  std::sort(listed.begin(), listed.end(), [](const Logged& a, const Logged& b) {
    if (a.day != b.day) return a.day < b.day;
    if (a.meal != b.meal) return a.meal < b.meal;
    return a.order < b.order;
  });
  return listed;
}

TEST(StreamedExport, ALongDiaryLoggedOutOfOrderListsByDayMealAndOrderOfLogging) {
  TempDir t;
  test::WriteStandardInstallation(t.path());
  std::vector<long> weighed;
  const std::vector<Logged> listed = WriteLongDiary(t.path(), weighed);
  ASSERT_EQ(listed.size(), 700u - 64u);  // items 0, 11, ..., 693 deleted

  ChildRun csv = Tool({"export-diary", "-p", "2", t.path()});
  ASSERT_EQ(csv.status, 0) << csv.err;
  CsvReadResult table = ReadCsv(csv.out);
  ASSERT_TRUE(table.ok);
  ASSERT_EQ(table.records.size(), listed.size() + 1);  // every weighed day has items
  const std::vector<std::string>& heading = table.records[0].cells;
  const size_t weightColumn = static_cast<size_t>(
      std::find(heading.begin(), heading.end(), "day_weight") - heading.begin());
  ASSERT_LT(weightColumn, heading.size());
  for (size_t i = 0; i < listed.size(); ++i) {
    const std::vector<std::string>& row = table.records[i + 1].cells;
    ASSERT_EQ(row[3], listed[i].food) << "row " << i + 1;
    const bool weighedDay =
        std::find(weighed.begin(), weighed.end(), listed[i].day) != weighed.end();
    EXPECT_EQ(row[weightColumn], weighedDay ? std::to_string(150 + listed[i].day) : "")
        << "row " << i + 1;
  }

  ChildRun json = Tool({"export-diary", "-f", "json", "-p", "2", t.path()});
  ASSERT_EQ(json.status, 0) << json.err;
  nlohmann::json doc = nlohmann::json::parse(json.out);
  ASSERT_EQ(doc["items"].size(), listed.size());
  for (size_t i = 0; i < listed.size(); ++i)
    ASSERT_EQ(doc["items"][i]["food"], listed[i].food) << "item " << i;
  ASSERT_EQ(doc["weights"].size(), weighed.size());
  for (size_t i = 0; i < weighed.size(); ++i)
    EXPECT_EQ(doc["weights"][i]["weight"], 150 + weighed[i]) << "weight " << i;
}

TEST(StreamedExport, ADamagedRecordAnywhereGivesNoPartOfATable) {
  TempDir t;
  test::WriteStandardInstallation(t.path());
  std::vector<long> weighed;
  WriteLongDiary(t.path(), weighed);
  const std::string log = t / "PERSONS/SMIT2.LOG";
  std::string bytes = test::ReadFile(log);
  // The last entry, after more than two reads' worth of records, is no entry at all.
  const size_t last = bytes.size() - kDiaryRecordLength;
  bytes[last] = 'Q';
  test::WriteFile(log, bytes);
  for (const char* format : {"csv", "json"}) {
    ChildRun out = Tool({"export-diary", "-f", format, "-p", "2", t.path()});
    EXPECT_EQ(out.status, 1) << format;
    EXPECT_EQ(out.out, "") << format;
    EXPECT_NE(out.err.find("cannot be read: a record is not an item or a weight"),
              std::string::npos)
        << out.err;
    ChildRun file = Tool({"export-diary", "-f", format, "-p", "2", "-o", t / "out", t.path()});
    EXPECT_EQ(file.status, 1) << format;
    EXPECT_FALSE(std::filesystem::exists(t / "out")) << format;
    EXPECT_FALSE(std::filesystem::exists(t / "out.part")) << format;
  }
}

TEST(StreamedExport, AFoodDatabaseWithADamagedCategoryExportsNothing) {
  TempDir t;
  test::WriteStandardInstallation(t.path());
  // A later category's file counts a food it does not hold: the categories before it, which
  // would be written before it is read, must not come out either.
  const std::string grains = t / "FOOD/GRAINS.DAT";
  std::string bytes = test::ReadFile(grains);
  bytes.resize(bytes.size() - 132);
  test::WriteFile(grains, bytes);
  for (const char* format : {"csv", "json"}) {
    ChildRun out = Tool({"export-foods", "-f", format, t.path()});
    EXPECT_EQ(out.status, 1) << format;
    EXPECT_EQ(out.out, "") << format;
    EXPECT_NE(out.err.find("category CEREAL GRAINS AND PASTA: FOOD\\GRAINS.DAT is damaged"),
              std::string::npos)
        << out.err;
    EXPECT_NE(out.err.find("nothing was exported"), std::string::npos) << out.err;
  }
}

}  // namespace
}  // namespace nutra
