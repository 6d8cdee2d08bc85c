// The side column, the manual-input form and the report on the screen and on the printer
// (the file LPT1.TXT in the current directory).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/numbers.h"
#include "common/console.h"
#include "tests/needcalc/needcalc_fixture.h"
#include "tests/needcalc/requirements_fixture.h"
#include "tests/support/file_faults.h"

namespace nutra::test {
namespace {

// The state after the start-up calculation, with a current person.
struct ReportFixture : RequirementsFixture {
  // The calculation comes first, so that a test can then overwrite single entries without losing
  // them to it. The names carry their trailing blanks, as the report joins them: "ANN " and a last
  // name of 25 places.
  explicit ReportFixture(std::string_view keys = "") : RequirementsFixture(keys) {
    CalculateRequirements(s);
    s.currentPerson.firstName = "ANN ";
    s.currentPerson.lastName = Pad("SMITH", 25);
    s.currentPerson.fileId = "SMIT8";
  }
  std::string Printer() { return ReadFile(dir / "LPT1.TXT"); }
};

TEST(SideColumnTest, KeysAndMasksAtColumns66To79) {
  ReportFixture f;
  f.Entry(5).manual = "123456";
  f.Entry(15).manual = "1.4";
  f.Entry(16).manual = "1000000";
  f.Entry(12).manual = "-5";
  f.Entry(20).manual = "25  00";
  PrintAt(f.s.common, 1, 60, std::string(21, 'X'));
  ShowSideColumn(f.s.common, f.s.requirements);
  EXPECT_EQ(f.run.Text(1, 60, 21), "XXXXXXRECCAL  2243  X");
  EXPECT_EQ(f.run.Text(3, 66, 14), "100BMR   119  ");
  // Seven-character keys lose their last character under the number field's first place.
  EXPECT_EQ(f.run.Text(5, 66, 12), "CARBOH123456");
  EXPECT_EQ(f.run.Text(7, 66, 12), "PROTEI     0");
  EXPECT_EQ(f.run.Text(10, 66, 12), "CALCIU   200");
  EXPECT_EQ(f.run.Text(12, 66, 12), "POTASS    -5");
  EXPECT_EQ(f.run.Text(15, 66, 12), "VIT B1     1");
  // A million or more does not fit six places: the field shows stars.
  EXPECT_EQ(f.run.Text(16, 66, 12), "VIT B3******");
  EXPECT_EQ(f.run.Text(20, 66, 12), "VIT D   2500");
  for (int row = 1; row <= 20; ++row) EXPECT_EQ(f.run.screen().At(row, 66).fg, 7) << row;
  EXPECT_EQ(f.run.Row(21), "");
}

TEST(ManualInputTest, FormOfTwentyValuesStartingOnRow20) {
  ReportFixture f;
  // Six characters, one more than the usual field, to show that a longer value widens its own row
  // and no other.
  f.Entry(10).manual = "123456";
  RunResult& r = f.Run(ManualInput);
  ASSERT_TRUE(r.exhausted);
  const Screen& scr = f.run.screen();
  EXPECT_EQ(f.run.Text(1, 1, 37), "Daily Calories     - NO Manual Change");
  EXPECT_EQ(f.run.Text(1, 54, 7), "| 2243|");
  EXPECT_EQ(f.run.Text(3, 1, 37), "100 * BMR          - NO Manual Change");
  EXPECT_EQ(f.run.Text(3, 54, 7), "|  119|");
  EXPECT_EQ(f.run.Text(5, 54, 7), "|    0|");
  EXPECT_EQ(f.run.Text(9, 54, 7), "|  500|");
  EXPECT_EQ(f.run.Text(10, 54, 8), "|123456|");
  EXPECT_EQ(f.run.Text(20, 1, 9), "VIT D (IU");
  // Entry 20 has no manual value yet. The form shows that as an empty field, while the side column
  // shows the number 0.
  EXPECT_EQ(f.run.Text(20, 54, 7), "|     |");
  EXPECT_EQ(f.run.Text(20, 66, 12), "VIT D      0");
  EXPECT_EQ(f.run.Row(23), "(^=control key)  ^K math, TAB to next line, <CR> when complete");
  EXPECT_EQ(scr.At(20, 1).bg, 7);
  EXPECT_EQ(scr.At(19, 1).bg, 0);
  EXPECT_EQ(scr.row(), 20);
  EXPECT_EQ(scr.col(), 55);
  EXPECT_TRUE(f.s.unsavedChanges);
}

// The 2 replaces only the first blank of "  500" and the rest of the field stays, which gives "2
// 500". As blanks within a number are skipped, this reads as 2500 and not as 2.
TEST(ManualInputTest, OvertypingReplacesInPlaceAndEnterEndsWithoutCalculation) {
  // Eleven rows up from row 20 is sodium ("  500"); then down to row 1 by wrapping.
  ReportFixture f("{UP}{UP}{UP}{UP}{UP}{UP}{UP}{UP}{UP}{UP}{UP}2{ENTER}");
  RunResult& r = f.Run(ManualInput);
  EXPECT_FALSE(r.exhausted);
  EXPECT_EQ(f.Entry(9).manual, "2 500");
  EXPECT_EQ(ReadNumber(f.Entry(9).manual), 2500);
  // Every value came back at least five places wide.
  EXPECT_EQ(f.Entry(5).manual, "    0");
  EXPECT_EQ(f.Entry(1).manual, " 2243");
  EXPECT_EQ(f.Entry(20).manual, "     ");
}

TEST(ManualInputTest, EntriesOneToFourCanBeTypedOverAndCtrlKDoesNothing) {
  // Down on row 20 wraps to row 1, where the 9 takes the place of the blank in " 2243". The labels
  // of these rows say that they allow no manual change, but the form does not enforce it.
  ReportFixture f("{DOWN}9{^K}{ENTER}");
  f.Run(ManualInput);
  // A calculation would have repaired this row as a sex answer.
  EXPECT_EQ(f.Entry(1).manual, "92243");
  EXPECT_EQ(f.Entry(3).manual, "  119");
  EXPECT_EQ(f.run.Row(21), "");  // twenty rows
}

TEST(ManualInputTest, EnterWithoutTypingStillMarksUnsavedChanges) {
  ReportFixture f("{ENTER}");
  // Cleared by hand, so that only ManualInput can have set it again.
  f.s.unsavedChanges = false;
  RunResult& r = f.Run(ManualInput);
  EXPECT_FALSE(r.exhausted);
  EXPECT_TRUE(f.s.unsavedChanges);
}

// A report line: the label, then the manual and allowance values at columns 40 and 48.
std::string Line(std::string_view label, std::string_view manual, std::string_view allowance) {
  // The label fills 39 places, which puts the manual value at column 40. Each value must already
  // be eight characters wide, or the allowance does not start at column 48.
  return Pad(label, 39) + std::string(manual) + std::string(allowance);
}

// The 19 value lines of the start-up state (a man of 30) with VIT B1 typed as 1.4; vitamins A
// and D in IU, as labelled.
std::vector<std::string> DefaultValueLines() {
  return {
      Line("Daily Calories     - NO Manual Change", "  2243.0", "  2700.0"),
      Line("RMR Calories       - NO Manual Change", "  1726.0", "     0.0"),
      Line("Recommended Weight - No Manual Change", "   151.0", "     0.0"),
      Line("Carbohydrates", "     0.0", "     0.0"),
      Line("Fat (G", "     0.0", "     0.0"),
      Line("Protein (G", "     0.0", "    56.0"),
      Line("Fiber (G", "     0.0", "     0.0"),
      Line("Sodium (Mg", "   500.0", "  1100.0"),
      Line("Calcium (Mg", "   200.0", "   800.0"),
      Line("Phosphorus (Mg", "    25.0", "   800.0"),
      Line("Potassium (Mg", "   250.0", "  1875.0"),
      Line("Magnesium (Mg", "    10.0", "   350.0"),
      Line("Iron (Mg", "    10.0", "    10.0"),
      Line("VIT B1 (Mg - Thiamine", "     1.4", "     1.4"),
      Line("VIT B3 (Mg - Niacine", "  2000.0", "    18.0"),
      Line("VIT A (IU", "    10.0", "  5000.0"),  // 1000 µg RE x 5 IU
      Line("VIT B2 (Mg Riboflavin", "  1000.0", "     1.6"),
      Line("VIT C (Mg - Ascorbic Acid", "   350.0", "    60.0"),
      Line("VIT D (IU", "     0.0", "   200.0"),  // 5 µg x 40 IU
  };
}

constexpr const char* kWeightLine = "WT= 167 lbs.  HT= 68 Inches              Manual    RDA";

TEST(ReportTest, OnTheScreen) {
  // Three ways to decline the printer: N, Enter alone, and N after other keys that must not start
  // a printout.
  for (const char* answer : {"N", "{ENTER}", "X{#48}{DOWN}N"}) {
    // The blank behind the answer is the key that leaves the finished report. Without it the run
    // would end as exhausted.
    ReportFixture f(std::string(answer) + " ");
    f.Entry(15).manual = "1.4";
    RunResult& r = f.Run(ShowRequirements);
    ASSERT_FALSE(r.exhausted) << answer;
    EXPECT_EQ(f.run.Row(1), "Suggested Daily Requirements  ANN SMITH") << answer;
    EXPECT_EQ(f.run.Row(2), kWeightLine);
    std::vector<std::string> lines = DefaultValueLines();
    // The values fill rows 3 to 21, so sodium at index 7 is on row 10.
    for (int i = 0; i < 19; ++i) EXPECT_EQ(f.run.Row(3 + i), lines[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(f.run.Row(22), "            PRESS ANY KEY");
    EXPECT_EQ(f.run.Row(23), "");
    for (int row = 1; row <= 25; ++row)
      EXPECT_EQ(f.run.Row(row).find("100 * BMR"), std::string::npos) << row;
    // Declining the printer must not even create its file.
    EXPECT_FALSE(std::filesystem::exists(f.dir / "LPT1.TXT"));
  }
}

TEST(ReportTest, AskedInGreenAtRow6) {
  // Without keys the run stops at the question, before a line of the report is drawn; row 1 is
  // still empty.
  ReportFixture f;
  RunResult& r = f.Run(ShowRequirements);
  ASSERT_TRUE(r.exhausted);
  EXPECT_EQ(f.run.Text(6, 5, 30), "REQUIREMENTS TO PRINTER? (Y/N)");
  EXPECT_EQ(f.run.screen().At(6, 5).fg, 2);
  EXPECT_EQ(f.run.screen().At(6, 5).bg, 0);
  EXPECT_EQ(f.run.Row(1), "");
}

// Builds the whole printout byte for byte around the given value lines, each line ending in
// carriage return and line feed. The name line keeps the blanks of the padded last name. On the
// screen they go unnoticed, since Row returns the text without them.
std::string PrintedReport(const std::vector<std::string>& valueLines) {
  std::string crlf = "\r\n";
  std::string out = crlf;
  out += std::string(14, ' ') + "NUTRALOG  VERSION 1.1A" + crlf;
  out += std::string(7, ' ') + "Your personal diet and nutrition suite" + crlf;
  out += crlf;
  // The date and time are written out here, so the run has to use a clock fixed at this moment.
  out += "Print Out as of 14:05:09   on 12-22-2026" + crlf;
  out += crlf;
  out += "Suggested Daily Requirements  ANN SMITH                    " + crlf;
  out += crlf;
  out += std::string(kWeightLine) + crlf;
  out += crlf;
  for (const std::string& l : valueLines) out += l + crlf;
  // The form feed is a line of its own behind the last value, so the next report starts on a new
  // page.
  out += "\f" + crlf;
  return out;
}

TEST(ReportTest, OnThePrinterAppendedToLpt1) {
  // One script serves both reports: the first takes the small y, which counts as yes too, and
  // leaves the capital Y for the second.
  ReportFixture f("yY");
  f.Entry(15).manual = "1.4";
  RunResult& r = f.Run(ShowRequirements);
  ASSERT_FALSE(r.exhausted);
  EXPECT_EQ(f.run.console.keysLeft(), 1u);  // no key is asked for after printing
  std::string expected = PrintedReport(DefaultValueLines());
  EXPECT_EQ(f.Printer(), expected);
  // Columns 40 to 47 and 48 to 55 of every value line.
  std::vector<std::string> lines = DefaultValueLines();
  // substr counts from 0, so position 39 is column 40.
  EXPECT_EQ(lines[0].substr(39, 8), "  2243.0");
  EXPECT_EQ(lines[0].substr(47, 8), "  2700.0");
  // A second report goes behind the first.
  f.Run(ShowRequirements);
  EXPECT_EQ(f.Printer(), expected + expected);
}

TEST(ReportTest, ValuesAsTheirNumbersRoundedToOneDecimal) {
  ReportFixture f("N ");
  // With entry 3 left out, entries from 4 on stand one row below their number: entry 9 on row 10,
  // entry 5 on row 6, entry 20 on row 21. The value 1234567 would need nine places as 1234567.0,
  // and 12.36 is rounded to 12.4.
  f.Entry(9).manual = "2 500";
  f.Entry(5).manual = "1234567";
  f.Entry(6).manual = "12.36";
  f.Entry(20).allowance = "7.5";
  f.Run(ShowRequirements);
  EXPECT_EQ(f.run.Text(10, 40, 16), "  2500.0  1100.0");
  // Beyond the eight places: a field of stars.
  EXPECT_EQ(f.run.Text(6, 40, 16), "********     0.0");
  EXPECT_EQ(f.run.Text(7, 40, 8), "    12.4");
  EXPECT_EQ(f.run.Text(21, 40, 16), "     0.0     7.5");
}

// The weight and height as the person typed them, in the person's own units; the headings of
// a metric line over the figures, where the usual line has them.
TEST(ReportTest, WeightAndHeightAreShownInThePersonsOwnUnitsAsTyped) {
  struct Case {
    const char *height, *weight, *metric;
    const char* line;
  };
  const Case cases[] = {
      {"180", "80", "Y", "WT= 80 kg  HT= 180 cm                    Manual    RDA"},
      {"165.5", "62.5", "Y", "WT= 62.5 kg  HT= 165.5 cm                Manual    RDA"},
      {"70", "176", "N", "WT= 176 lbs.  HT= 70 Inches              Manual    RDA"},
      {"70.5", "176.5", "N", "WT= 176.5 lbs.  HT= 70.5 Inches              Manual    RDA"},
  };
  for (const Case& c : cases) {
    ReportFixture f("N ");
    f.s.questionnaire[3].answer = c.height;
    f.s.questionnaire[4].answer = c.weight;
    f.s.questionnaire[9].answer = c.metric;
    f.Run(ShowRequirements);
    EXPECT_EQ(f.run.Row(2), c.line);
    if (*c.metric == 'Y') {
      EXPECT_EQ(f.run.Row(2).find("Manual"), 41u) << "over the figures";
    }
  }
}

TEST(ReportTest, PrinterThatCannotBeWrittenIsReportedAndTheProgramGoesOn) {
  ReportFixture f("Y ");
  // A directory of that name cannot be opened for writing as a file, which stands for a printer
  // that is not ready.
  std::filesystem::create_directory(f.dir / "LPT1.TXT");
  f.run.console.recordFrames = true;
  RunResult& r = f.Run(ShowRequirements);
  EXPECT_FALSE(r.ended);
  EXPECT_FALSE(r.exhausted);
  // One frame belongs to the printer question and one to the message, each taken while a key is
  // awaited. The check must stop the test, as back() below needs a frame.
  ASSERT_EQ(f.run.console.frames().size(), 2u);
  const Screen& shown = f.run.console.frames().back();
  EXPECT_EQ(shown.RowTrimmed(6), "    Printer not ready");
  EXPECT_EQ(shown.At(6, 5).fg, 4);
  EXPECT_EQ(shown.RowTrimmed(8), "            PRESS ANY KEY");
  EXPECT_EQ(f.run.console.beeps(), 1);
}

TEST(ReportTest, PrinterFailingMidwayStopsTheReport) {
  ReportFixture f("Y ");
  test::InjectFault(f.run.files, FileSystem::FaultOp::kWrite, 3, FileError::kDeviceFault, true);
  RunResult& r = f.Run(ShowRequirements);
  EXPECT_FALSE(r.exhausted);
  EXPECT_EQ(f.Printer(), "\r\n" + std::string(14, ' ') + "NUTRALOG  VERSION 1.1A\r\n");
  EXPECT_EQ(f.run.Row(6), "    Printer not ready");
}

// The report's lines as a model, without a screen: the printer's lines are the screen's with
// the heading in front and a blank line behind the name and the weight lines; a label that
// reaches column 40 puts its figures at column 40 of the next line.
TEST(ReportLinesTest, ScreenAndPrinterLinesAndALabelReachingTheFigures) {
  RequirementsFixture f;
  CalculateRequirements(f.s);
  const ReportInputs in{"ANN SMITH", BodyMeasures{130, 64, false}, &f.s.requirements};
  const std::vector<std::string> screen = ReportLines(in, nullptr);
  ASSERT_EQ(screen.size(), 21u);
  EXPECT_EQ(screen[0], "Suggested Daily Requirements  ANN SMITH");
  EXPECT_EQ(screen[1], "WT= 130 lbs.  HT= 64 Inches              Manual    RDA");
  const ReportHeading heading{"NUTRALOG", "NOTICE", "14:05:09", "12-22-2026"};
  const std::vector<std::string> printed = ReportLines(in, &heading);
  const std::vector<std::string> front = {"",
                                          Pad("", 14) + "NUTRALOG",
                                          Pad("", 7) + "NOTICE",
                                          "",
                                          "Print Out as of 14:05:09   on 12-22-2026",
                                          ""};
  ASSERT_EQ(printed.size(), front.size() + screen.size() + 2);
  EXPECT_TRUE(std::equal(front.begin(), front.end(), printed.begin()));
  EXPECT_EQ(printed[6], screen[0]);
  EXPECT_EQ(printed[7], "");
  EXPECT_EQ(printed[8], screen[1]);
  EXPECT_EQ(printed[9], "");
  EXPECT_TRUE(std::equal(screen.begin() + 2, screen.end(), printed.begin() + 10));

  f.Entry(1).label = std::string(39, 'L');  // ends at column 39: the figures follow
  EXPECT_EQ(ReportLines(in, nullptr)[2], std::string(39, 'L') + "  2243.0  2700.0");
  f.Entry(1).label = std::string(40, 'L');
  const std::vector<std::string> wrapped = ReportLines(in, nullptr);
  ASSERT_EQ(wrapped.size(), 22u);
  EXPECT_EQ(wrapped[2], std::string(40, 'L'));
  EXPECT_EQ(wrapped[3], Line("", "  2243.0", "  2700.0"));
}

// Through the whole program, with the default person ANN SMITH whose file holds the answers
// of a woman of 64 inches and 130 pounds.
struct ProgramFixture {
  // Writes the same woman in either system: 64 inches and 130 pounds, or 163 centimetres and 59
  // kilograms. The file goes under SMIT2, the id of the only person and the one the installation
  // starts with.
  explicit ProgramFixture(bool metric = false)
      : inst({FixturePerson{"SMITH", "ANN", "", "SMIT2"}}, "SMIT2") {
    RequirementFixture req;
    req.answers[1] = "F ";
    req.answers[2] = "S ";
    req.answers[3] = Int16Bytes(metric ? 163 : 64);
    req.answers[4] = Int16Bytes(metric ? 59 : 130);
    req.answers[5] = Int16Bytes(45);
    req.answers[7] = "Y ";
    if (metric) req.answers[9] = "Y ";
    inst.WriteRequirements("SMIT2", req);
  }
  NeedcalcInstallation inst;
};

constexpr const char* kAnnsWeightLine = "WT= 130 lbs.  HT= 64 Inches              Manual    RDA";

bool IsMenu(const NeedcalcRun& r) {
  // The menu is known by its title on row 4, which tells it apart from the forms and the report.
  return r.Row(4).find("REQUIREMENTS DETERMINATION/MODIFICATION") != std::string::npos;
}

// The report heads with the chosen person's own weight and height, not the figures of the
// calculation made at start on the default answers; metric answers in kilograms and centimetres.
TEST(ReportProgramTest, ShowsThePersonsOwnWeightAndHeight) {
  ProgramFixture metric(true);
  NeedcalcRun r(metric.inst, "6N");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Row(2), "WT= 59 kg  HT= 163 cm                    Manual    RDA");

  ProgramFixture p;
  NeedcalcRun before(p.inst, "6N");
  ASSERT_TRUE(before.Go().exhausted);
  EXPECT_EQ(before.Row(1), "Suggested Daily Requirements  ANN SMITH");
  EXPECT_EQ(before.Row(2), kAnnsWeightLine);
  // The figures are the person's own, as read from the file.
  EXPECT_EQ(before.Text(3, 40, 16), "  2243.0  2700.0");
  EXPECT_EQ(before.Row(22), "            PRESS ANY KEY");

  NeedcalcRun after(p.inst, "6N 3{ENTER}6N");
  ASSERT_TRUE(after.Go().exhausted);
  EXPECT_EQ(after.Row(2), "WT= 130 lbs.  HT= 64 Inches              Manual    RDA");
  EXPECT_EQ(after.Text(3, 40, 16), "  1774.0  2000.0");
}

TEST(ReportProgramTest, PrintsToLpt1AndReturnsToTheMenu) {
  ProgramFixture p;
  // There is no key behind the y, so reaching the menu shows that the printout does not wait for
  // one.
  NeedcalcRun r(p.inst, "6y");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_TRUE(IsMenu(r));
  std::string printed = ReadFile(p.inst.Path("LPT1.TXT"));
  // These 40 characters are the empty line (2), the indent (14), the title (22) and its line end
  // (2).
  EXPECT_EQ(printed.substr(0, 40), "\r\n" + std::string(14, ' ') + "NUTRALOG  VERSION 1.1A\r\n");
  EXPECT_NE(printed.find("\r\nPrint Out as of 14:05:09   on 12-22-2026\r\n\r\n"
                         "Suggested Daily Requirements  ANN " +
                         Pad("SMITH", 25) + "\r\n\r\n" + kAnnsWeightLine + "\r\n\r\n"),
            std::string::npos);
  EXPECT_EQ(printed.substr(printed.size() - 3), "\f\r\n");
}

// A person typed as "müller anna": stored in capitals as the code page writes them (ü as Ü),
// the requirement file named in UTF-8 (MÜLL2.PRS, which ls shows as it is), and the printed
// report in UTF-8, or in code page 437 bytes when the installation chose them.
TEST(ReportProgramTest, ANonAsciiPersonsFilesAndReportAreUtf8) {
  for (bool dos : {false, true}) {
    NeedcalcInstallation inst;
    if (dos) {
      std::string config = ReadFile(inst.Path("DIETFIG.DAT"));
      config.replace(2 * 68 + 62, 4, "437 ");
      WriteFile(inst.Path("DIETFIG.DAT"), config);
    }
    NeedcalcRun r(inst, AddPersonKeys("m\x81ller", "anna", "") + "{ENTER}6y");
    ASSERT_TRUE(r.Go().exhausted);
    ASSERT_TRUE(IsMenu(r)) << r.run.Dump();
    EXPECT_NE(inst.Personnel().find("M\x9ALLER"), std::string::npos);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(inst.Path("PERSONS")))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"DIETPRS.PRS", "M\xC3\x9CLL2.PRS"}));
    const std::string printed = ReadFile(inst.Path("LPT1.TXT"));
    const std::string name = dos ? "M\x9ALLER" : "M\xC3\x9CLLER";
    EXPECT_NE(printed.find("Suggested Daily Requirements  ANNA" + std::string(21, ' ') + name),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.substr(printed.size() - 3), "\f\r\n");
  }
}

