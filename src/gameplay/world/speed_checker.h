#pragma once

#include "engine/engine.h"
#include "engine/render/color.h"
#include "engine/ui/text.h"

namespace game {

class CityController;

// A speed camera over a city street with a sign of two faces. A truck through it faster than
// the sign's mark opens the city's speed-camera panel; one at the mark or slower sees its own
// speed on the sign in red for 3 s and a short too-slow note.
class SpeedChecker : public engine::Component {
 public:
  static constexpr const char* kUnit = " KM/H";
  static constexpr float kWarnSeconds = 3.0f;

  engine::Ref<game::CityController> CityController;
  engine::Ref<engine::Text> speedText, speedText1;  // the sign's two faces
  float speed = 50.0f;                              // the mark, km/h
  // The faces' colours from before they turned red; each face keeps its own, and a second slow
  // pass while the sign is still red does not take the red for them.
  engine::Color originalColor;
  engine::Color originalColor1;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void SpeedCheck();
  // The sign back to its own look: its colours and the mark.
  void ShowSpeed();

 private:
  bool warned_ = false;  // red, waiting for ShowSpeed
};

}  // namespace game
