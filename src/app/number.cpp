#include "app/number.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Skips a run of digits from `i`; returns how many there were.
size_t Digits(std::string_view text, size_t& i) {
  const size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i - start;
}

}  // namespace

bool LooksLikeNumber(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t mantissa = Digits(text, i);
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += Digits(text, i);
  }
  if (mantissa == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (Digits(text, i) == 0) return false;
  }
  return i == text.size();
}

ParsedNumber ParseNumber(std::string_view text) {
  if (!LooksLikeNumber(text)) return {0.0, NumberProblem::kNotANumber};
  // strtod, unlike the std::sto* family, reports a range error through errno instead of throwing;
  // the copy gives it the terminating NUL a view lacks. The program never changes the C locale,
  // so the point is always '.'.
  const std::string terminated(text);
  errno = 0;
  const double value = std::strtod(terminated.c_str(), nullptr);
  const bool rangeError = errno == ERANGE;
  errno = 0;
  if (std::isinf(value) || std::fabs(value) > FLT_MAX) return {0.0, NumberProblem::kBeyondRange};
  if (rangeError || (value != 0.0 && std::fabs(value) < FLT_MIN))
    return {0.0, NumberProblem::kNone};
  return {value, NumberProblem::kNone};
}

std::optional<long long> ParseWholeNumber(std::string_view text, long long min, long long max) {
  size_t i = text.empty() || text[0] != '-' ? 0 : 1;
  if (Digits(text, i) == 0 || i != text.size()) return std::nullopt;
  const std::string terminated(text);
  errno = 0;
  const long long value = std::strtoll(terminated.c_str(), nullptr, 10);
  const bool rangeError = errno == ERANGE;
  errno = 0;
  if (rangeError || value < min || value > max) return std::nullopt;
  return value;
}

std::string NumberError(std::string_view verb, std::string_view argument, std::string_view text,
                        NumberProblem problem) {
  std::string error =
      std::string(verb) + ": " + std::string(argument) + " \"" + std::string(text) + "\" ";
  if (problem == NumberProblem::kBeyondRange)
    return error + "is beyond the range of a number (at most 3.4e38 either way)";
  return error + "is not a number";
}

}  // namespace app
