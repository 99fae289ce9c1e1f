#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include <date/date.h>

namespace engine::calendar {

// The bridge between the engine's tick counts and the calendar library, for the date code only.

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using LocalTicks = date::local_time<Ticks>;

// 0001-01-01 00:00:00, where tick counts start.
inline constexpr date::local_days kFirstDay = date::local_days(date::year(1) / 1 / 1);

inline LocalTicks ToLocal(int64_t ticks) {
  return LocalTicks(kFirstDay) + Ticks(ticks);
}

inline int64_t TicksOf(LocalTicks local) {
  return (local - LocalTicks(kFirstDay)).count();
}

struct CalendarDate {
  int year = 1;
  int month = 1;
  int day = 1;
};

inline CalendarDate DateOf(int64_t ticks) {
  const date::year_month_day ymd(date::floor<date::days>(ToLocal(ticks)));
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// Whole days from the first day to a calendar date; empty when there is no such date.
inline std::optional<int64_t> DaysSinceFirstDay(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
    return std::nullopt;
  const date::year_month_day ymd(date::year(year), date::month(static_cast<unsigned>(month)),
                                 date::day(static_cast<unsigned>(day)));
  if (!ymd.ok()) return std::nullopt;
  return (date::local_days(ymd) - kFirstDay).count();
}

}  // namespace engine::calendar
