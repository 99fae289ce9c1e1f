#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/static.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/vehicle/mardel_ui_controller.h"
#include "platform/navigation/hud_navigation.h"

namespace game {

class SoundManager;

// The level controller of the career scene (mode 0) and the stunt scene (mode 2). It sets the
// level up (the chosen truck at the level's spawn point, the objective, the control scheme, the
// music), runs the level clock, counts what the pick-ups report (trash bags, dustbins, the
// garbage site), pays the coins, and ends the level: completion with its pay-out, failure with
// the revive, the double reward, pause and the buttons that leave the scene. It also carries the
// driving aids of the levels (reset, car jump, brake drag, NOS, getting into a parked truck, jump
// praise, radio). Only the career scene completes a level; a stunt level ends by failure or by
// leaving it.
//
// The level number is SaveData::CurrentLevel, read afresh at every use, in both scenes.
class CareerController : public engine::Component {
 public:
  // The controller of the loaded scene; each new one takes it over at wake.
  static engine::StaticRef<CareerController> instance;
  static constexpr float kInitStepSeconds = 0.2f;  // real time between start-up steps
  static constexpr int kTimeReward = 100;
  static constexpr int kCoinValue = 10;
  static constexpr int kFullLives = 3;

  // --- scene data ---
  std::vector<engine::Prefab> Players;  // truck templates, by truck number
  // Parked trucks, each with a DummyCar, by slot.
  std::vector<engine::Ref<engine::GameObject>> DummyPlayers;
  engine::Ref<engine::GameObject> Character, CharacterCanvas, CharacterCamera;
  engine::Ref<engine::GameObject> CharacterSpawnPos;
  engine::Ref<engine::GameObject> Korv_Camera;                    // the chase-camera rig
  engine::Ref<engine::GameObject> Korv_Canvas;                    // the on-screen driving controls
  std::vector<engine::Ref<engine::GameObject>> Levels;            // content root, by level
  std::vector<engine::Ref<engine::GameObject>> LevelSpawnPoints;  // truck pose, by level
  std::vector<int> LevelsReward;
  std::vector<int> LevelObjective;  // bags or dustbins each level asks for
  // Entry k belongs to level 2 + 3k: its garbage site, and its first part's marker.
  std::vector<engine::Ref<engine::GameObject>> WasteSiteParkingPoint;
  std::vector<engine::Ref<engine::GameObject>> LevelPart1ParkingPoint;
  std::vector<std::string> ObjectiveTexts;
  engine::Ref<engine::GameObject> Confetti;
  engine::Ref<engine::GameObject> Panels_Canvas;  // the level's own HUD
  engine::Ref<engine::GameObject> Complete_Panel, Fail_Panel, Objective_Panel;
  engine::Ref<engine::GameObject> FakeLoading;  // cover while the level sets itself up
  engine::Ref<engine::Text> LevelReward_Complete_Text, TimeReward_Complete_Text,
      TotalReward_Complete_Text, LevelReward_Fail_Text, TimeReward_Fail_Text, TotalReward_Fail_Text;
  engine::Ref<engine::Text> Coins_Text, Timer_Text, Collection_Text;
  engine::Ref<engine::Text> Objective_Text, Title_Text, Description_Text;
  engine::Ref<engine::Text> Counter;  // car jumps left
  engine::Ref<engine::Button> ResetButton;
  engine::Ref<engine::GameObject> JumpCar;  // carries the car-jump button
  engine::Ref<engine::GameObject> CarEnterBtn;
  engine::Ref<engine::GameObject> CoinPick;
  engine::Ref<engine::GameObject> Heart1, Heart2, Heart3, Lives;
  engine::Ref<engine::GameObject> Amazing, Crazy, Wow, Great;
  engine::Ref<engine::GameObject> MissionStatus;
  engine::Ref<engine::GameObject> Timer;
  engine::Ref<engine::GameObject> DoubleRewardBtn, SkipBtn, SkipMenu;
  engine::Ref<Mardel_UIController> Gas, Brake, Left, Right, NosController;
  engine::Ref<navigation::HUDNavigationSystem> hud;

  // --- run time ---
  engine::Ref<engine::GameObject> Korv_Player;  // the truck being driven
  // The reset point of the last checkpoint or stunt point passed; the revive sets down there.
  engine::Ref<engine::GameObject> ResetPosition;
  int ResetChance = kFullLives;
  int totalReward = 0;
  int DummyCarIndex = 0;
  int coins = 0;
  int resetBtnAdInterval = 1;
  std::optional<engine::WaitRealSeconds> initWait;
  float currentTime = 0.0f;
  bool isCompleted = false;
  int trashCollected = 0;
  bool b = false;  // the garbage-site phase is on
  bool IsInJump = false;
  bool canJump = true;
  int count = 3;

  CareerController();

  void Awake() override;
  void Start() override;
  void Update() override;

  // --- start and objectives ---
  void SetControls();
  void UpdateTimerDisplay();
  void UpdateLivesUI();
  void TrashCollected();
  void GarbageCollected();
  void DustbinReached();
  void CoinCollect();
  void OffCoinPick();
  void ResetKorvInput();
  void ObjectiveOk();
  void ShowInterstitial();

  // --- level end ---
  void LevelComplete();
  void LevelFailed();
  void ReviveBtn();
  void RewardRevive();
  void DoubleRewardButton();
  void RewardDoubled();
  void PauseBtn();
  void ResumeBtn();
  void RestartBtn();
  void HomeBtn();
  void NextBtn();

  // --- driving aids ---
  void ResetBtn();
  void ResetDelay();
  void DelayResetButton();
  void ResetButtonAd();  // every second press asks for an interstitial
  void CarJump();
  void ShowAdCarJump();
  void JumpCarReward();
  void BrakeOn();
  void BrakeOff();
  void NosActivate(float boostMultiplier);
  void NosOff();
  void DummyCarDetect(int index, bool isEnter);
  void CarEnter();
  void ResetCharacter();
  void RadioBtn();

  // --- jump praise ---
  void RandomJump();
  void AmazingJump();
  void WowJump();
  void GreatJump();
  void CrazyJump();

  // The level number as an index into the scene's level tables: a stored number they hold no
  // entry for plays as level 0, with one warning. Missing when the scene has no level tables.
  std::optional<size_t> LevelEntry();
  // The truck number as an index into Players, likewise.
  std::optional<size_t> TruckEntry();

 private:
  engine::Routine Init();
  engine::Routine DelayDustbinReach();
  engine::Routine DelayComplete();
  engine::Routine ResetJump();
  engine::Routine OffJump();

  // Pop-up 0 to 3: Amazing, Wow, Great, Crazy.
  void Praise(int which);
  void SetFrontWheelScale(float scale, float seconds);

  void InitObjective();
  void SpawnTruck();
  int Goal();
  void StartSitePhase();
  engine::Ref<engine::Rigidbody> TruckBody() const;
  // The revive sets the truck down on the course, at rest, before it is reset.
  void SetTruckDownOnCourse();

  void LogEvent(const std::string& name) const;

  bool paused_ = false;  // the pause panel is up: the dustbin moment leaves the time scale alone
  bool warnedLevel_ = false;
  bool warnedTruck_ = false;
};

}  // namespace game
