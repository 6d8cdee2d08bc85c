/*
 * Times the suite's installer and, beside it, a plain copy of what it made, so that the
 * installer's cost can be read against that of writing the same files. Each round installs into a
 * fresh directory, copies that directory, then removes both; the medians of the two series are
 * returned. The table is read once before the rounds, and a failed read or install throws.
 */
#include "bench/install_cost.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/file_system.h"
#include "suite/installer.h"
#include "tests/support/headless.h"

namespace nutra::bench {
namespace {

// For an even count this is the upper of the two middle values: {4, 1, 3, 2} gives 3.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double MillisecondsOf(const std::function<void()>& f) {
  auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

InstallCost MeasureInstall(const std::string& tablePath, int runs) {
  std::ifstream in(tablePath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in || text.str().empty()) throw std::runtime_error("cannot read " + tablePath);
  test::TempDir t;
  const std::string bin = t / "bin";
  for (const char* p : {"hubmenu", "pantry", "needcalc", "dietlog"})
    test::WriteFile(bin + "/" + p, "");
  InstallCost cost;
  std::vector<double> installs, copies;
  for (int run = 0; run < runs; ++run) {
    const std::string dir = t / ("inst" + std::to_string(run));
    std::filesystem::create_directories(dir);
    installs.push_back(MillisecondsOf([&] {
      FileSystem files(dir);
      suite::InstallOptions options{"SECRET", false, bin, text.str()};
      if (!suite::Install(files, options).ok) throw std::runtime_error("the install failed");
    }));
    const std::string copy = t / ("copy" + std::to_string(run));
    copies.push_back(MillisecondsOf([&] {
      // Links are copied as links, so the contents of their targets stay out of the anchor.
      std::filesystem::copy(
          dir, copy,
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
    }));
    // One round is enough, since each installs the same table. is_regular_file follows links, so
    // links need their own test.
    if (run == 0)
      for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file() && !e.is_symlink()) {
          ++cost.files;
          cost.bytes += static_cast<long long>(e.file_size());
        }
    std::filesystem::remove_all(dir);
    std::filesystem::remove_all(copy);
  }
  cost.installMilliseconds = Median(installs);
  cost.copyMilliseconds = Median(copies);
  return cost;
}

}  // namespace nutra::bench
