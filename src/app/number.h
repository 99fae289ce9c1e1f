#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// Why a number argument was refused.
enum class NumberProblem { kNone, kNotANumber, kBeyondRange };

struct ParsedNumber {
  double value = 0.0;
  NumberProblem problem = NumberProblem::kNone;
  explicit operator bool() const { return problem == NumberProblem::kNone; }
};

// The written form of a number argument: an optional sign, digits with an optional point, an
// optional exponent ("3", "-0.25", ".5", "1e-3"). No spaces, no hex, no "inf" or "nan".
bool LooksLikeNumber(std::string_view text);

// Every number argument of a command goes through here, and it never throws. The value is one a
// float can hold: beyond that range it is refused; a value too small to hold (below the smallest
// normal float) reads as 0.
ParsedNumber ParseNumber(std::string_view text);

// A whole number from `min` to `max`, written as plain decimal digits with an optional minus.
std::optional<long long> ParseWholeNumber(std::string_view text, long long min, long long max);

// The refusal of argument `argument` of `verb`, e.g. `wait: SECONDS "soon" is not a number`.
std::string NumberError(std::string_view verb, std::string_view argument, std::string_view text,
                        NumberProblem problem);

}  // namespace app
