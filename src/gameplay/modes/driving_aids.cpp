#include "gameplay/modes/driving_aids.h"

#include <string>

#include "engine/anim/tweens.h"
#include "gameplay/shown.h"
#include "platform/vehicle/car_controller.h"
#include "state/sound_manager.h"

namespace game {

void UseCountedAid(int& left, const engine::Ref<engine::Text>& counter,
                   const std::function<void()>& refill) {
  if (left <= 0 && refill) refill();
  --left;
  play::SetText(counter, left <= 0 ? "AD" : std::to_string(left));
}

void RefillCountedAid(int& left, const engine::Ref<engine::Text>& counter, int uses) {
  left = uses;
  play::SetText(counter, std::to_string(left));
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

void (SoundManager::*const kPraiseSounds[4])() = {&SoundManager::PlayAmazing1,
                                                  &SoundManager::PlayWow, &SoundManager::PlayGreat,
                                                  &SoundManager::PlayCrazy};

int PraisePopUps::Pick(engine::World& world) {
  return world.random().Range(0, 4);
}

bool PraisePopUps::Show(int which, bool& showing) const {
  if (showing || which < 0 || which >= 4) return false;
  showing = true;
  if (SoundManager::instance) (SoundManager::instance.get()->*kPraiseSounds[which])();
  HideAll();
  play::SetShown(popUps[static_cast<size_t>(which)], true);
  return true;
}

void PraisePopUps::HideAll() const {
  for (const auto& popUp : popUps) play::SetShown(popUp, false);
}

}  // namespace game
