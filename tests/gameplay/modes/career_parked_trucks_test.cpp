/*
 * The fixture builds a controller by hand with ten truck templates, eighteen parked trucks and the
 * objects of the driver on foot. DummyCarDetect stores the slot the driver stands at and shows the
 * button; CarEnter then uses that slot to spawn a truck, hide the parked one and switch cameras
 * and canvases. The tests therefore call the two in this order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/modes/career_controller.h"
#include "gameplay/world/dummy_car.h"
#include "state/save_data.h"
#include "support/world_fixture.h"

// Getting from foot into a parked truck, on a small scene of its own: the level scenes hold no
// parked trucks and no driver on foot.

namespace {

using engine::GameObject;
using engine::Ref;
using game::CareerController;

class ParkedTrucks : public testing_support::WorldTest {
 protected:
  // There are more slots than the ten templates, so several slots have to share a truck.
  static constexpr int kSlots = 18;

  Ref<CareerController> career;
  // Kept in the same order as the controller's DummyPlayers, so one slot number indexes both.
  std::vector<Ref<game::DummyCar>> parked;

  ParkedTrucks() {
    Build([&](engine::World& w) {
      career = w.CreateGameObject("CareerController")->AddComponent<CareerController>();
      // Switched off so that its own start-up does not run on this scene; the tests call its
      // methods directly.
      career->set_enabled(false);  // no level to set up here
      for (int i = 0; i < 10; ++i) {
        const std::string name = "Truck" + std::to_string(i + 1);
        // The builder is empty because the tests need just the name, which the spawned truck
        // carries with "(Clone)" added.
        career->Players.push_back({name, [](GameObject&) {}});
      }
      for (int slot = 0; slot < kSlots; ++slot) {
        auto truck = w.CreateGameObject("Parked" + std::to_string(slot));
        // Slots stand 10 apart, so a truck spawned at the wrong slot has a visibly different
        // position.
        truck->transform().set_position({10.0f * slot, 0, 50});
        // Turned by 90 degrees so that a spawned truck that copied the parked rotation could be
        // told from one set upright and unturned.
        truck->transform().set_rotation(engine::Euler(0, 90, 0));
        auto dummy = truck->AddComponent<game::DummyCar>();
        dummy->Index = slot;
        dummy->Indicator = w.CreateGameObject("Indicator", &truck->transform());
        dummy->Zone = w.CreateGameObject("Zone", &truck->transform());
        career->DummyPlayers.push_back(truck);
        parked.push_back(dummy);
      }
      career->Character = w.CreateGameObject("Character");
      career->CharacterCanvas = w.CreateGameObject("CharacterCanvas");
      career->CharacterCamera = w.CreateGameObject("CharacterCamera");
      career->CharacterSpawnPos = w.CreateGameObject("CharacterSpawnPos");
      career->CharacterSpawnPos->transform().set_position({1, 0, 2});
      career->CarEnterBtn = w.CreateGameObject("CarEnterBtn");
      // The button and the driving camera and canvas start hidden, as they do for a driver on
      // foot, so each later switch is a real change.
      career->CarEnterBtn->SetActive(false);
      career->Korv_Camera = w.CreateGameObject("Korv_Camera");
      career->Korv_Canvas = w.CreateGameObject("Korv_Canvas");
      career->Korv_Camera->SetActive(false);
      career->Korv_Canvas->SetActive(false);
    });
  }
};

TEST_F(ParkedTrucks, TheDriverAtAParkedTruckSeesTheGetInButtonUntilHeWalksOff) {
  career->DummyCarDetect(13, true);
  // The slot is remembered here because CarEnter takes no argument.
  EXPECT_EQ(career->DummyCarIndex, 13);
  EXPECT_TRUE(career->CarEnterBtn->activeSelf());
  career->DummyCarDetect(13, false);
  EXPECT_FALSE(career->CarEnterBtn->activeSelf());
}

TEST_F(ParkedTrucks, GettingInSpawnsTheSlotsTemplateWhereTheParkedTruckStood) {
  struct Case {
    int slot;
    const char* truck;
  };
  // The truck's number does not simply follow the slot: slot 2 gives Truck3, but slot 13 gives
  // Truck9 and slot 12 gives Truck2.
  for (const Case c : {Case{13, "Truck9(Clone)"}, Case{17, "Truck8(Clone)"},
                       Case{2, "Truck3(Clone)"}, Case{12, "Truck2(Clone)"}}) {
    SCOPED_TRACE(c.slot);
    // Empty in the first round; from the second on it holds the truck of the round before, which
    // must stay active when another is entered.
    const Ref<GameObject> earlier = career->Korv_Player;
    career->DummyCarDetect(c.slot, true);
    career->CarEnter();
    // An assertion, since the checks below go through the reference.
    ASSERT_TRUE(career->Korv_Player);
    EXPECT_EQ(career->Korv_Player->name(), c.truck);
    EXPECT_EQ(career->Korv_Player->transform().position(),
              career->DummyPlayers[c.slot]->transform().position());
    EXPECT_EQ(career->Korv_Player->transform().rotation(), engine::IdentityRotation());
    EXPECT_FALSE(career->DummyPlayers[c.slot]->activeSelf());
    // activeSelf is an object's own flag and hiding its parent does not change it, so the
    // indicator and the zone must each have been switched off themselves.
    EXPECT_FALSE(parked[c.slot]->Indicator->activeSelf());
    EXPECT_FALSE(parked[c.slot]->Zone->activeSelf());
    EXPECT_TRUE(career->Korv_Player->activeSelf());
    EXPECT_TRUE(career->Korv_Camera->activeSelf());
    EXPECT_TRUE(career->Korv_Canvas->activeSelf());
    EXPECT_FALSE(career->Character->activeSelf());
    EXPECT_FALSE(career->CharacterCanvas->activeSelf());
    EXPECT_FALSE(career->CharacterCamera->activeSelf());
    if (earlier) {
      EXPECT_TRUE(earlier->activeSelf());  // left in the scene
    }
  }
}

// A slot with no parked truck, or whose template the scene lacks, leaves the driver on foot.
TEST_F(ParkedTrucks, WithoutTheParkedTruckOrItsTemplateTheDriverStaysOnFoot) {
  // Slot -1 lies before the first parked truck and 40 behind the last. Slot 11 has a parked truck,
  // so there the missing template is what counts.
  for (int slot : {-1, 11, 40}) {
    SCOPED_TRACE(slot);
    // Cuts the templates down to Truck1 to Truck5, which leaves slot 11 without its own.
    if (slot == 11) career->Players.resize(5);
    career->DummyCarDetect(slot, true);
    career->CarEnter();
    EXPECT_FALSE(career->Korv_Player);
    EXPECT_TRUE(career->Character->activeSelf());
  }
}

TEST_F(ParkedTrucks, TheDriverOnFootIsPutBackUprightAtHisSpawnPoint) {
  // Moved away and tipped over, so both the position and the rotation have to be put back.
  career->Character->transform().set_position({40, 3, -7});
  career->Character->transform().set_rotation(engine::Euler(80, 10, 0));
  career->ResetCharacter();
  EXPECT_EQ(career->Character->transform().position(), engine::Vector3(1, 0, 2));
  EXPECT_EQ(career->Character->transform().rotation(), engine::IdentityRotation());
  EXPECT_TRUE(career->Character->activeSelf());
}

}  // namespace
