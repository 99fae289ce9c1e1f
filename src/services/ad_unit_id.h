#pragma once

#include <string>

namespace game {

// The mediation SDK's ad unit identifier of each format, as the scene sets them.
struct AdUnitId {
  std::string bannerAdUnitId;
  std::string mrecAdUnitId;
  std::string InterstitialadUnitId;
  std::string RewardadUnitId;
  std::string AppOpenAdUnitId;
};

}  // namespace game
