/*
 * Each call reads the system time anew and formats it as local time, so texts fetched around
 * midnight can belong to different days.
 */
#include "platform/clock.h"

#include <ctime>

namespace nutra {
namespace {

std::string Format(const char* fmt) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  size_t n = std::strftime(buf, sizeof buf, fmt, &local);
  return std::string(buf, n);
}

}  // namespace

std::string SystemClock::TimeText() const {
  return Format("%H:%M:%S");
}
std::string SystemClock::DateText() const {
  return Format("%m-%d-%Y");
}

}  // namespace nutra
