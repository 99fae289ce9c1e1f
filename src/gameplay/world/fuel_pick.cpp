#include "gameplay/world/fuel_pick.h"

#include <algorithm>
#include <string>

#include "gameplay/missions/phone_mission.h"
#include "gameplay/missions/timer.h"
#include "gameplay/world/fuel_tank.h"
#include "gameplay/world/player_contact.h"
#include "state/save_data.h"
#include "state/sound_manager.h"

namespace game {

void FuelPick::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  if (const engine::Ref<PhoneMission> phone = PhoneMission::Instance;
      phone && phone->MissionType == PhoneMission::kFuelJob) {
    phone->FuelsCollectValue += 1;
    if (const engine::Ref<Timer> timer = Timer::Instance; timer && timer->GenericObjectiveText)
      timer->GenericObjectiveText->set_text(std::to_string(phone->FuelsCollectValue) + " / " +
                                            std::to_string(phone->Mission5.FuelCollectValueReq));
  }
  PlayEffect(HitParticle);
  if (SoundManager::instance) SoundManager::instance->PlayFuelSfx();
  if (const engine::Ref<FuelTank> tank = FuelTank::instance) {
    tank->currentFuel = std::min(tank->currentFuel + RefillAmount, tank->maxFuel);
    tank->UpdateFuelUI();
  }
  Hide();
  if (SaveData::CurrentMode == PhoneMission::kCityMode) Invoke("DelayOn", kComeBackSeconds);
}

}  // namespace game
