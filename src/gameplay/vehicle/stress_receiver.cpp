/*
 * Adds shake to the object's local transform and remembers what it added. InduceStress raises the
 * trauma, and Update turns it into noise offsets, swaps them for the previous frame's and then
 * lowers the trauma. Once the trauma is 0, one more update takes the last offsets off again.
 */
#include "gameplay/vehicle/stress_receiver.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vector3;

namespace {
// Noise samples per second of play.
constexpr float kNoiseRate = 25.0f;
// Compared with a squared length, so it stands for a length of 0.00001.
constexpr float kZeroSquared = 1e-10f;

// Noise in -1..1, one track per axis number.
float Wobble(int track, float t) {
  return 2.0f * engine::PerlinNoise(static_cast<float>(track), t * kNoiseRate) - 1.0f;
}

bool IsZero(const Vector3& v) {
  return glm::dot(v, v) < kZeroSquared;
}
}  // namespace

void StressReceiver::InduceStress(float Stress) {
  _trauma = std::clamp(_trauma + Stress, 0.0f, 1.0f);
}

float StressReceiver::Shake() const {
  if (_trauma <= 0.0f) return 0.0f;
  return std::pow(_trauma, TraumaExponent);
}

void StressReceiver::Update() {
  engine::Transform& t = transform();
  const float shake = Shake();
  if (shake > 0.0f) {
    const float now = static_cast<float>(time().time());
    Vector3 position, rotation;
    for (int k = 0; k < 3; ++k) {
      position[k] = MaximumTranslationShake[k] * Wobble(k, now) * shake;
      // Tracks 3 to 5 keep the rotation from copying the position's noise.
      rotation[k] = MaximumAngularShake[k] * Wobble(3 + k, now) * shake;
    }
    // With 0.2 already applied and 0.5 wanted, the object moves by 0.3.
    t.set_localPosition(t.localPosition() + position - _lastPosition);
    t.set_localEulerAngles(t.localEulerAngles() + rotation - _lastRotation);
    _lastPosition = position;
    _lastRotation = rotation;
    _trauma = std::clamp(_trauma - time().deltaTime(), 0.0f, 1.0f);
    return;
  }
  if (IsZero(_lastPosition) && IsZero(_lastRotation)) return;
  t.set_localPosition(t.localPosition() - _lastPosition);
  t.set_localEulerAngles(t.localEulerAngles() - _lastRotation);
  _lastPosition = Vector3(0.0f);
  _lastRotation = Vector3(0.0f);
}

}  // namespace game
