/*
 * Builds food installations with no diary, one year and ten years of diary, then measures the
 * diary program on a pseudo-terminal and the command-line tool as a child process. PrintDiaryScale
 * drives it: it writes the installations, starts the program once in each, and exports the two
 * with a diary into sqlite3 databases. Only then do PrintYears and PrintFoods measure, because
 * they read the diary.db and foods.csv left in those directories. Repeated measurements are
 * reduced to medians, put into rows beside an anchor figure, and judged against ratio goals by
 * PrintRows. A job or start that fails throws std::runtime_error, which ends the measuring; a
 * missed goal only turns the result false.
 */
#include "bench/diary_scale.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/calendar.h"
#include "bench/limits_installation.h"
#include "platform/child_process.h"
#include "platform/clock.h"
#include "platform/pty_process.h"
#include "platform/scripted_console.h"
#include "records/diary_file.h"
#include "suite/food_table.h"
#include "suite/person_tables.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::bench {
namespace {

// The wait given to ReadUntilQuiet after each key and each start; CPU figures are read only after
// it, so a pause inside the program's work that is longer than this would split the work between
// two figures.
constexpr int kQuietMs = 60;
constexpr int kTimeoutMs = 20000;
constexpr int kSettledMs = 400;
// With the daily weight this makes 21 entries a day, so 7,665 for a year of 365 days and 76,650
// for ten.
constexpr int kItemsPerDay = 20;
// The most categories CATTY.DAT lists (its header counts itself), each of the most foods.
constexpr int kScaleCategories = 49;
constexpr int kScaleFoods = kScaleCategories * kLimitFoods;
// The file WriteDiary fills, spelled there with a backslash; cat reads it through this path, so
// the two must keep naming the same file.
constexpr const char* kDiaryPath = "PERSONS/SMIT2.LOG";
// The names serve both as columns of the items table and inside the sum() queries. The CSV import
// fills columns by position, so their order must be that of the nutrients in the tool's diary
// export.
constexpr const char* kNutrientColumns[kNutrientCount] = {
    "calories_kcal", "carbohydrate_g", "fat_g",         "protein_g",    "fiber_g",     "sodium_mg",
    "calcium_mg",    "phosphorus_mg",  "potassium_mg",  "magnesium_mg", "iron_mg",     "thiamin_mg",
    "niacin_mg",     "vitamin_a_iu",   "riboflavin_mg", "vitamin_c_mg", "vitamin_d_iu"};

CalendarDate Today() {
  CalendarDate today;
  ParseClockDate(SystemClock().DateText(), today);
  return today;
}

// The item i of a day: one of the limits installation's foods, as PANTRY's fixture stores it
// (an ounce of 28.3 g, 100 kcal, every other nutrient 1 a serving).
DiaryEntry ItemOfDay(const CalendarDate& date, long day, int i) {
  // The entry depends only on its arguments, so each run builds the same foods and amounts. Here
  // day counts back from the last date, 0 being that date itself.
  DiaryEntry e;
  e.date = date;
  // Multiplying before the integer division spreads the items evenly: with four meals, items 0 to
  // 4 get meal 0, items 5 to 9 meal 1, and item 19 gets 76 / 20 = 3.
  e.meal = static_cast<Meal>(i * kMeals / kItemsPerDay);
  // The multipliers scatter the items over the database. Day 10, item 5 gives 85 % 49 + 1 =
  // category 37 and, with 399 foods, 195 % 399 + 1 = food 196. As 3 and 49 share no factor, the 20
  // items of one day fall in 20 different categories.
  const long category = (day * 7 + i * 3) % kScaleCategories + 1;
  const long food = (day * 11 + i * 17) % kLimitFoods + 1;
  e.categoryFile = "CAT" + std::to_string(category);
  // The record number is one past the food's own 1-based number, so food 1 is at record 2.
  e.foodRecord = static_cast<int>(food + 1);
  // Must be spelled as WriteScaleInstallation spells its foods, or the entry would name a food the
  // database does not have.
  e.foodName = "FOOD " + std::to_string(food) + " OF " + std::to_string(category);
  e.amount = 1 + i % 3;
  e.factor = static_cast<float>(e.amount);
  // The fill comes first and the two lines after it overwrite the weight and the calories; the
  // other order would lose them.
  e.perServing.fill(1);
  e.perServing[1] = 28.3f;
  e.perServing[2] = 100;
  e.unitsPerServing = "001";
  e.servingCode = "01";
  // Nutrient k sits at k + 2 in perServing, so eaten[0] is the calories. Item 4 has amount 1 + 4 %
  // 3 = 2, which gives 200 kcal and 2 of each other nutrient.
  for (int k = 0; k < kNutrientCount; ++k)
    e.eaten[static_cast<size_t>(k)] = e.factor * e.perServing[static_cast<size_t>(k + 2)];
  return e;
}

// Takes a copy, so the caller's samples keep their order. An even count yields the upper of the
// two middle values: 1, 2, 3, 4 gives 3. No samples give 0.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Calls once runs times and takes the median of each figure separately, so the wall time, CPU time
// and memory returned may come from different runs. With no runs all three are 0.
ChildCost MedianCost(int runs, const std::function<ChildCost()>& once) {
  std::vector<double> wall, cpu, rss;
  ChildCost c;
  for (int i = 0; i < runs; ++i) {
    c = once();
    // A job that failed early would look fast, so it stops the measuring instead of entering the
    // medians.
    if (c.status != 0)
      throw std::runtime_error("a measured job failed (status " + std::to_string(c.status) + ")");
    wall.push_back(c.wallMs);
    cpu.push_back(c.cpuMs);
    rss.push_back(static_cast<double>(c.peakRssKb));
  }
  c.wallMs = Median(wall);
  c.cpuMs = Median(cpu);
  c.peakRssKb = static_cast<long>(Median(rss));
  return c;
}

// ---- DIETLOG on a pseudo-terminal

struct Session {
  PtyProcess pty;
  // Sends one key at a time and waits for quiet after each, so the program has drawn its answer to
  // a key before the next one arrives.
  void Type(const std::string& script) {
    for (const Key& k : ParseKeys(script)) {
      pty.Send(TerminalKeyBytes(k, "xterm-256color"));
      pty.ReadUntilQuiet(kQuietMs, kTimeoutMs);
    }
  }
  // The CPU time (ms) the program spent on the keys, typed one by one, until it was quiet.
  double Cost(const std::string& script) {
    // The difference of two readings of the live process's CPU time. The waits inside Type add
    // nothing to it by themselves, since an idle program uses no CPU.
    double before = ProcessCpuSeconds(pty.pid());
    Type(script);
    return (ProcessCpuSeconds(pty.pid()) - before) * 1000.0;
  }
  // Asks the program to leave with Ctrl-C (byte 3) and polls up to 200 times in steps of 10 ms.
  // Kill follows in either case, so a program that ignores the key cannot hold up the benchmark.
  void End() {
    pty.Send(std::string(1, '\x03'));
    int status = 0;
    for (int w = 0; w < 200 && !pty.Ended(status); ++w) pty.ReadUntilQuiet(10, 10);
    pty.Kill();
  }
};

struct StartCost {
  double cpuMs = 0;
  long rssKb = 0;
};

// DIETLOG from its start to the day screen and out on Ctrl-C: CPU time (ms) and largest
// resident set (KB).
std::pair<double, long> StartOnce(const std::string& program, const std::string& dir) {
  // This total covers the children of the benchmark, not one process, so the starts must run one
  // after another. The second reading comes after Kill, so the cost includes the program's exit as
  // well as its start.
  double before = PtyProcess::ChildCpuSeconds();
  PtyProcess pty;
  std::string why;
  if (!pty.Start(program, dir, 25, 80, "xterm-256color", why))
    throw std::runtime_error("cannot start " + program + ": " + why);
  pty.ReadUntilQuiet(kQuietMs, kTimeoutMs);
  // The largest resident set so far, read once the program has long been waiting for a key
  // (a start screen may stand while the diary is read).
  pty.ReadUntilQuiet(kSettledMs, kTimeoutMs);
  // Must be read before Ctrl-C is sent, while the process still exists to be asked by its pid.
  const long rss = ProcessPeakRssKb(pty.pid());
  pty.Send(std::string(1, '\x03'));
  int status = 0;
  for (int w = 0; w < 200 && !pty.Ended(status); ++w) pty.ReadUntilQuiet(10, 10);
  pty.Kill();
  return {(PtyProcess::ChildCpuSeconds() - before) * 1000.0, rss};
}

// The starts in each directory, medians of runs, the directories' runs taken by turns so that
// a shared machine's load moving over the minutes weighs on each alike.
std::vector<StartCost> MeasureStarts(const std::string& program,
                                     const std::vector<std::string>& dirs, int runs) {
  // One list of samples for each directory, in the order of dirs. Two runs over directories A and
  // B are taken as A, B, A, B, and the result keeps the order A, B.
  std::vector<std::vector<double>> cpu(dirs.size()), rss(dirs.size());
  for (int i = 0; i < runs; ++i)
    for (size_t k = 0; k < dirs.size(); ++k) {
      const auto [ms, kb] = StartOnce(program, dirs[k]);
      cpu[k].push_back(ms);
      rss[k].push_back(static_cast<double>(kb));
    }
  std::vector<StartCost> out;
  for (size_t k = 0; k < dirs.size(); ++k)
    out.push_back({Median(cpu[k]), static_cast<long>(Median(rss[k]))});
  return out;
}

// The case of a single directory. PrintDiaryScale also calls it just for what a start does to the
// installation and drops the figure.
StartCost MeasureStart(const std::string& program, const std::string& dir, int runs) {
  return MeasureStarts(program, {dir}, runs)[0];
}

// One measured key with the typing around it. The figures share a session, so setup, measured and
// after together must leave the program where the next figure's setup expects it.
struct KeyFigure {
  const char* name;
  const char* setup;     // typed before, not measured
  const char* measured;  // the key measured
  const char* after;     // typed after, not measured
};

// The keys whose cost should not depend on the diary's length.
const std::vector<KeyFigure>& KeyFigures() {
  // The order matters: the keys are played from top to bottom in one session, and PrintYears picks
  // the week by its index, 2. The add searches for a food by name, which must be one
  // WriteScaleInstallation writes. The last three change the diary, so they stand after the
  // figures that only look at it.
  static const std::vector<KeyFigure> kKeys = {
      {"day before / after", "", "{LEFT}", "{RIGHT}"},
      {"today", "{LEFT}{LEFT}", "T", ""},
      {"open the week", "", "K", "{ESC}"},
      {"open the month", "", "M", "{ESC}"},
      {"open the year", "", "Y", "{ESC}"},
      {"open the top foods", "", "R", "{ESC}"},
      {"open the weights", "", "H", "{ESC}"},
      {"the month before, in the view", "M", "{LEFT}", "{ESC}"},
      {"add: the storing Y", "ABFOOD 17 OF 3{ENTER}S1{ENTER}", "Y", ""},
      {"change: the storing Y", "{DOWN}ES2{ENTER}", "Y", ""},
      {"delete: the confirming Y", "{DOWN}D", "Y", ""},
  };
  return kKeys;
}

// Each key's CPU time, median over the sessions (the add, change and delete once in each).
std::vector<double> MeasureKeys(const std::string& program, const std::string& dir, int sessions) {
  // costs[k] gathers the samples of KeyFigures()[k], one from each session, so the medians come
  // out in the order of that table.
  std::vector<std::vector<double>> costs(KeyFigures().size());
  for (int s = 0; s < sessions; ++s) {
    Session session;
    std::string why;
    if (!session.pty.Start(program, dir, 25, 80, "xterm-256color", why))
      throw std::runtime_error("cannot start " + program + ": " + why);
    session.pty.ReadUntilQuiet(kQuietMs * 2, kTimeoutMs);
    session.pty.ReadUntilQuiet(kSettledMs, kTimeoutMs);  // the diary read, the day screen shown
    for (size_t k = 0; k < KeyFigures().size(); ++k) {
      const KeyFigure& f = KeyFigures()[k];
      // Only the middle call is timed; the typing before and after it also waits for quiet, so
      // none of its work runs over into the figure.
      session.Type(f.setup);
      costs[k].push_back(session.Cost(f.measured));
      session.Type(f.after);
    }
    session.End();
  }
  std::vector<double> out;
  for (const std::vector<double>& c : costs) out.push_back(Median(c));
  return out;
}

// ---- The installations

const char* const kKinds[] = {"FRESH", "DRIED", "FROZEN", "CANNED", "SMOKED"};
// Five kinds times ten food kinds give 50 distinct names, enough for the 49 categories. The kind
// changes fastest: category 7 is (6 % 5, 6 / 5) = DRIED GREEN VEGETABLES, and category 49 is
// CANNED POULTRY. More than 50 categories would read past this array.
const char* const kFoodKinds[] = {
    "FRUITS AND BERRIES", "GREEN VEGETABLES", "BEEF CUTS",    "OCEAN FISH", "HARD CHEESES",
    "WHOLE BREADS",       "CREAM SOUPS",      "PASTA SAUCES", "TREE NUTS",  "POULTRY"};

// The food database at the tool's limits: 49 categories of 399 foods (with or without them).
void WriteScaleInstallation(const std::string& dir, bool withFoods) {
  std::vector<test::FixtureCategory> cats;
  for (int c = 1; c <= kScaleCategories; ++c) {
    test::FixtureCategory cat{"CAT" + std::to_string(c),
                              std::string(kKinds[(c - 1) % 5]) + " " + kFoodKinds[(c - 1) / 5],
                              {}};
    // Without foods the loop ends at once and the category is still written, empty, which is the
    // state PrintFoods needs before an import.
    for (int f = 1; withFoods && f <= kLimitFoods; ++f)
      cat.foods.push_back({"FOOD " + std::to_string(f) + " OF " + std::to_string(c), 1, 28.3, 100});
    cats.push_back(cat);
  }
  test::WriteInstallation(dir, cats, {{"SMITH", "ANN"}});
}

// An installation together with the files derived from it: the exports, the SQL scripts and
// diary.db lie in the same directory, reached through Path.
struct ScaleFixture {
  test::TempDir dir;
  int years = 0;
  std::string Path(const std::string& rel) const { return dir / rel; }
};

void WriteDiary(const std::string& dir, int years) {
  const CalendarDate last = Today();
  // A year is counted as 365 days, leap days aside, so ten years are 3,650 days and start a little
  // later than ten calendar years ago.
  const long days = static_cast<long>(years) * 365;
  std::vector<DiaryEntry> entries;
  entries.reserve(static_cast<size_t>(days * (kItemsPerDay + 1)));
  // Counts down to 0 so that the entries are built oldest first and end today; each day's weight
  // follows its items.
  for (long d = days - 1; d >= 0; --d) {
    const CalendarDate date = AddDays(last, static_cast<int>(-d));
    for (int i = 0; i < kItemsPerDay; ++i) entries.push_back(ItemOfDay(date, d, i));
    DiaryEntry w;
    w.kind = EntryKind::kWeight;
    w.date = date;
    // Runs from 150.0 to 151.9 and repeats every 20 days: d = 37 gives 150 + 17 / 10 = 151.7.
    w.weight = 150 + static_cast<double>(d % 20) / 10;
    entries.push_back(w);
  }
  FileSystem fs(dir);
  Diary diary;
  // The diary is loaded first because AppendEntries works on the loaded Diary; if the load fails,
  // nothing is appended. All entries go in with a single call.
  if (!LoadDiary(fs, 3, "PERSONS\\SMIT2.LOG", "SMIT2", diary).ok() ||
      !AppendEntries(fs, 3, diary, entries).ok())
    throw std::runtime_error("cannot write the diary in " + dir);
}

// The same rows in a sqlite3 database: the diary's items as export-diary lists them, the
// foods as export-foods lists them, each table indexed as a diary program would index it.
void WriteSqliteDatabase(const std::string& programDir, const ScaleFixture& f) {
  const std::string tool = programDir + "/nutralog";
  // The tool's standard output becomes the two CSV files. If either export fails, export-foods is
  // run again with its output captured, only to put its error text into the exception.
  if (MeasureChild({tool, "export-diary", "-p", "2", f.dir.path()}, "", f.Path("items.csv"))
              .status != 0 ||
      MeasureChild({tool, "export-foods", f.dir.path()}, "", f.Path("foods.csv")).status != 0)
    throw std::runtime_error("the tool's exports failed in " + f.dir.path() + ": " +
                             RunChild({tool, "export-foods", f.dir.path()}, "", "").err);
  // The import goes by position, so these seven columns and the nutrients after them must follow
  // the layout of the diary export. The REAL type makes sqlite store the CSV's text as numbers, so
  // the later sums need no conversion.
  std::string items =
      "CREATE TABLE items(date TEXT, meal TEXT, category_file TEXT, food TEXT, "
      "amount REAL, unit TEXT, servings REAL";
  for (const char* n : kNutrientColumns) items += std::string(", ") + n + " REAL";
  std::string foods = "CREATE TABLE foods(";
  for (const std::string& h : suite::FoodTableHeading())
    foods += h + (h == "category" || h == "category_file" || h == "name" || h == "serving_type"
                      ? " TEXT, "
                      : " REAL, ");
  // Drops the comma and space left after the last column, which would be a syntax error before the
  // closing bracket.
  foods.resize(foods.size() - 2);
  // The tables exist before the import, so sqlite would take the CSV's heading for data; skipping
  // one row prevents that. WHERE 0 copies the columns of foods without rows, giving PrintFoods an
  // empty table to import into. The index comes last, built once over the loaded rows.
  std::ofstream script(f.Path("make.sql"));
  script << items << ");\n"
         << foods << ");\n"
         << "CREATE TABLE foods_in AS SELECT * FROM foods WHERE 0;\n"
         << ".import --csv --skip 1 " << f.Path("items.csv") << " items\n"
         << ".import --csv --skip 1 " << f.Path("foods.csv") << " foods\n"
         << "CREATE INDEX items_by_date ON items(date);\n";
  // Closing flushes the script to disk; sqlite3 reads it as its input on the next line.
  script.close();
  if (MeasureChild({"sqlite3", f.Path("diary.db")}, f.Path("make.sql"), "").status != 0)
    throw std::runtime_error("sqlite3 could not make its database");
}

// Each term starts with a comma, so the result can follow directly after a first selected column,
// as in SELECT date, sum(calories_kcal).
std::string SumsOfNutrients() {
  std::string out;
  for (const char* n : kNutrientColumns) out += std::string(", sum(") + n + ")";
  return out;
}

// ---- The table

struct Row {
  // Left empty when the row sets the figure of an earlier row against another anchor.
  std::string job;
  double ours = 0;
  double anchor = 0;
  std::string anchorName;
  double goal = 0;  // the highest ratio the goal allows; 0 for a figure without a goal
  const char* unit = "ms";
};

bool PrintRows(const std::string& title, const std::vector<Row>& rows) {
  std::printf("%s\n%-52s %11s %11s %7s %6s  %s\n", title.c_str(), "job", "ours", "anchor", "ratio",
              "goal", "anchor");
  bool met = true;
  for (const Row& r : rows) {
    // An anchor of 0 or less prints a ratio of 0 instead of dividing by it.
    const double ratio = r.anchor > 0 ? r.ours / r.anchor : 0;
    // The goal itself still passes: 30 ms against 20 ms is 1.5 and meets a goal of 1.5, while 31
    // ms gives 1.55 and is marked MISSED. A row without a goal cannot fail.
    const bool ok = r.goal <= 0 || ratio <= r.goal;
    met = met && ok;
    char goal[16] = "";
    if (r.goal > 0) std::snprintf(goal, sizeof goal, "%.2f", r.goal);
    std::printf("%-52s %8.3f %-2s %8.3f %-2s %7.3f %6s  %s%s\n", r.job.c_str(), r.ours, r.unit,
                r.anchor, r.unit, ratio, goal, r.anchorName.c_str(), ok ? "" : "  MISSED");
  }
  std::printf("\n");
  return met;
}

ChildCost Run(const std::vector<std::string>& argv, const std::string& in = "",
              const std::string& out = "") {
  return MeasureChild(argv, in, out);
}

bool PrintYears(const std::string& programDir, const ScaleFixture& f, const std::string& noDiaryDir,
                int runs) {
  // The installation must already hold diary.db and have had its first start. The rows are
  // gathered in the order they print, and the result is false if one of them misses its goal.
  const std::string dir = f.dir.path(), tool = programDir + "/nutralog",
                    dietlog = programDir + "/dietlog";
  const std::string label = std::to_string(f.years) + (f.years == 1 ? " year" : " years");
  std::vector<Row> rows;
  // DIETLOG: its start, by turns with the start without a diary for the same conditions.
  const std::vector<StartCost> starts = MeasureStarts(dietlog, {dir, noDiaryDir}, runs);
  const StartCost& start = starts[0];
  const StartCost& noDiary = starts[1];
  const ChildCost byDay = MedianCost(runs, [&] {
    return Run({"sqlite3", f.Path("diary.db"),
                "SELECT date, count(*)" + SumsOfNutrients() + " FROM items GROUP BY date"});
  });
  rows.push_back({"DIETLOG start to the day screen (CPU)", start.cpuMs, noDiary.cpuMs,
                  "DIETLOG without a diary", 1.5});
  rows.push_back({"", start.cpuMs, byDay.cpuMs, "sqlite3 GROUP BY day over the diary", 0});
  // The sizes are measured in KB and shown in MB, hence the division by 1024 on both sides; the
  // ratio is not affected.
  rows.push_back({"DIETLOG start: largest resident set", start.rssKb / 1024.0,
                  noDiary.rssKb / 1024.0, "DIETLOG without a diary", 2.0, "MB"});
  // A week's totals in sqlite: the queries' own cost, out of one process running many.
  const int queries = 2000;
  std::ofstream weekly(f.Path("week.sql"));
  // Today and the six days before make seven, both ends included. ISO dates sort as text in date
  // order, so BETWEEN works on the TEXT column and can use the index on date.
  const CalendarDate today = Today();
  for (int i = 0; i < queries; ++i)
    weekly << "SELECT date" << SumsOfNutrients() << " FROM items WHERE date BETWEEN '"
           << IsoDate(AddDays(today, -6)) << "' AND '" << IsoDate(today) << "' GROUP BY date;\n";
  // The script must be complete on disk before sqlite3 is given it as input.
  weekly.close();
  // Takes the cost of starting sqlite3 and opening the database, measured with SELECT 1, off the
  // whole run and shares the rest among the queries: 205 ms less 5 ms over 2,000 queries would be
  // 0.1 ms each.
  const double weekQuery =
      (MedianCost(runs,
                  [&] {
                    return Run({"sqlite3", f.Path("diary.db")}, f.Path("week.sql"));
                  })
           .cpuMs -
       MedianCost(runs,
                  [&] {
                    return Run({"sqlite3", f.Path("diary.db"), "SELECT 1"});
                  })
           .cpuMs) /
      queries;
  // Half as many sessions as runs, but at least three: 5 runs give 3 sessions, 12 give 6.
  const std::vector<double> keys = MeasureKeys(dietlog, dir, std::max(3, runs / 2));
  // The anchor is a fixed 1 ms, not a measurement, so the ratio column shows the milliseconds
  // themselves and the goal of 1.0 means at most 1 ms a key.
  for (size_t k = 0; k < keys.size(); ++k)
    rows.push_back({std::string("DIETLOG key: ") + KeyFigures()[k].name + " (CPU)", keys[k], 1.0,
                    "the goal: 1 ms", 1.0});
  // Index 2 is the figure for opening the week in KeyFigures, and must move with it if that table
  // is reordered.
  rows.push_back({"", keys[2], weekQuery, "sqlite3 week query (per query)", 0});
  // The tool.
  const ChildCost cat = MedianCost(runs, [&] { return Run({"cat", f.Path(kDiaryPath)}); });
  const ChildCost csv = MedianCost(runs, [&] {
    return Run({tool, "export-diary", "-p", "2", dir}, "", f.Path("out.csv"));
  });
  // Sorts by date, then by meal and then by order of insertion. The position of the meal's first
  // letter in BLDS gives the meal order, B as 1 to S as 4, where sorting the names themselves
  // would put D before L.
  const ChildCost sqlCsv = MedianCost(runs, [&] {
    return Run({"sqlite3", "-csv", "-header", f.Path("diary.db"),
                "SELECT * FROM items ORDER BY date, instr('BLDS', substr(meal, 1, 1)), rowid"},
               "", f.Path("sql.csv"));
  });
  const ChildCost json = MedianCost(runs, [&] {
    return Run({tool, "export-diary", "-f", "json", "-p", "2", dir}, "", f.Path("out.json"));
  });
  rows.push_back(
      {"export-diary CSV (CPU)", csv.cpuMs, sqlCsv.cpuMs, "sqlite3 -csv of the items", 1.0});
  rows.push_back({"", csv.cpuMs, cat.cpuMs, "cat of the diary file", 0});
  rows.push_back(
      {"export-diary CSV (wall)", csv.wallMs, sqlCsv.wallMs, "sqlite3 -csv of the items", 0});
  rows.push_back({"export-diary JSON (CPU)", json.cpuMs, csv.cpuMs, "export-diary CSV", 0});
  rows.push_back({"export-diary JSON: largest resident set", json.peakRssKb / 1024.0,
                  csv.peakRssKb / 1024.0, "export-diary CSV", 2.0, "MB"});
  rows.push_back(
      {"", csv.peakRssKb / 1024.0, noDiary.rssKb / 1024.0, "DIETLOG without a diary", 0, "MB"});
  return PrintRows("The diary at scale: " + label + " (" +
                       std::to_string(f.years * 365 * (kItemsPerDay + 1)) + " entries)",
                   rows);
}

// The food database at its limits: export-foods, and import-foods of that table into an
// installation whose categories are there, empty.
bool PrintFoods(const std::string& programDir, const ScaleFixture& f, int runs) {
  const std::string tool = programDir + "/nutralog";
  std::vector<Row> rows;
  const ChildCost ours = MedianCost(runs, [&] {
    return Run({tool, "export-foods", f.dir.path()}, "", f.Path("foods-out.csv"));
  });
  const ChildCost sql = MedianCost(runs, [&] {
    return Run({"sqlite3", "-csv", "-header", f.Path("diary.db"), "SELECT * FROM foods"}, "",
               f.Path("foods-sql.csv"));
  });
  rows.push_back({"export-foods, " + std::to_string(kScaleFoods) + " foods (CPU)", ours.cpuMs,
                  sql.cpuMs, "sqlite3 -csv of the foods", 1.0});
  // Holds the installation and the database copy that the import loop rebuilds on each run, apart
  // from the fixture, whose own files are only read here.
  test::TempDir empty;
  std::vector<double> cpu, sqlCpu;
  for (int i = 0; i < runs; ++i) {
    // Each run imports into a new installation with empty categories; otherwise later runs would
    // meet the foods of the one before. This setup lies outside the measured Run, so it is not
    // charged to the tool.
    std::filesystem::remove_all(empty / "i");
    std::filesystem::create_directories(empty / "i");
    WriteScaleInstallation(empty / "i", false);
    ChildCost c = Run({tool, "import-foods", empty / "i", f.Path("foods.csv")});
    if (c.status != 0) throw std::runtime_error("import-foods failed");
    cpu.push_back(c.cpuMs);
    // A new copy for each run keeps foods_in empty at the start of the import and leaves the
    // fixture's own database unchanged.
    std::filesystem::copy_file(f.Path("diary.db"), empty / "db",
                               std::filesystem::copy_options::overwrite_existing);
    ChildCost s = Run(
        {"sqlite3", empty / "db", ".import --csv --skip 1 " + f.Path("foods.csv") + " foods_in"});
    sqlCpu.push_back(s.cpuMs);
  }
  rows.push_back({"import-foods, " + std::to_string(kScaleFoods) + " foods (CPU)", Median(cpu),
                  Median(sqlCpu), "sqlite3 .import of the same table", 1.0});
  return PrintRows("The food database at the tool's limits (49 categories of 399 foods)", rows);
}

}  // namespace

