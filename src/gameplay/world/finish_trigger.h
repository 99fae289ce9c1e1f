#pragma once

#include "engine/engine.h"

namespace game {

// The finish gate of a level. The truck that drives in loses its controls and rolls out with
// its steering locked, the screen fades, the truck is taken away and a cut-scene plays for 9 s
// with applause; then the level completes. It fires once per scene, and only with a level
// controller in the scene.
class FinishTrigger : public engine::Component {
 public:
  static constexpr float kRollOutDrag = 3.5f;
  static constexpr double kCutsceneSeconds = 9.0;  // real time

  engine::Ref<engine::GameObject> Cutscene;  // each of the three is optional
  engine::Ref<engine::GameObject> Confetti;
  engine::Ref<engine::GameObject> Fader;
  bool isFinish = false;

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void TakeTheControls();
  engine::Routine FinishEffects();
};

}  // namespace game
