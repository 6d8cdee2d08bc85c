/*
 * Locates an installation's data through its configuration record and answers questions about
 * paths in it. ReadInstallation has to succeed first, since the other functions use the food and
 * person directories it fills in.
 */
#include "installation/installation.h"

#include <filesystem>

#include "base/text.h"
#include "records/fixed_text.h"
#include "records/record_io.h"

namespace nutra {

InstallationRead ReadInstallation(Installation& inst, int slot) {
  InstallationRead r;
  std::error_code ec;
  if (!std::filesystem::is_directory(inst.dir, ec)) {
    r.found = InstallationFound::kNoDirectory;
    return r;
  }
  bool whole = false;
  {
    // The file lives only in this block, so the slot is released before the record is judged.
    const records::RecordFile file(inst.files, slot, records::kConfigFileName,
                                   records::kConfigRecordLength, OpenMode::kExisting);
    r.status = file.status();
    if (!file.open()) {
      r.found = InstallationFound::kNoConfig;
      return r;
    }
    r.status = records::ReadConfig(inst.files, slot, inst.config, whole);
  }
  if (!r.status.ok()) {
    r.found = InstallationFound::kUnreadable;
  } else if (!whole) {
    r.found = InstallationFound::kShort;
  } else if (!inst.config.current()) {
    r.found = InstallationFound::kOtherVersion;
  } else {
    // Set only for a whole, current record; with any other outcome both keep what they held. A
    // food directory may contain a blank, while a person directory stored as MY DATA is cut to MY.
    inst.foodDir = TrimRight(inst.config.foodDir.directory);
    inst.personDir = records::UpToFirstBlank(inst.config.personDir.directory);
  }
  return r;
}

bool AmongDataFiles(const Installation& inst, const std::string& hostPath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  auto canonical = [&](const std::string& p) {
    // The weak form also resolves a path whose last parts do not exist yet, such as a file about
    // to be written.
    fs::path c = fs::weakly_canonical(fs::absolute(p), ec);
    return c.has_filename() ? c : c.parent_path();  // "FOOD/" names the directory FOOD
  };
  fs::path target = canonical(hostPath);
  if (target == canonical(inst.files.HostPath(records::kConfigFileName))) return true;
  // An empty prefix stands for the installation directory itself, hence the dot. Only the
  // immediate parent is compared, so a file in a subdirectory of FOOD does not count as being in
  // FOOD.
  for (const std::string& dir : {inst.foodDir, inst.personDir})
    if (target.parent_path() == canonical(inst.files.HostPath(dir.empty() ? "." : dir)))
      return true;
  return false;
}

std::string FoodPath(const Installation& inst, const std::string& name) {
  return inst.foodDir + name;
}

std::string PersonPath(const Installation& inst, const std::string& name) {
  return inst.personDir + name;
}

}  // namespace nutra
