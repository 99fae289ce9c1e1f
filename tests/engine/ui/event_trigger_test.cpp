#include "engine/ui/event_trigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bind.h"
#include "engine/pointer.h"
#include "support/world_fixture.h"

namespace {

// What it hears is written outside it, so that a call after it is gone would show.
class Pedal : public engine::Component {
 public:
  std::vector<std::string>* calls = nullptr;
  void Down() { calls->push_back("down"); }
  void Up() { calls->push_back("up"); }
};

class EventTriggerTest : public testing_support::WorldTest {};

TEST_F(EventTriggerTest, RunsItsBindingsWhenAFingerGoesDownAndLifts) {
  engine::Ref<engine::EventTrigger> trigger;
  engine::Ref<Pedal> pedal;
  std::vector<std::string> calls;
  Build([&](engine::World& w) {
    auto go = w.CreateGameObject("Brake");
    trigger = go->AddComponent<engine::EventTrigger>();
    pedal = w.CreateGameObject("Truck")->AddComponent<Pedal>();
    pedal->calls = &calls;
    trigger->onPointerDown.AddListener(engine::Bind(pedal, &Pedal::Down));
    trigger->onPointerUp.AddListener(engine::Bind(pedal, &Pedal::Up));
  });
  trigger->OnPointerDown({});
  trigger->OnPointerUp({});
  EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
  // Bound to its owner: once that is gone, nothing runs.
  world.Destroy(engine::Ref<engine::GameObject>(&pedal->gameObject()));
  Frames(1);
  trigger->OnPointerDown({});
  EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
  EXPECT_FALSE(Logged("Exception"));
}

}  // namespace
