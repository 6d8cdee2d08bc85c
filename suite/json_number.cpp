#include "suite/json_number.h"

#include <cmath>
#include <cstdint>

namespace nutra::suite {

nlohmann::ordered_json JsonNumber(double figure) {
  constexpr double kExactWhole = 9007199254740992.0;  // 2^53: beyond it not every whole number
  if (!std::isfinite(figure)) return 0;
  if (figure == std::floor(figure) && std::fabs(figure) <= kExactWhole)
    return static_cast<std::int64_t>(figure);
  return figure;  // written in its shortest form
}

}  // namespace nutra::suite
