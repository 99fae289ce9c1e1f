/*
 * Reads the machine's current time and zone offset and sets both on the phone's clock, falling
 * back to offset 0 when the zone lookup throws.
 */
#include "app/machine_clock.h"

#include <chrono>
#include <exception>

#include <date/tz.h>

#include "engine/date_calendar.h"

namespace app {

namespace {

std::chrono::seconds MachineUtcOffset(std::chrono::system_clock::time_point now) {
  try {
    // Asks for the offset in force at this very moment, so daylight saving time is included.
    return date::current_zone()->get_info(date::floor<std::chrono::seconds>(now)).offset;
  } catch (const std::exception&) {
    return std::chrono::seconds(0);  // no zone database, or no zone set
  }
}

}  // namespace

void SetFromMachine(engine::DeviceClock& clock) {
  using engine::calendar::Ticks;
  const auto now = std::chrono::system_clock::now();
  const std::chrono::seconds offset = MachineUtcOffset(now);
  // Adding the offset turns UTC into wall time: 08:00 UTC with +2 h becomes 10:00.
  const engine::calendar::LocalTicks local{date::floor<Ticks>(now).time_since_epoch() + offset};
  const auto tickCount = engine::calendar::TicksOf(local);
  clock.set_utcOffset(engine::TimeSpan(offset.count() * engine::TimeSpan::kTicksPerSecond));
  if (auto at = engine::DateTime::FromTicks(tickCount)) clock.Set(*at);
}

}  // namespace app
