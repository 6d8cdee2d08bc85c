#include "installation/persons.h"

#include <string>

#include "base/text.h"
#include "records/config_file.h"
#include "records/fixed_text.h"
#include "records/personnel_file.h"

namespace nutra {
namespace {

const std::string kBlank(records::kPersonPasswordWidth, ' ');

}  // namespace

bool HasPassword(std::string_view storedPassword) {
  return storedPassword != records::ScramblePassword(kBlank);
}

bool PasswordOpens(std::string_view storedPassword, std::string_view typed,
                   std::string_view masterPassword) {
  if (typed.size() > records::kPersonPasswordWidth) return false;
  const std::string entry = records::FixedWidth(Upper(typed), records::kPersonPasswordWidth);
  if (records::ScramblePassword(entry) == storedPassword) return true;
  const std::string master = records::FixedWidth(masterPassword, records::kPersonPasswordWidth);
  return master != kBlank && entry == master;
}

}  // namespace nutra
