/*
 * Checks which rigidbody a jump pad throws and how its velocity changes. One test hands
 * OnTriggerEnter the colliders of small hand-built body trees, so tags and bodies can be combined
 * freely without driving. The other lets a real truck drive into the pad's trigger zone. Both read
 * the outcome from the pad's rb, which holds the launched body.
 */
#include "gameplay/world/jumper.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "support/driving_scene.h"

using engine::Ref;
using engine::Vector3;
using game::Jumper;

namespace {

class JumpPad : public testing_support::DrivingTest {
 protected:
  Ref<Jumper> pad;
  Ref<engine::Animator> animator;

  // A pad across the lane at `z`, with its animator.
  void Pad(float z) {
    Build([&](engine::World& w) {
      auto go = w.CreateGameObject("Jumper");
      go->transform().set_position({0, 1, z});
      go->transform().set_rotation(engine::Euler(0, 90, 0));  // turned: the push stays along z
      auto zone = go->AddComponent<engine::BoxCollider>();
      zone->set_isTrigger(true);
      zone->set_size({10, 2, 4});
      animator = go->AddComponent<engine::Animator>();
      pad = go->AddComponent<Jumper>();
    });
  }
};

// Which body a touching collider launches. Each case hands the pad one collider of a small
// body tree, moving at (3, -4, 10).
TEST_F(JumpPad, LaunchesTheBodyTheTagsPointAt) {
  // One body tree and its expected outcome. Launching and animating are listed apart because a
  // tagged car without a usable body still plays the animation.
  struct Case {
    const char* label;
    const char* rootTag;
    const char* partTag;  // the child that carries the collider; none: the root's own collider
    bool rootBody, partBody;
    const char* launched;  // "root", "part" or none
    bool jumps;            // the pad's animation plays
  };
  const Case cases[] = {
      {"a tagged part launches its parent's body, not its own", "Player", "Player", true, true,
       "root", true},
      {"a tagged part whose parent has no body launches nothing", "Player", "Player", false, true,
       nullptr, true},
      {"an untagged part of a tagged truck launches the root's body", "Player", "Untagged", true,
       false, "root", true},
      {"a tagged truck without a body launches nothing", "Player", "Untagged", false, false,
       nullptr, true},
      {"the truck's own first collider, on its root, launches the root", "Player", nullptr, true,
       false, "root", true},
      {"anything else is ignored", "Untagged", "Untagged", true, false, nullptr, false},
  };
  // One pad serves all the cases, well away from the cars at height 100, so physics does not bring
  // them together; only the direct call touches it.
  Pad(50);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Ref<engine::GameObject> root, part;
    Ref<engine::Collider> touching;
    Build([&](engine::World& w) {
      root = w.CreateGameObject("Car");
      root->set_tag(c.rootTag);
      root->transform().set_position({0, 100, 0});  // out of everyone's way
      if (c.rootBody) root->AddComponent<engine::Rigidbody>();
      if (c.partTag) {
        part = w.CreateGameObject("Part", &root->transform());
        part->set_tag(c.partTag);
        if (c.partBody) part->AddComponent<engine::Rigidbody>();
        touching = part->AddComponent<engine::BoxCollider>();
      } else {
        touching = root->AddComponent<engine::BoxCollider>();
      }
    });
    // Both bodies get the same velocity, so a launch of the wrong one shows. No frame runs before
    // the velocities are read back, so gravity does not alter the numbers.
    for (const auto& go : {root, part})
      if (go)
        if (auto body = go->GetComponent<engine::Rigidbody>()) body->set_velocity({3, -4, 10});
    // The trigger and rb would otherwise keep their values from the case before, and a case that
    // launches nothing could seem to have launched something.
    animator->ResetTrigger("IsJump");
    pad->rb = nullptr;
    pad->OnTriggerEnter(*touching);
    EXPECT_EQ(animator->GetTrigger("IsJump"), c.jumps);
    const Ref<engine::GameObject> launched = !c.launched ? Ref<engine::GameObject>()
                                             : std::string(c.launched) == "root" ? root
                                                                                 : part;
    // For a case without a launch this compares with an empty reference, so rb must have stayed
    // null.
    EXPECT_EQ(pad->rb,
              launched ? launched->GetComponent<engine::Rigidbody>() : Ref<engine::Rigidbody>());
    for (const auto& go : {root, part}) {
      if (!go) continue;
      auto body = go->GetComponent<engine::Rigidbody>();
      if (!body) continue;
      // A launch turns (3, -4, 10) into (3, 25, 12): the fall becomes a climb, z gains 2 and the
      // sideways speed is kept. The body that was not launched keeps all three values.
      EXPECT_EQ(body->velocity(), go == launched ? Vector3(3, 25, 12) : Vector3(3, -4, 10));
    }
    world.Destroy(root);
    Frames(1);
  }
}

TEST_F(JumpPad, ThrowsTheLevelTruckThatDrivesOntoItUpAndOn) {
  BuildLevel();
  Pad(15);
  // Gas is held until rb is set, which marks the moment of the launch; the loop's limit of ten
  // seconds keeps a missed pad from hanging the test.
  Press(*controls.Gas);
  while (!pad->rb && world.time().time() < 10) Frames(1);
  ASSERT_TRUE(pad->rb);
  // Whichever part of the truck touched first, the body thrown must be the one on the truck's own
  // object.
  EXPECT_EQ(&pad->rb->gameObject(), &truck->gameObject());
  Release(*controls.Gas);
  const Vector3 launchedAt = truck->transform().position();
  Seconds(1.0);
  // With gravity near 9.8 a 25 m/s climb gains about 25 - 4.9 = 20 units in the first second, so
  // asking for 10 leaves room for drag and the truck's own motion.
  EXPECT_GT(truck->transform().position().y, launchedAt.y + 10.0f);  // a 25 m/s climb
  EXPECT_GT(truck->transform().position().z, launchedAt.z + 2.0f);
}

}  // namespace
