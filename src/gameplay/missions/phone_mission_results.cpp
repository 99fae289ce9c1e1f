// The running job's goal, its two results and the Continue button.

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/missions/job_progress.h"
#include "gameplay/missions/markers_shown.h"
#include "gameplay/missions/mission_slots.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/missions/timer.h"
#include "gameplay/missions/typewriter_text.h"
#include "platform/analytics/analytics.h"
#include "platform/vehicle/car_controller.h"
#include "state/coins.h"
#include "state/sound_manager.h"

namespace game {

namespace {

using Reset = PhoneMission::ResetOptions;
// A result keeps the offer clock where it is; Continue sets it back.
constexpr Reset kAllButOfferTime = Reset::All & ~Reset::MissionTime;
// MissionTime is bit 1024, and ~1024 is -1025, so -1 & -1025 leaves every bit set except that one.
static_assert(static_cast<int>(kAllButOfferTime) == -1025);

}  // namespace

// Runs each frame after the offer clock. A MissionType of kNoJob has no record, so nothing is
// tested between jobs even while CanCheckMission is still true.
void PhoneMission::TestGoal() {
  if (!CanCheckMission || !Record(MissionType)) return;
  // Job 7 has two stages. The first ends here and returns, so the garbage site is tested from the
  // next frame on, with ParkingValue already back at 0.
  if (MissionType == kDustbinThenSiteJob && !IsMission7PartialComplete) {
    if (ParkingValue >= Mission7.ParkingValueReq) Mission7PartialComplete();
    return;
  }
  if (!GoalReached(MissionType)) return;
  // CanCheckMission stays on after a win, so clearing the type is what keeps the next frame from
  // winning the same job again.
  MissionType = kNoJob;  // nothing counts for this job any more
  MissionSucces();
}

bool PhoneMission::GoalReached(int missionType) {
  const MissionsData& record = *Record(missionType);
  if (IsSpeedJob(missionType)) {
    // Speed is not tested in the open world.
    if (modeNumber == SaveData::kOpenWorldMode) return false;
    // On foot there is no driven truck, and then the speed goal counts as not reached.
    const engine::Ref<engine::GameObject> truck = DrivenTruck();
    const auto car = truck ? truck->GetComponent<vehicle::CarController>() : nullptr;
    return car && car->speed >= record.SpeedReq;
  }
  // TestGoal lets job 7 through only in its second stage, so a ParkingValue of 1 here stands for
  // the site and not for a dustbin.
  if (missionType == kDustbinThenSiteJob) return ParkingValue >= 1;  // the garbage site
  const MissionSlot& slot = SlotOf(missionType);
  // The slot names both the counter and the record field to compare it with. With
  // CoinCollectValueReq at 6, five coins are not enough and the sixth wins.
  return this->*slot.counter >= record.*slot.required;
}

void PhoneMission::Mission7PartialComplete() {
  ParkingPointsSet(false, Mission7);
  ParkingValue = 0;
  // This overwrites the scene's own number in the record, so ContinueBtn has to put the first
  // stage's count back before the job is offered again.
  Mission7.ParkingValueReq = 1;
  SetShown(mission7ParkingPoints, true);
  // Set before the timer check, so the job moves on to its second stage even without a HUD to
  // update.
  IsMission7PartialComplete = true;
  if (!timer) return;
  SetText(timer->GenericObjectiveText, ProgressText(ParkingValue, Mission7.ParkingValueReq));
  SetText(timer->Description, "THROW GARBAGE AT GARBAGE SITE");
}

void PhoneMission::MissionSucces() {
  if (SoundManager::instance) SoundManager::instance->PlayPartyPopper();
  MissionSuccess = true;
  SetShown(Confetti, true);
  time().set_timeScale(kResultTimeScale);
  // Besides clearing the counters, this stops the job's clock, so time cannot run out on a job
  // that is already won.
  ResetProperties(kAllButOfferTime);
  if (InCity()) SetCityPaused(true);
  StartCoroutine(DelayComplete());
}

// The failed heading shows at once, whereas a win leaves two seconds for the confetti first. The
// reset clears MissionType, so the goal can no longer be reached afterwards.
void PhoneMission::MissionFail() {
  MissionSuccess = false;
  time().set_timeScale(kResultTimeScale);
  ResetProperties(kAllButOfferTime);
  if (InCity()) SetCityPaused(true);
  SetShown(CoinsRewardPanel, false);
  ShowResultTitle(false, "OOPS!", "MISSION FAILED, BETTER LUCK NEXT TIME");
  StartCoroutine(DelayFail());
}

// Waits in real time because play is at 0.05, where two seconds of play would last 2 / 0.05 = 40
// real seconds. The pay comes after both waits, about four seconds after the goal.
engine::Routine PhoneMission::DelayComplete() {
  co_await engine::WaitRealSeconds(kResultTitleSeconds);
  ShowResultTitle(true, "CONGRATULATIONS!", "MISSION COMPLETED SUCCESSFULLY.");
  co_await engine::WaitRealSeconds(kResultTitleSeconds);
  SetShown(Confetti, false);
  SetShown(MissionStatusPanel, true);
  SetShown(MissionTitlePanel, false);
  Coins::Add(kReward);
  if (modeNumber != SaveData::kOpenWorldMode) PayCityCoins(kReward);
  SetShown(CoinsRewardPanel, true);
  if (MissionStatusPanel)
    if (auto jingle = MissionStatusPanel->GetComponent<engine::AudioSource>()) jingle->Play();
  ShowBigBanner();
  engine::AudioListener::set_volume(0.0f);
  analytics::Analytics::Of(world()).LogEvent("ZR_Mission_SUCCESS");
}

// Sets both headings each time, so the one left from an earlier, opposite result is hidden.
void PhoneMission::ShowResultTitle(bool won, const char* title, const char* line) {
  SetShown(MissionCompleteTitle, won);
  SetShown(MissionFailTitle, !won);
  SetText(TitleMissionText, title);
  SetText(DescriptMissionText, line);
  SetShown(MissionCompleteTitleText, won);
  SetShown(MissionFailTitleText, !won);
  SetShown(MissionTitlePanel, true);
}

engine::Routine PhoneMission::DelayFail() {
  co_await engine::WaitRealSeconds(kResultTitleSeconds);
  SetShown(MissionStatusPanel, true);
  SetShown(MissionTitlePanel, false);
  // The sound stays off until ContinueBtn sets the volume back to 1.
  engine::AudioListener::set_volume(0.0f);
  ShowBigBanner();
  analytics::Analytics::Of(world()).LogEvent("ZR_Mission_FAIL");
}

void PhoneMission::ContinueBtn() {
  if (InCity()) SetCityPaused(false);
  SetShown(PhonePanel, false);
  SetShown(MissionStatusPanel, false);
  SetShown(MissionCompleteTitleText, false);
  SetShown(MissionFailTitleText, false);
  SetShown(Mission8.CheckPoints, false);
  ResetProperties(Reset::All);
  // MissionType was cleared when the result came, so the job that ran is no longer known here and
  // the markers of all the jobs are hidden.
  CashHudsSet(false);
  FuelHudsSet(false);
  CheckpointHudsSet(false);
  TrashBagHudsSet(false);
  SetShown(Mission6.TrashBags, false);
  ParkingPointsSet(false, Mission7);
  ParkingPointsSet(false, Mission9);
  SetShown(mission7ParkingPoints, false);
  IsMission7PartialComplete = false;
  // These flags follow the full reset, which stops the offer clock. After a win the clock is
  // stopped once more below, until the gift panel closes.
  IsAcceptActive = true;
  IsMissionTimer = true;
  Mission7.ParkingValueReq = kDustbinsFirstStage;
  SetShown(CarExitBtn, true);
  TopUpFuel();
  TopUpCityHealthCopy();
  // Makes the Delay started below switch goal testing off; it stays off until StartMission.
  IsRejectMission = true;
  StartCoroutine(DelayOnChecks());
  StartCoroutine(Delay());
  HideBigBanner();
  if (MissionSuccess) {
    // The gift boxes take over: they start the offer clock, let the truck go and resume play.
    SetShown(MissionReward_Panel, true);
    IsMissionTimer = false;
    if (const auto truck = DrivenTruck())
      if (auto body = truck->GetComponent<engine::Rigidbody>()) body->set_isKinematic(true);
    time().set_timeScale(kResultTimeScale);
  } else {
    time().set_timeScale(1.0f);
  }
  engine::AudioListener::set_volume(1.0f);
  if (Writer) Writer->gameObject().SetActive(true);  // the next briefing can type
  ShowInterstitial();
}

// StartMission hides the speed checks for the job. They return by real time, since after a win
// play is still slowed while the gift boxes are open.
engine::Routine PhoneMission::DelayOnChecks() {
  co_await engine::WaitRealSeconds(kSpeedChecksSeconds);
  SetShown(SpeedChecks, true);
}

}  // namespace game
