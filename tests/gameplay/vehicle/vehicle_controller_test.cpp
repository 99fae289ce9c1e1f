/*
 * Tests the truck add-on piece by piece: counting airborne steps, turning towards the ground,
 * probing for it, and resetting or turning the truck. Most tests set `Inair` or `_groundHit`
 * themselves and then either run physics steps or call one method directly, so each result has a
 * single cause. The add-on shares its probe result with the aerodynamics component on the same
 * object, and reads the stored game mode both when it starts and while it runs. The last test
 * covers the manager's rule of one instance.
 */
#include "gameplay/vehicle/vehicle_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/vehicle/mardel_aero_dynamics.h"
#include "gameplay/vehicle/vehicle_controller_manager.h"
#include "platform/vehicle/truck_scene.h"
#include "state/save_data.h"
#include "support/world_fixture.h"

using engine::Ref;
using engine::Vector3;
using game::Mardel_AeroDynamics;
using game::VehicleController;

namespace {

// A layer number, not a mask: it goes through `Layers::Bit` wherever a mask is wanted.
constexpr int kGround = 8;

// The add-on on a bare object, with aerodynamics that leave `Inair` to the test (no stunt block,
// no car to step), over a slab on the ground layer.
class AddOn : public testing_support::WorldTest {
 protected:
  Ref<VehicleController> vc;
  Ref<Mardel_AeroDynamics> aero;

  void SetUp() override {
    Build([&](engine::World& w) {
      auto slab = w.CreateGameObject("Slab");
      slab->set_layer(kGround);
      // Centred half a unit down with a height of 1, the slab has its top at y = 0, the height the
      // probe test expects to hit.
      slab->transform().set_position({0, -0.5f, 0});
      slab->AddComponent<engine::BoxCollider>()->set_size({100, 1, 100});
      auto truck = w.CreateGameObject("Truck");
      truck->transform().set_position({0, 5, 0});
      aero = truck->AddComponent<Mardel_AeroDynamics>();
      vc = truck->AddComponent<VehicleController>();
      vc->AlignmentGround = vc->GroundLayer = engine::Layers::Bit(kGround);
    });
    Frames(1);
  }
  // Runs whole frames until n more physics steps are done. A frame of 1/60 s is shorter than a
  // step of 0.02 s, so it holds one step at most and the count is not overshot; the test of the
  // fortieth step relies on that.
  void Steps(int n) {
    const int64_t end = world.time().physicsStepCount() + n;
    while (world.time().physicsStepCount() < end) Frames(1);
  }
};

TEST_F(AddOn, CountsAirborneStepsInCareerStuntAndCityButNotInTheOpenWorld) {
  for (int mode : {0, 1, 2, 3}) {
    SCOPED_TRACE(mode);
    game::SaveData::CurrentMode = mode;
    aero->Inair = true;
    // The expected count comes from the physics clock, so `AirTime` is compared with the steps
    // that really ran.
    const int64_t before = world.time().physicsStepCount();
    Steps(200);
    const auto steps = static_cast<float>(world.time().physicsStepCount() - before);
    EXPECT_EQ(vc->AirTime, mode == 1 ? 0.0f : steps);
    aero->Inair = false;  // one grounded step starts the count again
    Steps(1);
    EXPECT_EQ(vc->AirTime, 0.0f);
  }
}

// Off screen: only its praise is used.
TEST_F(AddOn, InTheCityTheFortiethAirborneStepEarnsOnePraise) {
  game::SaveData::CurrentMode = 3;
  auto object = world.CreateGameObject("City");
  object->SetActive(false);
  auto city = object->AddComponent<game::CityController>();
  // The object is switched off before the controller is added, so the instance is set by hand.
  game::CityController::instance = city;
  aero->Inair = true;
  // One step short of the praise, which pins it to the fortieth step and not an earlier one.
  Steps(39);
  EXPECT_FALSE(city->IsInJump);
  Steps(1);
  EXPECT_TRUE(city->IsInJump);
}

TEST_F(AddOn, AirborneOverFoundGroundItTurnsItsUndersideToTheGround) {
  vc->transform().set_rotation(engine::Euler(0, 0, 30));
  aero->Inair = true;
  // Set by hand, as this truck has no `Point1Z` marker for the probe to start from.
  vc->_groundHit = true;
  Steps(1);
  // A tenth of the way per step (5 a second over 0.02 s).
  EXPECT_NEAR(engine::Angle(vc->transform().up(), engine::kUp), 27.0f, 0.1f);
  // From 27 degrees, 60 more steps of a tenth each leave 27 * 0.9^60, about 0.05 degrees.
  Steps(60);
  EXPECT_LT(engine::Angle(vc->transform().up(), engine::kUp), 0.1f);
}

TEST_F(AddOn, AnUpsideDownTruckOverFlatGroundIsTurnedOverWithoutBreakingItsRotation) {
  // Here the truck's up and the ground's normal point in exactly opposite directions, so no single
  // axis leads from one to the other. A careless computation would divide by zero and fill the
  // rotation with NaN.
  vc->transform().set_rotation(engine::Euler(0, 0, 180));
  aero->Inair = true;
  vc->_groundHit = true;
  Steps(80);
  const engine::Quaternion q = vc->transform().rotation();
  ASSERT_FALSE(std::isnan(q.w) || std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z));
  EXPECT_LT(engine::Angle(vc->transform().up(), engine::kUp), 1.0f);
}

