// What the data-file fuzz targets share: a standard installation with one file replaced by the
// fuzzer's bytes, a picture of the whole tree to compare before and after a run, and the
// oracle that a run over a bad file never ends with a failure report and writes nothing it was
// not asked to write.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/program_end.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::test {

// Every regular file under dir (relative path to bytes), so that a run that writes where it
// must not, or anywhere outside the data directories, is seen.
inline std::map<std::string, std::string> TreePicture(const std::string& dir) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (it->is_regular_file(ec))
      files[std::filesystem::relative(it->path(), dir).string()] = ReadFile(it->path().string());
    else if (!it->is_directory(ec))
      files[std::filesystem::relative(it->path(), dir).string()] = "<not a regular file>";
  }
  return files;
}

[[noreturn]] inline void FuzzFailure(const char* what, const RunResult& r) {
  std::fprintf(stderr, "fuzz oracle: %s\nstatus %d report: %s\n%s\n", what, r.end.status,
               r.end.report.c_str(), r.screenAtExhaustion.c_str());
  std::abort();
}

// A run over a damaged file either keeps working (the keys run dry) or ends normally (the
// hand-off) or because the user gave up a missing file; a failure report would mean a failed
// file operation that a bad file must never cause. A target that drives the routines itself
// may also see them return.
// With FUZZ_SHOW set in the environment the end of every run and its last screen are printed,
// to look at what an input does.
inline void CheckEnd(const RunResult& r, bool mayReturn = false) {
  if (std::getenv("FUZZ_SHOW") != nullptr) {
    std::fprintf(stderr, "ended %d status %d exhausted %d report '%s' hand-off '%s'\n%s\n", r.ended,
                 r.end.status, r.exhausted, r.end.report.c_str(), r.end.handOff.c_str(),
                 r.screenAtExhaustion.c_str());
  }
  if (r.ended && r.end.status == kExitFailure)
    FuzzFailure("the run ended with a failure report", r);
  if (!mayReturn && !r.ended && !r.exhausted) FuzzFailure("the run stopped without an end", r);
}

// The tree is as it was, apart from the files the run may write (the printer's file).
inline void CheckTreeUnchanged(const std::map<std::string, std::string>& before,
                               const std::string& dir, const RunResult& r,
                               std::string_view mayWrite = "") {
  std::map<std::string, std::string> after = TreePicture(dir);
  if (!mayWrite.empty()) after.erase(std::string(mayWrite));
  std::map<std::string, std::string> was = before;
  if (!mayWrite.empty()) was.erase(std::string(mayWrite));
  if (after != was) {
    for (const auto& [path, bytes] : after)
      if (!was.count(path) || was.at(path) != bytes)
        std::fprintf(stderr, "changed or new: %s\n", path.c_str());
    for (const auto& [path, bytes] : was)
      if (!after.count(path)) std::fprintf(stderr, "removed: %s\n", path.c_str());
    FuzzFailure("a file was written by a run that only reads", r);
  }
}

inline std::string Bytes(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace nutra::test
