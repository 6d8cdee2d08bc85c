// Random-key soak: runs PANTRY, NEEDCALC or DIETLOG on the headless console over a fixture
// installation, with keys drawn at random (weighted towards what the screen in front of them
// accepts, never Ctrl-C), run after run, and checks after every run that every data file still
// parses, that the headers agree with their records and that no food or person disappeared except
// by a confirmed delete; for DIETLOG, that the diary loads, that every entry stays where it was,
// and that the day records agree with it while records 367 to 372 stay as they were. Prints the
// seed of a failing run so it can be replayed.
//
//   soak --program pantry|needcalc|dietlog [--keys N] [--seed S] [--run-keys K]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "dietlog/dietlog_program.h"
#include "needcalc/needcalc_program.h"
#include "nutrition/day_total.h"
#include "pantry/pantry_program.h"
#include "platform/program_end.h"
#include "records/day_records.h"
#include "records/diary_file.h"
#include "tests/support/data_invariants.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::test {
namespace {

size_t Total(const InstallationContents& c) {
  size_t n = 0;
  for (const auto& [file, names] : c.foods) n += names.size();
  return n;
}

// Draws each key from what the screen shows.
class SoakConsole : public TextConsole {
 public:
  SoakConsole(uint64_t seed, long budget) : rng_(seed), budget_(budget) {}
  Key ReadKey() override {
    if (budget_-- <= 0) throw KeyScriptExhausted{ScreenDump(screen_)};
    ++keys_;
    Key k = Choose();
    std::string row1 = screen_.RowText(1);
    if (row1.rfind("Do you want to delete ", 0) == 0 && (k == "Y" || k == "y")) ++confirmedDeletes_;
    if (screen_.RowText(24).rfind("Delete ", 0) == 0 && (k == "Y" || k == "y")) ++confirmedDeletes_;
    return k;
  }
  void Beep() override {}
  void Pause(int) override {}
  long keys() const { return keys_; }
  int confirmedDeletes() const { return confirmedDeletes_; }

