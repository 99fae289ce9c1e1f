#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ads/banner_net.h"
#include "platform/ads/behaviour.h"
#include "platform/ads/mediation.h"
#include "services/ad_scene.h"
#include "support/world_fixture.h"

// The ad scene with the second SDK's identifier lists, and what a person would see of both
// SDKs' banners.
class BannerTest : public testing_support::WorldTest {
 public:
  std::vector<std::string> left{"L1", "L2", "L3"};
  std::vector<std::string> right{"R1", "R2"};
  std::vector<std::string> medium{"M1", "M2", "M3"};

 protected:
  // Loads the ad scene with the lists above; both SDKs start on the next frames.
  void StartAds() {
    Load("Ads", [this](engine::World& w) {
      scene.Build(w);
      scene.handler->SmallBanner_1 = left;
      scene.handler->SmallBanner_2 = right;
      scene.handler->MediumBanner = medium;
    });
  }
  // Long enough for every view to walk a list of three and for nothing more to happen.
  void StartAdsAndSettle() {
    StartAds();
    Seconds(5);
  }
  // Steps frames until `done` holds; false if it never did within a minute.
  template <class Pred>
  bool StepUntil(Pred done) {
    for (int frame = 0; frame < 3600; ++frame) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  void NoFill(const std::vector<std::string>& units) {
    for (const auto& unit : units) behaviour.SetForUnit(unit, ads::Mode::NoFill);
  }

  game::AdHandler& ads() { return *scene.handler; }
  // The identifiers views were made for, in order.
  // The identifiers views were made for, in order; only those starting with `prefix`.
  std::vector<std::string> Created(const std::string& prefix = "") const {
    std::vector<std::string> units;
    for (const auto& c : second.calls().Named("CreateView"))
      if (c.args.at(0).starts_with(prefix)) units.push_back(c.args.at(0));
    return units;
  }
  static bool Showing(const std::shared_ptr<ads::BannerView>& view) {
    return view && view->visible();
  }
  bool MediationBannerShowing() const { return mediation.banner().IsVisible("banner"); }
  bool MediationMrecShowing() const { return mediation.mrec().IsVisible("mrec"); }
  int Lines(const std::string& fragment, engine::LogLevel level) const {
    const auto entries = world.log().Captured();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const auto& e) {
      return e.level == level && e.text.find(fragment) != std::string::npos;
    }));
  }

  ads::Mediation& mediation = ads::Mediation::Of(world);
  ads::BannerNet& second = ads::BannerNet::Of(world);
  ads::Behaviour& behaviour = ads::Behaviour::Of(world);
  AdScene scene;
};
