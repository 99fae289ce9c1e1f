// What the jobs ask of the city controller, which the open world has too. Each step is skipped
// in a scene without one.

#include <string>

#include "gameplay/missions/phone_mission.h"
#include "gameplay/modes/city_controller.h"
#include "state/shown.h"

namespace game {

void PhoneMission::ResetCityInput() {
  if (cityController) cityController->ResetKorvInput();
}

void PhoneMission::SetCityPaused(bool paused) {
  if (cityController) cityController->IsPaused = paused;
}

void PhoneMission::TopUpCityHealthCopy() {
  if (InCity() && cityController && cityController->currentHealth <= kLowHealth)
    cityController->currentHealth += kHealthTopUp;
}

void PhoneMission::BoardTruck() {
  if (cityController && cityController->Character && cityController->Character->activeSelf())
    cityController->CarEnter();
}

engine::Ref<engine::GameObject> PhoneMission::DrivenTruck() const {
  return cityController ? cityController->Korv_Player : nullptr;
}

void PhoneMission::PlaceTruckAtRamp() {
  if (cityController) cityController->RepositionCarForStuntMission();
}

void PhoneMission::PayCityCoins(int amount) {
  if (!cityController) return;
  cityController->coins += amount;
  SetText(cityController->Coins_Text, std::to_string(cityController->coins));
}

}  // namespace game
