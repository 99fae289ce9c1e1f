#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system.h"
#include "platform/ads/ad_types.h"
#include "platform/ads/ad_view_ads.h"
#include "platform/ads/behaviour.h"
#include "platform/ads/fullscreen_ads.h"
#include "platform/ads/plugin_class.h"
#include "platform/support/call_record.h"
#include "platform/support/event.h"
#include "platform/support/timeline.h"

namespace engine {
class MainThreadQueue;
class World;
}  // namespace engine

namespace ads {

// The ad-mediation SDK: banner, medium rectangle, interstitial, rewarded and app-open formats.
// Called on the main thread. Every event reaches its subscribers in the order they subscribed,
// through the world's main-thread queue, never inside the call that caused it; timings run on the
// real time of the world's clock, so a paused game (time scale 0) still gets its answers.
class Mediation : public engine::WorldSystem<Mediation> {
 public:
  // The fully qualified name of the SDK's native plug-in class.
  static constexpr const char* kPluginClassName = "com.admediator.plugin.MediatorPlugin";

  explicit Mediation(engine::World& world);

  platform::Event<> onInitialized;

  // Raises onInitialized once, on the next frame; a later call is recorded only.
  void Initialize(const std::vector<std::string>& adUnitIds = {});
  bool IsInitialized() const { return initialized_; }
  bool HasUserConsent() const;
  // Missing when no class of that name exists.
  std::shared_ptr<const PluginClass> FindPluginClass(std::string_view fullyQualifiedName) const;

  FullscreenAds& interstitial() { return interstitial_; }
  RewardedAds& rewarded() { return rewarded_; }
  FullscreenAds& appOpen() { return app_open_; }
  AdViewAds& banner() { return banner_; }
  AdViewAds& mrec() { return mrec_; }

  // --- for tests and the program ---
  void set_userConsent(bool given) { user_consent_ = given; }
  const platform::CallRecord& calls() const { return *calls_; }
  // A full-screen ad is on screen now.
  bool AdOnScreen() const { return ad_on_screen_; }

  void Animate(engine::World& world) override;

 private:
  friend class FullscreenAds;
  friend class RewardedAds;
  friend class AdViewAds;

  void Record(std::string name, std::vector<std::string> args = {});
  void After(double seconds, std::function<void()> work);
  AdInfo MakeInfo(Format format, const std::string& adUnitId) const;
  Behaviour& behaviour() { return behaviour_; }

  template <class... Args, class... Values>
  void Deliver(const platform::Event<Args...>& event, const Values&... values);
  void Post(std::function<void()> work);

  engine::World& world_;
  Behaviour& behaviour_;
  std::shared_ptr<platform::CallRecord> calls_ = std::make_shared<platform::CallRecord>();
  platform::FaultReporter report_;
  platform::Timeline timeline_;
  bool initialized_ = false;
  bool initialize_requested_ = false;
  bool user_consent_ = false;
  bool ad_on_screen_ = false;

  FullscreenAds interstitial_;
  RewardedAds rewarded_;
  FullscreenAds app_open_;
  AdViewAds banner_;
  AdViewAds mrec_;
};

template <class... Args, class... Values>
void Mediation::Deliver(const platform::Event<Args...>& event, const Values&... values) {
  Post([this, &event, values...] { event.Invoke(report_, values...); });
}

}  // namespace ads
