/*
 * Checks the two time types, both of which count ticks of a ten-millionth of a second: a signed
 * span, and a date counted from the start of year one. Results that do not fit are refused in one
 * of two ways: the Try functions, Make and FromTicks return empty, while the operators and the
 * span constructor throw DateRangeError. The tests work at the edges, where a plain 64-bit sum
 * would wrap or the calendar ends.
 */
#include "engine/date_time.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

namespace {

using engine::DateRangeError;
using engine::DateTime;
using engine::TimeSpan;

TEST(TimeSpan, PartsCarryTheSpanSignAndDropTheDays) {
  struct Case {
    TimeSpan span;
    int64_t days;
    int hours, minutes, seconds;
  };
  // Parts are cut toward zero and share the sign: -50 hours is -2 days and -2 hours, not -3 days
  // and 22 hours.
  const Case cases[] = {
      {TimeSpan(24, 0, 0), 1, 0, 0, 0},      {TimeSpan(26, 0, 0), 1, 2, 0, 0},
      {TimeSpan(23, 59, 59), 0, 23, 59, 59}, {TimeSpan(0, 0, -5), 0, 0, 0, -5},
      {TimeSpan(-1, -30, 0), 0, -1, -30, 0}, {TimeSpan(-50, 0, 0), -2, -2, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.span.Ticks());
    EXPECT_EQ(c.span.Days(), c.days);
    EXPECT_EQ(c.span.Hours(), c.hours);
    EXPECT_EQ(c.span.Minutes(), c.minutes);
    EXPECT_EQ(c.span.Seconds(), c.seconds);
  }
  EXPECT_DOUBLE_EQ(TimeSpan(1, 30, 0).TotalMinutes(), 90.0);
  // The totals cover the whole span, days included, where Hours() would give -12.
  EXPECT_DOUBLE_EQ(TimeSpan(-36, 0, 0).TotalHours(), -36.0);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 90).TotalSeconds(), 90.0);
}

TEST(TimeSpan, ArithmeticThatCannotBeHeldIsRefusedNotWrapped) {
  const TimeSpan most(INT64_MAX);
  EXPECT_FALSE(most.TryAdd(TimeSpan(1)));
  EXPECT_FALSE(TimeSpan(INT64_MIN).TrySubtract(TimeSpan(1)));
  EXPECT_THROW((void)(most + TimeSpan(1)), DateRangeError);
  // The lowest 64-bit value has no positive counterpart, so its negation cannot be held.
  EXPECT_THROW((void)-TimeSpan(INT64_MIN), DateRangeError);
  EXPECT_EQ(*TimeSpan(5).TryAdd(TimeSpan(-7)), TimeSpan(-2));

  // Hours from a stored whole number of any size: the largest ints do not fit in ticks.
  EXPECT_EQ(*TimeSpan::TryFromHours(-3), TimeSpan(-3, 0, 0));
  // An hour is 36,000,000,000 ticks, so INT_MAX hours need about 7.7e19, beyond the 9.2e18 a
  // 64-bit count can hold.
  EXPECT_FALSE(TimeSpan::TryFromHours(INT_MAX));
  EXPECT_FALSE(TimeSpan::TryFromHours(1e300));
  EXPECT_FALSE(TimeSpan::TryFromSeconds(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_THROW((void)TimeSpan(INT_MAX, 0, 0), DateRangeError);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(0.25).TotalSeconds(), 0.25);
}

TEST(DateTime, CountsTicksFromTheFirstDayOfYearOne) {
  EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
  EXPECT_EQ(DateTime::MinValue().Year(), 1);
  const DateTime last = DateTime::MaxValue();
  EXPECT_EQ(last.Year(), 9999);
  EXPECT_EQ(last.Month(), 12);
  EXPECT_EQ(last.Day(), 31);
  EXPECT_EQ(last.Hour(), 23);
  EXPECT_EQ(last.Second(), 59);

  const DateTime d = *DateTime::Make(2026, 5, 1, 10, 0, 0);
  // This is 739,736 full days of 864,000,000,000 ticks, plus ten hours.
  EXPECT_EQ(d.Ticks(), 639'132'264'000'000'000);
  EXPECT_EQ(d.Year(), 2026);
  EXPECT_EQ(d.Month(), 5);
  EXPECT_EQ(d.Day(), 1);
  EXPECT_EQ(d.Hour(), 10);
  EXPECT_EQ(*DateTime::Make(2024, 2, 29) - *DateTime::Make(2024, 2, 28), TimeSpan(24, 0, 0));
}

TEST(DateTime, OnlyRealDatesInTheYearsOneToNineThousandExist) {
  EXPECT_FALSE(DateTime::Make(2025, 2, 29));
  EXPECT_FALSE(DateTime::Make(2026, 13, 1));
  EXPECT_FALSE(DateTime::Make(0, 12, 31));
  EXPECT_FALSE(DateTime::Make(10000, 1, 1));
  EXPECT_FALSE(DateTime::Make(70000, 1, 1));  // past what a calendar year field holds
  EXPECT_FALSE(DateTime::Make(2026, 5, 1, 24, 0, 0));
  EXPECT_FALSE(DateTime::FromTicks(-1));
  EXPECT_FALSE(DateTime::FromTicks(DateTime::kMaxTicks + 1));

  const DateTime d = *DateTime::Make(2026, 5, 1);
  EXPECT_FALSE(DateTime::MaxValue().TryAdd(TimeSpan(1)));
  // Here the tick sum itself would overflow, so the range must be tested without first forming it.
  EXPECT_FALSE(d.TryAdd(TimeSpan(INT64_MAX)));
  EXPECT_THROW((void)(DateTime::MinValue() - TimeSpan(1)), DateRangeError);
  EXPECT_EQ(d + TimeSpan(-24, 0, 0), *DateTime::Make(2026, 4, 30));
  EXPECT_EQ(DateTime::MaxValue() - DateTime::MinValue(), TimeSpan(DateTime::kMaxTicks));
}

}  // namespace
