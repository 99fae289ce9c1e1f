#pragma once

namespace engine {

// How AddForce reads its vector: a force or an acceleration acts over the physics step, an
// impulse or a velocity change acts at once; the acceleration forms ignore the body's mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine
