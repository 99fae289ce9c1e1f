#include "gameplay/world/coin.h"

#include "gameplay/missions/job_progress.h"
#include "gameplay/modes/career_controller.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/world/player_contact.h"
#include "state/save_data.h"

namespace game {

void Coin::OnTriggerEnter(engine::Collider& other) {
  if (const engine::Ref<CareerController> career = LevelContact(other)) {
    career->CoinCollect();
    Hide();
    return;
  }
  // In the city a coin pays whether or not a coin job runs, and comes back; the open world
  // leaves it where it is.
  if (!IsPlayer(other) || SaveData::CurrentMode != SaveData::kCityMode) return;
  const engine::Ref<CityController> city = CityController::instance;
  if (!city) return;
  CountForJob(PhoneMission::kCoinJob);
  city->CoinCollect(kCityCoinValue);
  Invoke("On", kComeBackSeconds);
  Hide();
}

}  // namespace game
