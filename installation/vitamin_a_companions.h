// Each diary item's vitamin A companion record (µg RAE and retinol from its category's `.RAE`
// file), read once per category and kept for the run: the one look-up DIETLOG's day screen,
// print and views and the tool's export and report use.
#pragma once

#include <map>
#include <string>

#include "nutrition/intake_status.h"
#include "platform/file_system.h"
#include "records/diary_file.h"
#include "records/vitamin_a_file.h"

namespace nutra {

// The companion tables read so far, by category file name.
using VitaminACompanionCache = std::map<std::string, records::VitaminATable>;

// The companion record of the item's food, or nullptr: none kept, the file missing or
// unreadable (the item's vitamin A is then estimated from its IU), or the food's vitamin A
// changed since the record was written. The category's file is opened in the slot (foodDir a
// DOS path prefix, "" or ending in "\") on its first use and closed again.
const records::VitaminARecord* CompanionOfItem(FileSystem& fs, int slot, const std::string& foodDir,
                                               VitaminACompanionCache& cache, const DiaryEntry& e);

// The same as a look-up for the nutrition layer; fs and cache must outlive it.
nutrition::CompanionLookup CompanionLookupOf(FileSystem& fs, int slot, std::string foodDir,
                                             VitaminACompanionCache& cache);

}  // namespace nutra
