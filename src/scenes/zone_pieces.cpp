/*
 * Builds the trigger zones and loose props of a scene from a name, a place and a size. Zone makes
 * the trigger box that jump pads, pulling platforms and fail zones share, and Prop makes the
 * resting body that footballs and cones share. Each public function then adds the component that
 * gives the piece its behaviour. Arrows and signs are plain objects without a collider.
 */
#include "scenes/zone_pieces.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "gameplay/world/arrow_directional_movement.h"
#include "gameplay/world/level_fail.h"
#include "gameplay/world/object_rotator.h"
#include "gameplay/world/props_hit.h"
#include "gameplay/world/start_sleep_rigid.h"

namespace game::scenes {

namespace {

using engine::Ref;
using engine::Vector3;

// The mass that turns a platform's pull, given as an acceleration, into a force.
constexpr float kTruckMass = 8000.0f;
constexpr float kPadAnimation = 0.5f;  // seconds of the pad's spring

// The zone's object stands on the ground, its box above: a platform pulls toward its object's
// place, which must be at the height of the trucks' roots, or it would lift them.
Ref<engine::GameObject> Zone(SceneKit& kit, const std::string& name, const Vector3& at,
                             const Vector3& size) {
  auto zone = kit.Object(name);
  zone->transform().set_position(at);
  auto box = zone->AddComponent<engine::BoxCollider>();
  box->set_size(size);
  // Raising the box by half its height puts its bottom at the object's place: a height of 2 gives
  // a centre at 1 and a span from 0 to 2.
  box->set_center({0.0f, size.y / 2, 0.0f});
  box->set_isTrigger(true);
  return zone;
}

// A light prop at rest: `shape` adds its collider.
template <class Shape>
void Prop(SceneKit& kit, const std::string& name, const Vector3& centre, float mass,
          const std::function<void(Shape&)>& shape) {
  auto prop = kit.Object(name);
  prop->transform().set_position(centre);
  // The caller sizes the collider before the body is added. Callers must name Shape explicitly,
  // since it cannot be deduced from a lambda passed as std::function.
  shape(*prop->AddComponent<Shape>());
  prop->AddComponent<engine::Rigidbody>()->set_mass(mass);
  prop->AddComponent<PropsHit>();
  prop->AddComponent<StartSleepRigid>();
}

}  // namespace

Ref<Jumper> JumpPad(SceneKit& kit, const std::string& name, const Vector3& at,
                    const Vector3& size) {
  auto pad = Zone(kit, name, at, size);
  auto animator = pad->AddComponent<engine::Animator>();
  animator->AddState("Idle");
  animator->AddState("Jump", {"PadJump", kPadAnimation, false, {}});
  // "IsJump" starts the jump. The way back has no condition and waits for the exit time, so the
  // pad returns to "Idle" by itself and can be triggered again.
  animator->AddTransition({"Idle", "Jump", {{"IsJump"}}});
  animator->AddTransition({"Jump", "Idle", {}, /*hasExitTime=*/true});
  return pad->AddComponent<Jumper>();
}

Ref<MagneticPlatform> PullingPlatform(SceneKit& kit, const std::string& name, const Vector3& at,
                                      const Vector3& size, float pull, float reach) {
  auto platform = Zone(kit, name, at, size)->AddComponent<MagneticPlatform>();
  // Force is mass times acceleration: a pull of 10 gives 80000, which moves an 8000 mass at 10
  // units per second squared. A lighter body under the same force is pulled harder.
  platform->magneticForce = pull * kTruckMass;
  // The factor falls in a straight line from 1 at the centre to 0 at `reach`; with a reach of 20,
  // a truck 10 units away feels half the force.
  platform->forceCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, reach, 0.0f);
  platform->carLayer = engine::Layers::Bit(0);  // the trucks' layer
  return platform;
}

void FailZone(SceneKit& kit, const std::string& name, const Vector3& centre, const Vector3& size) {
  // Zone takes the foot of the box, so half the height is taken off and Zone adds it back. A
  // centre at y = -5 with height 4 gives a foot at -7 and a box centred on -5 again.
  Zone(kit, name, centre - Vector3(0.0f, size.y / 2, 0.0f), size)->AddComponent<LevelFail>();
}

void ScrollingArrow(SceneKit& kit, const std::string& name, const Vector3& at, float heading) {
  auto arrow = kit.Object(name);
  arrow->transform().set_position(at);
  arrow->transform().set_rotation(engine::Euler(0.0f, heading, 0.0f));
  arrow->AddComponent<engine::Renderer>()->material().name = "ArrowScroll";
  arrow->AddComponent<ArrowDirectionalMovement>();
}

void SpinningSign(SceneKit& kit, const std::string& name, const Vector3& at) {
  auto sign = kit.Object(name);
  sign->transform().set_position(at);
  sign->AddComponent<ObjectRotator>();
}

void Football(SceneKit& kit, const std::string& name, const Vector3& at) {
  constexpr float kRadius = 0.35f;
  // The body's place is the ball's centre, so it is lifted by one radius to rest on the ground
  // instead of starting inside it.
  Prop<engine::SphereCollider>(kit, name, at + Vector3(0.0f, kRadius, 0.0f), 0.45f,
                               [](engine::SphereCollider& s) { s.set_radius(kRadius); });
}

void Cone(SceneKit& kit, const std::string& name, const Vector3& at) {
  const Vector3 size{0.4f, 0.7f, 0.4f};
  // As with the ball, the box's centre goes half its height, 0.35, above the ground.
  Prop<engine::BoxCollider>(kit, name, at + Vector3(0.0f, size.y / 2, 0.0f), 2.0f,
                            [&](engine::BoxCollider& b) { b.set_size(size); });
}

}  // namespace game::scenes
