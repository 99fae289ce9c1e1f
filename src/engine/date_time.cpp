/*
 * Holds spans and dates as 64-bit tick counts and refuses results that don't fit. The checked
 * forms return empty on failure; the operators and the throwing factories build on them and turn
 * empty into a DateRangeError. Dates made by the factories or by arithmetic pass through
 * FromTicks, which enforces the range, and calendar fields are worked out from the ticks on
 * demand.
 */
#include "engine/date_time.h"

#include <cmath>

#include "engine/date_calendar.h"

namespace engine {

namespace {

// Spans from fractional units: the product must be finite and within 64 bits of ticks.
std::optional<TimeSpan> FromUnits(double count, int64_t ticksPerUnit) {
  // Rounds to the nearest tick, halves away from zero: 1.5 seconds becomes 15,000,000 ticks.
  const double ticks = std::round(count * static_cast<double>(ticksPerUnit));
  // 2^63 is exactly representable; anything at or past it cannot be held.
  constexpr double kLimit = 9223372036854775808.0;
  // This must come before the cast, which is undefined for NaN or values out of range. The limits
  // are uneven because -2^63 fits in 64 bits and 2^63 does not.
  if (!std::isfinite(ticks) || ticks >= kLimit || ticks < -kLimit) return std::nullopt;
  return TimeSpan(static_cast<int64_t>(ticks));
}

template <class T>
T OrThrow(const std::optional<T>& value, const char* what) {
  if (!value) throw DateRangeError(what);
  return *value;
}

}  // namespace

std::optional<TimeSpan> TimeSpan::TryFromHours(double hours) {
  return FromUnits(hours, kTicksPerHour);
}

std::optional<TimeSpan> TimeSpan::TryFromSeconds(double seconds) {
  return FromUnits(seconds, kTicksPerSecond);
}

TimeSpan TimeSpan::FromHours(double hours) {
  return OrThrow(TryFromHours(hours), "too many hours for a span");
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
  return OrThrow(TryFromSeconds(seconds), "too many seconds for a span");
}

std::optional<TimeSpan> TimeSpan::TryAdd(TimeSpan other) const {
  int64_t sum = 0;
  // Signed overflow is undefined in C++, so the builtin detects it rather than a test on the sum
  // afterwards.
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) return std::nullopt;
  return TimeSpan(sum);
}

std::optional<TimeSpan> TimeSpan::TrySubtract(TimeSpan other) const {
  int64_t difference = 0;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) return std::nullopt;
  return TimeSpan(difference);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  return OrThrow(TryAdd(other), "span too long");
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  return OrThrow(TrySubtract(other), "span too long");
}

// Negation uses the checked subtraction because the lowest 64-bit value has no positive
// counterpart; negating that span throws.
TimeSpan TimeSpan::operator-() const {
  return OrThrow(TimeSpan().TrySubtract(*this), "span too long");
}

std::optional<DateTime> DateTime::FromTicks(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks);
}

std::optional<DateTime> DateTime::Make(int year, int month, int day, int hour, int minute,
                                       int second, int64_t subsecondTicks) {
  // A second of 60 is refused, so leap seconds can't be represented.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      subsecondTicks < 0 || subsecondTicks >= TimeSpan::kTicksPerSecond)
    return std::nullopt;
  const auto days = calendar::DaysSinceFirstDay(year, month, day);
  if (!days) return std::nullopt;
  // With the fields already bounded, the sum stays well inside 64 bits. 0001-01-02 01:00:00 is one
  // day plus one hour: 864,000,000,000 + 36,000,000,000 = 900,000,000,000 ticks.
  return FromTicks(*days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                   minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
                   subsecondTicks);
}

// Year, Month and Day each repeat the full calendar conversion; calendar::DateOf gives all three
// at once.
int DateTime::Year() const {
  return calendar::DateOf(ticks_).year;
}

int DateTime::Month() const {
  return calendar::DateOf(ticks_).month;
}

int DateTime::Day() const {
  return calendar::DateOf(ticks_).day;
}

std::optional<DateTime> DateTime::TryAdd(TimeSpan span) const {
  int64_t sum = 0;
  // Overflow is ruled out first, so FromTicks judges a true sum and not a wrapped one.
  if (__builtin_add_overflow(ticks_, span.Ticks(), &sum)) return std::nullopt;
  return FromTicks(sum);
}

DateTime DateTime::operator+(TimeSpan span) const {
  return OrThrow(TryAdd(span), "the date would leave the years 1 to 9999");
}

DateTime DateTime::operator-(TimeSpan span) const {
  // The lowest span throws while being negated, before any date is computed.
  return *this + -span;
}

}  // namespace engine
