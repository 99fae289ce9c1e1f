#pragma once

#include <array>
#include <string>
#include <vector>

#include "services/ad_handler.h"
#include "services/ad_unit_id.h"

namespace game::tables {

// The ad units the first scene gives the ad handler. Each row names the settings.json key that
// may replace it in a build (docs/settings.md) and the field it fills.

struct MediationUnit {
  const char* setting;
  const char* fallback;
  std::string AdUnitId::*field;
};

// The mediation SDK's unit of each format.
inline const std::array<MediationUnit, 5> kMediationUnits = {{
    {"ad_unit_banner", "banner-unit-main", &AdUnitId::bannerAdUnitId},
    {"ad_unit_mrec", "mrec-unit-main", &AdUnitId::mrecAdUnitId},
    {"ad_unit_interstitial", "interstitial-unit-main", &AdUnitId::InterstitialadUnitId},
    {"ad_unit_rewarded", "rewarded-unit-main", &AdUnitId::RewardadUnitId},
    {"ad_unit_app_open", "app-open-unit-main", &AdUnitId::AppOpenAdUnitId},
}};

struct BannerViewUnits {
  const char* setting;
  const char* fallback;  // comma-separated, as the setting holds it
  std::vector<std::string> AdHandler::*field;
};

// The second SDK's identifier lists, each tried in order.
inline const std::array<BannerViewUnits, 3> kBannerViewUnits = {{
    {"banner_view_left", "left-view-1,left-view-2", &AdHandler::SmallBanner_1},
    {"banner_view_right", "right-view-1,right-view-2", &AdHandler::SmallBanner_2},
    {"mrec_view", "mrec-view-1,mrec-view-2", &AdHandler::MediumBanner},
}};

}  // namespace game::tables
