#pragma once

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"

namespace game {

// One phone job as the scene sets it up. The job's kind comes from its slot in the phone's list
// (PhoneMission::Mission1 to Mission10), not from the kind flags, which only help whoever edits
// the scene.
struct MissionsData {
  using Markers = std::vector<engine::Ref<engine::GameObject>>;

  std::string MissionTitle;
  std::string MissionDescription;  // also the briefing text
  std::string MissionObjective;    // the HUD's objective line; the job start appends the count
  float MissionTime = 0.0f;        // seconds the job's clock starts from

  bool IsSpeedMission = false;
  bool IsCoinCollectMission = false;
  bool IsFuelCollectMission = false;
  bool IsCheckPointCollectMission = false;
  bool IsTrashBagCollectMission = false;
  bool IsParkingMission = false;
  bool IsStuntMission = false;

  float SpeedReq = 0.0f;  // km/h, for the speed jobs
  bool ShouldPlayerBeInCar = false;

  int CoinCollectValueReq = 6;
  Markers CashHuds;
  int FuelCollectValueReq = 3;
  Markers FuelHuds;
  int CheckPointCollectValueReq = 3;
  Markers CheckpointHuds;
  int TrashBagCollectValueReq = 2;
  Markers TrashBagHuds;
  engine::Ref<engine::GameObject> TrashBags;
  int ParkingValueReq = 2;  // dustbins to reach
  Markers ParkingPoints;
  int StuntsValueReq = 3;
  engine::Ref<engine::GameObject> CheckPoints;
};

}  // namespace game
