#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system.h"
#include "platform/ads/ad_types.h"

namespace engine {
class World;
}

namespace ads {

// How the stand-ins answer: every load fills, or fails with a code, or videos close without
// their reward. A unit's own mode wins over its format's, which wins over the base mode.
enum class Mode { Fill, NoFill, NoReward };

const char* ToString(Mode mode);
bool ParseMode(std::string_view text, Mode* out);
std::vector<std::string> ModeNames();

// The behaviour of both ad SDK stand-ins of one world; tests and the program change it at any
// time, and each request follows the mode in force when it is made. Thread-safe.
class Behaviour : public engine::WorldSystem<Behaviour> {
 public:
  // A load answers after this much real time; a shown ad closes after kShowSeconds.
  static constexpr double kLoadSeconds = 0.5;
  static constexpr double kShowSeconds = 1.0;

  void Set(Mode mode);
  void Set(Format format, Mode mode);
  void SetForUnit(const std::string& adUnitId, Mode mode);
  void ClearOverrides();
  Mode ModeFor(Format format, std::string_view adUnitId) const;

  // A whole behaviour in one line, as the program takes it: a mode, then optional
  // ",format=mode" overrides, e.g. "fill,rewarded=noreward". It replaces the base mode and every
  // override; on a malformed line nothing changes and `error` says why.
  bool Apply(std::string_view line, std::string* error = nullptr);
  std::string Describe() const;

  // What each filled impression earns.
  void SetImpression(std::string networkName, double revenueUsd, int64_t viewValueMicros);
  std::string networkName() const;
  double revenueUsd() const;
  int64_t viewValueMicros() const;

 private:
  mutable std::mutex mutex_;
  Mode base_ = Mode::Fill;
  std::map<Format, Mode> by_format_;
  std::map<std::string, Mode, std::less<>> by_unit_;
  std::string network_name_ = "StandInNetwork";
  double revenue_usd_ = 0.002;
  int64_t view_value_micros_ = 1500;
};

}  // namespace ads
