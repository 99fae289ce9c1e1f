#include "gameplay/world/pass_point.h"

#include "gameplay/modes/career_controller.h"
#include "gameplay/shown.h"
#include "gameplay/world/player_contact.h"
#include "state/save_data.h"
#include "state/sound_manager.h"

namespace game {

namespace {

constexpr int kCity = 3;

void PlayCheckpoint() {
  if (SoundManager::instance) SoundManager::instance->PlayCheckpointCollect();
}

}  // namespace

PassPoint::PassPoint() {
  RegisterMethod("On", [this] { On(); });
  RegisterMethod("Off", [this] { Off(); });
}

void PassPoint::On() {
  Show();
  play::SetShown(Obj, true);
}

// The phone jobs' counts of passes are not wired here yet.
void PassPoint::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  play::SetShown(Obj, false);
  play::SetShown(Effect, true);
  if (const engine::Ref<CareerController> career = CareerController::instance) {
    PlayCheckpoint();
    career->ResetPosition = ResetPos;
    Invoke("Off", kOffSeconds);
    return;
  }
  PassedOutsideALevel();
  Invoke("Off", kOffSeconds);
  Invoke("On", kOnSeconds);
}

void CheckPoint::PassedOutsideALevel() {
  PlayCheckpoint();
}

// In the city a stunt point cheers; its pay through the city controller is not wired here yet,
// so it pays as without one.
void StuntPoint::PassedOutsideALevel() {
  if (SaveData::CurrentMode == kCity) {
    if (SoundManager::instance) SoundManager::instance->PlayAmazing();
    return;
  }
  PlayCheckpoint();
}

}  // namespace game
