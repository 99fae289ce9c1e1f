#include "engine/date_text.h"

#include <chrono>
#include <sstream>
#include <string>

#include "engine/date_calendar.h"

namespace engine {

namespace {

using calendar::LocalTicks;

struct Pattern {
  const char* text;
  bool wholeSeconds;  // the general form drops the fraction of the second
};

Pattern PatternOf(DateForm form) {
  switch (form) {
    case DateForm::General:
      return {"%m/%d/%Y %H:%M:%S", true};
    case DateForm::RoundTrip:
      return {"%Y-%m-%dT%H:%M:%S%Ez", false};
  }
  return {"", true};
}

std::string Write(LocalTicks local, std::chrono::seconds offset, DateForm form) {
  const Pattern pattern = PatternOf(form);
  std::ostringstream out;
  if (pattern.wholeSeconds)
    date::to_stream(out, pattern.text, date::floor<std::chrono::seconds>(local), nullptr, &offset);
  else
    date::to_stream(out, pattern.text, local, nullptr, &offset);
  return out.str();
}

}  // namespace

std::string FormatDate(DateTime local, TimeSpan utcOffset, DateForm form) {
  const auto offset = std::chrono::seconds(utcOffset.Ticks() / TimeSpan::kTicksPerSecond);
  return Write(calendar::ToLocal(local.Ticks()), offset, form);
}

std::optional<DateTime> ParseDate(std::string_view text, TimeSpan utcOffset, DateForm form) {
  std::istringstream in{std::string(text)};
  LocalTicks parsed{};
  std::chrono::minutes offset{0};
  date::from_stream(in, PatternOf(form).text, parsed, static_cast<std::string*>(nullptr), &offset);
  if (in.fail()) return std::nullopt;
  // The parser is lenient about widths and stops wherever the pattern ends; only a text that
  // reads back exactly as it would be written is taken.
  if (Write(parsed, offset, form) != text) return std::nullopt;
  const int64_t ticks = calendar::TicksOf(parsed);
  if (!DateTime::FromTicks(ticks)) return std::nullopt;
  if (form == DateForm::General) return DateTime::FromTicks(ticks);
  // From the text's own offset to the phone's: both are far inside 64 bits of ticks.
  const int64_t offsetTicks = offset.count() * TimeSpan::kTicksPerMinute;
  return DateTime::FromTicks(ticks - offsetTicks + utcOffset.Ticks());
}

}  // namespace engine
