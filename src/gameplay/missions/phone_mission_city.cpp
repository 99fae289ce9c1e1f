// What the jobs ask of the city controller. The game has no city controller yet, so every step
// acts as the jobs do in a scene without one.

#include "gameplay/missions/phone_mission.h"

namespace game {

void PhoneMission::ResetCityInput() {}

void PhoneMission::SetCityPaused(bool /*paused*/) {}

void PhoneMission::TopUpCityHealthCopy() {}

void PhoneMission::BoardTruck() {}

engine::Ref<engine::GameObject> PhoneMission::DrivenTruck() const {
  return {};
}

void PhoneMission::PlaceTruckAtRamp() {}

void PhoneMission::PayCityCoins(int /*amount*/) {}

}  // namespace game
