/*
 * Converts report text to the bytes the installation chose for its printer and appends them to the
 * printer file, handing the file error back to the caller.
 */
#include "common/printer.h"

#include "platform/cp437.h"

namespace nutra {

std::string PrinterBytes(std::string_view text, bool codePage437) {
  if (codePage437) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Without the unsigned casts, bytes above 0x7F could be negative and pass for controls.
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F) {
      out.push_back(c);  // line ends, form feeds: the printer's controls
    } else {
      out += Cp437ToUtf8(std::string_view(&c, 1));
    }
  }
  return out;
}

FileError AppendToPrinter(CommonRunState& s, std::string_view text) {
  return s.files().Append(kPrinterFile, PrinterBytes(text, s.config.printerCodePage437));
}

}  // namespace nutra
