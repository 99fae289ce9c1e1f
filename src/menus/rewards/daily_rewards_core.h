#pragma once

#include <string>

#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/device.h"
#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/static.h"
#include "engine/time.h"
#include "engine/ui/event.h"
#include "engine/world.h"

namespace game {

// The base of a feature that keeps one object for the whole run (its first copy survives scene
// loads; a later copy destroys itself as it wakes) and runs its own clock: read from the phone at
// start and on every return from the background, advanced by unscaled frame time in between.
template <class T>
class DailyRewardsCore : public engine::Component {
 public:
  bool isSingleton = true;
  std::string errorMessage;
  bool isErrorConnect = false;
  // The in-game clock, local time.
  engine::DateTime now;
  int maxRetries = 3;
  // Raised at the end of initialisation: (error, errorMessage).
  engine::Event<bool, std::string> onInitialize;
  bool isInitialized = false;

  // The surviving object of the class; missing before the first one wakes.
  static engine::Ref<T>& _instance() {
    static engine::StaticRef<T> survivor;
    return survivor;
  }

  // The survivor, else one found in the scene, else a new hidden object carrying one.
  static engine::Ref<T> instance() {
    engine::Ref<T>& survivor = _instance();
    if (survivor) return survivor;
    engine::World& world = engine::World::Current();
    if (auto found = world.FindObjectOfType<T>(true)) return survivor = found;
    auto carrier = world.CreateGameObject("DailyRewards");
    carrier->SetActive(false);
    return survivor = carrier->AddComponent<T>();
  }

  void Awake() override {
    if (isSingleton) world().DontDestroyOnLoad(engine::Ref<engine::GameObject>(&gameObject()));
    engine::Ref<T>& survivor = _instance();
    if (survivor && survivor.get() != static_cast<T*>(this)) {
      world().Destroy(engine::Ref<engine::GameObject>(&gameObject()));
      return;
    }
    survivor = static_cast<T*>(this);
  }

  void OnApplicationPause(bool paused) override {
    if (!paused) RefreshTime();
  }

  void InitializeDate() {
    now = engine::Device::Of(world()).clock().Now();
    isInitialized = true;
  }
  void RefreshTime() { now = engine::Device::Of(world()).clock().Now(); }
  virtual void TickTime() {
    if (!isInitialized) return;
    const auto step = engine::TimeSpan::TryFromSeconds(time().unscaledDeltaTime());
    if (auto later = step ? now.TryAdd(*step) : std::nullopt) now = *later;
  }

  // "hh:mm:ss" of a span's hours (0 to 23), minutes and seconds.
  static std::string GetFormattedTime(engine::TimeSpan span) {
    return engine::ClockText(span.Hours(), span.Minutes(), span.Seconds());
  }
};

}  // namespace game
