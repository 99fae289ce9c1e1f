#include <gtest/gtest.h>

#include "engine/pointer.h"
#include "gameplay/modes/level_scene_fixture.h"
#include "gameplay/world/jumper.h"
#include "gameplay/world/magnetic_platform.h"

namespace {

class StuntZones : public testing_support::LevelSceneTest {
 protected:
  template <class T>
  engine::Ref<T> Zone(const char* name) {
    auto go = world.Find(name);
    return go ? go->GetComponent<T>() : engine::Ref<T>();
  }
};

// The right column at full throttle: over the first ramp, thrown high by the pad, over the
// second ramp, pulled at on the platform and on to the park's end.
TEST_F(StuntZones, ARunAtFullThrottleMeetsAPadThenAPlatform) {
  Play(2, 1);
  career().ObjectiveOk();
  auto pad = Zone<game::Jumper>("Jumper1");
  auto platform = Zone<game::MagneticPlatform>("MagneticPlatform1");
  ASSERT_TRUE(pad && platform);
  career().Gas->OnPointerDown({});
  float highest = 0.0f;
  bool pulled = false;
  for (int i = 0; i < 60 * 21; ++i) {
    Frames(1);
    if (pad->rb) highest = std::max(highest, Truck()->transform().position().y);
    pulled = pulled || platform->isCarInTrigger;
  }
  ASSERT_TRUE(pad->rb);
  EXPECT_EQ(&pad->rb->gameObject(), career().Korv_Player.get());
  EXPECT_GT(highest, 20.0f);  // far above the first ramp's 6 m
  EXPECT_TRUE(pulled);
  EXPECT_GT(Truck()->transform().position().z, 330.0f);
}

}  // namespace
