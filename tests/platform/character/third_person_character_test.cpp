/*
 * Lets a character settle on flat ground, steers it through its move input, and checks position,
 * heading and the walking and running flags. The fixture builds the scene and waits a second, so
 * each test starts from rest near the origin. Distances are checked with tolerances, since the
 * physics needs a moment to speed up or turn.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "platform/character/third_person_character.h"
#include "support/world_fixture.h"

using character::ThirdPersonCharacter;
using engine::Ref;
using engine::Vector3;

namespace {

class Character : public testing_support::WorldTest {
 protected:
  Ref<ThirdPersonCharacter> driver;
  void SetUp() override {
    Build([&](engine::World& w) {
      auto ground = w.CreateGameObject("Ground");
      // The box is 1 high and centred at -0.5, so its top lies at y = 0, where the character
      // should come to stand.
      ground->transform().set_position({0, -0.5f, 0});
      ground->AddComponent<engine::BoxCollider>()->set_size({2000, 1, 2000});
      auto go = w.CreateGameObject("Character");
      go->set_tag("Character");
      go->transform().set_position({0, 0.2f, 0});
      driver = go->AddComponent<ThirdPersonCharacter>();
    });
    Seconds(1.0);
  }
};

TEST_F(Character, StandsOnItsCapsuleAndWalksOrRunsWhereTheStickPoints) {
  // The setup adds only the driver component, so the capsule has to come with it.
  ASSERT_TRUE(driver->GetComponent<engine::CapsuleCollider>());
  EXPECT_NEAR(driver->transform().position().y, 0.0f, 0.05f);
  EXPECT_FALSE(driver->isWalking || driver->isRunning);
  driver->moveInput = {0.3f, 0.0f};  // a light push to the right
  Seconds(1.0);
  EXPECT_TRUE(driver->isWalking);
  EXPECT_FALSE(driver->isRunning);
  // A push of 0.3 at a full speed of 4 gives 1.2 per second, so x is about 1.2 after one second.
  EXPECT_NEAR(driver->transform().position().x, 1.2f, 0.15f);
  EXPECT_NEAR(driver->transform().eulerAngles().y, 90.0f, 1.0f);  // turned to face it
  driver->moveInput = {0.0f, 1.0f};
  Seconds(2.0);
  EXPECT_TRUE(driver->isRunning);
  EXPECT_NEAR(driver->transform().position().z, 8.0f, 0.3f);
  EXPECT_NEAR(driver->GetComponent<engine::Rigidbody>()->speed(), 4.0f, 0.1f);
  EXPECT_NEAR(driver->transform().position().y, 0.0f, 0.05f);
  EXPECT_GT(driver->transform().up().y, 0.999f);  // never tips over
  driver->moveInput = {0.0f, 0.0f};
  Seconds(0.5);
  EXPECT_FALSE(driver->isWalking || driver->isRunning);
}

TEST_F(Character, MovesRelativeToTheViewpointAndStopsWhenHiddenAndShown) {
  Build([&](engine::World& w) {
    driver->viewpoint = w.CreateGameObject("CharacterCamera");
    // With a yaw of -90 a forward push moves along -x. The pitch of 20 must not slow the walk: x
    // has to pass -3.5 of the possible -4.
    driver->viewpoint->transform().set_rotation(engine::Euler(20, -90, 0));  // looking along -x
  });
  driver->moveInput = {0.0f, 1.0f};
  Seconds(1.0);
  EXPECT_LT(driver->transform().position().x, -3.5f);
  driver->gameObject().SetActive(false);
  EXPECT_FALSE(driver->isRunning);
  const Vector3 left_at = driver->transform().position();
  Seconds(1.0);
  EXPECT_EQ(driver->transform().position(), left_at);
  // Released before the character returns, so any movement after that could only come from speed
  // kept while hidden.
  driver->moveInput = {0.0f, 0.0f};
  driver->gameObject().SetActive(true);
  Seconds(0.5);
  EXPECT_LT(engine::Distance(driver->transform().position(), left_at), 0.05f);
}

}  // namespace
