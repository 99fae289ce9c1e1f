#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

// Raised by the throwing forms of date arithmetic when a result cannot be held: a date outside
// the years 1 to 9999, or a span beyond 64 bits of ticks. Code that must not fail uses the Try
// forms, which say so with an empty result instead.
class DateRangeError : public std::out_of_range {
 public:
  explicit DateRangeError(const std::string& what) : std::out_of_range(what) {}
};

// A signed length of time in ticks of 100 ns, the resolution of the phone's clock.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Hours, minutes and seconds, each of any sign; more hours than 64 bits of ticks hold raise
  // DateRangeError.
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks_(CheckedHours(hours) * kTicksPerHour + minutes * kTicksPerMinute +
               seconds * kTicksPerSecond) {}

  static std::optional<TimeSpan> TryFromHours(double hours);
  static std::optional<TimeSpan> TryFromSeconds(double seconds);
  // Throwing forms of the above.
  static TimeSpan FromHours(double hours);
  static TimeSpan FromSeconds(double seconds);

  constexpr int64_t Ticks() const { return ticks_; }

  // The parts of the span, each with the span's sign (a span of -1 h 30 min has Hours -1 and
  // Minutes -30); Days is whole days, so Hours stays within -23..23.
  constexpr int64_t Days() const { return ticks_ / kTicksPerDay; }
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const {
    return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000);
  }

  // The whole span in one unit, with its fraction.
  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

  std::optional<TimeSpan> TryAdd(TimeSpan other) const;
  std::optional<TimeSpan> TrySubtract(TimeSpan other) const;
  // Throwing forms of the above.
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const;

  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  // A bound well inside what 64 bits of ticks hold, leaving room for the minutes and seconds.
  static constexpr int64_t kMaxHours = 200'000'000;
  static constexpr int64_t CheckedHours(int hours) {
    if (hours > kMaxHours || hours < -kMaxHours) throw DateRangeError("too many hours for a span");
    return hours;
  }

  int64_t ticks_ = 0;
};

// A local date and time of the phone, in ticks of 100 ns since 0001-01-01 00:00:00, within the
// years 1 to 9999. It carries no UTC offset of its own: the phone's offset is applied where a
// text needs one (see date_text.h).
class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  // 0001-01-01 00:00:00, the smallest value.
  constexpr DateTime() = default;
  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }

  static std::optional<DateTime> FromTicks(int64_t ticks);
  // A calendar date and time of day; empty when it is no such date or outside the years.
  static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0,
                                      int second = 0, int64_t subsecondTicks = 0);

  constexpr int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }

  std::optional<DateTime> TryAdd(TimeSpan span) const;
  // Throwing forms: a result outside the years 1 to 9999 raises DateRangeError.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const;
  // Any two dates are less than 10,000 years apart, so this always fits.
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
  int64_t ticks_ = 0;
};

}  // namespace engine
