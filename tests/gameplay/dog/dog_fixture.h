#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/dog/dog_controller.h"
#include "platform/character/third_person_character.h"
#include "scenes/dog_ball.h"
#include "support/world_fixture.h"

namespace testing_support {

// A park in miniature: flat ground, the real driver on foot with his animator, and a dog by him
// that fetches the scene's own ball.
class DogTest : public WorldTest {
 protected:
  engine::Ref<character::ThirdPersonCharacter> driver;
  engine::Ref<engine::Animator> driverAnim;
  engine::Ref<game::dogController> dog;

  void BuildPark() {
    Build([&](engine::World& w) {
      auto ground = w.CreateGameObject("Ground");
      ground->transform().set_position({0, -0.5f, 0});
      ground->AddComponent<engine::BoxCollider>()->set_size({400, 1, 400});
      auto man = w.CreateGameObject("Character");
      man->set_tag("Character");
      man->transform().set_position({0, 0.05f, 0});
      driver = man->AddComponent<character::ThirdPersonCharacter>();
      driverAnim = w.CreateGameObject("Model", &man->transform())->AddComponent<engine::Animator>();
      auto pet = w.CreateGameObject("Dog1");
      dog = pet->AddComponent<game::dogController>();
      dog->player = man;
      dog->playerAnim = driverAnim;
      dog->dogAnimator = pet->AddComponent<engine::Animator>();
      dog->dogSound = pet->AddComponent<engine::AudioSource>();
      dog->dogSound->playOnAwake = false;
      dog->dogSound->set_clip(engine::AudioClip::Create("Bark", 0.4f));
      dog->Ball = game::scenes::DogBall();
    });
    Seconds(1.0);  // the driver stands, the dog has come to his side
  }

  engine::Ref<engine::GameObject> Ball() const { return world.Find("Ball(Clone)"); }
  bool Running() const { return dog->dogAnimator->GetBool("IsRunning"); }
  bool Walking() const { return dog->dogAnimator->GetBool("IsWalking"); }
  // One whole fetch: the throw, the catch and the way back.
  void Fetch() {
    dog->ballThrowing();
    ASSERT_TRUE(Until([&] { return static_cast<bool>(Ball()); }, 2.0));
    ASSERT_TRUE(Until([&] { return !Ball(); }, 10.0));
    ASSERT_TRUE(Until([&] { return dog->isFollowingPlayer; }, 10.0));
  }
};

}  // namespace testing_support
