/*
 * Feeds hand-made collisions to the damage component and checks which of them start its cool-down,
 * seen in `CanHit` turning false and in the pending `CoolDown` call. The stored mode, the wall's
 * tag and the presence of a car controller decide whether a knock counts.
 */
#include "gameplay/vehicle/player_damage.h"

#include <gtest/gtest.h>

#include "platform/vehicle/truck_scene.h"
#include "state/save_data.h"
#include "support/world_fixture.h"

using engine::Ref;
using game::PlayerDamage;

namespace {

class Damage : public testing_support::WorldTest {
 protected:
  Ref<PlayerDamage> damage;
  Ref<engine::GameObject> wall;
  void SetUp() override {
    Build([&](engine::World& w) {
      // Built as a full truck because the component ignores knocks on an object without a car
      // controller.
      damage = truck_scene::Truck(w, {0, 0, 0})->gameObject().AddComponent<PlayerDamage>();
      wall = w.CreateGameObject("Wall");
    });
    Frames(1);
  }
  void Hit(float speed) {
    engine::Collision c;
    c.gameObject = wall;
    c.relativeVelocity = {0, 0, speed};
    damage->OnCollisionEnter(c);
  }
};

TEST_F(Damage, KnocksThatCountStartAThreeSecondCoolDown) {
  struct Case {
    int mode;
    const char* wallTag;
    bool counts;
  };
  for (const Case& c :
       {Case{0, "Untagged", false}, Case{2, "Untagged", false}, Case{1, "Untagged", true},
        Case{3, "Untagged", true}, Case{3, "Player", false}, Case{3, "NoDamage", false},
        Case{1, "NoDamage", false}}) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + c.wallTag);
    game::SaveData::CurrentMode = c.mode;
    wall->set_tag(c.wallTag);
    damage->CanHit = true;
    Hit(3.0f);  // exactly 3 damages nothing, but counts as a knock
    EXPECT_EQ(damage->CanHit, !c.counts);
    EXPECT_EQ(damage->IsInvoking("CoolDown"), c.counts);
    // Outlasts the cool-down, so no pending call reaches into the next case.
    Seconds(3.05);
    EXPECT_TRUE(damage->CanHit);
  }
}

TEST_F(Damage, TheCoolDownStandsStillWhilePlayIsFrozen) {
  game::SaveData::CurrentMode = 3;
  Hit(10.0f);
  Seconds(1.0);
  Hit(10.0f);  // ignored: still cooling down, and the wait is not restarted
  world.time().set_timeScale(0.0f);
  Seconds(10.0);
  EXPECT_FALSE(damage->CanHit);
  world.time().set_timeScale(1.0f);
  // With the first second this makes 3.05 s of play. Had the second hit restarted the wait, or the
  // frozen time counted, `CanHit` would differ at one of the two checks.
  Seconds(2.05);
  EXPECT_TRUE(damage->CanHit);
}

TEST_F(Damage, ATruckWithoutACarControllerTakesNoKnocks) {
  game::SaveData::CurrentMode = 3;
  Ref<PlayerDamage> bare;
  Build([&](engine::World& w) { bare = w.CreateGameObject("Prop")->AddComponent<PlayerDamage>(); });
  engine::Collision c;
  // Mode 3 and an untagged wall would count on a truck, which leaves the missing car controller as
  // the reason.
  c.gameObject = wall;
  bare->OnCollisionEnter(c);
  EXPECT_TRUE(bare->CanHit);
  EXPECT_FALSE(bare->IsInvoking("CoolDown"));
}

}  // namespace
