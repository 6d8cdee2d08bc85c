// Days above an upper limit where the person's age group changed within the days: the tool's
// report (the built tool) and DIETLOG's views (the whole program, headless) hold each day
// against the limits of its own time, vitamin A's against the day's retinol, and agree. Ann's
// needs were those of a girl of 18 (girls 14-18) until 2 December 2026 and of a woman of 45
// (women 31-50, her requirement file's) from 3 December. The limits from dri.csv:
//               girls 14-18   women 31-50
//   Vit C mg        1800          2000
//   Calcium mg      3000          2500
//   retinol µg      2800          3000
// A tonic of 1900 mg vitamin C, 2700 mg calcium and 2900 µg RAE, all of it retinol, is drunk on
// 1 December (above vitamin C's and retinol's limits of then, not calcium's) and on 4 December
// (above calcium's alone). Held against today's limits only, vitamin C and vitamin A would have
// no day above and calcium two.
#include <gtest/gtest.h>

#include "common/console.h"
#include "platform/child_process.h"
#include "platform/file_system.h"
#include "records/diary_file.h"
#include "records/person_settings_file.h"
#include "records/vitamin_a_file.h"
#include "tests/dietlog/dietlog_fixture.h"
#include "tests/suite/report_fixture.h"
#include "tests/support/diary_entries.h"

namespace nutra {
namespace {

using Rows = std::vector<std::vector<std::string>>;

records::NeedsInForce Needs(CalendarDate from, int age, std::array<double, 17> value) {
  records::NeedsInForce n;
  n.from = from;
  n.sex = 'F';
  n.age = age;
  n.stage = 'N';
  n.value = value;
  for (size_t k = 0; k < 17; ++k) n.source[k] = "ORNRAORRARRRRRRRR"[k];
  return n;
}

DiaryEntry Tonic(CalendarDate day) {
  DiaryEntry e = test::Serving(day, Meal::kLunch, "DAIRY", 2, "TONIC");
  e.eaten[0] = 100;
  e.eaten[6] = 2700;            // calcium mg
  e.eaten[15] = 1900;           // vitamin C mg
  e.perServing[2 + 13] = 9667;  // vitamin A IU: 2900 µg retinol x 3.33
  e.eaten[13] = 9667;
  return e;
}

void WriteAnnsChange(const test::DietlogInstallation& inst) {
  FileSystem fs(inst.dir.path());
  const char* path = "PERSONS\\SMIT2.NDS";
  // The needs of girls 14-18 and women 31-50 (dri.csv), her own calories.
  ASSERT_TRUE(records::RecordNeedsInForce(fs, 1, path,
                                          Needs({2026, 11, 1}, 18,
                                                {2000, 130, 0, 46, 25, 1500, 1300, 1250, 2300, 360,
                                                 15, 1.0, 14, 700, 1.0, 65, 600}))
                  .ok());
  ASSERT_TRUE(records::RecordNeedsInForce(fs, 1, path,
                                          Needs({2026, 12, 3}, 45,
                                                {2000, 130, 0, 46, 25, 1500, 1000, 700, 2600, 320,
                                                 18, 1.1, 14, 700, 1.1, 75, 600}))
                  .ok());
  ASSERT_TRUE(
      test::AddToDiary(inst.dir.path(), "SMIT2", {Tonic({2026, 12, 1}), Tonic({2026, 12, 4})})
          .ok());
  int written = 0;
  ASSERT_TRUE(records::WriteVitaminARecords(fs, 1, "FOOD\\DAIRY.RAE",
                                            {{"TONIC", " 9667", 2900.0, 2900.0}}, written)
                  .ok());
  ASSERT_EQ(written, 1);
}

std::vector<std::string> RowOf(const Rows& rows, const std::string& first) {
  for (const auto& r : rows)
    if (!r.empty() && r[0] == first) return r;
  return {};
}

TEST(LimitsOverTime, TheReportAndTheViewsCountTheDaysAboveEachDaysOwnLimits) {
  test::DietlogInstallation inst;
  WriteAnnsChange(inst);
  const ChildRun report = RunChild(
      {NUTRALOG_TOOL, "report", "--from", "2026-11-29", "--to", "2026-12-05", "-n", "vitamin_c",
       "-n", "calcium", "-n", "vitamin_a", "-o", inst.dir / "ann.html", inst.dir.path()},
      "", "");
  ASSERT_EQ(report.status, 0) << report.err;
  const std::string html = test::ReadFile(inst.dir / "ann.html");
  const Rows needs = test::SectionRows(html, "needs");
  struct Expected {
    const char* reportRow;  // the report's nutrient
    const char* viewKeys;   // DIETLOG's: N and the nutrient's letter
    const char* viewLimit;  // the view's limit line: that of the week's last day, 12-05
    bool first, fourth;     // 1 and 4 December above the limit of their time
  };
  const Expected cases[] = {
      {"Vit C (mg)", "NP", "Days above the upper limit of  2000.0 MG: 1", true, false},
      {"Calcium (mg)", "NG", "Days above the upper limit of  2500.0 MG: 1", false, true},
      {"Vit A (\xC2\xB5g RAE)", "NN", "Days above the upper limit of  3000.0 \xE6g retinol: 1",
       true, false},
  };
  for (const Expected& c : cases) {
    const std::vector<std::string> row = RowOf(needs, c.reportRow);
    ASSERT_EQ(row.size(), 7u) << c.reportRow;
    EXPECT_EQ(row[6], "1") << c.reportRow;
    // DIETLOG, 21 days back from 22 December: the week of 1 December.
    std::string keys;
    for (int i = 0; i < 21; ++i) keys += "{PGUP}";
    test::DietlogRun view(inst, keys + "V" + c.viewKeys);
    ASSERT_TRUE(view.Go().exhausted) << view.run.Dump();
    EXPECT_EQ(view.Row(4).substr(view.Row(4).find(" - WEEK"), 32),
              " - WEEK 2026-11-29 TO 2026-12-05")
        << c.reportRow;
    EXPECT_EQ(view.Row(18), c.viewLimit) << view.run.Dump();
    // Rows 9 and 12: Tuesday 1 and Friday 4 December, in red where above.
    EXPECT_EQ(view.run.screen().At(9, 20).fg == kWarning.fg, c.first) << c.reportRow;
    EXPECT_EQ(view.run.screen().At(12, 20).fg == kWarning.fg, c.fourth) << c.reportRow;
  }
  // The days themselves, in red on both: 1 December vitamin C and A, 4 December calcium.
  const Rows days = test::SectionRows(html, "days");
  EXPECT_NE(html.find("<td class=\"n over\">1900.0</td>"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"n over\">2700.0</td>"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"n over\">2900.0</td>"), std::string::npos);
  ASSERT_GE(days.size(), 3u);
}

}  // namespace
}  // namespace nutra
