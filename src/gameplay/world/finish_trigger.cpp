/*
 * Runs the end of a level from one trigger touch. The touch disables the truck's driving parts on
 * the spot, and a coroutine then plays the rest in real time, so a changed time scale does not
 * stretch it. LevelComplete comes about ten seconds after the touch: 0.5 before the fade, 0.5
 * under it and 9 for the cut-scene. isFinish keeps later touches from starting a second run.
 */
#include "gameplay/world/finish_trigger.h"

#include "engine/physics/rigidbody.h"
#include "gameplay/modes/career_controller.h"
#include "gameplay/vehicle/mardel_aero_dynamics.h"
#include "gameplay/vehicle/vehicle_controller.h"
#include "gameplay/world/player_contact.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_inputs.h"
#include "state/shown.h"
#include "state/sound_manager.h"

namespace game {

namespace {

constexpr double kFadeAfterSeconds = 0.5;
constexpr double kRemoveAfterSeconds = 0.5;
constexpr float kFullLock = -1.0f;

template <class T>
void Disable(const engine::GameObject& truck) {
  if (auto part = truck.GetComponent<T>()) part->set_enabled(false);
}

// Each sound only when the sound object is there.
void Sound(void (SoundManager::*play)()) {
  if (SoundManager::instance) (SoundManager::instance.get()->*play)();
}

}  // namespace

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
  if (isFinish || !IsPlayer(other)) return;
  // TakeTheControls uses the controller unchecked, so this test must come first; a touch without
  // one leaves isFinish false.
  if (!CareerController::instance) return;
  SetShown(Confetti, true);
  TakeTheControls();
  StartCoroutine(FinishEffects());
  isFinish = true;
}

// Each step skips itself when the truck or that part of it is missing.
void FinishTrigger::TakeTheControls() {
  const engine::Ref<engine::GameObject> truck = CareerController::instance->Korv_Player;
  if (!truck) return;
  // Only components are switched off here; the truck's object stays active, so its body rolls on
  // against the drag set below.
  Disable<Mardel_AeroDynamics>(*truck);
  Disable<VehicleController>(*truck);
  auto inputs = truck->GetComponent<vehicle::CarInputs>();
  if (inputs) inputs->set_enabled(false);
  if (auto body = truck->GetComponent<engine::Rigidbody>()) body->set_drag(kRollOutDrag);
  if (inputs) inputs->steerInput = kFullLock;
}

engine::Routine FinishTrigger::FinishEffects() {
  // Looked up again after each wait, since the controller may have gone while the routine slept.
  auto career = [] { return engine::Ref<CareerController>(CareerController::instance); };
  if (auto c = career()) SetShown(c->Korv_Canvas, false);
  co_await engine::WaitRealSeconds(kFadeAfterSeconds);

  SetShown(Fader, true);
  co_await engine::WaitRealSeconds(kRemoveAfterSeconds);

  if (auto c = career()) {
    if (auto car =
            c->Korv_Player ? c->Korv_Player->GetComponent<vehicle::CarController>() : nullptr)
      car->KillEngine();
    SetShown(c->Korv_Player, false);
    SetShown(c->Korv_Camera, false);
    SetShown(Fader, false);
  }
  Sound(&SoundManager::StopGameplayBG);
  Sound(&SoundManager::PlayCloudApplause);
  SetShown(Cutscene, true);
  Sound(&SoundManager::PlayPartyPopper);
  co_await engine::WaitRealSeconds(kCutsceneSeconds);

  Sound(&SoundManager::StopCloudApplause);
  if (auto c = career()) c->LevelComplete();
  Sound(&SoundManager::PlayLevelComplete);
  SetShown(Cutscene, false);
  SetShown(Confetti, false);
}

}  // namespace game
