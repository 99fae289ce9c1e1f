#pragma once

#include "engine/engine.h"

namespace game {

// A spinning object: it turns about one of its own axes at a steady rate of play time.
class ObjectRotator : public engine::Component {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  Axis rotationAxis = Axis::Y;
  float rotationSpeed = 100.0f;  // degrees per second
  // The axis as a unit vector, set at start.
  engine::Vector3 rotationDirection{0.0f};

  void Start() override;
  void Update() override;
};

}  // namespace game
