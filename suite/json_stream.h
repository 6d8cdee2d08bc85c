// JSON documents written a part at a time, laid out byte for byte as nlohmann's dump(2) lays
// out the whole document: a value at a depth, and an array whose elements come one by one, so
// that a long document never stands whole in memory.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "suite/tool_output.h"

namespace nutra::suite {

// The value's dump(2) appended to out as it stands at a depth of `levels` (two blanks each).
void AppendJsonAt(std::string& out, const nlohmann::ordered_json& value, int levels);

// An array at a depth: Add each element, then Close ("[]" when none was added).
class JsonArrayStream {
 public:
  JsonArrayStream(TableOutput& out, int levels) : out_(out), levels_(levels) { out_.Write("["); }
  void Add(const nlohmann::ordered_json& element);
  void Close();

 private:
  TableOutput& out_;
  int levels_;
  bool empty_ = true;
};

}  // namespace nutra::suite