TEST_F(AddOn, AlignmentAndProbeSeeOnlyTheirLayers) {
  vc->transform().set_rotation(engine::Euler(0, 0, 30));
  // Nothing stands on this layer, so the alignment finds no ground and the tilt of 30 degrees
  // stays.
  vc->AlignmentGround = engine::Layers::Bit(kGround + 1);
  vc->AlignToGround();
  EXPECT_NEAR(engine::Angle(vc->transform().up(), engine::kUp), 30.0f, 1e-3f);

  vc->ApplyDownForce();  // no marker: no ground
  EXPECT_FALSE(vc->_groundHit);
  Build([&](engine::World& w) {
    vc->Point1Z = w.CreateGameObject("Point1Z", &vc->transform());
    // Three units ahead along z, the axis the truck is tilted about, so the marker stays level
    // with the truck and above the slab.
    vc->Point1Z->transform().set_localPosition({0, 0, 3});
  });
  vc->ApplyDownForce();
  EXPECT_TRUE(vc->_groundHit);
  EXPECT_TRUE(aero->GroundHit);
  EXPECT_NEAR(vc->_point1ZRay.point.y, 0.0f, 1e-3f);
  // The last probe hit, so this one shows that a miss clears the result on both components instead
  // of leaving the old one.
  vc->GroundLayer = engine::Layers::Bit(kGround + 1);
  vc->ApplyDownForce();
  EXPECT_FALSE(vc->_groundHit);
  EXPECT_FALSE(aero->GroundHit);
}

TEST_F(AddOn, TheCityProbesOnlyTheRoad) {
  // The layer's name and the mode are both set before the new truck starts, because the mask is
  // chosen at that moment.
  world.layers().SetName(9, "Road");
  game::SaveData::CurrentMode = 3;
  Ref<VehicleController> city;
  Build([&](engine::World& w) {
    city = w.CreateGameObject("CityTruck")->AddComponent<VehicleController>();
  });
  Frames(1);
  EXPECT_EQ(city->GroundLayer, engine::Layers::Bit(9));
  EXPECT_EQ(vc->GroundLayer, engine::Layers::Bit(kGround));  // started before the mode changed
}

