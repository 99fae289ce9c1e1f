#pragma once

#include "gameplay/world/pick_up.h"

namespace game {

// A checkpoint or stunt point: the truck passing it switches its effect on and hides its marker,
// and the point itself goes a second later. In a level the point becomes the reset point of
// the level controller and is gone for good; elsewhere it comes back 9 s after the pass.
class PassPoint : public PickUp {
 public:
  static constexpr float kOffSeconds = 1.0f;
  static constexpr float kOnSeconds = 9.0f;

  engine::Ref<engine::GameObject> ResetPos;  // the level controller's ResetPosition
  engine::Ref<engine::GameObject> Obj;       // the visible marker
  // Switched on at the pass; kept outside this object, which Off hides.
  engine::Ref<engine::GameObject> Effect;

  PassPoint();
  void On();
  void Off() { Hide(); }
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  // The pass's count for the phone job of the point's kind.
  virtual void CountForJob() = 0;
  // The sound of a pass outside the levels.
  virtual void PassedOutsideALevel() = 0;
};

class CheckPoint : public PassPoint {
 protected:
  void CountForJob() override;
  void PassedOutsideALevel() override;
};

// In the city a stunt point also pays coins.
class StuntPoint : public PassPoint {
 public:
  static constexpr int kCityStuntValue = 10;

 protected:
  void CountForJob() override;
  void PassedOutsideALevel() override;
};

}  // namespace game
