// The diary the report's tests read: Ann Smith (female, 30, pounds) with her own needs of 2000
// kcal and 1500 mg sodium, a week from Sunday 2026-11-29 to Saturday 2026-12-05 across a
// month's end, with a day over the sodium limit, days without food, a food without figures,
// an item without vitamin D, a deleted item, a food name with a letter of the code page (CAFÉ), and
// weights before and in the week; Bob Jones protected by the password PW.
#pragma once

#include <string>
#include <vector>

namespace nutra::test {

void WriteReportFixture(const std::string& dir);

// The rows of the tables in the page's section (or part) of that id: each row's cells as text (tags
// left out, entities read).
std::vector<std::vector<std::string>> SectionRows(const std::string& html, const std::string& id);

}  // namespace nutra::test
