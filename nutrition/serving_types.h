// The serving types of a food record: the name of each serving type code a food stores (1 to 23),
// as the food form's help, the look-up and the diary show it and an export writes it.
#pragma once

#include <string>

namespace nutra {

// The name of serving type code (1 to 23 named; any other code gives "").
std::string ServingTypeName(int code);

}  // namespace nutra
