#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/static.h"
#include "engine/ui/text.h"
#include "gameplay/missions/missions_data.h"
#include "state/save_data.h"

namespace game {

class CityController;
class Timer;
class TypewriterText;

// The phone jobs of the city and the open world. While no job runs an offer clock counts down;
// when it runs out the phone rings (play slows to 0.1) with one of the ten job records. Accepting
// types out the briefing, whose OK button starts the job: the job's clock, its HUD and markers,
// a fuel top-up and, in the city, the 3-2-1-go countdown with the truck held. Each frame the
// running job's goal is tested; reaching it or running out of time shows the result (play at
// 0.05, muted, the medium rectangle up) until Continue.
//
// A record's kind is its slot: 1 to 3 reach a speed, 4 coins, 5 fuel cans, 6 trash bags,
// 7 dustbins then the garbage site, 8 checkpoints, 9 dustbins, 10 mega-ramp stunts.
class PhoneMission : public engine::Component {
 public:
  // What ResetProperties clears.
  enum class ResetOptions : int {
    None = 0,
    MissionType = 1,
    TempSpeed = 2,
    CoinCollectValue = 4,
    FuelsCollectValue = 8,
    CheckPointCollectValue = 16,
    TrashBagCollectValue = 32,
    IsMissionTimer = 64,  // the offer clock stops
    TimerIsTimer = 128,   // the job's clock stops
    TimerUI = 256,        // the job's clock hidden
    CollectionUI = 512,   // the job's HUD hidden
    MissionTime = 1024,   // the offer clock back at MissionTimeTotal
    ParkingValue = 2048,
    StuntsValue = 4096,
    All = -1,
  };

  static constexpr int kRecords = 10;
  static constexpr int kNoJob = 0;
  static constexpr int kCoinJob = 4, kFuelJob = 5, kTrashBagJob = 6, kDustbinThenSiteJob = 7,
                       kCheckPointJob = 8, kDustbinJob = 9, kStuntJob = 10;
  static constexpr float kRingTimeScale = 0.1f;
  static constexpr float kResultTimeScale = 0.05f;
  static constexpr float kCheckDelaySeconds = 0.3f;
  static constexpr float kExitButtonSeconds = 2.0f;
  static constexpr float kResultTitleSeconds = 2.0f;
  static constexpr float kSpeedChecksSeconds = 5.0f;
  static constexpr int kReward = 50;
  // Continue sets the first stage of job 7 back to this many dustbins, whatever the scene set.
  static constexpr int kDustbinsFirstStage = 2;
  static constexpr int kLowHealth = 3, kHealthTopUp = 3;
  // An offer due within kDueOfferSeconds waits kOfferPutOffSeconds more (PutOffDueOffer).
  static constexpr float kDueOfferSeconds = 15.0f, kOfferPutOffSeconds = 15.0f;

  static engine::StaticRef<PhoneMission> Instance;

  // --- panels and texts ---
  engine::Ref<engine::GameObject> PhonePanel;
  engine::Ref<engine::Text> TitleText, ObjectiveText;
  engine::Ref<engine::GameObject> ObjectiveMission;  // the briefing
  engine::Ref<engine::Text> ObjectivePanelText;
  engine::Ref<TypewriterText> Writer;
  engine::Ref<engine::GameObject> MissionStatusPanel, MissionTitlePanel;
  engine::Ref<engine::GameObject> MissionCompleteTitle, MissionCompleteTitleText;
  engine::Ref<engine::GameObject> MissionFailTitle, MissionFailTitleText;
  engine::Ref<engine::GameObject> CoinsRewardPanel, MissionReward_Panel, Confetti;
  engine::Ref<engine::Text> TitleMissionText, DescriptMissionText;
  engine::Ref<engine::GameObject> CarExitBtn;             // may be absent
  engine::Ref<engine::GameObject> SpeedChecks;            // may be absent
  engine::Ref<engine::GameObject> mission7ParkingPoints;  // the garbage site of job 7
  // Showing it starts the countdown; the city controller hides it at the end.
  engine::Ref<engine::GameObject> Countdown;
  engine::Ref<game::CityController> cityController;
  engine::Ref<game::Timer> timer;

  // --- the records and which the phone offers ---
  MissionsData Mission1, Mission2, Mission3, Mission4, Mission5, Mission6, Mission7, Mission8,
      Mission9, Mission10;
  // Record numbers the phone may offer: n offers record n + 1. A number listed twice is twice as
  // likely; one outside 0 to 9 is left out, and with none left record 1 rings.
  std::vector<int> MissionNumbers;

