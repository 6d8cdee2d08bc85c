// The day records kept in step with the diary: the writer rewrites exactly the records that
// disagree, one day's after a change, and never touches records 367 to 372.
#include "installation/diary_days.h"

#include <gtest/gtest.h>

#include "tests/support/diary_entries.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::test {
namespace {

TEST(DiaryDays, TheWriterRewritesWhatDisagreesAndNothingElse) {
  TempDir dir;
  const std::string req = RequirementFileFixture();
  std::string withOwn = req;
  for (int n = 367; n <= 371; ++n) withOwn.replace((n - 1) * 40, 2, "ab");
  withOwn.replace(4 * 40, 40, std::string(40, '\x7'));  // a stale day record 5
  WriteFile(dir / "SMIT2.PRS", withOwn);
  FileSystem fs(dir.path());
  std::array<float, kNutrientCount> v{};
  v[0] = 500;
  Diary d = DiaryOf({Eaten({2026, 12, 22}, v), Eaten({2025, 12, 23}, v), Eaten({2024, 12, 22}, v)});
  DayRecordWrite r = SyncDayRecords(fs, 1, "SMIT2.PRS", d, {2026, 12, 22});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.written, 3);  // 22 December 2026, 23 December 2025, record 5
  std::string now = ReadFile(dir / "SMIT2.PRS");
  ASSERT_EQ(now.size(), withOwn.size());
  EXPECT_EQ(now.substr(366 * 40), withOwn.substr(366 * 40));
  EXPECT_EQ(RecordOf(now, 40, 5), std::string(40, '\0'));
  const std::string rec357 = RecordOf(now, 40, 357);
  EXPECT_EQ(rec357.substr(0, 6), std::string("\xF4\x01\x01\x00\xEA\x07", 6));
  EXPECT_EQ(RecordOf(now, 40, 358).substr(4, 2), std::string("\xE9\x07", 2));  // 2025
  EXPECT_EQ(SyncDayRecords(fs, 1, "SMIT2.PRS", d, {2026, 12, 22}).written, 0);

  // One day after a change; a day outside the reference year is not written.
  d.entries.push_back(Eaten({2026, 12, 21}, v));
  IndexDiary(d);
  EXPECT_EQ(WriteDayRecord(fs, 1, "SMIT2.PRS", d, {2026, 12, 21}, {2026, 12, 22}).written, 1);
  EXPECT_EQ(WriteDayRecord(fs, 1, "SMIT2.PRS", d, {2024, 12, 22}, {2026, 12, 22}).written, 0);
  EXPECT_EQ(RecordOf(ReadFile(dir / "SMIT2.PRS"), 40, 356).substr(0, 2),
            std::string("\xF4\x01", 2));
  EXPECT_FALSE(fs.IsOpen(1));

  // A short requirement file is refused, not grown.
  WriteFile(dir / "SHORT.PRS", req.substr(0, 371 * 40));
  EXPECT_FALSE(SyncDayRecords(fs, 1, "SHORT.PRS", d, {2026, 12, 22}).ok());
  EXPECT_EQ(ReadFile(dir / "SHORT.PRS").size(), 371u * 40);
}

}  // namespace
}  // namespace nutra::test
