// Two real processes adding categories, foods and persons to one installation at the same
// instant, each step as a program makes it: read what the user sees, a moment later write it
// through the records layer. Every item must be stored once, whole, in a listed file, or be
// refused as changed meanwhile (and then tried again, as the user would): 0 lost, 0 in a file no
// category lists, 0 identifiers shared by two persons.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "base/text.h"
#include "platform/special_files.h"
#include "records/category_file.h"
#include "records/fixed_text.h"
#include "records/food_file.h"
#include "records/personnel_file.h"
#include "records/requirement_file.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::records {
namespace {

constexpr int kCatty = 1, kFoods = 2, kPersons = 3;
constexpr int kNewFile = 2;      // the new food file, while no food is being added
constexpr int kRequirement = 1;  // the new requirement file, while CATTY.DAT is closed

int EnvOr(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}

struct Counts {
  int categories, foods, persons;
};

void UserPause(std::mt19937& rng) {
  std::this_thread::sleep_for(std::chrono::microseconds(rng() % 300));
}

// One process's share. Returns 0 when every item went in (after as many "changed meanwhile"
// refusals as it met); the number of refusals is written to a file for the report.
int AddEverything(const std::string& dir, int who, const Counts& n, const std::string& report) {
  std::mt19937 rng(static_cast<unsigned>(who) * 7919u + 17u);
  FileSystem files(dir);
  long refused = 0;
  for (int k = 0; k < n.categories; ++k) {
    Category cat{FixedWidth("C" + std::to_string(who) + "N" + std::to_string(k), 8),
                 FixedWidth("RACE " + std::to_string(who) + " " + std::to_string(k), 26)};
    const std::string foodFile = "FOOD\\" + TrimRight(cat.fileName) + ".DAT";
    if (files.Open(kNewFile, foodFile, kFoodRecordLength, OpenMode::kCreateNew) != FileError::kNone)
      return 10;
    if (!CreateFoodFile(files, kNewFile).ok()) return 11;
    files.Close(kNewFile);
    for (;;) {
      if (files.Open(kCatty, "FOOD\\CATTY.DAT", kCategoryRecordLength, OpenMode::kExisting) !=
          FileError::kNone)
        return 12;
      CategoryDirectoryRead seen;
      ReadCategoryDirectory(files, kCatty, seen);
      UserPause(rng);
      const Status a = AppendCategory(files, kCatty, cat, static_cast<int>(seen.categories.size()));
      files.Close(kCatty);
      if (a.ok()) break;
      if (!a.is(Status::Code::kChanged)) return 13;
      ++refused;
    }
  }
  for (int k = 0; k < n.foods; ++k) {
    Food food = DecodeFood("");
    food.name = FixedWidth("FOOD " + std::to_string(who) + " " + std::to_string(k), kFoodNameWidth);
    for (;;) {
      if (files.Open(kFoods, "FOOD\\DAIRY.DAT", kFoodRecordLength, OpenMode::kExisting) !=
          FileError::kNone)
        return 20;
      FoodFileCheck seen;
      CheckFoodFile(files, kFoods, seen);
      UserPause(rng);
      Status r = AppendFood(files, kFoods, seen.last(), food);
      files.Close(kFoods);
      if (r.ok()) break;
      if (r.fault() != FileError::kChanged) return 21;
      ++refused;
    }
  }
  for (int k = 0; k < n.persons; ++k) {
    // Last names that share their first four letters: the identifiers differ only by the record.
    Person p{FixedWidth("RACER" + std::to_string(who) + "X" + std::to_string(k), 25),
             FixedWidth("ANN", 25), std::string(8, '\x84'), ""};
    for (;;) {
      if (files.Open(kPersons, "PERSONS\\DIETPRS.PRS", kPersonnelRecordLength,
                     OpenMode::kExisting) != FileError::kNone)
        return 30;
      PersonnelHeader seen;
      bool headerRead = false;
      ReadPersonnelHeader(files, kPersons, seen, headerRead);
      UserPause(rng);
      // The identifier is fixed under the personnel file's lock, and its file made exclusively.
      ScopedFileLock lock(files, kPersons);
      PersonnelHeader now;
      ReadPersonnelHeader(files, kPersons, now, headerRead);
      if (now.claimedLast != seen.claimedLast) {
        lock.Release();
        files.Close(kPersons);
        ++refused;
        continue;
      }
      const int last = static_cast<int>(now.claimedLast);
      p.fileId = PersonFileId(p.lastName, last + 1);
      if (files.Open(kRequirement, "PERSONS\\" + RequirementFileName(p.fileId),
                     kRequirementRecordLength, OpenMode::kCreateNew) != FileError::kNone)
        return 31;  // another person holds the identifier
      if (!InitRequirementFile(files, kRequirement).ok()) return 32;
      files.Close(kRequirement);
      if (!AppendPerson(files, kPersons, last, p).ok()) return 33;
      lock.Release();
      files.Close(kPersons);
      break;
    }
  }
  std::FILE* f = std::fopen(report.c_str(), "w");
  if (f != nullptr) {
    std::fprintf(f, "%ld\n", refused);
    std::fclose(f);
  }
  return 0;
}

TEST(RaceTest, TwoProcessesAddingAtOnceLoseNothingAndShareNoIdentifier) {
  // RACE_REPEATS fresh installations (1 in the test run; `make race` runs more).
  const int repeats = EnvOr("RACE_REPEATS", 1);
  const Counts n{20, 100, 50};  // per process; 20 categories each keep within the limit of 50
  long refusedInAll = 0;
  for (int rep = 0; rep < repeats; ++rep) {
    test::TempDir d;
    test::WriteStandardInstallation(d.path());
    ASSERT_TRUE(RunInChildProcesses(2, [&](int who) {
      return AddEverything(d.path(), who, n, d / ("refused" + std::to_string(who)));
    })) << "a process met a failure other than a refusal (see its exit status)";
    for (int who = 0; who < 2; ++who)
      refusedInAll += std::atol(test::ReadFile(d / ("refused" + std::to_string(who))).c_str());

    FileSystem files(d.path());
    // Categories: every one listed once, and every food file of the directory listed.
    ASSERT_EQ(files.Open(1, "FOOD\\CATTY.DAT", kCategoryRecordLength, OpenMode::kExisting),
              FileError::kNone);
    CategoryDirectoryRead dir;
    ReadCategoryDirectory(files, 1, dir);
    ASSERT_TRUE(dir.usable());
    std::set<std::string> listed;
    for (const Category& c : dir.categories) listed.insert(TrimRight(c.fileName));
    EXPECT_EQ(dir.categories.size(), listed.size()) << "a category listed twice";
    EXPECT_EQ(dir.categories.size(), 4u + 2u * n.categories) << "categories lost";
    int unlisted = 0;
    for (const auto& e : std::filesystem::directory_iterator(d / "FOOD")) {
      std::string stem = e.path().stem().string();
      if (e.path().extension() == ".DAT" && stem != "CATTY" && !listed.count(stem)) ++unlisted;
    }
    EXPECT_EQ(unlisted, 0) << "food files that no category lists";
    // Foods: all of both processes', each once, and the header counts them.
    ASSERT_EQ(files.Open(2, "FOOD\\DAIRY.DAT", kFoodRecordLength, OpenMode::kExisting),
              FileError::kNone);
    FoodFileCheck foods;
    EXPECT_TRUE(CheckFoodFile(files, 2, foods).ok());
    std::set<std::string> names;
    for (int r = 2; r <= foods.last(); ++r) {
      Food f;
      ASSERT_TRUE(ReadFood(files, 2, r, f).ok());
      names.insert(TrimRight(f.name));
    }
    EXPECT_EQ(foods.last() - 1, 3 + 2 * n.foods) << "foods lost or stored twice";
    EXPECT_EQ(names.size(), static_cast<size_t>(3 + 2 * n.foods));
    // Persons: all listed, every identifier once, each with its own requirement file.
    ASSERT_EQ(files.Open(3, "PERSONS\\DIETPRS.PRS", kPersonnelRecordLength, OpenMode::kExisting),
              FileError::kNone);
    PersonnelHeader ph;
    bool headerRead = false;
    ReadPersonnelHeader(files, 3, ph, headerRead);
    std::set<std::string> ids;
    int persons = 0;
    for (int r = 2; r <= static_cast<int>(ph.claimedLast); ++r) {
      Person p;
      ASSERT_TRUE(ReadPerson(files, 3, r, p).ok());
      ++persons;
      ids.insert(TrimRight(p.fileId));
      EXPECT_TRUE(files.Exists("PERSONS\\" + RequirementFileName(p.fileId))) << p.fileId;
    }
    EXPECT_EQ(persons, 2 + 2 * n.persons) << "persons lost";
    EXPECT_EQ(ids.size(), static_cast<size_t>(persons)) << "identifiers shared";
    if (HasFailure()) break;
  }
  std::printf(
      "race: %d run(s) of 2 processes x (%d categories, %d foods, %d persons): %d items, "
      "%ld refused as changed meanwhile and added again, 0 lost\n",
      repeats, n.categories, n.foods, n.persons, repeats * 2 * (n.categories + n.foods + n.persons),
      refusedInAll);
}

}  // namespace
}  // namespace nutra::records
