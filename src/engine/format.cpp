/*
 * Builds number texts from decimal digits instead of binary arithmetic. Shortest turns a value
 * into its shortest digits and a point position, and Fixed places the point, pads and rounds on
 * those digits. Whole numbers go through ZeroPadded, which the clock texts, the grouping and the
 * exponent share.
 */
#include "engine/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

// The shortest decimal digits that read back as the same value, as a digit string and the
// position of the decimal point: value = 0.<digits> x 10^point.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;
};

// A template so that a float keeps its own short digits: 0.1f gives the single digit 1, while
// widened to double it would give 0.10000000149011612.
template <class F>
Decimal Shortest(F value) {
  char buf[64];
  const auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  const size_t e = text.find('e');
  Decimal d;
  d.negative = std::signbit(value);
  for (char c : text.substr(0, e))
    if (c != '.') d.digits.push_back(c);
  // Scientific form has one digit before its point, hence the plus one: 50.5 is written 5.05e+01,
  // which gives digits 505 and point 2.
  d.point = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

bool AllZeros(std::string_view s) {
  return s.find_first_not_of("0.") == std::string_view::npos;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

template <class F>
std::string Fixed(F value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (decimals < 0) decimals = 0;
  const Decimal d = Shortest(value);
  // Integer and fraction digits, padded so both sides exist.
  std::string whole, fraction;
  if (d.point > 0) {
    const size_t p = static_cast<size_t>(d.point);
    whole = d.digits.substr(0, std::min(p, d.digits.size()));
    whole.append(p > whole.size() ? p - whole.size() : 0, '0');
    fraction = d.digits.size() > p ? d.digits.substr(p) : std::string();
  } else {
    // A point of zero or below means leading zeros in the fraction: 0.05 has digit 5 and point -1,
    // so the fraction becomes 05.
    whole = "0";
    fraction = std::string(static_cast<size_t>(-d.point), '0') + d.digits;
  }
  const size_t keep = static_cast<size_t>(decimals);
  // The first dropped digit decides alone: 1.005 at two decimals has fraction 005, drops the 5,
  // and 100 becomes 101.
  const bool roundUp = fraction.size() > keep && fraction[keep] >= '5';
  fraction.resize(keep, '0');
  std::string all = whole + fraction;
  if (roundUp) {
    size_t i = all.size();
    while (i > 0 && all[i - 1] == '9') all[--i] = '0';
    // Every digit was a nine, so the number grows by one: 9.96 at one decimal goes from 99 to 00
    // to 100, read as 10.0.
    if (i == 0) {
      all.insert(all.begin(), '1');
    } else {
      ++all[i - 1];
    }
  }
  // Split from the right, because a carry may have lengthened the whole part.
  std::string out = all.substr(0, all.size() - keep);
  if (keep > 0) out += "." + all.substr(all.size() - keep);
  if (d.negative && !AllZeros(out)) out.insert(out.begin(), '-');
  return out;
}

}  // namespace

std::string ZeroPadded(long long value, int digits) {
  // Adding one before negating keeps the lowest long long from overflowing; the unsigned one then
  // restores the magnitude.
  std::string magnitude = std::to_string(value < 0 ? -(value + 1) + 1ULL : value + 0ULL);
  if (static_cast<int>(magnitude.size()) < digits)
    magnitude.insert(0, static_cast<size_t>(digits) - magnitude.size(), '0');
  return value < 0 ? "-" + magnitude : magnitude;
}

std::string ClockText(long long minutes, long long seconds) {
  return ZeroPadded(minutes, 2) + ":" + ZeroPadded(seconds, 2);
}

std::string ClockText(long long hours, long long minutes, long long seconds) {
  return ZeroPadded(hours, 2) + ":" + ClockText(minutes, seconds);
}

std::string GroupedWholeNumber(long long value) {
  std::string digits = ZeroPadded(value, 1);
  const size_t first = value < 0 ? 1 : 0;
  // Works from the right, so an insertion does not shift the places still to come. Counting from
  // first keeps a comma from following the sign: -100000 gives -100,000.
  for (size_t at = digits.size(); at > first + 3; at -= 3) digits.insert(at - 3, 1, ',');
  return digits;
}

std::string FixedDecimals(float value, int decimals) {
  return Fixed(value, decimals);
}

std::string FixedDecimals(double value, int decimals) {
  return Fixed(value, decimals);
}

std::string DefaultFloatText(float value) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (value == 0.0f) return "0";
  const Decimal d = Shortest(value);
  const std::string sign = d.negative ? "-" : "";
  const int exponent = d.point - 1;
  // 0.0001 has exponent -4 and stays in fixed form, while 1e15 has exponent 15 and becomes 1E+15.
  if (exponent < -4 || exponent >= 15) {
    std::string mantissa = d.digits.substr(0, 1);
    if (d.digits.size() > 1) mantissa += "." + d.digits.substr(1);
    const std::string e = ZeroPadded(exponent < 0 ? -exponent : exponent, 2);
    return sign + mantissa + (exponent < 0 ? "E-" : "E+") + e;
  }
  // The fixed form is the shortest digits with the point placed; no rounding happens.
  return sign + Fixed(std::fabs(value), std::max(0, static_cast<int>(d.digits.size()) - d.point));
}

}  // namespace engine
