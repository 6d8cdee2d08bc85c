// The requirement file: its field codings byte by byte, and through the whole program the
// bytes a save writes, what reading them back gives, refused saves, and a break at every
// write of a save.
#include "needcalc/requirement_file.h"

#include <gtest/gtest.h>

#include "records/person_settings_file.h"
#include "tests/needcalc/needcalc_fixture.h"
#include "tests/support/data_invariants.h"
#include "tests/support/file_faults.h"

namespace nutra::test {
namespace {

const FixturePerson kAnn{"SMITH", "ANN", "", "SMIT2"};

struct Int16Case {
  int value;
  unsigned char low, high;
};

TEST(RequirementCoding, IntegersAreSixteenBitsLowByteFirst) {
  const Int16Case cases[] = {{0, 0x00, 0x00},      {1, 0x01, 0x00},    {-1, 0xFF, 0xFF},
                             {256, 0x00, 0x01},    {2243, 0xC3, 0x08}, {32767, 0xFF, 0x7F},
                             {-32768, 0x00, 0x80}, {-25, 0xE7, 0xFF}};
  for (const Int16Case& c : cases) {
    std::string b = EncodeInt16(c.value);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(b[0]), c.low) << c.value;
    EXPECT_EQ(static_cast<unsigned char>(b[1]), c.high) << c.value;
    EXPECT_EQ(DecodeInt16(b), c.value);
  }
}

TEST(RequirementCoding, NumberTextsRoundHalvesToEvenAndMustFit) {
  struct Case {
    const char* text;
    bool fits;
    int value;
  };
  const Case cases[] = {
      {"1.4", true, 1},         {"7.5", true, 8},       {"2.5", true, 2},
      {"-2.5", true, -2},       {" 2 500", true, 2500}, {"", true, 0},
      {"32767.4", true, 32767}, {"32767.5", false, 0},  {"-32768.5", true, -32768},
      {"-32769", false, 0},     {"999999", false, 0},   {"1E9", false, 0}};
  for (const Case& c : cases) {
    int v = -7;
    EXPECT_EQ(StoredInteger(std::string_view(c.text), v), c.fits) << c.text;
    if (c.fits) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

// Saving the default answers (through adding a person) and reading them back.
TEST(RequirementFile, SavesTheDefaultAnswersAndReadsThemBackWithTheirWidths) {
  NeedcalcInstallation inst({kAnn});
  {
    NeedcalcRun r(inst, AddPersonKeys("JONES", "BOB", "") + "{ENTER}");  // Enter: the questionnaire
    ASSERT_TRUE(r.Go().exhausted);
    ASSERT_TRUE(r.AtMenu()) << r.run.Dump();
  }
  const std::string req = inst.Requirements("JONE3");
  ASSERT_EQ(req.size(), 372u * kReqRecord);
  const char* text[21] = {"",   "M ", "M ", "",   "",   "",   "Y ", "N ", "",   "N ", "Y ",
                          "N ", "N ", "N ", "Y ", "N ", "Y ", "N ", "",   "N ", "N "};
  const int number[21] = {0, 0, 0, 68, 167, 30, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0};
  for (int i = 1; i <= 20; ++i) {
    if (*text[i]) {
      EXPECT_EQ(FieldBytes(req, 369, i), text[i]) << "answer " << i;
    } else {
      EXPECT_EQ(FieldInt(req, 369, i), number[i]) << "answer " << i;
    }
  }
  EXPECT_EQ(RecordOf(req, kReqRecord, 370).substr(0, 4), "N 03");
  EXPECT_EQ(FieldInt(req, 368, 3), 167);
  EXPECT_EQ(FieldInt(req, 368, 4), 120);  // 100 x 1.198632, rounded

  // Read back: the questionnaire form offers each answer as wide as a new person's.
  NeedcalcRun r(inst, "13{ENTER}3");
  ASSERT_TRUE(r.Go().exhausted);
  const char* shown[10] = {"",       "|M| ", "|M| ",   "|68 | ", "|167|  ",
                           "|30 | ", "|Y| ", "|N|   ", "|30|  ", "|N| "};
  for (int row = 1; row <= 9; ++row) {
    std::string s = shown[row];
    EXPECT_EQ(r.Text(row, 54, static_cast<int>(s.size())), s) << "row " << row << "\n"
                                                              << r.run.Dump();
  }
}

TEST(RequirementFile, AHeightLeftWithABlankIsSavedAsItsNumberAndLosesTheBlank) {
  NeedcalcInstallation inst({kAnn});
  // Height 200 for a man: the rule makes it " 67".
  NeedcalcRun r(inst, "2JONES{ENTER}BOB{ENTER}{ENTER}{UP}{UP}{UP}{UP}{UP}{UP}200{ENTER}3");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(FieldInt(inst.Requirements("JONE3"), 369, 3), 67);
  EXPECT_EQ(r.Text(3, 54, 4), "|67|") << r.run.Dump();
}

TEST(RequirementFile, ASingleBlankAnswerKeepsTheNumberCodingAndReadsBackAsABlank) {
  NeedcalcInstallation inst({kAnn});
  {
    // The form starts on row 9 (metric, "N"); a blank over it leaves a single blank.
    NeedcalcRun r(inst, "2JONES{ENTER}BOB{ENTER}{ENTER} {ENTER}3");
    ASSERT_TRUE(r.Go().exhausted);
    EXPECT_EQ(r.Text(9, 54, 3), "| |") << r.run.Dump();
  }
  EXPECT_EQ(FieldInt(inst.Requirements("JONE3"), 369, 9), 0);
  NeedcalcRun r(inst, "13{ENTER}3");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Text(9, 54, 3), "| |") << r.run.Dump();
}

// Manual values typed with decimals are stored rounded, halves to even, and read back whole.
// The requirement file keeps whole numbers (rounded, halves to even); the values typed with
// decimals are kept exactly in the person's diary settings and read back as typed.
TEST(RequirementFile, ManualValuesWithDecimalsSurviveTheirSaveAndRead) {
  NeedcalcInstallation inst({kAnn}, "SMIT2");
  inst.WriteRequirements("SMIT2");
  // From row 20 up to row 15 (VIT B1): "1.3", then VIT B3 "7.5", then VIT B2 (row 18) stays.
  NeedcalcRun r(inst, "4{UP}{UP}{UP}{UP}{UP}1.3  7.5      {ENTER}512{ENTER}4");
  ASSERT_TRUE(r.Go().exhausted);
  const std::string req = inst.Requirements("SMIT2");
  EXPECT_EQ(FieldInt(req, 367, 15), 1);
  EXPECT_EQ(FieldInt(req, 367, 16), 8);
  // Read back as typed (the number text and two blanks, made five wide).
  EXPECT_EQ(r.Text(15, 54, 7), "| 1.3  ") << r.run.Dump();
  EXPECT_EQ(r.Text(16, 54, 7), "| 7.5  ");
  records::PersonSettings kept;
  FileSystem fs(inst.dir.path());
  ASSERT_TRUE(records::LoadPersonSettings(fs, 1, "PERSONS\\SMIT2.NDS", kept).ok());
  EXPECT_EQ(kept.exact[15], "1.3");
  EXPECT_EQ(kept.exact[16], "7.5");
  EXPECT_EQ(kept.exact[18], "");
}

struct RangeCase {
  const char* name;
  const char* typed;  // over VIT D's six places
  bool saved;
  int stored;
};

const RangeCase kRanges[] = {
    {"SixDigits", "999999", false, 0},
    {"BelowTheRange", "-99999", false, 0},
    {"LargestThatFits", "32767 ", true, 32767},
    {"SmallestThatFits", "-32768", true, -32768},
};

class SaveRange : public testing::TestWithParam<RangeCase> {};

TEST_P(SaveRange, RefusesValuesOutsideSixteenBitsBeforeWritingAnything) {
  const RangeCase& c = GetParam();
  NeedcalcInstallation inst({kAnn}, "SMIT2");
  inst.WriteRequirements("SMIT2");
  const std::string before = inst.Requirements("SMIT2");
  NeedcalcRun r(inst, "4" + std::string(c.typed) + "{ENTER}5X");
  std::vector<std::string> screens;
  r.run.console.onKeyWait = [&](const Screen&, size_t) { screens.push_back(r.run.Dump()); };
  ASSERT_TRUE(r.Go().exhausted);
  ASSERT_TRUE(r.AtMenu() || !c.saved) << r.run.Dump();
  const std::string after = inst.Requirements("SMIT2");
  if (c.saved) {
    EXPECT_EQ(FieldInt(after, 367, 20), c.stored);
    EXPECT_EQ(r.At(14, 6).fg, 7);  // line 5 grey
    return;
  }
  EXPECT_EQ(after, before);
  ASSERT_GE(screens.size(), 2u);
  const std::string& refusal = screens[screens.size() - 2];
  std::string value = NumberText(ReadNumber(c.typed));
  if (value[0] == ' ') value.erase(0, 1);
  EXPECT_NE(refusal.find("VIT D (manual value) = " + value), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("Data not saved"), std::string::npos);
  ASSERT_TRUE(r.AtMenu()) << r.run.Dump();
  EXPECT_EQ(r.At(14, 6).fg, 2);  // line 5 stays green
}

INSTANTIATE_TEST_SUITE_P(Values, SaveRange, testing::ValuesIn(kRanges),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(RequirementFile, SavingWithTheFileMissingSaysSo) {
  NeedcalcInstallation inst({kAnn}, "SMIT2");
  inst.WriteRequirements("SMIT2");
  NeedcalcRun r(inst, "5{ESC}");
  r.run.console.onKeyWait = [&](const Screen&, size_t i) {
    if (i == 0) std::filesystem::remove(inst.Person("SMIT2.PRS"));
  };
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Row(1), "Unable to find file.  Data not saved");
  EXPECT_FALSE(std::filesystem::exists(inst.Person("SMIT2.PRS")));
}

TEST(RequirementFile, SavingIntoAFileOfAnotherVersionIsRefused) {
  NeedcalcInstallation inst({kAnn}, "SMIT2");
  inst.WriteRequirements("SMIT2");
  RequirementFixture other;
  other.version = "VERSION 2.0";
  NeedcalcRun r(inst, "5X");
  r.run.console.onKeyWait = [&](const Screen&, size_t i) {
    if (i == 0) inst.WriteRequirements("SMIT2", other);
  };
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(inst.Requirements("SMIT2"), RequirementFileBytes(other));
}

// A break at any write of a save (the program ends there and writes nothing more) leaves a
// readable file in which every record is either as before or as the save meant it.
TEST(SaveBreak, AtEveryWriteLeavesEachRecordOldOrNew) {
  // The questionnaire: sex F, weight 180, age 45, then save.
  const std::string keys = "3{UP}{UP}{UP}{UP}{UP}{UP}{UP}{UP}F{TAB}{TAB}{TAB}180{TAB}45{ENTER}5";
  auto install = [](NeedcalcInstallation& inst) {
    WriteFile(inst.Path("FOOD/CATTY.DAT"), Pad(" 1", 8) + Pad("VERSION 1.1A", 26) + "\r\n");
    inst.WriteRequirements("SMIT2");
  };
  std::string oldBytes, newBytes;
  long writes = 0;
  {
    NeedcalcInstallation inst({kAnn}, "SMIT2");
    install(inst);
    oldBytes = inst.Requirements("SMIT2");
    NeedcalcRun r(inst, keys);
    ASSERT_TRUE(r.Go().exhausted);
    writes = r.run.files.writes();
    newBytes = inst.Requirements("SMIT2");
  }
  ASSERT_EQ(writes, 5);
  for (int rec = 367; rec <= 371; ++rec) {
    if (rec == 370) continue;  // the two last answers do not change
    EXPECT_NE(RecordOf(newBytes, kReqRecord, rec), RecordOf(oldBytes, kReqRecord, rec)) << rec;
  }
  const long points = ForEachWritePoint([&](long k) {
    bool fired = false;
    [&] {
      NeedcalcInstallation inst({kAnn}, "SMIT2");
      install(inst);
      {
        NeedcalcRun r(inst, keys);
        test::InjectFault(r.run.files, FileSystem::FaultOp::kWrite, k, FileError::kDiskFull, true);
        RunResult& res = r.Go();
        fired = FaultFired(r.run.files);
        if (!fired) return;  // the whole save: checked above
        ASSERT_TRUE(res.ended) << "write " << k;
        ASSERT_EQ(res.end.status, kExitFailure);
      }
      const std::string now = inst.Requirements("SMIT2");
      ASSERT_EQ(now.size(), oldBytes.size()) << "write " << k;
      EXPECT_EQ(now.substr(0, 366 * kReqRecord), oldBytes.substr(0, 366 * kReqRecord));
      EXPECT_EQ(RecordOf(now, kReqRecord, 372), RecordOf(oldBytes, kReqRecord, 372));
      for (int rec = 367; rec <= 371; ++rec) {
        std::string got = RecordOf(now, kReqRecord, rec);
        EXPECT_TRUE(got == RecordOf(oldBytes, kReqRecord, rec) ||
                    got == RecordOf(newBytes, kReqRecord, rec))
            << "write " << k << ", record " << rec;
      }
      EXPECT_TRUE(CheckInstallation(inst.dir.path()).ok()) << "write " << k;
      NeedcalcRun again(inst, "");
      ASSERT_TRUE(again.Go().exhausted);
      EXPECT_EQ(again.Row(8), "Working files for  -ANN SMITH") << "write " << k;
    }();
    return fired;
  });
  EXPECT_EQ(points, writes);
}

}  // namespace
}  // namespace nutra::test
