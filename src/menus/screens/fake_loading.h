#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ui/image.h"
#include "menus/screens/bar_fill.h"
#include "state/scene_name.h"

namespace game {

// The loading screen every screen change passes through: resumes time, clears the per-truck
// fuel and damage records, fills its bar over 4 s, swaps the medium rectangle for the banner and
// asks for an interstitial at 85 % (unless the change asked for none) and opens the stored scene.
class FakeLoading : public engine::Component {
 public:
  engine::Ref<engine::Image> fillBar;
  // Scene-set: the per-truck fuel and damage records every screen change deletes.
  std::vector<std::string> perTruckKeys;
  bool oneTime = false;
  bool single = true;

  static constexpr float kFillPerSecond = 0.25f;
  static constexpr float kAdStepAt = 0.85f;
  static constexpr SceneName kFallbackScene = SceneName::MainMenu;

  void Start() override;
  void Update() override;

 private:
  BarFill bar_;
};

}  // namespace game