TEST(ReportProgramTest, PrinterNotReadyLeavesTheProgramAtTheMenu) {
  ProgramFixture p;
  std::filesystem::create_directory(p.inst.Path("LPT1.TXT"));
  // The blank answers the message about the printer; after it the menu must come back.
  NeedcalcRun r(p.inst, "6Y ");
  RunResult& res = r.Go();
  ASSERT_TRUE(res.exhausted);
  EXPECT_TRUE(IsMenu(r));
}

TEST(ManualInputProgramTest, FormOfTheReadValuesAndMenuLineFiveTurnsGreen) {
  ProgramFixture p;
  NeedcalcRun form(p.inst, "4");
  ASSERT_TRUE(form.Go().exhausted);
  // Values read from the file come back as number texts with two blanks.
  EXPECT_EQ(form.Text(1, 54, 9), "| 2243  |");
  EXPECT_EQ(form.Text(20, 54, 8), "| 400  |");
  EXPECT_EQ(form.At(20, 1).bg, 7);
  EXPECT_EQ(form.run.screen().row(), 20);

  // Enter alone changes no value, yet the form marks the figures as unsaved, and the menu shows
  // that in the color of its line on row 14.
  NeedcalcRun back(p.inst, "4{ENTER}");
  ASSERT_TRUE(back.Go().exhausted);
  EXPECT_TRUE(IsMenu(back));
  EXPECT_EQ(back.At(14, 6).fg, 2);
}

}  // namespace
}  // namespace nutra::test
