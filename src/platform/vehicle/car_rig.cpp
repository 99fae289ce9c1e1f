/*
 * Assembles a drivable car under one root object from a set of measurements. The chassis box and
 * the wheels become children, while the rigid body, controller and optional extras go on the root
 * itself. The controller gets its wheel references here.
 */
#include "platform/vehicle/car_rig.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "platform/vehicle/car_inputs.h"
#include "platform/vehicle/car_nos.h"

namespace vehicle {

engine::Ref<CarController> RigCar(engine::GameObject& root, const CarRig& rig) {
  engine::World& w = root.world();
  auto body = w.CreateGameObject("Body", &root.transform());
  body->transform().set_localPosition(rig.bodyCentre);
  body->AddComponent<engine::BoxCollider>()->set_size(rig.bodySize);
  auto wheel = [&](const char* name, float x, float z) {
    auto go = w.CreateGameObject(name, &root.transform());
    // With the defaults the wheel just touches the road at rest: mount 0.9, less 0.35 rest length,
    // less 0.55 radius, is 0.
    go->transform().set_localPosition({x, rig.mountHeight, z});
    auto collider = go->AddComponent<WheelCollider>();
    collider->radius = rig.wheelRadius;
    return collider;
  };
  auto rb = root.AddComponent<engine::Rigidbody>();
  rb->set_mass(rig.mass);
  rb->set_drag(rig.drag);
  rb->set_centerOfMass(rig.centerOfMass);
  auto car = root.AddComponent<CarController>();
  car->FrontLeftWheelCollider = wheel("FrontLeftWheel", -rig.track / 2, rig.frontAxle);
  car->FrontRightWheelCollider = wheel("FrontRightWheel", rig.track / 2, rig.frontAxle);
  car->RearLeftWheelCollider = wheel("RearLeftWheel", -rig.track / 2, rig.rearAxle);
  car->RearRightWheelCollider = wheel("RearRightWheel", rig.track / 2, rig.rearAxle);
  if (rig.nos) root.AddComponent<CarNos>();
  // Comes after the controller, which CarInputs looks up on its own object when enabled.
  if (rig.playerInputs) root.AddComponent<CarInputs>();
  return car;
}

}  // namespace vehicle
