/*
 * Reads an installation from disk and turns it into lists of foods and persons plus a list of
 * problems. CheckInstallation takes the food and person directories from the configuration file,
 * then follows the category file to the food files and the personnel file to the requirement
 * files. Category, food and personnel files go through CheckRecordFile first, whose result bounds
 * the loops that decode their records. Damage is collected as text and the walk goes on where it
 * can. MissingItems then compares two such results.
 */
#include "tests/support/data_invariants.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/text.h"
#include "records/category_file.h"
#include "records/config_file.h"
#include "records/fixed_text.h"
#include "records/food_file.h"
#include "records/personnel_file.h"
#include "records/requirement_file.h"
#include "tests/support/headless.h"

namespace nutra::test {
namespace {

namespace fs = std::filesystem;

// Finds a file in dir whatever the case of its name ("" when absent).
std::string FindFile(const std::string& dir, const std::string& name) {
  std::error_code ec;
  // With ec a directory that cannot be opened gives an empty range instead of an exception, so the
  // caller gets "".
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (Upper(e.path().filename().string()) == Upper(name)) return e.path().string();
  return "";
}

// Resolves a DOS path under base one component at a time, matching each without regard to case:
// "FOOD\" becomes "FOOD/", whose one component may find "food" on the host. Empty components are
// skipped, so a leading or trailing separator adds nothing.
std::string DirOf(const std::string& base, const std::string& dosPrefix) {
  std::string p = dosPrefix;
  std::replace(p.begin(), p.end(), '\\', '/');
  if (p.empty()) return base;
  std::string host = base;
  size_t pos = 0;
  while (pos < p.size()) {
    size_t slash = p.find('/', pos);
    std::string comp = p.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    pos = slash == std::string::npos ? p.size() : slash + 1;
    if (comp.empty()) continue;
    std::string found = FindFile(host, comp);
    // A component that is not found is kept as written, so the later lookups in that directory
    // find no file.
    host = found.empty() ? host + "/" + comp : found;
  }
  return host;
}

// What the check needs of a file's header: its count and whether its version passes.
struct HeaderFacts {
  // Kept as a double so that a fractional or oversized header value reaches the range check in
  // CheckRecordFile unchanged.
  double count = 0;
  bool compatible = false;
};

template <typename Decode>
HeaderFacts FactsOf(Decode decode, std::string_view header) {
  auto h = decode(header);
  return HeaderFacts{h.claimedLast, h.compatible()};
}

// A file of fixed-length records with a numeric header count; returns the count or -1.
long CheckRecordFile(const std::string& path, size_t recLen,
                     HeaderFacts (*header)(std::string_view), bool crlf,
                     std::vector<std::string>& problems, std::string& bytes) {
  bytes = ReadFile(path);
  std::string name = fs::path(path).filename().string();
  // A missing file reads as "" and is reported here too; past this point the header record can be
  // cut out whole.
  if (bytes.size() < recLen) {
    problems.push_back(name + ": shorter than its header");
    return -1;
  }
  // A partial tail is reported but does not stop the check; the division below drops it from the
  // record count.
  if (bytes.size() % recLen != 0)
    problems.push_back(name + ": size is not a whole number of records");
  long records = static_cast<long>(bytes.size() / recLen);
  HeaderFacts facts = header(std::string_view(bytes).substr(0, recLen));
  double count = facts.count;
  if (!facts.compatible) problems.push_back(name + ": version");
  // The count includes the header record: with 5 whole records 1 to 5 pass, while 6 or 2.5 fail.
  // The range is tested first, so the cast to long sees only values that fit.
  if (count < 1 || count > records || count != static_cast<long>(count)) {
    problems.push_back(name + ": header counts " + std::to_string(count) + " of " +
                       std::to_string(records));
    return -1;
  }
  long last = static_cast<long>(count);
  for (long r = 2; crlf && r <= last; ++r) {
    // Record r ends at byte r * recLen, so its line end is the two bytes before that: with length
    // 68, record 2 has it at offsets 134 and 135. The header's own line end is not checked.
    if (bytes.substr(static_cast<size_t>(r) * recLen - 2, 2) != "\r\n")
      problems.push_back(name + ": record " + std::to_string(r) + " has no line end");
  }
  return last;
}

HeaderFacts CategoryHeaderFacts(std::string_view h) {
  return FactsOf(records::DecodeCategoryHeader, h);
}
HeaderFacts FoodHeaderFacts(std::string_view h) {
  return FactsOf(records::DecodeFoodHeader, h);
}
HeaderFacts PersonnelHeaderFacts(std::string_view h) {
  return FactsOf(records::DecodePersonnelHeader, h);
}

// Records count from 1. A start beyond the end of bytes makes substr throw, so callers check the
// size or the header count first.
std::string RecordAt(const std::string& bytes, size_t recLen, long r) {
  return bytes.substr(static_cast<size_t>(r - 1) * recLen, recLen);
}

// The names of a food file's foods, added to `names`.
void ListFoods(const std::string& path, std::vector<std::string>& problems,
               std::multiset<std::string>& names) {
  constexpr size_t kLen = records::kFoodRecordLength;
  std::string food;
  long last = CheckRecordFile(path, kLen, FoodHeaderFacts, true, problems, food);
  // A rejected file gives last = -1 and a header alone gives 1; in both cases the loop adds
  // nothing.
  for (long r = 2; r <= last; ++r) names.insert(records::DecodeFood(RecordAt(food, kLen, r)).name);
}

}  // namespace

InstallationContents CheckInstallation(const std::string& dir) {
  InstallationContents c;
  constexpr size_t kConfigLen = records::kConfigRecordLength;
  std::string configPath = FindFile(dir, records::kConfigFileName);
  std::string config = configPath.empty() ? "" : ReadFile(configPath);
  // The directories come from records 3 and 4, so nothing further can be located without a whole
  // file. A missing file is "" and stops here as well, with foods and persons empty.
  if (config.size() < records::kConfigRecords * kConfigLen || config.size() % kConfigLen != 0) {
    c.problems.push_back("DIETFIG.DAT: not four whole records");
    return c;
  }
  auto directory = [&](long record) {
    return TrimRight(
        records::DecodeConfigDirectory(RecordAt(config, kConfigLen, record)).directory);
  };
  std::string foodDir = DirOf(dir, directory(3));
  std::string personDir = DirOf(dir, directory(4));

  std::string bytes;
  constexpr size_t kCatLen = records::kCategoryRecordLength;
  std::string catty = FindFile(foodDir, records::kCategoryFileName);
  long lastCategory =
      catty.empty() ? -1
                    : CheckRecordFile(catty, kCatLen, CategoryHeaderFacts, true, c.problems, bytes);
  if (catty.empty()) c.problems.push_back("CATTY.DAT: missing");
  for (long k = 2; k <= lastCategory; ++k) {
    std::string file = TrimRight(records::DecodeCategory(RecordAt(bytes, kCatLen, k)).fileName);
    if (file.empty() || Upper(file) == records::kNoFileName) continue;
    // Upper case makes the map key the same however the directory spells the name, which
    // MissingItems needs to match files between two results.
    std::string name = Upper(file) + ".DAT";
    std::string path = FindFile(foodDir, name);
    if (path.empty()) {
      c.problems.push_back(name + ": listed in CATTY.DAT but missing");
      continue;
    }
    ListFoods(path, c.problems, c.foods[name]);
  }
  // PERSITM.DAT is the personal file whether or not the directory lists it.
  const std::string personal = std::string(records::kPersonalFileName) + ".DAT";
  // Looked up with find because operator[] would create the entry. A personal file already listed
  // is not read again, which would double its names in the multiset.
  if (c.foods.find(personal) == c.foods.end()) {
    if (std::string p = FindFile(foodDir, personal); !p.empty())
      ListFoods(p, c.problems, c.foods[personal]);
  }

  constexpr size_t kPrsLen = records::kPersonnelRecordLength;
  std::string prs = FindFile(personDir, records::kPersonnelFileName);
  // An absent personnel file adds no problem, unlike an absent CATTY.DAT; persons stays empty, and
  // the loss shows when compared with an earlier result.
  if (!prs.empty()) {
    long last = CheckRecordFile(prs, kPrsLen, PersonnelHeaderFacts, true, c.problems, bytes);
    for (long r = 2; r <= last; ++r) {
      std::string id = records::DecodePerson(RecordAt(bytes, kPrsLen, r)).fileId;
      // Added before the requirement file is checked, so a person whose file is damaged is still
      // counted as present.
      c.persons.insert(id);
      std::string reqPath = FindFile(personDir, records::RequirementFileName(id));
      std::string req = reqPath.empty() ? "" : ReadFile(reqPath);
      constexpr size_t kReqLen = records::kRequirementRecordLength;
      // The size test comes first, so the version record is cut out only from a file of the full
      // length.
      if (req.size() != records::kRequirementRecords * kReqLen ||
          !records::RequirementVersionMatches(RecordAt(req, kReqLen, records::kVersionRecord)))
        c.problems.push_back(TrimRight(id) +
                             ".PRS: not a complete requirement file of 372 records");
    }
  }
  return c;
}

std::vector<std::string> MissingItems(const InstallationContents& before,
                                      const InstallationContents& after) {
  std::vector<std::string> missing;
  for (const auto& [file, names] : before.foods) {
    auto it = after.foods.find(file);
    for (const std::string& n : names) {
      // Compares how often a name occurs, not just whether it does: three foods named alike before
      // and two after count as a loss. When the whole file is gone, each of its foods is reported.
      if (it == after.foods.end() || it->second.count(n) < names.count(n)) {
        missing.push_back(file + ": " + n);
      }
    }
  }
  for (const std::string& p : before.persons)
    if (after.persons.count(p) < before.persons.count(p)) missing.push_back("person " + p);
  std::sort(missing.begin(), missing.end());
  // A name held three times before is pushed three times above; sorting puts the equal lines
  // together so that unique leaves one.
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  return missing;
}

}  // namespace nutra::test
