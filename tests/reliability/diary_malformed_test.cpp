// DIETLOG over malformed installations: a table of damage to the food diary, to the person's
// requirement file and to the personnel file (missing and empty files, files shorter than
// their header, counts beyond the records, negative or not a number, other versions, sizes
// that are not whole records, a directory in a file's place, unreadable and read-only files).
// Each must end in a clear message on the screen, or in the suite's documented end, never in
// a crash, a hang or a changed file, and the diary is never written while it is damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dietlog/dietlog_program.h"
#include "platform/process.h"
#include "tests/support/data_invariants.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::test {
namespace {

namespace fs = std::filesystem;

enum class Damage {
  kMissing,
  kEmpty,
  kShort,       // half a record
  kCount,       // the header's count field replaced by `text`
  kVersion,     // the version text replaced by `text`
  kExtraBytes,  // seven bytes more than whole records
  kDirectory,   // a directory in its place
  kUnreadable,  // mode 000
  kReadOnly,    // mode 444
};

struct DiaryFile {
  const char* path;
  int recordLength;
  int countWidth;
  long versionAt;
};
const DiaryFile kDiary{"PERSONS/SMIT2.LOG", 560, 30, 31};
const DiaryFile kRequirements{"PERSONS/SMIT2.PRS", 40, 0, 371 * 40};
const DiaryFile kPersonnel{"PERSONS/DIETPRS.PRS", 68, 25, 25};

struct BadInput {
  const char* name;
  const DiaryFile* file;
  Damage damage;
  std::string text;
  const char* keys;
  std::string message;  // shown on some screen of the run
  int status;           // -1: it keeps working; else the exit status
};

constexpr int kWorks = -1;
const char* kAdd =
    "AB"
    "MIL{ENTER}"
    "O8{ENTER}"
    "Y";

std::vector<BadInput> Cases() {
  const std::string damaged = "The diary PERSONS\\SMIT2.LOG is damaged";
  const std::string untouched = "It is left exactly as it is; nothing is written to it.";
  return {
      {"diary_empty_is_a_new_diary", &kDiary, Damage::kEmpty, "", kAdd,
       "Stored: MILK, WHOLE, 8 oz.", kWorks},
      {"diary_short", &kDiary, Damage::kShort, "", kAdd, damaged, kWorks},
      {"diary_extra_bytes", &kDiary, Damage::kExtraBytes, "", kAdd, "not a whole number of records",
       kWorks},
      {"diary_count_2500", &kDiary, Damage::kCount, "2500", kAdd, "its header counts 2500 entries",
       kWorks},
      {"diary_count_negative", &kDiary, Damage::kCount, "-3", kAdd, "entry count is not a number",
       kWorks},
      {"diary_count_text", &kDiary, Damage::kCount, "ABC", kAdd, "entry count is not a number",
       kWorks},
      {"diary_other_version", &kDiary, Damage::kVersion, "VERSION 2.0", kAdd,
       "is of another version (VERSION 2.0)", kWorks},
      {"diary_no_point", &kDiary, Damage::kVersion, "VERSION 1", kAdd, "is of another version",
       kWorks},
      {"diary_directory", &kDiary, Damage::kDirectory, "", kAdd, "cannot be read", kWorks},
      {"diary_unreadable", &kDiary, Damage::kUnreadable, "", kAdd, "cannot be read", kWorks},
      {"diary_read_only", &kDiary, Damage::kReadOnly, "", kAdd,
       "The diary could not be written (Permission denied); nothing was stored.", kWorks},
      {"requirements_short", &kRequirements, Damage::kShort, "", kAdd, "is damaged (too short)",
       kWorks},
      {"requirements_other_version", &kRequirements, Damage::kVersion, "VERSION 2.0", kAdd,
       "is of another version", kWorks},
      {"requirements_read_only", &kRequirements, Damage::kReadOnly, "", kAdd,
       "Diary changed; day record not written (Permission denied): redone at next start", kWorks},
      {"requirements_directory", &kRequirements, Damage::kDirectory, "", kAdd,
       "requirement file PERSONS\\SMIT2.PRS cannot be read (Path/File access error)", kWorks},
      {"requirements_unreadable", &kRequirements, Damage::kUnreadable, "", kAdd,
       "Permission denied", 2},
      {"personnel_directory", &kPersonnel, Damage::kDirectory, "", "",
       "The personnel file PERSONS\\DIETPRS.PRS cannot be read (Path/File access error).", kWorks},
      {"personnel_count_text", &kPersonnel, Damage::kCount, "ABC", "", "is damaged", kWorks},
      {"personnel_other_version", &kPersonnel, Damage::kVersion, "VERSION 2.0", "",
       "is of another version", kWorks},
      {"personnel_empty", &kPersonnel, Damage::kEmpty, "", "", "is damaged", kWorks},
  };
}

void PrintTo(const BadInput& c, std::ostream* os) {
  *os << c.name;
}

std::string Replace(std::string bytes, long at, size_t width, const std::string& text) {
  if (bytes.size() < static_cast<size_t>(at) + width)
    bytes.resize(static_cast<size_t>(at) + width, ' ');
  bytes.replace(static_cast<size_t>(at), width, Pad(text, width));
  return bytes;
}

void Apply(const BadInput& c, const std::string& dir, HeadlessRun& run) {
  const std::string path = dir + "/" + c.file->path;
  const std::string bytes = ReadFile(path);
  switch (c.damage) {
    case Damage::kMissing:
      fs::remove(path);
      break;
    case Damage::kEmpty:
      WriteFile(path, "");
      break;
    case Damage::kShort:
      WriteFile(path, bytes.substr(0, static_cast<size_t>(c.file->recordLength / 2)));
      break;
    case Damage::kCount:
      WriteFile(path, Replace(bytes, 0, static_cast<size_t>(c.file->countWidth), c.text));
      break;
    case Damage::kVersion:
      WriteFile(path, Replace(bytes, c.file->versionAt, c.text.size() + 3, c.text));
      break;
    case Damage::kExtraBytes:
      WriteFile(path, bytes + "1234567");
      break;
    case Damage::kDirectory:
      fs::remove(path);
      fs::create_directory(path);
      break;
    case Damage::kUnreadable:
      if (RunningAsRoot()) run.files.EmulateMode(path, false, false);
      fs::permissions(path, fs::perms::none);
      break;
    case Damage::kReadOnly:
      if (RunningAsRoot()) run.files.EmulateMode(path, true, false);
      fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      break;
  }
}

// The text with every run of blanks made one blank and no blank at either end.
std::string Squeezed(const std::string& text) {
  std::string out;
  for (char ch : text) {
    if (ch == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += ch;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

class DiaryMalformedTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(DiaryMalformedTest, EndsWithAClearMessage) {
  const BadInput& c = GetParam();
  TempDir dir;
  WriteStandardInstallation(dir.path());
  {
    HeadlessRun first(dir.path(), std::string("{LEFT}") + kAdd);  // a diary of one item
    ASSERT_TRUE(first.Run(RunDietlog).exhausted);
  }
  HeadlessRun run(dir.path(), c.keys);
  Apply(c, dir.path(), run);
  const std::string path = dir / c.file->path;
  const bool regular = fs::is_regular_file(path);
  const std::string before = regular ? ReadFile(path) : "";
  run.console.recordFrames = true;
  RunResult& r = run.Run(RunDietlog);
  // Every screen's rows joined with single blanks: messages may be broken between words.
  std::string seen;
  std::vector<Screen> screens = run.console.frames();
  screens.push_back(run.screen());
  for (const Screen& s : screens)
    for (int row = 1; row <= kScreenRows; ++row) seen += " " + Squeezed(s.RowTrimmed(row));
  seen += " " + r.end.report;
  EXPECT_NE(seen.find(Squeezed(c.message)), std::string::npos) << "no \"" << c.message << "\" in:\n"
                                                               << run.Dump() << r.end.report;
  if (c.status == kWorks) {
    EXPECT_TRUE(r.exhausted) << "status " << r.end.status << " " << r.end.report;
  } else {
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(r.end.status, c.status);
  }
  const bool changes = c.damage == Damage::kEmpty && c.file == &kDiary;
  if (regular && !changes) {
    EXPECT_EQ(ReadFile(path), before) << c.name;
  }
  InstallationContents after = CheckInstallation(dir.path());
  for (const std::string& p : after.problems)
    EXPECT_NE(p.find(fs::path(c.file->path).filename().string()), std::string::npos) << p;
}

std::string CaseName(const ::testing::TestParamInfo<BadInput>& p) {
  return p.param.name;
}

INSTANTIATE_TEST_SUITE_P(Dietlog, DiaryMalformedTest, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace nutra::test
