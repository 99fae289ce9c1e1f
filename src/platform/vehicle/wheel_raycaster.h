#pragma once

#include <vector>

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include "engine/physics/physics_world.h"
#include "platform/vehicle/wheel_collider.h"

namespace vehicle {

// The wheels' rays: they look past the car's own shapes and past triggers, and remember what each
// wheel stands on, in the order the wheels are cast.
class WheelRaycaster : public btVehicleRaycaster {
 public:
  WheelRaycaster(engine::PhysicsWorld& physics, const engine::Rigidbody& chassis)
      : physics_(physics), chassis_(chassis) {}

  uint32_t layerMask = engine::kDefaultRaycastLayers;

  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override;

  // Before each update of the wheels.
  void Restart() { hits_.clear(); }
  const std::vector<WheelHit>& hits() const { return hits_; }

 private:
  engine::PhysicsWorld& physics_;
  const engine::Rigidbody& chassis_;
  std::vector<WheelHit> hits_;
};

}  // namespace vehicle
