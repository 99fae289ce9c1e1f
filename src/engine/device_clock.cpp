/*
 * Derives local time from a base pair, the local time last set and the real time at that moment,
 * plus the real seconds elapsed since. Moving the clock or changing zone computes a new local time
 * from Now and rebases the pair through Set.
 */
#include "engine/device_clock.h"

#include "engine/world.h"

namespace engine {

namespace {
constexpr TimeSpan kMaxUtcOffset(14, 0, 0);
}  // namespace

double DeviceClock::RealTime() const {
  return world_.time().realtimeSinceStartup();
}

DateTime DeviceClock::Now() const {
  const auto elapsed = TimeSpan::TryFromSeconds(RealTime() - base_real_time_);
  if (auto now = elapsed ? base_.TryAdd(*elapsed) : std::nullopt) return *now;
  return elapsed && *elapsed < TimeSpan() ? DateTime::MinValue() : DateTime::MaxValue();
}

void DeviceClock::Set(DateTime local) {
  base_ = local;
  base_real_time_ = RealTime();
}

bool DeviceClock::Move(TimeSpan span) {
  const auto moved = Now().TryAdd(span);
  if (!moved) return false;
  Set(*moved);
  return true;
}

bool DeviceClock::set_utcOffset(TimeSpan offset) {
  if (offset > kMaxUtcOffset || offset < -kMaxUtcOffset) return false;
  // Only the difference is applied: going from +1 h to +3 h turns 10:00 into 12:00.
  const auto local = Now().TryAdd(offset - utc_offset_);
  if (!local) return false;
  Set(*local);
  utc_offset_ = offset;
  return true;
}

}  // namespace engine
