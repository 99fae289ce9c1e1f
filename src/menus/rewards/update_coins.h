#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/static.h"
#include "engine/ui/text.h"

namespace game {

// The coin balance on a menu screen: every listed text shows SaveData::Coins. Screens that change
// the balance call UpdateCoinsTexts through `instance` (or their own reference) right after.
class UpdateCoins : public engine::Component {
 public:
  // The first display of the scene; a later scene's display takes over once this one is gone.
  static engine::StaticRef<UpdateCoins> instance;

  // Scene data; an entry may be missing.
  std::vector<engine::Ref<engine::Text>> coinsTexts;

  void Awake() override;
  void Start() override;

  void UpdateCoinsTexts();
};

}  // namespace game
