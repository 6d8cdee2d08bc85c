// Fuzzes the number reading rule and the number texts: any text reads as a finite number, the
// file form of a value reads back as the same single-precision value, masks keep their width,
// and fitting a number text into a field never changes its whole-number part.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  double v = nutra::ReadNumber(text);
  if (!std::isfinite(v)) std::abort();
  float f = static_cast<float>(v);
  if (std::isfinite(f)) {
    std::string t = nutra::NumberText(f);
    // Seven significant digits: the text reads back as the value to within half a unit of the
    // seventh digit, or, for a subnormal value that holds fewer digits than that, as the same
    // single-precision value (2.8E-45 is written 3E-45).
    double back = nutra::ReadNumber(t);
    const bool sameSingle = static_cast<float>(back) == f;
    if (!sameSingle && std::fabs(back - f) > std::fabs(static_cast<double>(f)) * 5e-7) std::abort();
    std::string fitted;
    if (nutra::FitNumberText(t, 5, fitted)) {
      if (fitted.size() > 5) std::abort();
      // Fitting drops decimals only: the whole-number part of the text stays.
      if (std::trunc(nutra::ReadNumber(fitted)) != std::trunc(back)) std::abort();
    }
  }
  std::string d = nutra::NumberTextDouble(v);
  if (std::fabs(nutra::ReadNumber(d) - v) > std::fabs(v) * 1e-15) std::abort();
  for (const char* mask : {"###", "######.##", "####.#", "######", "######.#"}) {
    if (nutra::MaskedNumber(v, mask).size() != std::string_view(mask).size()) std::abort();
  }
  return 0;
}
