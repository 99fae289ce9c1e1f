/*
 * Each frame moves the object toward the current waypoint, turns it toward what is left of the
 * way, and then tests the new position for arrival, so the index can advance in the same frame as
 * the move.
 */
#include "gameplay/dog/dog_waypoint_walker.h"

namespace game {

namespace {
constexpr float kSamePlace = 0.00001f;
}

void DogWaypointWalker::Update() {
  if (waypoints.empty()) return;
  // The index is scene data like the list: one past the end starts the loop again.
  if (currentWaypointIndex < 0 || currentWaypointIndex >= static_cast<int>(waypoints.size()))
    currentWaypointIndex = 0;
  const auto& target = waypoints[static_cast<size_t>(currentWaypointIndex)];
  if (!target) return;
  const engine::Vector3 goal = target->transform().position();
  const float dt = time().deltaTime();
  const engine::Vector3 at = engine::MoveTowards(transform().position(), goal, moveSpeed * dt);
  transform().set_position(at);
  const engine::Vector3 towards = goal - at;
  // On the point itself there is no direction left to normalize, so the rotation stays as it is.
  if (engine::Magnitude(towards) > kSamePlace)
    transform().set_rotation(engine::Slerp(transform().rotation(),
                                           engine::LookRotation(engine::Normalized(towards)),
                                           rotateSpeed * dt));
  if (engine::Distance(at, goal) < reachDistance) {
    ++currentWaypointIndex;
    if (audioSource) audioSource->Play();
    // With three points the index goes 0, 1, 2 and back to 0.
    if (currentWaypointIndex >= static_cast<int>(waypoints.size())) currentWaypointIndex = 0;
  }
}

}  // namespace game
