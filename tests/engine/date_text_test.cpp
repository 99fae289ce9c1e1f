/*
 * Checks dates written as text and read back in two forms. The general form has whole seconds and
 * no offset, so it can be read back only for times without a fraction; the round-trip form carries
 * seven decimals and an offset, and reading it converts the time to the offset the caller passes.
 * Anything that departs from the exact form, or names no real date, yields an empty result.
 */
#include "engine/date_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::DateForm;
using engine::DateTime;
using engine::FormatDate;
using engine::ParseDate;
using engine::TimeSpan;

const TimeSpan kPlusTwo(2, 0, 0);

// The result of Make is dereferenced unchecked, so callers must pass a date that exists. The last
// argument is in ticks, ten million to the second.
DateTime At(int y, int mo, int d, int h, int mi, int s, int64_t sub = 0) {
  return *DateTime::Make(y, mo, d, h, mi, s, sub);
}

TEST(DateText, WritesTheGeneralAndTheRoundTripForms) {
  const DateTime d = At(2026, 5, 1, 10, 0, 0, 1'234'567);
  EXPECT_EQ(FormatDate(d, kPlusTwo, DateForm::General), "05/01/2026 10:00:00");
  EXPECT_EQ(FormatDate(d, kPlusTwo, DateForm::RoundTrip), "2026-05-01T10:00:00.1234567+02:00");
  // Hours and minutes of a negative offset are both given as negative, and the text shows a single
  // sign for the two.
  EXPECT_EQ(FormatDate(DateTime::MinValue(), TimeSpan(-5, -30, 0), DateForm::RoundTrip),
            "0001-01-01T00:00:00.0000000-05:30");
  EXPECT_EQ(FormatDate(DateTime::MaxValue(), TimeSpan(), DateForm::General), "12/31/9999 23:59:59");
}

TEST(DateText, EveryTickComesBackFromTheRoundTripForm) {
  for (const DateTime d : {DateTime::MinValue(), At(2026, 5, 1, 23, 59, 59, 9'999'999),
                           At(2024, 2, 29, 0, 0, 0, 1), DateTime::MaxValue()}) {
    const std::string text = FormatDate(d, TimeSpan(), DateForm::RoundTrip);
    EXPECT_EQ(ParseDate(text, TimeSpan(), DateForm::RoundTrip), d) << text;
  }
  const DateTime d = At(2026, 5, 1, 10, 0, 0);
  EXPECT_EQ(ParseDate(FormatDate(d, kPlusTwo, DateForm::General), kPlusTwo, DateForm::General), d);
}

TEST(DateText, ARoundTripTextIsBroughtToThePhonesOffset) {
  const auto read =
      ParseDate("2026-05-01T10:00:00.0000000+02:00", TimeSpan(-1, 0, 0), DateForm::RoundTrip);
  // 10:00 at +02:00 is 08:00 at zero offset, and so 07:00 at -01:00.
  EXPECT_EQ(read, At(2026, 5, 1, 7, 0, 0));
  // Converted past the first or last tick, the time cannot be held.
  EXPECT_FALSE(ParseDate("0001-01-01T00:00:00.0000000+02:00", TimeSpan(), DateForm::RoundTrip));
  // 23:30 plus two hours would be 01:30 on the first day of year 10000.
  EXPECT_FALSE(ParseDate("9999-12-31T23:30:00.0000000+00:00", kPlusTwo, DateForm::RoundTrip));
}

TEST(DateText, OnlyExactlyTheWrittenFormIsRead) {
  const char* general[] = {
      "",
      "5/1/2026 10:00:00",
      "05/01/2026 10:00",
      "05/01/2026  10:00:00",
      "05/01/2026 10:00:00 ",
      "05/01/2026 10:00:00.5",
      "02/30/2026 10:00:00",
      "13/01/2026 10:00:00",
      "05/01/2026 24:00:00",
      "01/01/0000 00:00:00",
      "2026-05-01T10:00:00.0000000+02:00",
      "%n%Y%m",
      "05/01/2026 10:00:00\n",
  };
  // The quotes make stray blanks and line ends visible in a failure message.
  for (const char* text : general)
    EXPECT_FALSE(ParseDate(text, TimeSpan(), DateForm::General)) << '"' << text << '"';

  const char* roundTrip[] = {
      "2026-05-01T10:00:00+02:00",
      "2026-05-01T10:00:00.123+02:00",
      "2026-05-01T10:00:00.1234567",
      "2026-05-01T10:00:00.1234567Z",
      "2026-05-01 10:00:00.1234567+02:00",
      "2026-05-01T10:00:00.1234567+0200",
      "2026-02-29T10:00:00.1234567+02:00",
      "05/01/2026 10:00:00",
      "garbage",
  };
  for (const char* text : roundTrip)
    EXPECT_FALSE(ParseDate(text, TimeSpan(), DateForm::RoundTrip)) << '"' << text << '"';
}

}  // namespace
