#include "platform/vehicle/steering_wheel.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

engine::Vector2 SteeringWheel::FromCentre(const engine::PointerEventData& event) const {
  const engine::Vector3 c = transform().position();
  return event.position - engine::Vector2(c.x, c.y);
}

void SteeringWheel::OnPointerDown(const engine::PointerEventData& event) {
  pressed_ = true;
  last_ = FromCentre(event);
}

void SteeringWheel::OnDrag(const engine::PointerEventData& event) {
  if (!pressed_) return;
  const engine::Vector2 now = FromCentre(event);
  if (glm::length(now) < 1e-3f || glm::length(last_) < 1e-3f) {
    last_ = now;
    return;
  }
  // Screen y points up, so a clockwise drag has a negative cross product.
  const float cross = last_.x * now.y - last_.y * now.x;
  const float turn = -glm::degrees(std::atan2(cross, glm::dot(last_, now)));
  angle_ = std::clamp(angle_ + turn, -maximumAngle, maximumAngle);
  last_ = now;
  Show();
}

void SteeringWheel::OnPointerUp(const engine::PointerEventData& /*event*/) {
  pressed_ = false;
}

void SteeringWheel::OnDisable() {
  pressed_ = false;
  angle_ = 0.0f;
  Show();
}

void SteeringWheel::Update() {
  if (pressed_ || angle_ == 0.0f) return;
  // On screen time: the wheel springs back also while play is slowed.
  angle_ = engine::MoveTowards(angle_, 0.0f, returnSpeed * time().unscaledDeltaTime());
  Show();
}

void SteeringWheel::Show() {
  transform().set_localRotation(engine::Euler(0.0f, 0.0f, -angle_));
}

}  // namespace vehicle
