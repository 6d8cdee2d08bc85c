/*
 * Packs food descriptions into fixed-width records and unpacks them; EncodeDescription and
 * DecodeDescription use the same widths in the same order, so they must change together.
 */
#include "records/description_file.h"

#include "base/text.h"
#include "records/fixed_text.h"

namespace nutra::records {

std::string DescriptionFileName(std::string_view categoryFile) {
  return TrimRight(categoryFile) + kDescriptionExtension;
}

std::string EncodeDescription(const FoodDescription& d) {
  return FixedWidth(d.name, kDescriptionNameWidth) + FixedWidth(d.ndb, kDescriptionNdbWidth) +
         FixedWidth(d.text, kDescriptionTextWidth) + std::string(kLineEnd);
}

FoodDescription DecodeDescription(std::string_view record) {
  FoodDescription d;
  d.name = TrimRight(FieldAt(record, 0, kDescriptionNameWidth));
  d.ndb = TrimRight(FieldAt(record, kDescriptionNameWidth, kDescriptionNdbWidth));
  d.text = TrimRight(
      FieldAt(record, kDescriptionNameWidth + kDescriptionNdbWidth, kDescriptionTextWidth));
  return d;
}

// out is emptied first and filled only after all the records were read, so a fault leaves it
// empty. Records with a blank name are dropped, so a place in out need not match a record number.
Status ReadDescriptions(FileSystem& files, int slot, std::vector<FoodDescription>& out) {
  out.clear();
  std::vector<std::string> records;
  Status r =
      ReadRecords(files, slot, 1, files.RecordCount(slot), kDescriptionRecordLength, records);
  if (!r.ok()) return r;
  for (const std::string& rec : records) {
    FoodDescription d = DecodeDescription(rec);
    if (!d.name.empty()) out.push_back(std::move(d));
  }
  return r;
}

}  // namespace nutra::records
