/*
 * Re-indents nlohmann's dump(2) text so that a value fits at any depth, and builds an array around
 * such values in the output's own buffer.
 */
#include "suite/json_stream.h"

namespace nutra::suite {

void AppendJsonAt(std::string& out, const nlohmann::ordered_json& value, int levels) {
  const std::string text = value.dump(2);
  const std::string pad(static_cast<size_t>(levels) * 2, ' ');
  size_t start = 0;
  // The pad goes after each newline, never before the first line, which the caller has already
  // placed.
  for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
    out.append(text, start, nl + 1 - start);
    out += pad;
    start = nl + 1;
  }
  out.append(text, start);
}

void JsonArrayStream::Add(const nlohmann::ordered_json& element) {
  std::string& b = out_.buffer();
  b += empty_ ? "\n" : ",\n";
  b.append(static_cast<size_t>(levels_ + 1) * 2, ' ');
  AppendJsonAt(b, element, levels_ + 1);
  empty_ = false;
  out_.Write("");
}

void JsonArrayStream::Close() {
  if (!empty_) {
    out_.buffer() += "\n";
    out_.buffer().append(static_cast<size_t>(levels_) * 2, ' ');
  }
  out_.Write("]");
}

}  // namespace nutra::suite
