/*
 * Returns a named prefab whose builder function adds a sphere collider and a rigidbody to the root
 * it is handed, both set from the constants below.
 */
#include "scenes/dog_ball.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game::scenes {

namespace {
// In metres, so the ball is 22 cm across.
constexpr float kRadius = 0.11f;
constexpr float kMass = 1.0f;  // the throw's impulse of 10 sends it off at 10 m/s
constexpr float kDrag = 1.5f;
constexpr float kAngularDrag = 3.0f;
}  // namespace

engine::Prefab DogBall() {
  return {"Ball", [](engine::GameObject& root) {
            root.AddComponent<engine::SphereCollider>()->set_radius(kRadius);
            auto body = root.AddComponent<engine::Rigidbody>();
            body->set_mass(kMass);
            body->set_drag(kDrag);
            body->set_angularDrag(kAngularDrag);
          }};
}

}  // namespace game::scenes
