#pragma once

#include "engine/date_time.h"

namespace engine {

class World;

// The phone's wall clock: local time and the UTC offset of its time zone. It runs on the world's
// real time, so a test or a script moves it frame by frame, and a player may set it anywhere,
// as on a phone: forward, back, or to another zone. It starts at 2026-05-01 10:00:00 UTC until
// the program sets it from the machine.
class DeviceClock {
 public:
  explicit DeviceClock(const World& world) : world_(world) {}

  // Local time now; held at the ends of the years 1 to 9999 should real time run past them.
  DateTime Now() const;
  TimeSpan utcOffset() const { return utc_offset_; }

  // Sets the clock; it runs on from there.
  void Set(DateTime local);
  // Moves the clock as a player sets the phone's time; false (and unchanged) when the result
  // would leave the years 1 to 9999.
  bool Move(TimeSpan span);
  // Another time zone: local time follows the offset, as a phone's does. Offsets beyond
  // 14 hours either way are refused (false).
  bool set_utcOffset(TimeSpan offset);

 private:
  double RealTime() const;

  const World& world_;
  DateTime base_ = *DateTime::Make(2026, 5, 1, 10, 0, 0);
  double base_real_time_ = 0.0;
  TimeSpan utc_offset_;
};

}  // namespace engine
