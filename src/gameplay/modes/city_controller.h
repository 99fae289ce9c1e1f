#pragma once

#include <string>
#include <vector>

#include "engine/anim/tween_animation.h"
#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/screen_filter.h"
#include "engine/static.h"
#include "engine/ui/widgets.h"
#include "gameplay/modes/driving_aids.h"
#include "gameplay/vehicle/mardel_ui_controller.h"
#include "gameplay/vehicle/player_stats.h"
#include "platform/navigation/hud_navigation.h"

namespace game {

class DummyCar;
class PhoneMission;
class FuelTank;
class TruckOfferManager;

// The city scene's controller. The player arrives on foot among trucks parked in numbered slots;
// walking into a parked truck's zone offers the enter button, and getting in swaps the parked
// truck for a drivable copy of its template at the same spot. Getting out destroys the copy and
// parks the placeholder where the truck stopped. One fuel gauge and one health bar serve
// whichever truck is driven; each truck's fuel and health outlive the switches in the per-truck
// records "FuelSet" / "DamageSet" + slot + truck name (city_truck_records.h).
//
// The controller tests no game mode; its callers do. The open world uses it too, for the phone
// jobs.
class CityController : public engine::Component {
 public:
  static constexpr int kTemplates = 5;      // slot s drives template s mod 5
  static constexpr int kPulseAtHealth = 3;  // the repair icon pulses at this or less
  static constexpr float kInitStepSeconds = 0.2f;
  static constexpr float kOfferRestoreSeconds = 5.0f;
  static constexpr float kWreckStepSeconds = 0.2f;
  static constexpr float kWreckTimeScale = 0.1f;
  static constexpr float kRepairFillDelay = 1.0f;
  static constexpr float kRepairFillSeconds = 5.0f;
  static constexpr float kDrownSeconds = 1.2f;
  static constexpr float kWastedSeconds = 1.8f;
  static constexpr const char* kDogChosenKey = "OnetimeDog";

  // The scene's controller.
  static engine::StaticRef<CityController> instance;

  std::vector<engine::Prefab> Players;  // "Truck1" to "Truck5"
  // The parked trucks, one per slot, each carrying a DummyCar.
  std::vector<engine::Ref<engine::GameObject>> DummyPlayers;
  engine::Ref<engine::GameObject> PetSelection;
  engine::Ref<engine::GameObject> Character;  // the driver on foot, tag "Character"
  engine::Ref<engine::GameObject> CharacterPet;
  engine::Ref<engine::GameObject> CharacterCanvas;
  engine::Ref<engine::GameObject> CharacterCamera;  // the camera is its first child
  engine::Ref<engine::GameObject> Korv_Player;      // the truck being driven; none on foot
  engine::Ref<engine::GameObject> Korv_Canvas;
  engine::Ref<engine::GameObject> Korv_Camera;  // the camera is the first child of its first child
  engine::Ref<engine::GameObject> PlayerSpawnPos;
  engine::Ref<engine::GameObject> FakeLoading;  // the scene's loading cover
  engine::Ref<engine::GameObject> CarEnterBtn;
  // Left to the truck's aerodynamics, which hide it in the air.
  engine::Ref<engine::GameObject> CarExitBtn;
  engine::Ref<engine::Button> ResetBtn;
  engine::Ref<engine::Text> TimerText;
  engine::Ref<engine::GameObject> Fail_Panel;
  engine::Ref<engine::GameObject> Wasted_Panel;
  engine::Ref<engine::GameObject> Objective_Panel;
  engine::Ref<engine::GameObject> JumpCar;
  engine::Ref<Mardel_UIController> Gas, Brake, Left, Right;
  engine::Ref<engine::GameObject> Timer;
  engine::Ref<engine::GameObject> CoinPick;
  engine::Ref<engine::Text> Coins_Text;
  engine::Ref<engine::GameObject> Fuel, Damage, StuntSpawn;
  engine::Ref<engine::GameObject> Amazing, Crazy, Wow, Great;
  engine::Ref<engine::Image> FadeImage;
  engine::Ref<engine::GameObject> MissionStatus;
  engine::Ref<engine::GameObject> Env;
  engine::Ref<engine::GameObject> Stunt;
  engine::Material greenMat;  // the chosen truck's indicator
  engine::Ref<engine::GameObject> CountDown;
  int maxHealth = 8;
  int currentHealth = 0;  // set by a repair; the damage model does not read it
  engine::Ref<engine::Image> healthImage;
  engine::Ref<engine::Image> repairFillImage;
  engine::Ref<engine::GameObject> repairButton;
  engine::Ref<engine::GameObject> RepairPanel;
  engine::Ref<engine::TweenAnimation> repairIconAnim;
  engine::Ref<engine::GameObject> InGameRepairText;
  engine::Ref<engine::GameObject> DestroyTruck;  // the wreck
  engine::Ref<engine::GameObject> ExplosionEffect;
  engine::Ref<engine::GameObject> SpeedPanel;
  engine::Ref<engine::Text> speedText, speedText1;
  engine::Ref<engine::Text> speedLowText;
  engine::Ref<engine::GameObject> InGameSpeedTextPanel;
  engine::Ref<engine::GameObject> FlashImage;
  engine::Ref<engine::GameObject> CheckPointMissionPos, StuntMissionPos;
  engine::Ref<engine::ScreenFilter> waterCharacter, waterKorv;
  engine::Ref<engine::ScreenFilter> colorCharacter, colorKorv;
  engine::Ref<PhoneMission> phoneMission;
  engine::Ref<FuelTank> fuelTank;
  engine::Ref<navigation::HUDNavigationSystem> hud;
  engine::Ref<TruckOfferManager> OfferPanel;
  // The slot whose zone the driver entered last, or whose truck is driven.
  int DummyCarIndex = 0;
  int resetBtnAdInterval = 1;
  int stuntBtnAdInterval = 1;
  int coins = 0;  // paid in on this visit
  engine::WaitRealSeconds initWait{kInitStepSeconds};
  float currentTime = 0.0f;  // the play clock, seconds
  // A panel, the countdown or a job result holds play; no fuel is used meanwhile.
  bool IsPaused = false;
  int count = 3;
  engine::Ref<engine::Text> Counter;
  bool IsInJump = false;
  bool canJump = true;
  int countCarJump = 3;
  engine::Ref<engine::Text> CounterCarJump;

