/*
 * Checks the assembled level truck: its parts and component order, and how its aerodynamics,
 * add-on, damage and camera work together while it drives, flies, lands and hits things. Each test
 * builds the level, adds a ramp, zone or wall where it needs one, and then runs frames with the
 * buttons or a set velocity. Short-lived states such as air time or camera trauma are sampled
 * frame by frame, since they may be gone by the end of a run. The game mode is static state and is
 * set before the level is built.
 */
#include "scenes/level_truck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gameplay/vehicle/mardel_aero_dynamics.h"
#include "gameplay/vehicle/on_trigger_nose.h"
#include "gameplay/vehicle/player_damage.h"
#include "gameplay/vehicle/player_stats.h"
#include "gameplay/vehicle/vehicle_controller.h"
#include "platform/vehicle/scene_manager.h"
#include "state/save_data.h"
#include "support/driving_scene.h"

using engine::Ref;
using engine::Vector3;
using game::Mardel_AeroDynamics;
using game::VehicleController;

namespace {

class LevelTruck : public testing_support::DrivingTest {
 protected:
  Ref<VehicleController> vc() const { return truck->GetComponent<VehicleController>(); }
  Ref<Mardel_AeroDynamics> aero() const { return truck->GetComponent<Mardel_AeroDynamics>(); }
  // Frames until `done` holds, at most `seconds` of play.
  template <class F>
  bool Until(F done, double seconds) {
    // The condition is tested before each frame, so one that already holds costs no time. At 60
    // frames a second, a limit of 5.0 allows 300 frames; the final call also accepts a condition
    // that came true on the last of them.
    for (int i = 0; i < seconds * 60 && !done(); ++i) Frames(1);
    return done();
  }
};

TEST_F(LevelTruck, IsOneTaggedTruckWhoseRootCarriesTheCarAndItsFirstCollider) {
  BuildLevel();
  engine::GameObject& root = truck->gameObject();
  EXPECT_EQ(root.name(), "Truck(Clone)");
  std::vector<engine::GameObject*> parts{&root};
  // Walks the whole tree breadth first, with the vector as its own queue. The loop goes by index
  // because push_back may move the elements, which would invalidate an iterator.
  for (size_t i = 0; i < parts.size(); ++i)
    for (engine::Transform* child : parts[i]->transform().children())
      parts.push_back(&child->gameObject());
  for (const engine::GameObject* part : parts) EXPECT_EQ(part->tag(), "Player") << part->name();
  // Physics steps run in creation order: the car, then the aerodynamics, then the add-on.
  const auto& components = root.components();
  // Gives a component's place in the root's list by comparing addresses. One that is not found
  // gets the list's size.
  auto at = [&](const auto* wanted) {
    return std::find_if(components.begin(), components.end(),
                        [&](const auto& c) { return c.get() == wanted; }) -
           components.begin();
  };
  EXPECT_LT(at(truck.get()), at(aero().get()));
  EXPECT_LT(at(aero().get()), at(vc().get()));
  EXPECT_LT(at(root.GetComponent<engine::Collider>().get()), at(truck.get()));
  EXPECT_EQ(aero()->Wheels.size(), 4u);
  EXPECT_EQ(aero()->playerStats, vc());
  EXPECT_TRUE(vc()->Point1Z);
  auto stats = root.GetComponent<game::PlayerStats>();
  ASSERT_TRUE(stats);
  EXPECT_FALSE(stats->TyreEffect->activeSelf());
  EXPECT_EQ(vehicle::SceneManager::activePlayerVehicle(), truck);
  EXPECT_TRUE(aero()->isGrounded);
  EXPECT_FALSE(aero()->Inair);
  EXPECT_TRUE(truck->isGrounded);
}

TEST_F(LevelTruck, AFlightOffARampCountsItsAirTimeLandsLevelAndShakesTheCameraOnce) {
  game::SaveData::CurrentMode = 2;
  BuildLevel();
  Ramp(60.0f, 15.0f, 24.0f);
  // Both the rig and the manager start in the cinematic state, so that the landing has something
  // to switch back.
  camera.rig->cameraMode = vehicle::CameraMode::Cinematic;
  manager->isCinimaticCamera = true;
  Press(*controls.Gas);
  ASSERT_TRUE(Until([&] { return aero()->Inair; }, 20.0)) << truck->transform().position().z;
  EXPECT_GT(truck->speed, 40.0f);
  // Gas is let go in the air, so the truck lands and rolls on without throttle.
  Release(*controls.Gas);
  float most_air = 0.0f, last_trauma = 0.0f;
  int shakes = 0;
  // Six seconds cover the flight and the landing. AirTime is back at zero by the end, so its peak
  // has to be caught on the way.
  for (int i = 0; i < 6 * 60; ++i) {
    Frames(1);
    most_air = std::max(most_air, vc()->AirTime);
    // A shake is a rise in trauma from one frame to the next; the fading afterwards does not
    // count. Values of 0, 0.8, 0.7, 0.6 would make one shake, while a second rise would make two.
    if (camera.shake->_trauma > last_trauma) ++shakes;
    last_trauma = camera.shake->_trauma;
  }
  EXPECT_GT(most_air, 40.0f);  // long enough for a praise
  EXPECT_EQ(vc()->AirTime, 0.0f);
  EXPECT_EQ(shakes, 1);
  EXPECT_EQ(camera.rig->cameraMode, vehicle::CameraMode::Chase);
  EXPECT_FALSE(manager->isCinimaticCamera);
  EXPECT_FALSE(aero()->CameraShake);
  EXPECT_TRUE(aero()->isGrounded);
  EXPECT_GT(truck->transform().up().y, 0.98f);  // came down on its wheels
  // The drag the truck ends up with on the ground must be its current driving drag again.
  EXPECT_FLOAT_EQ(vc()->Rigidbody->drag(), vc()->CurrentDrag);
  EXPECT_GT(truck->transform().position().z, 100.0f);
}

TEST_F(LevelTruck, WithoutCamShakeALandingNeitherShakesNorSwitchesTheCamera) {
  BuildLevel();
  manager->CamShake = false;
  Ramp(60.0f, 15.0f, 24.0f);
  camera.rig->cameraMode = vehicle::CameraMode::Cinematic;
  Press(*controls.Gas);
  ASSERT_TRUE(Until([&] { return aero()->Inair; }, 20.0));
  // Waits for touchdown as well, because a truck still in the air could not show that the landing
  // leaves the camera alone.
  ASSERT_TRUE(Until([&] { return aero()->isGrounded; }, 5.0));
  // A few more frames give a late reaction to the landing the chance to show.
  Frames(5);
  EXPECT_EQ(camera.shake->_trauma, 0.0f);
  EXPECT_EQ(camera.rig->cameraMode, vehicle::CameraMode::Cinematic);
}

TEST_F(LevelTruck, DrivingOnTheGroundNeverShakesTheCamera) {
  BuildLevel();
  Press(*controls.Gas);
  Press(*controls.Right);
  for (int i = 0; i < 8 * 60; ++i) {
    Frames(1);
    // Checked on each of the 480 frames, since a brief shake could have faded before the end. The
    // assertion stops at the first frame that fails.
    ASSERT_EQ(camera.shake->_trauma, 0.0f);
  }
  // Without this speed check, a truck that never moved would pass the test.
  EXPECT_GT(truck->absoluteSpeed, 30.0f);
  EXPECT_EQ(vc()->AirTime, 0.0f);
}

TEST_F(LevelTruck, ANoseZoneHoldsItsButtonWhileTheTruckPassesAndMarksAFastOne) {
  BuildLevel();
  Ref<game::OnTriggerNose> zone;
  Build([&](engine::World& w) {
    auto go = w.CreateGameObject("NoseZone");
    // With a length of 20 centred on z = 40, the zone reaches from z = 30 to z = 50.
    go->transform().set_position({0, 2, 40});
    auto box = go->AddComponent<engine::BoxCollider>();
    box->set_size({10, 4, 20});
    box->set_isTrigger(true);
    zone = go->AddComponent<game::OnTriggerNose>();
    // The zone is given the gas button, so its hold can be read from isPressing although the test
    // never presses gas itself.
    zone->mardel_UIController = controls.Gas;
  });
  // At 45 m/s the 20 m of the zone pass in under half a second, well within the waits of three
  // seconds below.
  truck->Rigid()->set_velocity({0, 0, 45});  // 162 km/h
  ASSERT_TRUE(Until([&] { return controls.Gas->isPressing; }, 3.0));
  EXPECT_TRUE(manager->isCinimaticCamera);  // the zone saw the root, with car and add-on
  ASSERT_TRUE(Until([&] { return !controls.Gas->isPressing; }, 3.0));
  // The zone begins at z = 30, so a position past 45 shows that the button was held through the
  // zone and not just touched at its near edge.
  EXPECT_GT(truck->transform().position().z, 45.0f);
}

TEST_F(LevelTruck, InTheOpenWorldAKnockOnAWallStartsTheCoolDown) {
  game::SaveData::CurrentMode = 1;
  BuildLevel();
  Ref<engine::GameObject> wall;
  Build([&](engine::World& w) {
    wall = w.CreateGameObject("Wall");
    wall->transform().set_position({0, 2, 30});
    // The wall is 1 m thick around z = 30, which puts its near face at 29.5, straight ahead of the
    // truck.
    wall->AddComponent<engine::BoxCollider>()->set_size({20, 4, 1});
  });
  auto damage = truck->GetComponent<game::PlayerDamage>();
  Press(*controls.Gas);
  // CanHit turning false is the sign of the knock; the cool-down is timed from here.
  ASSERT_TRUE(Until([&] { return !damage->CanHit; }, 10.0));
  Release(*controls.Gas);
  // The two waits bracket a cool-down of about three seconds: still closed after 2.9, open again
  // by 3.1.
  Seconds(2.9);
  EXPECT_FALSE(damage->CanHit);
  Seconds(0.2);
  EXPECT_TRUE(damage->CanHit);
}

}  // namespace
