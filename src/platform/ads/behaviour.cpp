/*
 * Decides which mode an ad request gets and what an impression earns, from settings guarded by one
 * mutex. The setters fill a base mode and two override maps, and ModeFor searches them from the
 * narrowest to the widest. Apply replaces all three from one line of text, and Describe writes
 * them out. Text getters return copies, because a reference would be read outside the lock.
 */
#include "platform/ads/behaviour.h"

#include <vector>

#include "engine/world.h"

namespace ads {

const char* ToString(Mode mode) {
  switch (mode) {
    case Mode::Fill:
      return "fill";
    case Mode::NoFill:
      return "nofill";
    case Mode::NoReward:
      return "noreward";
  }
  return "?";
}

namespace {
// ParseMode and ModeNames both walk this list, so a new mode has to be added here as well as in
// ToString.
constexpr Mode kModes[] = {Mode::Fill, Mode::NoFill, Mode::NoReward};
}

std::vector<std::string> ModeNames() {
  std::vector<std::string> names;
  for (Mode m : kModes) names.emplace_back(ToString(m));
  return names;
}

// The match is exact and case-sensitive; `out` is left untouched on failure.
bool ParseMode(std::string_view text, Mode* out) {
  for (Mode m : kModes) {
    if (text == ToString(m)) {
      *out = m;
      return true;
    }
  }
  return false;
}

void Behaviour::Set(Mode mode) {
  std::lock_guard lock(mutex_);
  base_ = mode;
}

void Behaviour::Set(Format format, Mode mode) {
  std::lock_guard lock(mutex_);
  by_format_[format] = mode;
}

void Behaviour::SetForUnit(const std::string& adUnitId, Mode mode) {
  std::lock_guard lock(mutex_);
  by_unit_[adUnitId] = mode;
}

void Behaviour::ClearOverrides() {
  std::lock_guard lock(mutex_);
  by_format_.clear();
  by_unit_.clear();
}

Mode Behaviour::ModeFor(Format format, std::string_view adUnitId) const {
  std::lock_guard lock(mutex_);
  // The map's std::less<> comparator lets a string_view be looked up without building a string.
  if (auto u = by_unit_.find(adUnitId); u != by_unit_.end()) return u->second;
  if (auto f = by_format_.find(format); f != by_format_.end()) return f->second;
  return base_;
}

namespace {
std::vector<std::string_view> SplitCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    // For the last part comma is npos, and substr clips the oversized count to the end of the
    // text. Empty text still yields one empty part, so Apply can read parts[0] without a check.
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}
}  // namespace

bool Behaviour::Apply(std::string_view line, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  const std::vector<std::string_view> parts = SplitCommas(line);
  Mode base;
  if (!ParseMode(parts[0], &base))
    return fail("unknown ad mode \"" + std::string(parts[0]) + "\" (fill, nofill or noreward)");
  // Overrides gather here first, and the members are touched only once the whole line has parsed.
  std::map<Format, Mode> overrides;
  for (size_t i = 1; i < parts.size(); ++i) {
    const size_t eq = parts[i].find('=');
    Format format;
    Mode mode;
    // Only the first '=' splits, so "rewarded=fill=x" asks for the mode "fill=x" and is refused.
    if (eq == std::string_view::npos || !ParseFormat(parts[i].substr(0, eq), &format) ||
        !ParseMode(parts[i].substr(eq + 1), &mode))
      return fail("bad override \"" + std::string(parts[i]) + "\" (format=mode)");
    // A format named twice keeps its last mode.
    overrides[format] = mode;
  }
  std::lock_guard lock(mutex_);
  base_ = base;
  by_format_ = std::move(overrides);
  by_unit_.clear();
  return true;
}

std::string Behaviour::Describe() const {
  std::lock_guard lock(mutex_);
  std::string out = ToString(base_);
  for (const auto& [format, mode] : by_format_)
    out += std::string(",") + ToString(format) + "=" + ToString(mode);
  // Unit overrides are listed for the reader only: Apply has no form for them and clears them.
  for (const auto& [unit, mode] : by_unit_) out += ",unit " + unit + "=" + ToString(mode);
  return out;
}

void Behaviour::SetImpression(std::string networkName, double revenueUsd, int64_t viewValueMicros) {
  std::lock_guard lock(mutex_);
  network_name_ = std::move(networkName);
  revenue_usd_ = revenueUsd;
  view_value_micros_ = viewValueMicros;
}

std::string Behaviour::networkName() const {
  std::lock_guard lock(mutex_);
  return network_name_;
}

double Behaviour::revenueUsd() const {
  std::lock_guard lock(mutex_);
  return revenue_usd_;
}

int64_t Behaviour::viewValueMicros() const {
  std::lock_guard lock(mutex_);
  return view_value_micros_;
}

}  // namespace ads
