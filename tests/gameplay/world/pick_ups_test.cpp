/*
 * Brings the truck, or a bare body, into contact with bags, coins, dustbins and stunt points and
 * reads back what changed: the object's active flag, the career's count and texts, the coin
 * balance, the time scale, the reset point and the camera's trauma. The lane tests load a level
 * with PlayCareer and only then write SaveData::CurrentMode, so the same objects are met under
 * different modes. DriveInto makes contact with the real truck, Touch with a body whose tags the
 * test chooses. Both step the world themselves, so the time they use counts towards a wait checked
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "gameplay/modes/level_scene_fixture.h"
#include "gameplay/vehicle/stress_receiver.h"
#include "gameplay/world/coin.h"
#include "gameplay/world/dustbin.h"
#include "gameplay/world/pass_point.h"
#include "gameplay/world/trash_bag_pick.h"

// The pick-ups of the levels, met by the real truck on the real lanes and in the stunt park.

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using game::SaveData;

class PickUps : public testing_support::LevelSceneTest {
 protected:
  Ref<GameObject> Lane(int level) { return career().Levels[level]; }
  // Looks `name` up from the parent's transform and gives a null reference when nothing is found.
  // The tests use the result without a check, so the names must match the scene's.
  Ref<GameObject> On(const Ref<GameObject>& parent, const std::string& name) {
    engine::Transform* t = parent->transform().Find(name);
    return t ? Ref<GameObject>(&t->gameObject()) : nullptr;
  }
  // Sets the truck down just short of `target` and lets it roll in.
  void DriveInto(const Ref<GameObject>& target) {
    auto truck = career().Korv_Player;
    const Vector3 at = target->transform().position();
    // At 10 units a second the truck covers about 5 of these 6 units in the half second, so
    // contact relies on the reach of the colliders, not on the two origins meeting. The rotation
    // is left as it was.
    truck->transform().set_position({at.x, 0.1f, at.z - 6.0f});
    truck->GetComponent<engine::Rigidbody>()->set_velocity({0, 0, 10});
    Seconds(0.5);
  }
  // A body of the test's own, moved into `target`: its collider on a child named `part`.
  void Touch(const Ref<GameObject>& target, const std::string& rootTag,
             const std::string& partTag) {
    Build([&](engine::World& w) {
      auto root = w.CreateGameObject("Visitor");
      root->set_tag(rootTag);
      root->transform().set_position(target->transform().position() + Vector3(0, 1, 0));
      auto body = root->AddComponent<engine::Rigidbody>();
      // Kinematic, so the visitor neither falls nor is pushed off before the contact is reported.
      // It stays in the world afterwards: a test that needs the spot empty must destroy it.
      body->set_isKinematic(true);
      auto part = w.CreateGameObject("Part", &root->transform());
      part->set_tag(partTag);
      part->AddComponent<engine::BoxCollider>();
    });
    Seconds(0.1);
  }
};

TEST_F(PickUps, APartOfTheTruckCountsThroughItsRootButTheDriverOnFootDoesNot) {
  PlayCareer(0);
  auto bag = On(Lane(0), "TrashBag1");
  Touch(bag, "Untagged", "Character");
  EXPECT_TRUE(bag->activeSelf());
  EXPECT_EQ(career().trashCollected, 0);
  // Now only the root carries Player and the part with the collider is untagged, yet the bag goes:
  // the root's tag decides.
  Touch(bag, "Player", "Untagged");
  EXPECT_FALSE(bag->activeSelf());
  EXPECT_EQ(Text(career().Collection_Text), "TRASH: 1 / 5");
}

TEST_F(PickUps, ATrashBagLeavesAOneShotEffectThatGoesOnceItHasPlayed) {
  PlayCareer(0);
  auto bag = On(Lane(0), "TrashBag2");
  DriveInto(bag);
  EXPECT_FALSE(bag->activeSelf());
  ASSERT_TRUE(world.Find("HitParticle(Clone)"));
  EXPECT_EQ(world.Find("HitParticle(Clone)")->transform().position(), bag->transform().position());
  // Half a second has already run inside DriveInto, so the effect has at most a second and a half
  // to play and be gone.
  Seconds(1.0);
  EXPECT_FALSE(world.Find("HitParticle(Clone)"));
}

// Only the career counts bags; every mode takes them, and only the city brings them back.
TEST_F(PickUps, TrashBagsByMode) {
  struct Case {
    int mode;
    int counted;
    bool back;
  };
  for (const Case c : {Case{0, 1, false}, Case{2, 0, false}, Case{1, 0, false}, Case{3, 0, true}}) {
    SCOPED_TRACE(c.mode);
    PlayCareer(0);
    // Written after the load and before the contact, so that this is the mode the bag meets.
    SaveData::CurrentMode = c.mode;
    auto bag = On(Lane(0), "TrashBag1");
    DriveInto(bag);
    EXPECT_FALSE(bag->activeSelf());
    EXPECT_EQ(career().trashCollected, c.counted);
    // With the truck still standing there, a bag that came back could be taken again at once and
    // seem never to have returned.
    career().Korv_Player->SetActive(false);
    world.time().set_timeScale(0.0f);  // the wait for a city bag stands still
    Seconds(20.0);
    EXPECT_FALSE(bag->activeSelf());
    world.time().set_timeScale(1.0f);
    Seconds(10.0);
    EXPECT_EQ(bag->activeSelf(), c.back);
  }
}

TEST_F(PickUps, CoinsPayInLevelsAndStayForTheOpenWorldAndTheCity) {
  for (int mode : {0, 2, 1, 3}) {
    SCOPED_TRACE(mode);
    // The balance is static: without this the 10 coins of mode 0 could carry over and mode 2 would
    // read 20.
    SaveData::Coins = 0;
    PlayCareer(0);
    SaveData::CurrentMode = mode;
    auto coin = On(Lane(0), "Coin1");
    DriveInto(coin);
    const bool level = mode == 0 || mode == 2;
    EXPECT_EQ(coin->activeSelf(), !level);
    EXPECT_EQ(SaveData::Coins.Get(), level ? 10 : 0);
    EXPECT_EQ(Text(career().Coins_Text), level ? "10" : "0");
  }
}

TEST_F(PickUps, ADustbinCallsTheControllerInLevelsAndIsLeftAloneElsewhere) {
  for (int mode : {0, 2, 1, 3}) {
    SCOPED_TRACE(mode);
    PlayCareer(1);
    SaveData::CurrentMode = mode;
    auto bin = On(Lane(1), "Dustbin1");
    DriveInto(bin);
    const bool level = mode == 0 || mode == 2;
    EXPECT_EQ(bin->activeSelf(), !level);
    EXPECT_EQ(career().trashCollected, level ? 1 : 0);
    EXPECT_FLOAT_EQ(world.time().timeScale(), level ? 0.01f : 1.0f);  // the dustbin moment
    Seconds(3.0);
  }
}

TEST_F(PickUps, AStuntPointSetsTheResetPointGoesASecondLaterAndShakesTheCamera) {
  Play(2, 0);
  auto point = world.Find("StuntPoint1");
  auto effect = world.FindIncludingInactive("StuntEffect1");
  auto shake = world.FindObjectOfType<game::StressReceiver>();
  DriveInto(point);
  EXPECT_FALSE(On(point, "Obj")->activeSelf());
  EXPECT_TRUE(effect->activeSelf());
  EXPECT_EQ(career().ResetPosition, On(point, "ResetPos"));
  // A pass works in two stages: the contact hides Obj, shows the effect and sets the reset point,
  // while the point itself goes and the camera shakes only about a second later.
  EXPECT_TRUE(point->activeSelf());
  EXPECT_EQ(shake->_trauma, 0.0f);
  Seconds(0.7);
  EXPECT_FALSE(point->activeSelf());
  EXPECT_GT(shake->_trauma, 0.0f);
  EXPECT_GT(effect->GetComponent<engine::ParticleSystem>()->playCount(), 0);
  // Longer than the 9 seconds after which a point returns outside a level, so a return would show
  // here.
  Seconds(12.0);
  EXPECT_FALSE(point->activeSelf());  // gone for good in a level
}

// Outside a level a point comes back 9 s after the pass; within its first second a second
// contact is handled like the first.
TEST_F(PickUps, WithoutALevelControllerACheckpointComesBackAfterNineSeconds) {
  Ref<game::CheckPoint> point;
  Ref<GameObject> obj, effect;
  Build([&](engine::World& w) {
    auto go = w.CreateGameObject("CheckPoint");
    auto box = go->AddComponent<engine::BoxCollider>();
    box->set_size({4, 4, 4});
    box->set_isTrigger(true);
    point = go->AddComponent<game::CheckPoint>();
    obj = point->Obj = w.CreateGameObject("Obj", &go->transform());
    effect = point->Effect = w.CreateGameObject("Effect");
    // Off to begin with, so finding it active later proves that the pass switched it on.
    effect->SetActive(false);
  });
  Touch(Ref<GameObject>(&point->gameObject()), "Player", "Player");
  EXPECT_FALSE(obj->activeSelf());
  EXPECT_TRUE(effect->activeSelf());
  Seconds(1.0);
  EXPECT_FALSE(point->gameObject().activeSelf());
  // The kinematic visitor would otherwise still stand in the trigger when the point returns and
  // could set it off again.
  world.Destroy(world.Find("Visitor"));
  // With the 0.1 s inside Touch and the 1.0 s above this makes 9.1 s, just past the return.
  Seconds(8.0);
  EXPECT_TRUE(point->gameObject().activeSelf());
  EXPECT_TRUE(obj->activeSelf());
}

}  // namespace
