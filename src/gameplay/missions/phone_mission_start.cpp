// The job's start: the briefing's OK button.

#include <string>

#include "engine/physics/rigidbody.h"
#include "gameplay/missions/markers_shown.h"
#include "gameplay/missions/mission_slots.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/missions/timer.h"
#include "platform/analytics/analytics.h"
#include "platform/vehicle/car_controller.h"

namespace game {

// Turns the accepted offer into a running job. Boarding comes first because DrivenTruck gives
// nothing on foot, and stopping, placing and holding the truck all go through it.
void PhoneMission::StartMission() {
  const bool inTruck = ShouldPlayerBeInCar();
  if (inTruck) BoardTruck();
  // Without a record or a timer the HUD, markers and start event are skipped, but the resets below
  // still run.
  if (const MissionsData* record = Record(MissionType); record && timer) {
    // A speed left from before the job could otherwise meet the goal as soon as testing begins.
    if (IsSpeedJob(MissionType) && inTruck) StopTruck();
    SetUpJobHud(MissionType, *record);
    if (!IsSpeedJob(MissionType)) ShowJobMarkers(MissionType, *record);
    if (MissionType == kStuntJob) PlaceTruckAtRamp();
    analytics::Analytics::Of(world()).LogEvent(SlotOf(MissionType).startEvent);
  }

  time().set_timeScale(1.0f);
  SetCityPaused(false);
  ResetCityInput();
  SetShown(PhonePanel, false);
  SetShown(ObjectiveMission, false);
  IsMissionTimer = false;
  TempSpeed = 0.0f;
  ParkingValue = CoinCollectValue = FuelsCollectValue = CheckPointCollectValue =
      TrashBagCollectValue = 0;
  // The offer clock is refilled now but stays stopped during the job. The results leave it alone.
  MissionTime = MissionTimeTotal;
  // The clock may start only after SetUpJobHud has given it the record's seconds.
  if (timer) {
    timer->IsTimer = true;  // the countdown's seconds are spent from the job's time
    SetShown(timer->TimerUI, true);
  }
  SetShown(SpeedChecks, false);
  TopUpFuel();
  TopUpCityHealthCopy();
  // The opposite of a refusal: with this flag false, Delay turns goal testing on 0.3 real seconds
  // from now.
  IsRejectMission = false;
  StartCoroutine(Delay());
  if (InCity()) HoldTruckForCountdown();
  StartCoroutine(MissionWait());
}

// Needs a timer, which StartMission has checked, and a missionType from 1 to 10 that matches the
// record.
void PhoneMission::SetUpJobHud(int missionType, const MissionsData& record) {
  Timer& hud = *timer;
  hud.time = record.MissionTime;
  if (hud.GenericObjectiveText) hud.GenericObjectiveText->gameObject().SetActive(true);
  SetShown(hud.CollectionUI, true);
  SetShown(hud.MissionUI, true);
  const MissionSlot& slot = SlotOf(missionType);
  if (IsSpeedJob(missionType)) {
    // The icon, title and description keep what they show.
    SetText(hud.GenericObjectiveText, record.MissionObjective);
  } else {
    // No space is put between the two parts, so the scene's text must end with its own. "Coins: "
    // with 6 required shows as "Coins: 6".
    SetText(hud.GenericObjectiveText,
            record.MissionObjective + std::to_string(record.*slot.required));
    if (hud.IconImg) hud.IconImg->sprite = hud.*slot.icon;
    SetText(hud.Title, record.MissionTitle);
    SetText(hud.Description, record.MissionDescription);
  }
  // Comes after the sprite change so that the icon takes its size from the new picture.
  if (hud.IconImg) hud.IconImg->SetNativeSize();
  if (slot.animateIcon)
    hud.PlayIconAnim();
  else
    hud.PauseIconAnim();
}

// Shows what this job needs and hides nothing; ContinueBtn clears the markers after the result.
// Jobs 7 and 9 share a case because the record passed in says whose parking points to show.
void PhoneMission::ShowJobMarkers(int missionType, const MissionsData& record) {
  switch (missionType) {
    case kCoinJob:
      CashHudsSet(true);
      break;
    case kFuelJob:
      FuelHudsSet(true);
      break;
    case kTrashBagJob:
      TrashBagHudsSet(true);
      SetShown(record.TrashBags, true);
      break;
    case kDustbinThenSiteJob:
    case kDustbinJob:
      ParkingPointsSet(true, record);
      break;
    case kCheckPointJob:
      SetShown(record.CheckPoints, true);
      CheckpointHudsSet(true);
      break;
    // The stunt job ends up here: it has no markers in this switch, and StartMission puts the
    // truck at the ramp instead.
    default:
      break;
  }
}

void PhoneMission::StopTruck() {
  const engine::Ref<engine::GameObject> truck = DrivenTruck();
  if (!truck) return;
  // The goal test reads this stored speed, so it is zeroed along with the body's motion.
  if (auto car = truck->GetComponent<vehicle::CarController>()) car->speed = 0.0f;
  auto body = truck->GetComponent<engine::Rigidbody>();
  if (!body) return;
  if (InCity()) {
    body->set_isKinematic(true);  // the countdown lets it go
  } else {
    // Nothing in the open world would let a held truck go again: it is only brought to rest.
    body->set_velocity(engine::Vector3(0.0f));
    body->set_angularVelocity(engine::Vector3(0.0f));
  }
}

void PhoneMission::HoldTruckForCountdown() {
  const engine::Ref<engine::GameObject> truck = DrivenTruck();
  if (!truck) return;
  // Clears buttons held since boarding, so that a pedal pressed earlier does not drive the truck
  // off when it is let go.
  ResetCityInput();
  if (auto car = truck->GetComponent<vehicle::CarController>()) car->handbrakeInput = 1.0f;
  if (auto body = truck->GetComponent<engine::Rigidbody>()) body->set_isKinematic(true);
  if (!Countdown) return;
  // Showing the countdown starts it, so it is moved to the truck first. StartMission has already
  // put the truck at the ramp for a stunt job, so this is its final place.
  Countdown->transform().set_position(truck->transform().position());
  Countdown->transform().set_rotation(truck->transform().rotation());
  Countdown->SetActive(true);  // the countdown runs from here
}

}  // namespace game
