#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/particle_system.h"

namespace game {

// The coin offer beside the menu's balance: 500 coins for a rewarded video, as often as the
// player likes.
class InAppHandler : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> Particle;
  engine::Ref<engine::GameObject> RewardPanel;

  void CoinsPack1();
  void RewardCoins();
};

}  // namespace game
