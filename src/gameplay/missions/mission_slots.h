#pragma once

#include <array>

#include "engine/render/sprite.h"
#include "gameplay/missions/missions_data.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/missions/timer.h"

namespace game {

// What a job's slot decides, beyond its record: the record's kind flag, which only the scene sets,
// the counter the pick-ups raise and the record's count it must reach (none for the speed jobs,
// whose goal is the truck's speed), the HUD icon and whether it animates, and the event logged at
// the start.
struct MissionSlot {
  bool MissionsData::*kind;
  int PhoneMission::*counter;
  int MissionsData::*required;
  engine::Sprite Timer::*icon;
  bool animateIcon;
  const char* startEvent;
};

inline const std::array<MissionSlot, PhoneMission::kRecords> kMissionSlots = {{
    {&MissionsData::IsSpeedMission, nullptr, nullptr, nullptr, false, "ZR_Mission_Accept_SPEED"},
    {&MissionsData::IsSpeedMission, nullptr, nullptr, nullptr, false, "ZR_Mission_Accept_SPEED"},
    {&MissionsData::IsSpeedMission, nullptr, nullptr, nullptr, false, "ZR_Mission_Accept_SPEED"},
    {&MissionsData::IsCoinCollectMission, &PhoneMission::CoinCollectValue,
     &MissionsData::CoinCollectValueReq, &Timer::coinSprite, true, "ZR_Mission_Accept_COIN"},
    {&MissionsData::IsFuelCollectMission, &PhoneMission::FuelsCollectValue,
     &MissionsData::FuelCollectValueReq, &Timer::fuelSprite, true, "ZR_Mission_Accept_FUEL"},
    {&MissionsData::IsTrashBagCollectMission, &PhoneMission::TrashBagCollectValue,
     &MissionsData::TrashBagCollectValueReq, &Timer::garbageSprite, true,
     "ZR_Mission_Accept_TrashCollect"},
    {&MissionsData::IsParkingMission, &PhoneMission::ParkingValue, &MissionsData::ParkingValueReq,
     &Timer::dustbinSprite, true, "ZR_Mission_Accept_DustbinThrow"},
    {&MissionsData::IsCheckPointCollectMission, &PhoneMission::CheckPointCollectValue,
     &MissionsData::CheckPointCollectValueReq, &Timer::checkPointSprite, true,
     "ZR_Mission_Accept_CHECKPOINT"},
    {&MissionsData::IsParkingMission, &PhoneMission::ParkingValue, &MissionsData::ParkingValueReq,
     &Timer::dustbinSprite, true, "ZR_Mission_Accept_Dustbin"},
    {&MissionsData::IsStuntMission, &PhoneMission::StuntsValue, &MissionsData::StuntsValueReq,
     &Timer::StuntSprite, false, "ZR_Mission_Accept_MEGARAMP"},
}};

// Slots 1 to 3: the jobs whose goal is the truck's speed.
inline bool IsSpeedJob(int missionType) {
  return missionType >= 1 && missionType <= 3;
}

// The slot of a running or offered job; callers check the number is 1 to 10.
inline const MissionSlot& SlotOf(int missionType) {
  return kMissionSlots[static_cast<size_t>(missionType - 1)];
}

}  // namespace game
