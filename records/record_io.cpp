#include "records/record_io.h"

#include <cmath>

namespace nutra::records {

FileResult ReadRecord(FileSystem& files, int slot, long record, std::string& out) {
  return FileResult{files.Read(slot, record, out), record};
}

FileResult WriteRecord(FileSystem& files, int slot, long record, std::string_view bytes) {
  if (record < 1) return FileResult{FileError::kPastEnd, record};
  return FileResult{files.Write(slot, record, bytes), record};
}

bool RecordBounds::beyondLimit(int limit) const {
  return claimed > limit && claimed <= static_cast<double>(held) && claimed == std::floor(claimed);
}

RecordBounds BoundsOf(double claimed, long held, int limit, int least) {
  double usable = claimed;
  if (!(usable <= static_cast<double>(held))) usable = static_cast<double>(held);
  if (usable > limit) usable = limit;
  if (usable < least) usable = least;
  return RecordBounds{claimed, held, static_cast<int>(std::floor(usable))};
}

}  // namespace nutra::records