 private:
  bool Shows(std::string_view text) const {
    for (int r = 1; r <= kScreenRows; ++r)
      if (screen_.RowText(r).find(text) != std::string::npos) return true;
    return false;
  }
  int Pick(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
  Key Any(std::string_view chars) {
    return CharKey(static_cast<unsigned char>(
        chars[static_cast<size_t>(Pick(static_cast<int>(chars.size())))]));
  }
  // DIETLOG's screens: the day screen, the finder, the amount screen, its prompts.
  bool ChooseDiary(int roll, Key& k) {
    const std::string row1 = screen_.RowText(1), row24 = screen_.RowText(24);
    const bool dayScreen =
        row1.find("DAILY FOOD DIARY") != std::string::npos && Shows("choose an item");
    if (Shows("Standard Serving Sizes for ")) {
      k = roll < 10 ? Any("SOGsogA") : roll < 70 ? Any("0123456789.") : CharKey(code::kEnter);
      if (roll >= 97) k = CharKey(code::kEscape);
      return true;
    }
    if (row1.find("FIND A FOOD") != std::string::npos) {
      if (roll < 45)
        k = Any("ABCDEILMNOPRSTW ,");
      else if (roll < 60)
        k = ExtendedKey(
            std::array<int, 4>{scan::kUp, scan::kDown, scan::kPgUp, scan::kPgDn}[Pick(4)]);
      else if (roll < 75)
        k = CharKey(code::kEnter);
      else if (roll < 82)
        k = CharKey(code::kTab);
      else if (roll < 90)
        k = Any("0123");
      else if (roll < 96)
        k = CharKey(code::kBackspace);
      else
        k = CharKey(code::kEscape);
      return true;
    }
    if (row24.find("? (Y/N)") != std::string::npos || Shows("(Y/N)")) {
      k = roll < 70 ? Any("YyNn") : CharKey(code::kEscape);
      return true;
    }
    if (row24.find("Add to which meal?") != std::string::npos ||
        row24.find("Which meal of") != std::string::npos) {
      k = roll < 80 ? Any("BLDSbl") : CharKey(code::kEnter);
      return true;
    }
    if (row24.find("Weight this day") != std::string::npos ||
        row24.find("which day?") != std::string::npos ||
        row24.find("Go to the date") != std::string::npos) {
      k = roll < 70   ? Any("0123456789-")
          : roll < 95 ? CharKey(code::kEnter)
                      : CharKey(code::kEscape);
      return true;
    }
    if (Shows("earlier/later") || Shows("CHOOSE A NUTRIENT")) {  // the views over time
      if (roll < 30)
        k = ExtendedKey(std::array<int, 6>{scan::kLeft, scan::kRight, scan::kPgUp, scan::kPgDn,
                                           scan::kUp, scan::kDown}[Pick(6)]);
      else if (roll < 96)
        k = Any("KMYDFWNTPABFQkm");
      else
        k = CharKey(code::kEscape);
      return true;
    }
    if (dayScreen) {
      if (roll < 25)
        k = ExtendedKey(std::array<int, 6>{scan::kUp, scan::kDown, scan::kLeft, scan::kRight,
                                           scan::kPgUp, scan::kPgDn}[Pick(6)]);
      else if (roll < 93)
        k = Any("AAAEEDDCCWPTGaed");
      else if (roll < 97)
        k = Any("VKMYRHXZ1");
      else
        k = CharKey(code::kEscape);
      return true;
    }
    return false;
  }

  Key Choose() {
    int roll = Pick(100);
    if (Key k; ChooseDiary(roll, k)) return k;
    bool menu = Shows("What do you want to do?") || Shows("REQUIREMENTS DETERMINATION");
    bool list = screen_.RowText(2).rfind(" <A>bort entry", 0) == 0;
    bool form = Shows("CARRIAGE RETURN <CR> FINISHES") || Shows("^K math");
    bool yesNo = Shows("<Y/N>") || Shows("(Y/N)");
    if (menu) {
      if (roll < 2) return CharKey(code::kEnter);
      if (roll < 3) return Any("78");  // the hand-off ends the run now and then
      return Any("1234563456");
    }
    if (yesNo) return roll < 60 ? Any("YyNn") : (roll < 80 ? CharKey(code::kEnter) : Any("x1 "));
    if (form) {
      if (roll < 3) return CharKey(code::kEnter);
      if (roll < 25)
        return ExtendedKey(
            std::array<int, 4>{scan::kUp, scan::kDown, scan::kLeft, scan::kRight}[Pick(4)]);
      if (roll < 30) return CharKey(code::kTab);
      if (roll < 33) return CharKey(code::kBackspace);
      if (roll < 36) return CharKey(code::kCtrlK);
      if (roll < 75) return Any("0123456789. %-");
      return Any("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcxyz!#");
    }
    if (list) {
      if (roll < 50) return Any("0123456789");
      if (roll < 62) return CharKey(code::kEnter);
      if (roll < 80) return Any("NPnp");
      if (roll < 85) return Any("SOGsog");
      if (roll < 88) return Any("Aa");
      return Any(".-x");
    }
    if (roll < 30) return Any("0123456789");
    if (roll < 50) return CharKey(code::kEnter);
    if (roll < 55) return CharKey(code::kEscape);
    if (roll < 60) return CharKey(code::kBackspace);
    if (roll < 70) return Any("YNAFyn");
    if (roll < 75)
      return ExtendedKey(std::array<int, 3>{scan::kUp, scan::kDown, scan::kF1}[Pick(3)]);
    return Any("ABCDEFGHIJKLMNOPQRSTUVWXYZ ENDCANCELED.-");
  }

  std::mt19937_64 rng_;
  long budget_;
  long keys_ = 0;
  int confirmedDeletes_ = 0;
};

// DIETLOG's files after a run: the diary loads, every entry of the run before is still in its
// place (a deleted one keeps its date), and the day records are what the diary gives, records
// 367 to 372 untouched.
std::string CheckDiary(const std::string& dir, const Diary& before, const std::string& ownBefore,
                       Diary& after) {
  FileSystem fs(dir);
  Status r = LoadDiary(fs, 3, "PERSONS\\SMIT2.LOG", "SMIT2", after);
  if (!r.ok()) return "\n  the diary no longer loads: " + r.message();
  if (after.count() < before.count()) return "\n  diary entries lost";
  for (long i = 0; i < before.count(); ++i)
    if (!(after.entries[static_cast<size_t>(i)].date ==
          before.entries[static_cast<size_t>(i)].date))
      return "\n  entry " + std::to_string(i) + " moved";
  const std::string req = ReadFile(dir + "/PERSONS/SMIT2.PRS");
  if (req.size() != 372u * 40 || req.substr(366 * 40) != ownBefore)
    return "\n  the requirement file's own records changed";
  const auto expected = ExpectedDayRecords(after, DayRecordReference(after, {2027, 1, 2}));
  for (int n = 1; n <= kDayRecords; ++n)
    for (int f = 0; f < 20; ++f) {
      const size_t at = static_cast<size_t>((n - 1) * 40 + 2 * f);
      const int v = static_cast<int16_t>(static_cast<uint16_t>(
          static_cast<unsigned char>(req[at]) | (static_cast<unsigned char>(req[at + 1]) << 8)));
      if (v != expected[static_cast<size_t>(n)][static_cast<size_t>(f)])
        return "\n  day record " + std::to_string(n) + " disagrees with the diary";
    }
  return "";
}

}  // namespace
}  // namespace nutra::test

