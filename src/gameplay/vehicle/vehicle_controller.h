#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace game {

class Mardel_AeroDynamics;

// The game's add-on on every drivable truck: it counts the physics steps the truck spends in
// the air, turns an airborne truck so that its underside faces the ground below, eases its drag
// toward a low airborne value, probes for ground under a marker at the front, puts the vehicle
// camera back into the chase view, and can set a stuck truck back on its wheels. Most of it is
// driven from the truck's stunt aerodynamics, which knows whether the truck is airborne.
class VehicleController : public engine::Component {
 public:
  static constexpr float RaycastDistance = 500.0f;
  // Consecutive airborne steps after which a flight earns a praise pop-up.
  static constexpr float kPraiseAirTime = 40.0f;

  // The first truck add-on that woke while no other was alive.
  static engine::Ref<VehicleController> Instance();

  engine::Ref<engine::GameObject> Point1Z;  // the ground probe casts down from here
  engine::RaycastHit _point1ZRay;           // the probe's last hit
  bool _groundHit = false;
  uint32_t AlignmentGround = 0;  // layers the alignment ray sees
  uint32_t GroundLayer = 0;      // layers the ground probe sees; the city's "Road" there
  float TimeForRotation = 5.0f;  // alignment: interpolation fraction per second
  engine::Ref<engine::Rigidbody> Rigidbody;
  float CurrentDrag = 0.0f;         // the body's drag as it woke: its drag on the ground
  float TempDrag = 0.1f;            // what the airborne truck's drag eases toward
  float AirRotationSpeed = 360.0f;  // degrees per second
  engine::Ref<Mardel_AeroDynamics> _aeroDynamics;
  float AirTime = 0.0f;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void AlignToGround();
  // The ground probe: whether there is ground under Point1Z. It applies no force.
  void ApplyDownForce();
  void SmoothDragTransition(float targetDrag);
  void SwitchCameratoTPS();
  void ResetCar();
  void RotateWhileInAir();

 private:
  // The rigid body, and its drag as the drag on the ground.
  void TakeBody();
  // The drag eases only in career levels and the city, with the mode's controller there and its
  // brake not held: while the brake is held, the drag stays where the brake put it.
  bool DragEases() const;
};

}  // namespace game
