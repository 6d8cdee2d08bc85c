/*
 * Builds the installation the report's tests run on, and reads the resulting page's tables back as
 * plain text. The writing half lays down the standard installation first, because the needs, the
 * password and the diary are then added to its existing persons. The reading half cuts one section
 * into rows and cells by plain string search, without an HTML parser. The halves share no state
 * and meet only in the page that a test produces between them.
 */
#include "tests/suite/report_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/file_system.h"
#include "records/diary_file.h"
#include "records/requirement_file.h"
#include "tests/support/diary_entries.h"
#include "tests/support/installation_fixture.h"

namespace nutra::test {
namespace {

DiaryEntry Item(CalendarDate date, const char* name, float calories, float sodium) {
  DiaryEntry e = Serving(date, Meal::kLunch, "DAIRY", 2, name);
  // Slots 0 and 5 of the diary's nutrients are fields 1 and 9 in the requirement record, so the
  // two numberings must not be mixed.
  e.eaten[0] = calories;
  e.eaten[5] = sodium;
  return e;
}

void WriteNeeds(FileSystem& fs) {
  ASSERT_EQ(
      fs.Open(1, "PERSONS\\SMIT2.PRS", records::kRequirementRecordLength, OpenMode::kExisting),
      FileError::kNone);
  records::RequirementRecord manual, allowance, answers;
  manual.SetInt(1, 2000);  // calories
  manual.SetInt(9, 1500);  // sodium
  answers.SetField(1, "F ");
  answers.SetInt(5, 30);
  answers.SetField(9, "N ");
  ASSERT_TRUE(records::WriteRequirementRecord(fs, 1, records::kManualRecord, manual).ok());
  ASSERT_TRUE(records::WriteRequirementRecord(fs, 1, records::kAllowanceRecord, allowance).ok());
  ASSERT_TRUE(records::WriteRequirementRecord(fs, 1, records::kAnswersRecord, answers).ok());
  fs.Close(1);
}

}  // namespace

void WriteReportFixture(const std::string& dir) {
  WriteStandardInstallation(dir);
  FileSystem fs(dir);
  WriteNeeds(fs);
  ASSERT_TRUE(SetPersonPassword(dir, 3, "PW").ok());  // Bob
  DiaryEntry bread = Item({2026, 12, 5}, "BREAD", 200, 400);
  bread.unknown[16] = true;  // the food data does not know its vitamin D
  DiaryEntry gone = Item({2026, 12, 2}, "GONE", 900, 900);
  // The figures stay in the deleted entry on purpose: a report that counted it would show 1400 mg
  // of sodium on 12-02 instead of 500.
  gone.kind = EntryKind::kDeleted;
  // The entries of 11-25 and 12-06 lie just outside the tested week, and the last one's 5000s
  // would visibly shift any total that let it in.
  ASSERT_TRUE(
      AddToDiary(dir, "SMIT2",
                 {Weighed({2026, 11, 25}, 152), Item({2026, 11, 29}, "CAF\x90 OATMEAL", 300, 100),
                  Item({2026, 11, 29}, "SOUP & <CRACKERS>", 500, 1900),
                  Item({2026, 11, 30}, "SOUP & <CRACKERS>", 500, 1900),
                  Item({2026, 11, 30}, "SOUP & <CRACKERS>", 500, 1900),
                  Item({2026, 12, 2}, "CAF\x90 OATMEAL", 300, 100), gone,
                  Item({2026, 12, 2}, "BREAD", 200, 400), Weighed({2026, 12, 3}, 150), bread,
                  Item({2026, 12, 5}, "WATER", 0, 0), Weighed({2026, 12, 5}, 148),
                  Item({2026, 12, 6}, "LATER", 5000, 5000)})
          .ok());
}

namespace {

std::string TextOf(std::string_view html) {
  std::string out;
  bool inTag = false;
  for (char c : html) {
    if (c == '<')
      inTag = true;
    else if (c == '>')
      inTag = false;
    else if (!inTag)
      out += c;
  }
  // "&amp;" comes last so that nothing is decoded twice: "&amp;lt;" ends as "&lt;", not "<".
  for (auto [entity, c] : std::vector<std::pair<std::string, std::string>>{
           {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}})
    for (size_t at = out.find(entity); at != std::string::npos; at = out.find(entity, at + 1))
      out.replace(at, entity.size(), c);
  return out;
}

}  // namespace

std::vector<std::vector<std::string>> SectionRows(const std::string& html, const std::string& id) {
  std::vector<std::vector<std::string>> rows;
  const size_t start = html.find(" id=\"" + id + "\"");
  if (start == std::string::npos) return rows;
  // A missing end tag gives npos, the largest value, so min picks whichever tag exists.
  const size_t end = std::min(html.find("</section>", start), html.find("</div>", start));
  std::string_view s = std::string_view(html).substr(start, end - start);
  for (size_t tr = s.find("<tr"); tr != std::string_view::npos; tr = s.find("<tr", tr + 1)) {
    const size_t trEnd = s.find("</tr>", tr);
    std::string_view row = s.substr(tr, trEnd - tr);
    std::vector<std::string> cells;
    // Starting at 3 skips the row's own "<tr"; "<t" then matches both th and td cells.
    for (size_t c = row.find("<t", 3); c != std::string_view::npos; c = row.find("<t", c + 1)) {
      const size_t open = row.find('>', c) + 1;
      const size_t close = row.find("</t", open);
      cells.push_back(TextOf(row.substr(open, close - open)));
      c = close;
    }
    rows.push_back(cells);
  }
  return rows;
}

}  // namespace nutra::test
