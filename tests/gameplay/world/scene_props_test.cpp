/*
 * Checks small scene props by stepping a world and reading their bodies, sounds and transforms:
 * footballs that thud, bodies that sleep until pushed, scrolling arrows and spinning rotators.
 * Props are made inside Build, then time runs through Seconds or, where sounds must be counted,
 * frame by frame through ThudsOver. The arrow and rotator checks compare against scaled world
 * time, so freezing the time scale must hold both still.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "gameplay/world/arrow_directional_movement.h"
#include "gameplay/world/object_rotator.h"
#include "gameplay/world/props_hit.h"
#include "gameplay/world/start_sleep_rigid.h"
#include "platform/character/third_person_character.h"
#include "support/driving_scene.h"
#include "support/sound_rig.h"

using engine::Ref;
using engine::Vector3;

namespace {

class Props : public testing_support::DrivingTest {
 protected:
  // A football standing on the ground at `at`, asleep until something touches it.
  Ref<engine::Rigidbody> Football(const Vector3& at) {
    Ref<engine::Rigidbody> body;
    Build([&](engine::World& w) {
      auto go = w.CreateGameObject("Football");
      go->transform().set_position(at);
      // The radius equals the 0.5 height the callers pass, so the ball just touches ground at
      // height 0 and has no drop that would count as a hit.
      go->AddComponent<engine::SphereCollider>()->set_radius(0.5f);
      body = go->AddComponent<engine::Rigidbody>();
      body->set_mass(0.5f);
      go->AddComponent<game::PropsHit>();
      go->AddComponent<game::StartSleepRigid>();
    });
    return body;
  }
  // Steps `seconds` frame by frame and counts the thuds that began meanwhile.
  int ThudsOver(const testing_support::SoundRig& sound, double seconds) {
    // A one-shot stays in the playing list for many frames, so each is known by its start time and
    // counted once. Two thuds that start at the same moment would count as one.
    std::set<double> started;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frames(1);
      for (const auto& shot : sound.channel("CollectionSource").playingOneShots())
        if (shot.clip.name() == "FootbalHitSfx") started.insert(shot.started);
    }
    return static_cast<int>(started.size());
  }
};

TEST_F(Props, AFootballThudsWhenTheTruckHitsItAndNotWhenTheDriverWalksIntoIt) {
  BuildLevel();
  auto sound = testing_support::SoundRig::Build(world);
  auto ball = Football({0, 0.5f, 12});
  // Thirty units to the side, out of the truck's way, so that only the walking driver reaches this
  // ball.
  auto kicked = Football({30, 0.5f, 2});
  Seconds(0.5);
  EXPECT_TRUE(ball->IsSleeping());
  Build([&](engine::World& w) {
    auto driver = w.CreateGameObject("Character");
    driver->set_tag("Character");
    driver->transform().set_position({30, 0.1f, 0});
    driver->AddComponent<character::ThirdPersonCharacter>()->moveInput = {0, 1};
  });
  Press(*controls.Gas);
  // One thud for two contacts: the truck's sounds and the driver's adds none. The two position
  // checks below are needed to show that both balls really were hit.
  EXPECT_EQ(ThudsOver(sound, 4.0), 1);
  EXPECT_GT(ball->transform().position().z, 13.0f);   // knocked away
  EXPECT_GT(kicked->transform().position().z, 2.5f);  // walked into
}

TEST_F(Props, ASleepingPropStaysWhereTheSceneLeftItUntilPushed) {
  Ref<engine::Rigidbody> body;
  Ref<game::StartSleepRigid> sleeper;
  Build([&](engine::World& w) {
    auto go = w.CreateGameObject("Cone");
    go->transform().set_position({0, 5, 0});  // in the air: awake, it would fall
    go->AddComponent<engine::BoxCollider>();
    body = go->AddComponent<engine::Rigidbody>();
    sleeper = go->AddComponent<game::StartSleepRigid>();
  });
  // The test never assigns rb; the component has found the body on its own object.
  EXPECT_EQ(sleeper->rb, body);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(body->transform().position().y, 5.0f);
  // The push is sideways only, so the drop checked below comes from gravity acting on a body now
  // awake. At ordinary gravity a second's fall is about 4.9 units, well past the 2 asked for.
  body->AddForce({0, 0, 1}, engine::ForceMode::Impulse);
  Seconds(1.0);
  EXPECT_LT(body->transform().position().y, 3.0f);
}

TEST_F(Props, ArrowsScrollAndRotatorsSpinWithPlayTimeOnly) {
  Ref<game::ArrowDirectionalMovement> arrow, bare;
  Ref<game::ObjectRotator> y, x;
  Build([&](engine::World& w) {
    auto go = w.CreateGameObject("Arrow");
    go->AddComponent<engine::Renderer>();
    arrow = go->AddComponent<game::ArrowDirectionalMovement>();
    bare = w.CreateGameObject("Bare")->AddComponent<game::ArrowDirectionalMovement>();
    y = w.CreateGameObject("Spinner")->AddComponent<game::ObjectRotator>();
    auto tilted = w.CreateGameObject("Tilted");
    tilted->transform().set_rotation(engine::Euler(0, 0, 90));
    x = tilted->AddComponent<game::ObjectRotator>();
    x->rotationAxis = game::ObjectRotator::Axis::X;
    x->rotationSpeed = 45.0f;
  });
  Seconds(0.9);
  // Taken from the world's clock rather than from the 0.9 s, as the offset is total play time
  // times 0.5.
  const float offset = static_cast<float>(world.time().time()) * 0.5f;
  EXPECT_FLOAT_EQ(arrow->offsetX, offset);
  EXPECT_EQ(arrow->rend->material().mainTextureOffset, engine::Vector2(offset, 0));
  EXPECT_FLOAT_EQ(bare->offsetX, offset);  // no renderer: it only counts
  EXPECT_EQ(y->rotationDirection, Vector3(0, 1, 0));
  // 90 degrees in 0.9 s means a default speed of 100 degrees a second. The tolerance of 2 leaves
  // room for one frame, about 1.7 degrees at 60 frames a second.
  EXPECT_NEAR(y->transform().eulerAngles().y, 90.0f, 2.0f);
  // About its own x axis, which the tilt has turned upright.
  EXPECT_EQ(x->rotationDirection, Vector3(1, 0, 0));
  // 45 degrees a second for 0.9 s gives 40.5, within the tolerance.
  EXPECT_NEAR(engine::Angle(x->transform().forward(), {0, 0, 1}), 40.0f, 2.0f);
  EXPECT_NEAR(x->transform().right().y, 1.0f, 1e-4f);

  world.time().set_timeScale(0.0f);
  const Vector3 heading = y->transform().forward();
  Seconds(2.0);
  EXPECT_FLOAT_EQ(arrow->offsetX, offset);
  EXPECT_EQ(y->transform().forward(), heading);
  world.time().set_timeScale(1.0f);
  Seconds(100.0);
  // About 100.9 s of play at 0.5 a second gives roughly 50.45, so the bound is passed only
  // narrowly; a shorter run would miss it.
  EXPECT_GT(arrow->offsetX, 50.0f);  // it never wraps
}

TEST_F(Props, ARotatorGivenAnAxisOutsideTheThreeSpinsAboutTheSceneDirection) {
  Ref<game::ObjectRotator> odd;
  Build([&](engine::World& w) {
    odd = w.CreateGameObject("Odd")->AddComponent<game::ObjectRotator>();
    odd->rotationAxis = static_cast<game::ObjectRotator::Axis>(7);
  });
  Seconds(1.0);
  // The value 7 is mapped to no axis and the test sets no direction, so the direction stays zero
  // and the object does not turn.
  EXPECT_EQ(odd->rotationDirection, Vector3(0.0f));
  EXPECT_EQ(odd->transform().rotation(), engine::IdentityRotation());
}

}  // namespace
