/*
 * Counts down to the next job offer, rings with a drawn record and handles the player's accept or
 * refusal. MissionType carries the drawn record from the ring through the briefing to the job's
 * start, and kNoJob means nothing is offered or running. IsAcceptActive blocks a second ring while
 * an offer or job is pending, and CanCheckMission decides whether the goal is tested. Refusing
 * goes through ResetProperties, which the results use too, and then turns the offer clock back on.
 */
#include "gameplay/missions/phone_mission.h"

#include <algorithm>
#include <string>

#include "gameplay/missions/markers_shown.h"
#include "gameplay/missions/mission_slots.h"
#include "gameplay/missions/timer.h"
#include "gameplay/missions/typewriter_text.h"
#include "gameplay/world/fuel_tank.h"
#include "platform/analytics/analytics.h"
#include "services/ads_calling.h"
#include "services/interstitial_request.h"
#include "state/save_data.h"

namespace game {

engine::StaticRef<PhoneMission> PhoneMission::Instance;

namespace {

// Slot 1 to 10 of a phone, const or not.
template <class Phone>
auto RecordOf(Phone& phone, int missionType) -> decltype(&phone.Mission1) {
  // The position in this table is the job's number, so moving an entry changes which record a
  // number means. Pointers to members let one table serve const and non-const phones.
  static constexpr MissionsData PhoneMission::*kBySlot[PhoneMission::kRecords] = {
      &PhoneMission::Mission1, &PhoneMission::Mission2, &PhoneMission::Mission3,
      &PhoneMission::Mission4, &PhoneMission::Mission5, &PhoneMission::Mission6,
      &PhoneMission::Mission7, &PhoneMission::Mission8, &PhoneMission::Mission9,
      &PhoneMission::Mission10};
  // kNoJob is 0 and comes back as null here, so callers can use a null record as their test for no
  // job.
  if (missionType < 1 || missionType > PhoneMission::kRecords) return nullptr;
  return &(phone.*kBySlot[missionType - 1]);
}

// These numbers start at 0, one lower than MissionType.
bool IsRecordNumber(int n) {
  return n >= 0 && n < PhoneMission::kRecords;
}

}  // namespace

void PhoneMission::Awake() {
  Instance = this;
}

void PhoneMission::Start() {
  // The mode is read once; Update, InCity and the goal test all work from this copy.
  modeNumber = SaveData::CurrentMode;
}

void PhoneMission::Update() {
  if (modeNumber == 0 || modeNumber == 2) return;  // career and stunt levels have no phone
  OfferClock();
  TestGoal();
}

void PhoneMission::OfferClock() {
  if (IsMissionTimer) MissionTime -= time().deltaTime();
  // The clock stays below zero after a ring, so it is IsAcceptActive, cleared in Ring, that stops
  // the phone from ringing again on the next frame.
  if (MissionTime < 0.0f && IsAcceptActive) Ring();
}

void PhoneMission::Ring() {
  time().set_timeScale(kRingTimeScale);
  IsMissionTimer = false;
  SetCityPaused(false);
  ResetCityInput();
  const int n = DrawRecordNumber();
  // DrawRecordNumber gives 0 to 9, so the record is not null. Drawing 3, for example, offers
  // record 4, the coin job, and MissionType becomes 4.
  const MissionsData& record = *Record(n + 1);
  SetText(TitleText, record.MissionTitle);
  SetText(ObjectiveText, record.MissionDescription);
  SetShown(PhonePanel, true);
  MissionType = n + 1;
  // TestGoal runs later in this same frame with the new MissionType. If testing were still on, a
  // truck already at the required speed could win the job before it was accepted.
  if (IsSpeedJob(MissionType)) CanCheckMission = false;
  IsAcceptActive = false;
}

int PhoneMission::DrawRecordNumber() {
  // The list may come from a setting; a number that names no record is dropped once, said.
  const auto unfit = std::remove_if(MissionNumbers.begin(), MissionNumbers.end(),
                                    [](int n) { return !IsRecordNumber(n); });
  for (auto it = unfit; it != MissionNumbers.end(); ++it)
    world().log().Warning("PhoneMission: job number " + std::to_string(*it) +
                          " names no record (0 to 9) and is left out");
  MissionNumbers.erase(unfit, MissionNumbers.end());
  if (MissionNumbers.empty()) return 0;
  // Each entry has the same chance. With {3, 3, 7} the index is 0 to 2, so record 4 rings two
  // times out of three and record 8 once.
  const int r = world().random().Range(0, static_cast<int>(MissionNumbers.size()));
  return MissionNumbers[static_cast<size_t>(r)];
}

// Accepting just opens the briefing. No clock starts here, and MissionType is kept because
// StartMission needs it to find the record.
void PhoneMission::AcceptMission() {
  if (const MissionsData* record = Record(MissionType)) {
    SetText(ObjectivePanelText, record->MissionDescription);
    if (Writer && ObjectivePanelText) Writer->fullText = ObjectivePanelText->text();
  }
  SetShown(PhonePanel, false);
  SetShown(ObjectiveMission, true);  // the typewriter types the briefing out
  ShowInterstitial();
  // Play stays at the ring's 0.1 until the job starts.
}

void PhoneMission::RejectMission() {
  time().set_timeScale(1.0f);
  if (InCity()) SetCityPaused(false);
  SetShown(PhonePanel, false);
  // This has to come before the two flags below, since clearing everything also stops the offer
  // clock. The clock then runs again from MissionTimeTotal.
  ResetProperties(ResetOptions::All);
  IsAcceptActive = true;
  IsMissionTimer = true;
  TopUpFuel();
  TopUpCityHealthCopy();
  // Delay reads this flag when its wait ends, not when it starts, so overlapping waits follow the
  // latest choice.
  IsRejectMission = true;
  StartCoroutine(Delay());
  CanCheckMission = false;
  ShowInterstitial();
  analytics::Analytics::Of(world()).LogEvent("ZR_Mission_REJECT");
}

// Each flag is one bit, so a call may combine them. MissionType | MissionTime is 1 + 1024 = 1025
// and clears just those two, while All is -1 and has every bit set.
void PhoneMission::ResetProperties(ResetOptions options) {
  const auto has = [options](ResetOptions flag) { return (options & flag) == flag; };
  if (has(ResetOptions::MissionType)) MissionType = kNoJob;
  if (has(ResetOptions::TempSpeed)) TempSpeed = 0.0f;
  if (has(ResetOptions::CoinCollectValue)) CoinCollectValue = 0;
  if (has(ResetOptions::FuelsCollectValue)) FuelsCollectValue = 0;
  if (has(ResetOptions::CheckPointCollectValue)) CheckPointCollectValue = 0;
  if (has(ResetOptions::TrashBagCollectValue)) TrashBagCollectValue = 0;
  if (has(ResetOptions::IsMissionTimer)) IsMissionTimer = false;
  if (has(ResetOptions::MissionTime)) MissionTime = MissionTimeTotal;
  if (has(ResetOptions::ParkingValue)) ParkingValue = 0;
  if (has(ResetOptions::StuntsValue)) StuntsValue = 0;
  // The remaining flags act on the job timer; without one, the phone's own fields have still been
  // reset.
  if (!timer) return;
  if (has(ResetOptions::TimerIsTimer)) timer->IsTimer = false;
  if (has(ResetOptions::TimerUI)) SetShown(timer->TimerUI, false);
  if (has(ResetOptions::CollectionUI)) {
    SetShown(timer->CollectionUI, false);
    SetShown(timer->MissionUI, false);
  }
}

bool PhoneMission::ShouldPlayerBeInCar() const {
  const MissionsData* record = Record(MissionType);
  return record ? record->ShouldPlayerBeInCar : true;
}

void PhoneMission::CashHudsSet(bool b) {
  SetMarkersShown(Mission4.CashHuds, b);
}

void PhoneMission::FuelHudsSet(bool b) {
  SetMarkersShown(Mission5.FuelHuds, b);
}

void PhoneMission::TrashBagHudsSet(bool b) {
  SetMarkersShown(Mission6.TrashBagHuds, b);
}

void PhoneMission::CheckpointHudsSet(bool b) {
  SetMarkersShown(Mission8.CheckpointHuds, b);
}

// Slots 7 and 9 both have parking points, so the caller says which record is meant; the other
// markers each belong to one fixed slot.
void PhoneMission::ParkingPointsSet(bool b, const MissionsData& mission) {
  SetMarkersShown(mission.ParkingPoints, b);
}

void PhoneMission::ShowInterstitial() {
  RequestInterstitial();
}

void PhoneMission::ShowBigBanner() {
  if (auto ads = AdsCalling()) ads->showingMRECBanner();
}

void PhoneMission::HideBigBanner() {
  if (auto ads = AdsCalling()) {
    ads->showingBanner();
    ads->hidingMRECBanner();
  }
}

MissionsData* PhoneMission::Record(int missionType) {
  return RecordOf(*this, missionType);
}

const MissionsData* PhoneMission::Record(int missionType) const {
  return RecordOf(*this, missionType);
}

void PhoneMission::TopUpFuel() {
  const engine::Ref<FuelTank> tank = FuelTank::instance;
  if (tank) tank->TopUpLowTank();
}

// Opens or closes goal testing after the wait: StartMission clears IsRejectMission and ends up
// with testing on, while RejectMission and ContinueBtn set it and end up with testing off.
engine::Routine PhoneMission::Delay() {
  co_await engine::WaitRealSeconds(kCheckDelaySeconds);
  CanCheckMission = !IsRejectMission;
}

// Takes the exit button away two real seconds into a job; ContinueBtn brings it back.
engine::Routine PhoneMission::MissionWait() {
  co_await engine::WaitRealSeconds(kExitButtonSeconds);
  SetShown(CarExitBtn, false);
}

}  // namespace game