// Writes the same foods and diary as the measured installations, without the first start and the
// sqlite3 database. With years of 0 or less there is no diary.
void WriteScaleFixture(const std::string& dir, int years) {
  WriteScaleInstallation(dir, true);
  if (years > 0) WriteDiary(dir, years);
}

bool PrintDiaryScale(const std::string& programDir, int runs) {
  // Checked before the installations are written, since without sqlite3 most anchors could not be
  // measured and the work would be wasted.
  if (MeasureChild({"sqlite3", "-version"}, "", "").status != 0) {
    std::printf(
        "(sqlite3 is not installed: no figures of the diary at scale; apt-get install "
        "sqlite3)\n\n");
    return false;
  }
  ScaleFixture none, one, ten;
  none.years = 0;
  one.years = 1;
  ten.years = 10;
  // The order within a turn matters: foods, diary, first start, then the exports for sqlite3. The
  // installation without a diary gets no database, as it serves only as an anchor for the starts.
  for (ScaleFixture* f : {&none, &one, &ten}) {
    WriteScaleInstallation(f->dir.path(), true);
    if (f->years > 0) WriteDiary(f->dir.path(), f->years);
    // A first start brings the day records in line with the diary, as a person's first
    // start after an upgrade would; the measured starts then write nothing.
    MeasureStart(programDir + "/dietlog", f->dir.path(), 1);
    if (f->years > 0) WriteSqliteDatabase(programDir, *f);
  }
  bool met = true;
  // The call stands to the left of && so that it runs, and prints its table, even after an earlier
  // goal was missed; the other way round, a false met would skip it.
  for (const ScaleFixture* f : {&one, &ten})
    met = PrintYears(programDir, *f, none.dir.path(), runs) && met;
  // The three installations hold the same foods, but this needs one that has foods.csv and
  // diary.db, so the one without a diary would not do.
  met = PrintFoods(programDir, ten, runs) && met;
  std::printf("Diary at scale: %s\n\n", met ? "every goal met" : "a goal is missed");
  return met;
}

}  // namespace nutra::bench
