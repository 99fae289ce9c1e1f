/*
 * Equips the city's dogs for fetching and gives the driver the animator they share. The driver's
 * animator is built first because each dog's controller keeps a reference to it along with the
 * driver himself. The city controller's character and on-foot canvas, and the dog list, must
 * therefore be filled before this runs. With an empty list, the animator and throw button are
 * still made.
 */
#include "scenes/city_dogs.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "gameplay/dog/dog_controller.h"
#include "scenes/dog_ball.h"

namespace game::scenes {

namespace {

using engine::Ref;

constexpr float kThrowClip = 0.8f;
constexpr float kBarkClip = 0.4f;

// The driver's animator: his walk and run, which his controller sets, and the throw.
Ref<engine::Animator> DriverAnimator(SceneKit& kit, const Ref<engine::GameObject>& driver) {
  Ref<engine::Animator> animator;
  kit.Under(driver, [&] {
    animator = kit.Object<engine::Animator>("Model", [](const Ref<engine::Animator>& a) {
      a->AddState("Idle");
      // The clip does not loop, and the way back to Idle has no condition, only an exit time, so
      // the throw ends by itself.
      a->AddState("Throw", {"BallThrow", kThrowClip, false, {}});
      a->AddTransition({"", "Throw", {{"BallThrow"}}});
      a->AddTransition({"Throw", "Idle", {}, /*hasExitTime=*/true});
    });
  });
  return animator;
}

}  // namespace

void CityDogs(SceneKit& kit, const CityPlay& play) {
  const Ref<engine::Animator> throwing = DriverAnimator(kit, play.city->Character);
  for (const auto& dog : play.dogs->PetPlayer) {
    auto fetch = dog->AddComponent<dogController>();
    fetch->player = play.city->Character;
    fetch->playerAnim = throwing;
    fetch->dogAnimator = dog->AddComponent<engine::Animator>();
    fetch->dogSound = dog->AddComponent<engine::AudioSource>();
    // Keeps the bark from sounding as soon as the dog appears.
    fetch->dogSound->playOnAwake = false;
    fetch->dogSound->set_clip(engine::AudioClip::Create("Bark", kBarkClip));
    fetch->Ball = DogBall();
  }
  kit.Under(play.city->CharacterCanvas,
            [&] { play.dogs->BallThrow = kit.Button("BallThrow", "THROW BALL"); });
}

}  // namespace game::scenes
