#pragma once

#include "engine/anim/tween_animation.h"
#include "engine/component_cache.h"
#include "engine/engine.h"
#include "engine/static.h"
#include "engine/ui/widgets.h"
#include "gameplay/modes/city_truck_records.h"
#include "gameplay/vehicle/player_stats.h"

namespace game {

class CityController;
class PhoneMission;

// The fuel gauge on the HUD and the one tank of the scene, whichever truck is driven. While
// consumption is on and no phone job runs it drains with scaled time; at 30 or less its icon
// pulses; empty, it slows and then freezes play, shows a fuel-low banner and a refill panel whose
// buttons come up once a fill bar has run. In the city every change is written to the driven
// truck's record, so each parked truck keeps its own fuel.
class FuelTank : public engine::Component {
 public:
  static constexpr float kLowFuel = 30.0f;  // the icon pulses at this or less
  static constexpr float kTopUp = 15.0f;    // what a low tank gets (TopUpLowTank)
  static constexpr float kRefill = 100.0f;
  static constexpr float kEmptyTimeScale = 0.1f, kBannerTimeScale = 0.02f;
  static constexpr double kBannerDelaySeconds = 1.0, kBannerSeconds = 3.0;  // real time
  static constexpr float kFillDelaySeconds = 1.0f, kFillSeconds = 5.0f;     // unscaled
  // What the video refill gives the truck when it is low.
  static constexpr int kHealthLow = 3, kHealthTopUp = 3;

  // The scene's tank; set at start.
  static engine::StaticRef<FuelTank> instance;

  engine::Ref<engine::Image> fillImage;      // the gauge
  engine::Ref<engine::Image> fuelFillImage;  // the refill panel's bar
  engine::Ref<engine::TweenAnimation> fuelIconAnim;
  engine::Ref<engine::Image> fuelIcon;
  engine::Ref<engine::GameObject> FuelRefillPanel;
  engine::Ref<engine::GameObject> FuelFillBtn;  // the panel's refill buttons
  engine::Ref<engine::Image> FuelLowText;       // the banner before the panel
  float maxFuel = 100.0f;
  float FuelConsumeRate = 0.5f;  // per second of scaled time
  float currentFuel = 0.0f;
  engine::Ref<PhoneMission> phoneMission;
  engine::Ref<game::CityController> CityController;  // unset outside the city and open world
  bool IsConsumeFuel = false;
  bool temp = false;  // the phone's offer clock as it was when the tank ran dry
  engine::WaitRealSeconds wait{kBannerDelaySeconds};

  void OnEnable() override;
  void Start() override;
  void Update() override;

  // Records and shows the fuel; at 0 the empty-tank sequence begins.
  void UpdateFuelUI();
  void ConsumeFuel(float amount);
  void CanConsumeFuel(bool isConsume) { IsConsumeFuel = isConsume; }
  // A low tank gets a little fuel at a city repair, a job's start, a rejection and Continue; the
  // gauge shows it at its next change.
  void TopUpLowTank() {
    if (currentFuel <= kLowFuel) currentFuel += kTopUp;
  }
  void SetCurrentFuel(float c);
  // Adds `amount`, up to a full tank; the cans and the refill use it. `isSfx` changes nothing.
  void RefillFuel(float amount, bool isSfx);
  // The refill panel's buttons: a refill, and a video's reward.
  void FuelRewarded();
  void RefillFuelByVideo();
  // The panel's video button: RefillFuelByVideo once a video has been watched.
  void OfferVideoRefill();
  void VideoRewarded();

  // The empty-tank sequence has begun and no refill has ended it.
  bool Empty() const { return holding_; }

 private:
  void Record();
  void ShowLevel();
  void HoldTruck(bool held);
  void KeepFrozen();
  // The offer clock as it ran before the tank ran dry, or as a panel closed meanwhile (the
  // phone's reject) set it going: a clock stopped for good would leave the phone and the truck
  // offers silent.
  void RestartOfferClock();
  bool InCity() const;
  engine::Routine EmptyTank();

  bool holding_ = false;
  bool panelUp_ = false;  // the refill panel holds play until a refill
  engine::RoutineId sequence_{};
  // What the record of the driven truck needs, kept from frame to frame.
  engine::ComponentCache<PlayerStats> stats_;
  FuelRecordKeyCache key_;
};

}  // namespace game
