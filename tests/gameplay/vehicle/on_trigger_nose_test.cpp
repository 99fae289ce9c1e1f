/*
 * Calls the trigger callbacks of a zone by hand and watches its two separate effects: a press held
 * on the assigned button, and a flag raised on the manager when the truck comes in fast. Either
 * target may be absent without stopping the other effect.
 */
#include "gameplay/vehicle/on_trigger_nose.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "gameplay/vehicle/vehicle_controller.h"
#include "gameplay/vehicle/vehicle_controller_manager.h"
#include "platform/vehicle/car_controller.h"
#include "support/world_fixture.h"

using engine::Ref;

namespace {

// The zone's callbacks called as the physics would, with a truck whose speed the test sets.
class NoseZone : public testing_support::WorldTest {
 protected:
  Ref<game::OnTriggerNose> zone;
  Ref<game::Mardel_UIController> button;
  Ref<game::VehicleControllerManager> manager;
  Ref<vehicle::CarController> car;
  Ref<engine::Collider> collider;

  void SetUp() override {
    Build([&](engine::World& w) {
      zone = w.CreateGameObject("NoseZone")->AddComponent<game::OnTriggerNose>();
      button = w.CreateGameObject("Gas")->AddComponent<game::Mardel_UIController>();
      zone->mardel_UIController = button;
      manager = w.CreateGameObject("VehicleControllerManager")
                    ->AddComponent<game::VehicleControllerManager>();
      auto truck = w.CreateGameObject("Truck");
      // The zone goes by this tag on the collider's own object.
      truck->set_tag("Player");
      collider = truck->AddComponent<engine::BoxCollider>();
      car = truck->AddComponent<vehicle::CarController>();
      truck->AddComponent<game::VehicleController>();
    });
    Frames(1);
  }
};

TEST_F(NoseZone, HoldsItsButtonWhileTheTruckIsInsideAndMarksAFastEntry) {
  // Just under the limit: the button is pressed but the flag stays down. The entry at 150 below
  // raises it, so the limit itself counts as fast.
  car->speed = 149.0f;
  zone->OnTriggerEnter(*collider);
  EXPECT_TRUE(button->isPressing);
  EXPECT_FALSE(manager->isCinimaticCamera);
  // A button held by the zone ramps as under a finger, reaching 1 well within this time.
  Seconds(0.5);
  EXPECT_FLOAT_EQ(button->input, 1.0f);
  zone->OnTriggerExit(*collider);
  EXPECT_FALSE(button->isPressing);
  car->speed = 150.0f;
  zone->OnTriggerEnter(*collider);
  EXPECT_TRUE(manager->isCinimaticCamera);
}

TEST_F(NoseZone, OnlyThePlayersPartsCountAndMissingPiecesAreSkipped) {
  // Well above the limit, so only the tag can keep the flag down.
  car->speed = 200.0f;
  collider->gameObject().set_tag("Untagged");
  zone->OnTriggerEnter(*collider);
  EXPECT_FALSE(button->isPressing);
  EXPECT_FALSE(manager->isCinimaticCamera);
  collider->gameObject().set_tag("Player");
  zone->mardel_UIController = nullptr;
  zone->OnTriggerEnter(*collider);  // no button: only the flag
  EXPECT_TRUE(manager->isCinimaticCamera);
  // Leaving without a button assigned must be harmless too.
  zone->OnTriggerExit(*collider);
  world.Destroy(Ref<engine::GameObject>(&manager->gameObject()));
  Frames(1);
  zone->mardel_UIController = button;
  zone->OnTriggerEnter(*collider);  // no manager: only the press
  EXPECT_TRUE(button->isPressing);
  EXPECT_FALSE(Logged("Exception"));
}

}  // namespace
