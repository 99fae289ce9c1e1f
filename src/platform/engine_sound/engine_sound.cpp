/*
 * Works out the source state, pitch and volumes of a car's engine sound, which are read through
 * the getters. Each Update first settles the sources by listener distance, then takes revs and
 * throttle from the car controller.
 */
#include "platform/engine_sound/engine_sound.h"

#include <algorithm>

#include "platform/vehicle/car_controller.h"

namespace engine_sound {

void EngineSound::CreateSources() {
  created_ = true;
  playing_ = true;
}

void EngineSound::Start() {
  CreateSources();
  OnStarted();
}

void EngineSound::OnDisable() {
  playing_ = false;
}

void EngineSound::Update() {
  if (audioSourceOptimisation != AudioSourceOptimisation::Off && audioListener) {
    const bool far = engine::Distance(audioListener->transform().position(),
                                      transform().position()) > optimisationDistance;
    if (audioSourceOptimisation == AudioSourceOptimisation::PauseByDistance) {
      playing_ = !far;
    } else if (far) {
      created_ = playing_ = false;
    } else if (!created_) {
      // Rebuilding skips OnStarted, which runs from Start alone.
      CreateSources();
    }
  } else if (created_) {
    playing_ = true;
  }
  auto car = GetComponentInParent<vehicle::CarController>();
  if (!car) return;
  // At least 1, so equal idle and maximum revs do not divide by zero. With idle 800 and maximum
  // 6800, 3800 RPM gives 0.5 and a default pitch of 1.2.
  const float span = std::max(car->maxRPM - car->idleRPM, 1.0f);
  const float revs = std::clamp((car->engineRPM - car->idleRPM) / span, 0.0f, 1.0f);
  pitch_ = minimumPitch + (maximumPitch - minimumPitch) * revs;
  const float load = car->engineRunning ? std::clamp(car->throttleInput, 0.0f, 1.0f) : 0.0f;
  load_volume_ = load;
  idle_volume_ = car->engineRunning ? 1.0f - 0.5f * load : 0.0f;
}

}  // namespace engine_sound
