#include "gameplay/world/finish_trigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "gameplay/modes/level_scene_fixture.h"
#include "gameplay/vehicle/vehicle_controller.h"
#include "platform/vehicle/car_inputs.h"
#include "state/sound_manager.h"

// The finish gates of the lanes, and level 0 driven from its spawn point to its end.

namespace {

using engine::GameObject;
using engine::Ref;
using game::SaveData;

class FinishLine : public testing_support::LevelSceneTest {
 protected:
  Ref<game::FinishTrigger> Gate(int level) {
    return career()
        .Levels[level]
        ->transform()
        .Find("FinishTrigger")
        ->gameObject()
        .GetComponent<game::FinishTrigger>();
  }
  // Sets the truck down short of the gate, rolling toward it.
  void RollInto(const Ref<game::FinishTrigger>& gate) {
    const engine::Vector3 at = gate->transform().position();
    career().Korv_Player->transform().set_position({at.x, 0.1f, at.z - 8.0f});
    Truck()->Rigid()->set_velocity({0, 0, 12});
    for (int i = 0; i < 60 && !gate->isFinish; ++i) Frames(1);
  }
  bool Applause() { return game::SoundManager::instance->CompleteSource->isPlaying(); }
};

TEST_F(FinishLine, TheGateTakesTheTruckPlaysTheCutSceneAndCompletesTenSecondsLater) {
  SaveData::Coins = 0;
  PlayCareer(1);
  career().ObjectiveOk();
  auto gate = Gate(1);
  RollInto(gate);
  ASSERT_TRUE(gate->isFinish);
  EXPECT_TRUE(gate->Confetti->activeSelf());
  EXPECT_FALSE(career().Korv_Canvas->activeSelf());
  EXPECT_FALSE(career().Korv_Player->GetComponent<game::VehicleController>()->enabled());
  auto inputs = career().Korv_Player->GetComponent<vehicle::CarInputs>();
  EXPECT_FALSE(inputs->enabled());
  EXPECT_EQ(inputs->steerInput, -1.0f);
  EXPECT_FLOAT_EQ(Truck()->Rigid()->drag(), 3.5f);
  career().PauseBtn();  // real time: a pause does not stretch it
  Seconds(0.6);
  EXPECT_TRUE(gate->Fader->activeSelf());
  EXPECT_TRUE(career().Korv_Player->activeSelf());
  Seconds(0.5);
  EXPECT_FALSE(gate->Fader->activeSelf());
  EXPECT_FALSE(career().Korv_Player->activeSelf());
  EXPECT_FALSE(career().Korv_Camera->activeSelf());
  EXPECT_TRUE(gate->Cutscene->activeSelf());
  EXPECT_EQ(testing_support::TextOf(world, "Cutscene/Caption"),
            "THE TRUCK ROLLS HOME TO THE DEPOT");
  EXPECT_FALSE(Truck()->engineRunning);
  Seconds(8.8);
  EXPECT_FALSE(career().isCompleted);
  Seconds(0.2);
  EXPECT_TRUE(career().isCompleted);
  EXPECT_FALSE(gate->Cutscene->activeSelf());
  EXPECT_FALSE(gate->Confetti->activeSelf());
  Seconds(2.1);
  EXPECT_TRUE(career().Complete_Panel->activeInHierarchy());
  EXPECT_EQ(SaveData::Coins.Get(), 250);
}

// Completed by its last bag, the level pays once, though the truck then rolls through the gate.
TEST_F(FinishLine, AGateReachedAfterTheObjectivePaysNothingMore) {
  SaveData::Coins = 0;
  PlayCareer(0);
  for (int i = 0; i < 5; ++i) career().TrashCollected();
  RollInto(Gate(0));
  ASSERT_TRUE(Gate(0)->isFinish);
  Seconds(12.0);
  EXPECT_EQ(SaveData::Coins.Get(), 200);
}

TEST_F(FinishLine, WithoutItsEffectsTheGateKeepsItsTimings) {
  PlayCareer(4);
  auto gate = Gate(4);
  gate->Fader = nullptr;
  gate->Cutscene = nullptr;
  gate->Confetti = nullptr;
  RollInto(gate);
  Seconds(9.9);
  EXPECT_FALSE(career().isCompleted);
  Seconds(0.2);
  EXPECT_TRUE(career().isCompleted);
}

TEST_F(FinishLine, OnlyTheTruckFiresTheGateAndOnlyOnce) {
  PlayCareer(0);
  auto gate = Gate(0);
  Build([&](engine::World& w) {
    auto walker = w.CreateGameObject("Character");
    walker->set_tag("Character");
    walker->transform().set_position(gate->transform().position() + engine::Vector3(0, 1, 0));
    walker->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
    walker->AddComponent<engine::BoxCollider>();
  });
  Seconds(0.2);
  EXPECT_FALSE(gate->isFinish);
  RollInto(gate);
  ASSERT_TRUE(gate->isFinish);
  Seconds(11.0);
  int completions = 0;
  for (const auto& e : Events()) completions += e == "ZR_Career_LevelCompleted0";
  EXPECT_EQ(completions, 1);
  // Another part of the truck touching the gate after the cut-scene starts it no second time.
  gate->OnTriggerEnter(*career().Korv_Player->GetComponentInChildren<engine::Collider>(true));
  Frames(1);
  EXPECT_FALSE(gate->Confetti->activeSelf());
}

// A gate in a scene without a level controller, as in the city, ignores the truck.
TEST_F(FinishLine, WithoutALevelControllerTheGateStaysArmed) {
  PlayCareer(0);
  auto gate = Gate(0);
  world.Destroy(Ref<GameObject>(&career().gameObject()));
  Frames(1);
  ASSERT_FALSE(game::CareerController::instance);
  auto truck = world.FindObjectOfType<vehicle::CarController>();
  const engine::Vector3 at = gate->transform().position();
  truck->transform().set_position({at.x, 0.1f, at.z - 8.0f});
  truck->Rigid()->set_velocity({0, 0, 12});
  Seconds(2.0);
  EXPECT_FALSE(gate->isFinish);
  EXPECT_FALSE(gate->Confetti->activeSelf());
}

// Held at full throttle from the spawn point, the slowest truck takes level 0's bags one by one,
// flies off its ramp long enough for a praise, and completes with the fifth.
TEST_F(FinishLine, AStraightDriveOnLevelZeroCollectsItsBagsInOrder) {
  PlayCareer(0, 0);
  career().ObjectiveOk();
  career().Gas->isPressing = true;
  std::vector<std::string> counts;
  bool praised = false;
  for (int i = 0; i < 60 * 60 && !career().isCompleted; ++i) {
    Frames(1);
    const std::string now = Text(career().Collection_Text);
    if (counts.empty() || counts.back() != now) counts.push_back(now);
    for (const auto& popUp : {career().Amazing, career().Wow, career().Great, career().Crazy})
      praised = praised || popUp->activeSelf();
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"TRASH: 0 / 5", "TRASH: 1 / 5", "TRASH: 2 / 5",
                                              "TRASH: 3 / 5", "TRASH: 4 / 5", "TRASH: 5 / 5"}));
  EXPECT_TRUE(praised);
  EXPECT_TRUE(career().isCompleted);
  EXPECT_FALSE(Gate(0)->isFinish);  // removed before it reached the gate
  Seconds(2.1);
  EXPECT_FALSE(Gate(0)->isFinish);
  EXPECT_TRUE(career().Complete_Panel->activeInHierarchy());
}

}  // namespace
