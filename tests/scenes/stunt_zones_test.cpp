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

// A run at full throttle from a column's first spawn point: thrown high by the pad, pulled at on
// the platform, on over the park's end and down into the failure zone.
TEST_F(StuntZones, ARunAtFullThrottleMeetsAPadThenAPlatformThenTheDrop) {
  struct Case {
    int level;
    const char *pad, *platform;
  };
  for (const Case& c :
       {Case{1, "Jumper1", "MagneticPlatform1"}, Case{0, "Jumper2", "MagneticPlatform3"}}) {
    SCOPED_TRACE(c.level);
    Play(2, c.level);
    career().ObjectiveOk();
    auto pad = Zone<game::Jumper>(c.pad);
    auto platform = Zone<game::MagneticPlatform>(c.platform);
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
    EXPECT_GT(highest, 20.0f);  // far above the ramps' 6 m
    EXPECT_TRUE(pulled);
    EXPECT_GT(Truck()->transform().position().z, 250.0f);  // on past the platform
    // Over the park's end and into the drop below: the level fails.
    for (int i = 0; i < 60 * 15 && !career().Fail_Panel->activeInHierarchy(); ++i) Frames(1);
    EXPECT_TRUE(career().Fail_Panel->activeInHierarchy());
    EXPECT_GT(Truck()->transform().position().z, 350.0f);
    career().Gas->OnPointerUp({});
  }
}

}  // namespace
