#pragma once

#include "engine/engine.h"
#include "platform/vehicle/car_controller.h"

namespace vehicle {

// The measurements of a car to rig; the defaults make a truck of about 8 t.
struct CarRig {
  float mass = 8000.0f;
  float drag = 0.01f;
  engine::Vector3 bodySize{2.5f, 1.8f, 8.0f};
  engine::Vector3 bodyCentre{0.0f, 1.4f, 0.0f};  // above the car's origin, which sits on the road
  engine::Vector3 centerOfMass{0.0f, 0.7f, 0.0f};
  float track = 2.1f;  // between the left and right wheels
  float frontAxle = 2.6f;
  float rearAxle = -2.4f;
  float mountHeight = 0.9f;
  float wheelRadius = 0.55f;
  bool playerInputs = true;  // a CarInputs, so the scene's controls drive it
  bool nos = true;
};

// Puts a body, a chassis box ("Body") and four wheels ("FrontLeftWheel", ...) on `root` and
// wires a car controller to them, as a scene or prefab builder does.
engine::Ref<CarController> RigCar(engine::GameObject& root, const CarRig& rig = {});

}  // namespace vehicle
