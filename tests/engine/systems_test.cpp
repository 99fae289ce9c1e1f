#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace {

class Systems : public testing_support::WorldTest {};

struct Late : engine::System {
  int steps = 0;
  void PhysicsStep(engine::World&, float) override { ++steps; }
};

// Adds a second system from inside its own hook, as a contact callback that creates the first
// collider of another kind does.
struct Spawner : engine::System {
  void PhysicsStep(engine::World& w, float) override {
    if (!w.GetSystem<Late>()) w.AddSystem<Late>();
  }
};

TEST_F(Systems, SystemAddedDuringAHookJoinsTheSameLoop) {
  world.AddSystem<Spawner>();
  for (int i = 0; i < 63; ++i) world.AddSystem<engine::System>();  // the next one reallocates
  Frames(1);  // a 1/60 s frame holds no physics step yet
  Frames(1);
  const Late* late = world.GetSystem<Late>();
  ASSERT_TRUE(late);
  EXPECT_EQ(late ? late->steps : -1, 1);
}

// A system of the world pattern: one per world, made on first use, with its world when it takes
// one.
struct Counter : engine::WorldSystem<Counter> {
  int count = 0;
};
struct Named : engine::WorldSystem<Named> {
  explicit Named(engine::World& w) : world(&w) {}
  engine::World* world;
};

TEST_F(Systems, OfMakesOnePerWorldOnFirstUseAndFindsWhatWasAddedFirst) {
  EXPECT_EQ(Counter::Existing(world), nullptr);
  Counter::Of(world).count = 3;
  EXPECT_EQ(&Counter::Of(world), Counter::Existing(world));
  EXPECT_EQ(Counter::Current().count, 3);
  EXPECT_EQ(Named::Of(world).world, &world);

  engine::World other;
  EXPECT_EQ(Counter::Of(other).count, 0);
  Named& added = other.AddSystem<Named>(world);  // a program's own, made before anyone asks
  EXPECT_EQ(&Named::Of(other), &added);
}

}  // namespace
