#include "tests/support/data_invariants.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "common/config_file.h"
#include "common/numbers.h"
#include "tests/support/headless.h"

namespace nutra::test {
namespace {

namespace fs = std::filesystem;

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Finds a file in dir whatever the case of its name ("" when absent).
std::string FindFile(const std::string& dir, const std::string& name) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (Upper(e.path().filename().string()) == Upper(name)) return e.path().string();
  return "";
}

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
    host = found.empty() ? host + "/" + comp : found;
  }
  return host;
}

// A file of fixed-length records with a numeric header count; returns the count or -1.
long CheckRecordFile(const std::string& path, size_t recLen, size_t countWidth,
                     size_t versionOffset, size_t versionWidth, bool crlf,
                     std::vector<std::string>& problems, std::string& bytes) {
  bytes = ReadFile(path);
  std::string name = fs::path(path).filename().string();
  if (bytes.size() < recLen) {
    problems.push_back(name + ": shorter than its header");
    return -1;
  }
  if (bytes.size() % recLen != 0)
    problems.push_back(name + ": size is not a whole number of records");
  long records = static_cast<long>(bytes.size() / recLen);
  double count = ReadNumber(bytes.substr(0, countWidth));
  if (!VersionMatches(bytes.substr(versionOffset, versionWidth)))
    problems.push_back(name + ": version");
  if (count < 1 || count > records || count != static_cast<long>(count)) {
    problems.push_back(name + ": header counts " + std::to_string(count) + " of " +
                       std::to_string(records));
    return -1;
  }
  long last = static_cast<long>(count);
  for (long r = 2; crlf && r <= last; ++r) {
    if (bytes.substr(static_cast<size_t>(r) * recLen - 2, 2) != "\r\n")
      problems.push_back(name + ": record " + std::to_string(r) + " has no line end");
  }
  return last;
}

}  // namespace

InstallationContents CheckInstallation(const std::string& dir) {
  InstallationContents c;
  std::string configPath = FindFile(dir, "DIETFIG.DAT");
  std::string config = configPath.empty() ? "" : ReadFile(configPath);
  if (config.size() < 4 * 68 || config.size() % 68 != 0) {
    c.problems.push_back("DIETFIG.DAT: not four whole records");
    return c;
  }
  std::string foodDir = DirOf(dir, TrimRight(config.substr(2 * 68, 62)));
  std::string personDir = DirOf(dir, TrimRight(config.substr(3 * 68, 62)));

  std::string bytes;
  std::string catty = FindFile(foodDir, "CATTY.DAT");
  long lastCategory =
      catty.empty() ? -1 : CheckRecordFile(catty, 36, 8, 8, 26, true, c.problems, bytes);
  if (catty.empty()) c.problems.push_back("CATTY.DAT: missing");
  for (long k = 2; k <= lastCategory; ++k) {
    std::string file = TrimRight(bytes.substr(static_cast<size_t>(k - 1) * 36, 8));
    if (file.empty() || Upper(file) == "NO-FILE") continue;
    std::string name = Upper(file) + ".DAT";
    std::string path = FindFile(foodDir, name);
    if (path.empty()) {
      c.problems.push_back(name + ": listed in CATTY.DAT but missing");
      continue;
    }
    std::string food;
    long last = CheckRecordFile(path, 132, 30, 31, 14, true, c.problems, food);
    auto& names = c.foods[name];
    for (long r = 2; r <= last; ++r)
      names.insert(food.substr(static_cast<size_t>(r - 1) * 132, 30));
  }
  // PERSITM.DAT is the personal file whether or not the directory lists it.
  if (c.foods.find("PERSITM.DAT") == c.foods.end()) {
    if (std::string p = FindFile(foodDir, "PERSITM.DAT"); !p.empty()) {
      std::string food;
      long last = CheckRecordFile(p, 132, 30, 31, 14, true, c.problems, food);
      auto& names = c.foods["PERSITM.DAT"];
      for (long r = 2; r <= last; ++r)
        names.insert(food.substr(static_cast<size_t>(r - 1) * 132, 30));
    }
  }

  std::string prs = FindFile(personDir, "DIETPRS.PRS");
  if (!prs.empty()) {
    long last = CheckRecordFile(prs, 68, 25, 25, 25, true, c.problems, bytes);
    for (long r = 2; r <= last; ++r) {
      std::string id = bytes.substr(static_cast<size_t>(r - 1) * 68 + 58, 8);
      c.persons.insert(id);
      std::string reqPath = FindFile(personDir, TrimRight(id) + ".PRS");
      std::string req = reqPath.empty() ? "" : ReadFile(reqPath);
      if (req.size() != 372 * 40 || req.substr(371 * 40, 10) != "VERSION 1.")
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
      if (it == after.foods.end() || it->second.count(n) < names.count(n)) {
        missing.push_back(file + ": " + n);
      }
    }
  }
  for (const std::string& p : before.persons)
    if (after.persons.count(p) < before.persons.count(p)) missing.push_back("person " + p);
  std::sort(missing.begin(), missing.end());
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  return missing;
}

}  // namespace nutra::test
