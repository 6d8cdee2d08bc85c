/*
 * Finds the vitamin A record for a diary item through a cache of tables keyed by category file.
 * The first item of a category loads its table, and later ones are answered from memory. A record
 * is handed out only if its IU figure still equals the item's own.
 */
#include "installation/vitamin_a_companions.h"

#include "base/numbers.h"

namespace nutra {

const records::VitaminARecord* CompanionOfItem(FileSystem& fs, int slot, const std::string& foodDir,
                                               VitaminACompanionCache& cache, const DiaryEntry& e) {
  auto it = cache.find(e.categoryFile);
  if (it == cache.end()) {
    records::VitaminATable table;
    const std::string path = foodDir + records::VitaminAFileName(e.categoryFile);
    if (fs.Open(slot, path, records::kVitaminARecordLength, OpenMode::kExisting) ==
        FileError::kNone) {
      (void)records::ReadVitaminATable(fs, slot, table);
      fs.Close(slot);
    }
    // The table is kept even when it is empty, so a missing file is tried once per cache and not
    // for every item.
    it = cache.emplace(e.categoryFile, std::move(table)).first;
  }
  auto found = it->second.find(e.foodName);
  if (found == it->second.end()) return nullptr;
  // Only while the food's vitamin A is still the one the record was written with.
  constexpr size_t kVitaminAField = static_cast<size_t>(records::Nutrient::kVitaminA) + 2;
  // The comparison is exact, so the text is first narrowed to single precision: 0.1 as a double
  // differs from 0.1 as a float.
  const float iu = static_cast<float>(ReadNumber(found->second.iuText));
  // The pointer leads into the cache and stays valid while other categories are added, but not
  // after the cache is cleared.
  return iu == e.perServing[kVitaminAField] ? &found->second : nullptr;
}

nutrition::CompanionLookup CompanionLookupOf(FileSystem& fs, int slot, std::string foodDir,
                                             VitaminACompanionCache& cache) {
  return [&fs, slot, dir = std::move(foodDir), &cache](const DiaryEntry& e) {
    return CompanionOfItem(fs, slot, dir, cache, e);
  };
}

}  // namespace nutra
