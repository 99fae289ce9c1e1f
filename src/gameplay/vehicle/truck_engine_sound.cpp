#include "gameplay/vehicle/truck_engine_sound.h"

#include "engine/audio/audio_listener.h"
#include "gameplay/vehicle/camera_rigs.h"

namespace game {

namespace {
// The listener on the first child of the rig's first child, where the camera sits.
engine::Ref<engine::GameObject> ListenerUnder(const engine::Ref<engine::GameObject>& rig) {
  const engine::Transform* arm = rig->transform().GetChild(0);
  const engine::Transform* camera = arm ? arm->GetChild(0) : nullptr;
  if (!camera || !camera->gameObject().GetComponent<engine::AudioListener>()) return {};
  return engine::Ref<engine::GameObject>(&camera->gameObject());
}
}  // namespace

void TruckEngineSound::OnStarted() {
  if (audioSourceOptimisation == engine_sound::AudioSourceOptimisation::Off || audioListener)
    return;
  if (auto rig = CareerCameraRig()) audioListener = ListenerUnder(rig);
  if (auto rig = CityCameraRig()) audioListener = ListenerUnder(rig);
}

}  // namespace game
