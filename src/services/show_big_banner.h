#pragma once

#include "engine/component.h"

namespace game {

// Put on a panel to give it its own ads: a medium rectangle while it is open and an
// interstitial when it opens or closes, as the scene's flags say.
class ShowBigBanner : public engine::Component {
 public:
  // Ask for an interstitial when the panel opens.
  bool Inter = false;
  // Show the medium rectangle while the panel is open.
  bool BigB = false;
  // Ask for an interstitial when the panel is closed.
  bool BackInter = false;

  void OnEnable() override;
  // Bound by the scene to the panel's closing.
  void HideBB();
};

}  // namespace game
