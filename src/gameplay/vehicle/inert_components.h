#pragma once

#include "engine/engine.h"
#include "platform/vehicle/car_controller.h"

namespace game {

// Components without behaviour that scene data may carry on the trucks and cameras.

class PlayerController : public engine::Component {};

class controllerCollision : public engine::Component {
 public:
  engine::Ref<engine::GameObject> playerPosition;
  engine::Ref<vehicle::CarController> korvCarEngine;
};

class MardelCaemraFar : public engine::Component {
 public:
  float distanceToVehicale = 0.0f;
  float heightToVehicale = 0.0f;
};

}  // namespace game
