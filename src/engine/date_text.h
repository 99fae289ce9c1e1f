#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/date_time.h"

namespace engine {

// The two ways the game writes a date as text and reads it back.
enum class DateForm {
  // The phone's culture's general date and time, to the second: "05/01/2026 10:00:00" (month,
  // day, year, 24-hour clock). The stand-in phone has this one culture.
  General,
  // The round trip form, every tick kept and the UTC offset written out:
  // "2026-05-01T10:00:00.1234567+02:00".
  RoundTrip,
};

// `local` as text; `utcOffset` is the phone's, written in the round trip form only.
std::string FormatDate(DateTime local, TimeSpan utcOffset, DateForm form);

// Reads exactly what FormatDate writes, nothing looser: no other spacing, no missing digits, no
// text after it, only real calendar dates. A round trip text is brought from its own offset to
// the phone's `utcOffset`. Empty when the text is not of the form or the date cannot be held.
// Stored texts are outside input, so they are only ever read here, never used as a format.
std::optional<DateTime> ParseDate(std::string_view text, TimeSpan utcOffset, DateForm form);

}  // namespace engine
