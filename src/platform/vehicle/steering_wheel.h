#pragma once

#include "engine/engine.h"
#include "engine/pointer.h"

namespace vehicle {

// The on-screen steering wheel of the steering-wheel scheme: dragged round its centre it turns,
// let go it springs back. Its object turns with it.
class SteeringWheel : public engine::Component {
 public:
  float maximumAngle = 270.0f;  // wheel turn for full lock, degrees
  float returnSpeed = 540.0f;   // degrees per second back to the centre once let go

  float angle() const { return angle_; }  // + clockwise, as seen on screen
  float steerInput() const { return maximumAngle > 0.0f ? angle_ / maximumAngle : 0.0f; }
  bool pressed() const { return pressed_; }

  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnDrag(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Vector2 FromCentre(const engine::PointerEventData& event) const;
  void Show();

  float angle_ = 0.0f;
  bool pressed_ = false;
  engine::Vector2 last_{0.0f};
};

}  // namespace vehicle
