#pragma once

#include <string>

namespace engine {

// Number texts as the screens show them. Kept in one place so every clock, speed and count on
// screen is written the same way.

// An integer with at least `digits` digits, zeros in front; the sign goes before the zeros
// ("-05"). More digits than asked are all kept.
std::string ZeroPadded(long long value, int digits);

// "mm:ss" with each field at least two digits ("01:14", "125:03").
std::string ClockText(long long minutes, long long seconds);
// "hh:mm:ss" with each field at least two digits.
std::string ClockText(long long hours, long long minutes, long long seconds);

// A whole number with the phone's digit grouping, thousands apart by commas ("2,500",
// "-1,000,000").
std::string GroupedWholeNumber(long long value);

// A fixed number of decimals, halves rounded away from zero (2.5 -> "3", -0.25 at one decimal
// -> "-0.3"). The value is rounded as it is written at its shortest, so 1.005f at two decimals
// gives "1.01", as a reader of "1.005" expects. A result of zero never carries a minus sign.
std::string FixedDecimals(float value, int decimals);
std::string FixedDecimals(double value, int decimals);

// A float as the default number text shows it: the shortest digits that read back as the same
// float, no trailing zeros ("50", "50.5", "0.1"); very large or small values in exponent form
// ("1E+15", "1E-06").
std::string DefaultFloatText(float value);

}  // namespace engine
