#include "gameplay/world/coin.h"

#include "gameplay/modes/career_controller.h"

namespace game {

// The city's coin steps (its controller's count and the phone job's) are not wired here yet: a
// city coin acts as without a city controller, and stays.
void Coin::OnTriggerEnter(engine::Collider& other) {
  const engine::Ref<CareerController> career = LevelContact(other);
  if (!career) return;
  career->CoinCollect();
  Hide();
}

}  // namespace game