int main(int argc, char** argv) {
  using namespace nutra;
  using namespace nutra::test;
  std::string program = "pantry";
  long totalKeys = 100000, runKeys = 3000;
  uint64_t seed = std::random_device{}();
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--program") program = argv[i + 1];
    if (a == "--keys") totalKeys = std::atol(argv[i + 1]);
    if (a == "--run-keys") runKeys = std::atol(argv[i + 1]);
    if (a == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
  }
  const bool diary = program == "dietlog";
  auto run = program == "needcalc" ? RunNeedcalc : diary ? RunDietlog : RunPantry;
  std::mt19937_64 seeds(seed);
  long keys = 0;
  int runs = 0, failures = 0;
  long diaryEntries = 0;  // summed over the runs: shows that the soak reaches the diary
  while (keys < totalKeys && failures == 0) {
    TempDir dir;
    WriteStandardInstallation(dir.path());
    InstallationContents before = CheckInstallation(dir.path());
    Diary diaryBefore;
    const std::string ownRecords = ReadFile(dir / "PERSONS/SMIT2.PRS").substr(366 * 40);
    for (int round = 0; round < 20 && keys < totalKeys; ++round) {
      uint64_t runSeed = seeds();
      SoakConsole console(runSeed, runKeys);
      FileSystem files(dir.path());
      FixedClock clock("10:00:00", "01-02-2027");
      Platform platform{console, files, clock};
      std::string why;
      try {
        run(platform);
      } catch (const ProgramEnd& e) {
        if (e.status == kExitFailure) why = "ended with a failure report: " + e.report;
      } catch (const KeyScriptExhausted&) {
      }
      // A run that ends before its first key still counts, so the soak always ends.
      keys += std::max(1L, console.keys());
      ++runs;
      InstallationContents after = CheckInstallation(dir.path());
      for (const auto& p : after.problems) why += "\n  damaged: " + p;
      if (Total(after) + static_cast<size_t>(console.confirmedDeletes()) < Total(before))
        why += "\n  foods lost: " + std::to_string(Total(before) - Total(after)) + " with " +
               std::to_string(console.confirmedDeletes()) + " confirmed deletes";
      if (after.persons.size() < before.persons.size()) why += "\n  persons lost";
      Diary diaryAfter;
      if (diary) why += CheckDiary(dir.path(), diaryBefore, ownRecords, diaryAfter);
      diaryBefore = diaryAfter;
      diaryEntries += diary ? diaryAfter.count() : 0;
      if (!why.empty()) {
        // The soak is deterministic for its seed: the same command replays up to this run.
        std::printf(
            "soak %s: FAILED in run %d (run seed %llu, round %d; replay: soak --program %s "
            "--seed %llu --run-keys %ld --keys %ld): %s\nscreen:\n%s\n",
            program.c_str(), runs, static_cast<unsigned long long>(runSeed), round, program.c_str(),
            static_cast<unsigned long long>(seed), runKeys, keys, why.c_str(),
            ScreenDump(console.screen()).c_str());
        ++failures;
        break;
      }
      before = after;
    }
  }
  std::printf("soak %s: %ld keys in %d runs, seed %llu, %d failures\n", program.c_str(), keys, runs,
              static_cast<unsigned long long>(seed), failures);
  if (diary) std::printf("soak dietlog: %ld diary entries seen after the runs\n", diaryEntries);
  return failures == 0 ? 0 : 1;
}
