// Numbers of the exported JSON documents: a figure as it was typed, a whole number as an
// integer (2, not 2.0), any other as the shortest decimal that reads back as it (63.1).
#pragma once

#include <nlohmann/json.hpp>

namespace nutra::suite {

nlohmann::ordered_json JsonNumber(double figure);

}  // namespace nutra::suite
