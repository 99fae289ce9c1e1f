/*
 * Small helpers that work on state their callers own: use counters, press counts and the praise
 * flag are passed by reference and changed in place. The truck helpers look up the component they
 * need on each call and do nothing when it is absent.
 */
#include "gameplay/modes/driving_aids.h"

#include <string>

#include "engine/anim/tweens.h"
#include "engine/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "state/shown.h"
#include "state/sound_manager.h"

namespace game {

void UseCountedAid(int& left, const engine::Ref<engine::Text>& counter,
                   const std::function<void()>& refill) {
  // The refill comes before the use is taken, so a press at 0 with a refill to 4 leaves 3. Without
  // a refill the count goes below zero and still reads "AD".
  if (left <= 0 && refill) refill();
  --left;
  SetText(counter, left <= 0 ? "AD" : std::to_string(left));
}

void RefillCountedAid(int& left, const engine::Ref<engine::Text>& counter, int uses) {
  left = uses;
  SetText(counter, std::to_string(left));
}

bool PressAsksForAd(int& presses) {
  // Tests the old value, then raises it: starting from 1, the first press gives false, the second
  // true, the third false.
  return presses++ % 2 == 0;
}

void BrakeDrag(const engine::Ref<engine::GameObject>& truck) {
  constexpr float kBrakeDrag = 2.5f;
  if (auto body = truck ? truck->GetComponent<engine::Rigidbody>() : nullptr)
    body->set_drag(kBrakeDrag);
}

void ScaleFrontWheels(const engine::Ref<engine::GameObject>& truck, float scale, float seconds) {
  auto car = truck ? truck->GetComponent<vehicle::CarController>() : nullptr;
  if (!car) return;
  for (const auto& wheel : {car->FrontLeftWheelCollider, car->FrontRightWheelCollider}) {
    if (!wheel) continue;
    engine::Ref<engine::GameObject> object(&wheel->gameObject());
    engine::Tweens::Kill(*object);
    if (seconds > 0.0f)
      engine::Tweens::Scale(object, scale, seconds);
    else
      object->transform().set_localScale(engine::Vector3(scale));
  }
}

void PlayPraiseSound(SoundManager& sound, int which) {
  // A switch rather than a table of member pointers: the optimiser of some builds cannot see
  // that an index checked by the caller is always set, and warns on the table read.
  switch (which) {
    case 0:
      sound.PlayAmazing1();
      break;
    case 1:
      sound.PlayWow();
      break;
    case 2:
      sound.PlayGreat();
      break;
    // Takes 3 and any other value; Show has already refused those outside 0 to 3.
    default:
      sound.PlayCrazy();
      break;
  }
}

int PraisePopUps::Pick(engine::World& world) {
  return world.random().Range(0, 4);
}

// Sets `showing` but never clears it: the caller must do so after HideAll, as OffJump does, or
// every later praise is refused.
bool PraisePopUps::Show(int which, bool& showing) const {
  if (showing || which < 0 || which >= 4) return false;
  showing = true;
  if (SoundManager::instance) PlayPraiseSound(*SoundManager::instance.get(), which);
  HideAll();
  SetShown(popUps[static_cast<size_t>(which)], true);
  return true;
}

void PraisePopUps::HideAll() const {
  for (const auto& popUp : popUps) SetShown(popUp, false);
}

}  // namespace game