  CityController();
  void Awake() override;
  void Start() override;
  void Update() override;

  // --- start, on foot and in the truck ---
  void SetControls();
  void GameObjective();
  void DummyCarDetect(int index, bool isEnter);
  void CarEnter();
  void CarExit();
  void OfferTruckEnter();
  void UpdateDamageAnim();
  void ResetKorvInput();

  // --- damage, repair and the water ---
  void Damaged(bool isDamage);
  void RepairCar();
  void LevelFailed();

  // --- driving aids (city_controller_aids.cpp) ---
  void Reset();
  // An interstitial on every second press of the reset and the ramp buttons.
  void ResetButtonAd();
  void StuntSpawnButtonAd();
  // The checkpoint job's start: the truck held there until the countdown lets it go.
  void RepositionCarForCheckPointMission();
  void BrakeOn();
  void EnableTyreEffect(bool isEffect);
  void IsWheelie(bool isWheelie);
  // The stunt ramp, dropped 35 ahead of the truck for 10 s; three free uses, then an ad refill.
  void StuntSpawnBtn();
  void OffStunt();
  void OnStuntBtn();
  void ShowAd();
  // The car jump; three free uses, then an ad refill.
  void CarJump();
  void ShowAdCarJump();
  void JumpCarReward();
  // A praise pop-up after a long flight, one of four at random.
  void RandomJump();
  void AmazingJump();
  void WowJump();
  void GreatJump();
  void CrazyJump();
  void RadioBtn();

  // --- panels and the ways out ---
  void SkipObjective();
  void PauseBtn();
  void ResumeBtn();
  void HomeBtn();
  void RestartBtn();
  void ShowInterstitial();

  // --- the speed camera (city_speed_camera.cpp) ---
  static constexpr float kSpeedPanelTimeScale = 0.1f;
  static constexpr float kSpeedFlashSeconds = 0.1f;   // scaled: a second of real time at 0.1
  static constexpr float kSpeedBannerSeconds = 0.2f;  // scaled
  static constexpr float kSpeedLowSeconds = 2.0f;
  // A speed gate's reading: with isSpeed the truck was faster than the gate's mark `speed`, and
  // the panel opens; otherwise `speed` is the truck's, shown as a too-slow note for 2 s.
  void SetSpeedText(float speed, bool isSpeed);
  void InactiveSpeedText();
  void ContinueSpeedBtn();

  // --- the phone jobs' part (city_controller_missions.cpp) ---
  static constexpr float kDustbinSlowScale = 0.01f;
  static constexpr float kStuntPlacementHoldSeconds = 0.2f;
  static constexpr float kPlacementLockSeconds = 2.0f;  // both jobs' placements
  // The job countdown's end: the driving views and controls are back.
  void CountDownComplete();
  // The mega-ramp job: the truck to StuntMissionPos, held for a moment, the reset button locked
  // for a while.
  void RepositionCarForStuntMission();
  void ResetDelay();   // lets the held truck go
  void ResetButton();  // the reset button may be pressed again
  // Coins paid in by the coins, the stunt points and the gift boxes.
  void CoinCollect(int amount);
  void OffCoinPick();
  // A dustbin of a dustbin job: a moment of slow motion, frozen behind a fade.
  void DustbinReached();
  void FadeInOut(float FadeInDuration, float FadeOutDuration, float FadeInDelay,
                 float FadeOutDelay);

  // The parked truck of a slot and its zone; missing for a slot the scene does not have.
  engine::Ref<engine::GameObject> ParkedTruck(int slot) const;
  engine::Ref<DummyCar> ParkedZone(int slot) const;

 private:
  engine::Routine Init();
  engine::Routine waitFullThings();
  engine::Routine DelayRepairPanel();
  engine::Routine DelayFailed();
  engine::Routine ResetJump();
  engine::Routine OffJump();
  PraisePopUps Praises() const;
  void Praise(int which);  // 0 to 3: Amazing, Wow, Great, Crazy
  engine::Routine DelaySpeedPanel();
  engine::Routine DelayDustbinReach();

  // Fuel and health of the driven truck from its records, for the current slot.
  void Restore();
  // The tank drains while a truck is driven.
  void FollowDrivenTruck();
  // The driven truck's numbers and its body; missing on foot.
  engine::Ref<PlayerStats> DrivenStats() const;
  engine::Ref<engine::Rigidbody> DrivenBody() const;
  // A job's placement: the reset button locked for a while and the truck held at `spot`; false
  // when the scene has no such spot.
  bool HoldTruckAt(const engine::Ref<engine::GameObject>& spot);
  // The HUD's compass follows `body`, seen from `camera`.
  void PointHud(const engine::Ref<engine::GameObject>& body,
                const engine::Ref<engine::GameObject>& camera);
  void ShowDriver(bool shown);
  void ShowHealth(float fill);
  void SetWaterFilters(bool on);

  // The pause panel is up: the dustbin moment leaves the time scale to it.
  bool pausePanelUp_ = false;
};

}  // namespace game
