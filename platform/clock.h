// The clock: the current time and date as the texts the report prints. A fixed clock serves
// the tests.
#pragma once

#include <string>

namespace nutra {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::string TimeText() const = 0;  // hh:mm:ss, 24-hour
  virtual std::string DateText() const = 0;  // mm-dd-yyyy
};

class SystemClock : public Clock {
 public:
  std::string TimeText() const override;
  std::string DateText() const override;
};

class FixedClock : public Clock {
 public:
  FixedClock(std::string time, std::string date) : time_(std::move(time)), date_(std::move(date)) {}
  std::string TimeText() const override { return time_; }
  std::string DateText() const override { return date_; }

 private:
  std::string time_, date_;
};

}  // namespace nutra