  // --- clocks, flags and counters ---
  float MissionTime = 60.0f;  // the offer clock
  float MissionTimeTotal = 0.0f;
  bool IsMissionTimer = true;    // the offer clock runs
  bool IsAcceptActive = true;    // the phone may ring
  int MissionType = kNoJob;      // the offered or running record
  bool CanCheckMission = false;  // a job runs and its goal is tested
  bool IsRejectMission = false;  // Delay sets CanCheckMission to its opposite
  bool MissionSuccess = false;
  bool IsMission7PartialComplete = false;
  int CoinCollectValue = 0, FuelsCollectValue = 0, TrashBagCollectValue = 0, ParkingValue = 0,
      CheckPointCollectValue = 0, StuntsValue = 0;
  float TempSpeed = 0.0f;
  int modeNumber = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  // --- buttons (bound in scene data) ---
  void AcceptMission();
  void RejectMission();
  void StartMission();
  void ContinueBtn();

  void StopMission() { IsMissionTimer = false; }
  void ResumeMission() { IsMissionTimer = true; }
  // The city's repair, its speed camera and a video refill each give the player a breather
  // before a ring that is nearly due.
  void PutOffDueOffer() {
    if (MissionTime <= kDueOfferSeconds) MissionTime += kOfferPutOffSeconds;
  }
  void ResetProperties(ResetOptions options);
  // Whether the offered or running job needs the truck; true with no job.
  bool ShouldPlayerBeInCar() const;

  // The jobs' markers, shown or hidden; entries the scene left empty are skipped.
  void CashHudsSet(bool b);
  void FuelHudsSet(bool b);
  void TrashBagHudsSet(bool b);
  void CheckpointHudsSet(bool b);
  void ParkingPointsSet(bool b, const MissionsData& mission);

  void ShowInterstitial();
  void ShowBigBanner();
  void HideBigBanner();

  // The job's clock ran out; the job timer calls it once.
  void MissionFail();

  // The record of a slot, 1 to 10; none for any other number.
  MissionsData* Record(int missionType);
  const MissionsData* Record(int missionType) const;

 private:
  void OfferClock();
  void Ring();
  int DrawRecordNumber();
  void TestGoal();
  bool GoalReached(int missionType);
  void Mission7PartialComplete();
  void MissionSucces();
  // The result's pop-up with the won or the failed heading, and the result panel's two lines.
  void ShowResultTitle(bool won, const char* title, const char* line);
  void SetUpJobHud(int missionType, const MissionsData& record);
  void ShowJobMarkers(int missionType, const MissionsData& record);
  void TopUpFuel();

  engine::Routine Delay();
  engine::Routine MissionWait();
  engine::Routine DelayComplete();
  engine::Routine DelayFail();
  engine::Routine DelayOnChecks();

  // The speed jobs start from rest.
  void StopTruck();
  // In the city the truck waits, held, for the 3-2-1-go countdown, which lets it go.
  void HoldTruckForCountdown();
  bool InCity() const { return modeNumber == SaveData::kCityMode; }

  // --- what the jobs ask of the city controller (phone_mission_city.cpp) ---
  // No pedal or steering button counts as held any more.
  void ResetCityInput();
  // The controller's hold on play (the fuel tank uses none while it is set).
  void SetCityPaused(bool paused);
  // In the city the controller's health copy gets a few points when low; the truck's own health
  // is left alone.
  void TopUpCityHealthCopy();
  // A job that needs the truck puts a driver on foot into it.
  void BoardTruck();
  // The truck being driven; missing on foot or without a controller.
  engine::Ref<engine::GameObject> DrivenTruck() const;
  // The mega-ramp job puts the truck at the ramp's start.
  void PlaceTruckAtRamp();
  // A success's pay into the visit's own coin count, outside the open world.
  void PayCityCoins(int amount);
};

constexpr PhoneMission::ResetOptions operator|(PhoneMission::ResetOptions a,
                                               PhoneMission::ResetOptions b) {
  return static_cast<PhoneMission::ResetOptions>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr PhoneMission::ResetOptions operator~(PhoneMission::ResetOptions a) {
  return static_cast<PhoneMission::ResetOptions>(~static_cast<int>(a));
}
constexpr PhoneMission::ResetOptions operator&(PhoneMission::ResetOptions a,
                                               PhoneMission::ResetOptions b) {
  return static_cast<PhoneMission::ResetOptions>(static_cast<int>(a) & static_cast<int>(b));
}

}  // namespace game