TEST_F(AddOn, TheFirstAddOnAliveIsTheInstance) {
  EXPECT_EQ(VehicleController::Instance(), vc);
  Ref<VehicleController> second;
  Build([&](engine::World& w) {
    second = w.CreateGameObject("Second")->AddComponent<VehicleController>();
  });
  EXPECT_EQ(VehicleController::Instance(), vc);
  world.Destroy(Ref<engine::GameObject>(&vc->gameObject()));
  Frames(1);
  Ref<VehicleController> third;
  Build([&](engine::World& w) {
    third = w.CreateGameObject("Third")->AddComponent<VehicleController>();
  });
  // The second add-on is still alive but does not move up when the first goes: it came while the
  // place was taken. The third finds it empty and takes it.
  EXPECT_EQ(VehicleController::Instance(), third);
}

TEST_F(AddOn, SwitchesTheManagersCameraBackToTheChaseView) {
  vc->SwitchCameratoTPS();  // no manager: nothing
  Ref<game::VehicleControllerManager> manager;
  Build([&](engine::World& w) {
    manager = w.CreateGameObject("VehicleControllerManager")
                  ->AddComponent<game::VehicleControllerManager>();
  });
  vc->SwitchCameratoTPS();  // no camera: nothing
  Build([&](engine::World& w) {
    manager->Camera = w.CreateGameObject("Korv_Camera")->AddComponent<vehicle::VehicleCamera>();
  });
  // Set to another mode first, so that the change to the chase view can be seen.
  manager->Camera->cameraMode = vehicle::CameraMode::Cinematic;
  vc->SwitchCameratoTPS();
  EXPECT_EQ(manager->Camera->cameraMode, vehicle::CameraMode::Chase);
}

TEST_F(AddOn, ResetCarLiftsThePlayersTruckUprightOnItsHeading) {
  vc->ResetCar();  // no player truck: nothing
  Ref<vehicle::CarController> truck;
  Build([&](engine::World& w) { truck = truck_scene::Truck(w, {5, 0, 7}); });
  Frames(1);
  // Pitch, heading and roll are all non-zero, so the checks can tell that only the heading of 70
  // survives. The truck that moves is the player's, not the object `vc` sits on.
  truck->transform().set_rotation(engine::Euler(20, 70, 100));
  const Vector3 before = truck->transform().position();
  vc->ResetCar();
  EXPECT_LT(engine::Distance(truck->transform().position(), before + Vector3(0, 3, 0)), 1e-4f);
  const Vector3 e = truck->transform().eulerAngles();
  EXPECT_NEAR(e.y, 70.0f, 1e-3f);
  EXPECT_LT(engine::Angle(truck->transform().up(), engine::kUp), 1e-2f);
}

TEST_F(AddOn, RotatesAboutTheWorldUpAtItsTurnRate) {
  vc->transform().set_rotation(engine::Euler(0, 10, 20));
  // The heading goes from 10 to 16 while the roll stays at 20. A turn about the truck's own tilted
  // up axis would disturb the other angles as well.
  vc->RotateWhileInAir();  // a frame of 1/60 s: 6 degrees
  EXPECT_NEAR(vc->transform().eulerAngles().y, 16.0f, 1e-2f);
  EXPECT_NEAR(vc->transform().eulerAngles().z, 20.0f, 1e-2f);
}

TEST(VehicleControllerManager, ASecondManagerRemovesItsOwnObject) {
  engine::World world;
  Ref<game::VehicleControllerManager> first, second;
  {
    engine::World::BuildScope scope(world);
    first = world.CreateGameObject("A")->AddComponent<game::VehicleControllerManager>();
    second = world.CreateGameObject("B")->AddComponent<game::VehicleControllerManager>();
  }
  world.StepFrames(1);
  EXPECT_EQ(game::VehicleControllerManager::Instance(), first);
  // A Ref turns false once its object is destroyed. The search that includes inactive objects then
  // shows that B is gone and not merely switched off.
  EXPECT_FALSE(second);
  EXPECT_FALSE(world.FindIncludingInactive("B"));
}

}  // namespace
