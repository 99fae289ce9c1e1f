/*
 * Turns move input into a velocity and a facing for a rigid body at each physics step. Awake makes
 * sure that a collider and a body exist, and FixedUpdate drives the body and passes the walk and
 * run flags to the animator. OnDisable clears the flags and OnEnable zeroes the velocity, so
 * neither carries over when he is hidden in mid-run.
 */
#include "platform/character/third_person_character.h"

#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace character {

using engine::Vector3;

namespace {
// Compared with the push length, 0..1. At or below it he stops and keeps his facing.
constexpr float kDeadZone = 0.05f;
}

void ThirdPersonCharacter::Awake() {
  if (!GetComponent<engine::Collider>()) {
    auto capsule = gameObject().AddComponent<engine::CapsuleCollider>();
    capsule->set_radius(0.3f);
    capsule->set_height(1.8f);
    // Half the height of 1.8 puts the feet at the object's origin.
    capsule->set_center({0.0f, 0.9f, 0.0f});
  }
  auto body = GetComponent<engine::Rigidbody>();
  if (!body) {
    body = gameObject().AddComponent<engine::Rigidbody>();
    body->set_mass(70.0f);
  }
  body->set_freezeRotation(true);  // he turns himself; pushes must not tip him over
}

void ThirdPersonCharacter::OnEnable() {
  if (auto body = GetComponent<engine::Rigidbody>()) body->set_velocity(Vector3(0.0f));
}

void ThirdPersonCharacter::OnDisable() {
  isWalking = isRunning = false;
  if (auto animator = GetComponentInChildren<engine::Animator>(true)) {
    animator->SetBool("IsWalking", false);
    animator->SetBool("IsRunning", false);
  }
}

void ThirdPersonCharacter::FixedUpdate() {
  auto body = GetComponent<engine::Rigidbody>();
  // Leaving here keeps the flags of the last driven step.
  if (!body || body->isKinematic()) return;
  engine::Vector2 input(std::clamp(moveInput.x, -1.0f, 1.0f), std::clamp(moveInput.y, -1.0f, 1.0f));
  // The cap stops diagonals from being faster: (1, 1) has length 1.41 but counts as 1. Input (0.3,
  // 0.4) gives 0.5, a walk at 2 units per second with the default settings.
  const float push = std::min(glm::length(input), 1.0f);
  // Only the yaw is used, so a camera tilted down does not bend the walk into the ground.
  const float heading = viewpoint ? viewpoint->transform().eulerAngles().y : 0.0f;
  const engine::Quaternion view = engine::Euler(0.0f, heading, 0.0f);
  Vector3 direction = view * Vector3(input.x, 0.0f, input.y);
  direction = push > kDeadZone ? engine::Normalized(direction) : Vector3(0.0f);
  const Vector3 v = body->velocity();
  const Vector3 walk = direction * (moveSpeed * push);
  // The vertical speed is kept, or each step would cancel the fall.
  body->set_velocity({walk.x, v.y, walk.z});
  if (push > kDeadZone) {
    const engine::Quaternion face = engine::LookRotation(direction);
    const float angle = engine::Angle(transform().forward(), direction);
    const float step = turnSpeed * time().deltaTime();
    // Turns by at most `step` degrees: 540 per second over 0.02 s is 10.8, or 0.12 of a 90 degree
    // turn. The first branch also avoids dividing by a zero angle.
    transform().set_rotation(
        angle <= step ? face : glm::slerp(transform().rotation(), face, step / angle));
  }
  isRunning = push >= runThreshold;
  isWalking = push > kDeadZone && !isRunning;
  if (auto animator = GetComponentInChildren<engine::Animator>()) {
    animator->SetBool("IsWalking", isWalking);
    animator->SetBool("IsRunning", isRunning);
  }
}

}  // namespace character
