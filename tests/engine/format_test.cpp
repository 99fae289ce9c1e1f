/*
 * Checks the number-to-text functions against tables of values and expected strings: clock fields,
 * fixed decimals, shortest float text and comma grouping. The rows sit where rounding carries into
 * a new digit, where the notation changes, and where a sign or an extreme value needs care.
 */
#include "engine/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct ClockCase {
  long long minutes, seconds;
  const char* text;
};

TEST(Format, ClockTextPadsEachFieldToTwoDigits) {
  // Fields are padded but not carried over, so 125 minutes stay 125. The sign does not count
  // toward the two digits: -1 becomes -01.
  const ClockCase cases[] = {
      {0, 0, "00:00"},  {0, 29, "00:29"},   {1, 14, "01:14"},
      {9, 59, "09:59"}, {125, 3, "125:03"}, {0, -1, "00:-01"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::ClockText(c.minutes, c.seconds), c.text) << c.minutes << ":" << c.seconds;
  EXPECT_EQ(engine::ClockText(23, 59, 59), "23:59:59");
  EXPECT_EQ(engine::ClockText(0, 0, 7), "00:00:07");
  // This value cannot be negated in its own type, so its digits must be produced without doing
  // that.
  EXPECT_EQ(engine::ZeroPadded(std::numeric_limits<long long>::min(), 2), "-9223372036854775808");
}

struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

TEST(Format, FixedDecimalsRoundsHalvesAwayFromZero) {
  // A carry may lengthen the number, as 99.95 to 100.0. A value rounded to zero loses its minus
  // sign, and a negative count of decimals acts as zero.
  const FixedCase cases[] = {
      {50, 0, "50"},        {50, 1, "50.0"},    {2.5, 0, "3"},
      {3.5, 0, "4"},        {-2.5, 0, "-3"},    {0.5, 0, "1"},
      {0.4, 0, "0"},        {-0.4, 0, "0"},     {99.95, 1, "100.0"},
      {9.999, 2, "10.00"},  {0.125, 2, "0.13"}, {73.46, 1, "73.5"},
      {149.4999, 0, "149"}, {0.001, 1, "0.0"},  {1234567.0, 0, "1234567"},
      {1e-7, 3, "0.000"},   {12.0, -1, "12"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::FixedDecimals(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
}

TEST(Format, FixedDecimalsOfAFloatRoundsTheDigitsItIsWrittenWith) {
  // 1.005f is stored just below 1.005; the reader sees "1.005" and expects the half to go up.
  EXPECT_EQ(engine::FixedDecimals(1.005f, 2), "1.01");
  EXPECT_EQ(engine::FixedDecimals(0.15f, 1), "0.2");
  EXPECT_EQ(engine::FixedDecimals(149.5f, 0), "150");
  // The float nearest to 1e20 is really 100000002004087734272; the text follows the short written
  // form, filled up with zeros.
  EXPECT_EQ(engine::FixedDecimals(1e20f, 0), "100000000000000000000");
  EXPECT_EQ(engine::FixedDecimals(std::nanf(""), 1), "NaN");
  EXPECT_EQ(engine::FixedDecimals(-std::numeric_limits<float>::infinity(), 1), "-Infinity");
}

struct FloatTextCase {
  float value;
  const char* text;
};

TEST(Format, DefaultFloatTextIsTheShortestFormThatReadsBack) {
  // Small values change to an exponent between 0.0001 and 0.00001, large ones somewhere above
  // 1234567. The exponent has a sign and at least two digits, and negative zero is written as
  // plain 0.
  const FloatTextCase cases[] = {
      {50.0f, "50"},       {50.5f, "50.5"},  {0.1f, "0.1"},           {-3.25f, "-3.25"},
      {0.0f, "0"},         {-0.0f, "0"},     {1234567.0f, "1234567"}, {0.00001f, "1E-05"},
      {0.0001f, "0.0001"}, {1e15f, "1E+15"}, {1.5e20f, "1.5E+20"},    {73.4567f, "73.4567"},
      {100.0f, "100"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::DefaultFloatText(c.value), c.text) << c.text;
}

TEST(Format, GroupedWholeNumbersSetThousandsApartWithCommas) {
  // The sign is no digit for the grouping, so -999 gets no comma.
  const struct {
    long long value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {2500, "2,500"},
      {-999, "-999"},
      {-1000, "-1,000"},
      {123456, "123,456"},
      {std::numeric_limits<long long>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::GroupedWholeNumber(c.value), c.text) << c.text;
}

}  // namespace
