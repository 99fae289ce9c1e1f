/*
 * Translates ad formats to and from their text names. One table serves all three functions, so a
 * new format needs only its row and the array size.
 */
#include "platform/ads/ad_types.h"

#include <array>
#include <string_view>
#include <utility>

namespace ads {

namespace {
constexpr std::array<std::pair<Format, const char*>, 7> kFormatNames{{
    {Format::Banner, "banner"},
    {Format::MRec, "mrec"},
    {Format::Interstitial, "interstitial"},
    {Format::Rewarded, "rewarded"},
    {Format::AppOpen, "appopen"},
    {Format::BannerView, "bannerview"},
    {Format::MRecView, "mrecview"},
}};
}  // namespace

const char* ToString(Format format) {
  for (const auto& [f, name] : kFormatNames)
    if (f == format) return name;
  // Reached only by a value without a row in the table.
  return "?";
}

std::vector<std::string> FormatNames() {
  std::vector<std::string> names;
  for (const auto& entry : kFormatNames) names.emplace_back(entry.second);
  return names;
}

// The match is exact, including case: "mrec" parses, "MREC" does not. On failure *out is left
// untouched.
bool ParseFormat(std::string_view text, Format* out) {
  for (const auto& [f, name] : kFormatNames) {
    if (text == name) {
      *out = f;
      return true;
    }
  }
  return false;
}

}  // namespace ads
