/*
 * Checks which contact callbacks arrive, in which order and on which side, when bodies meet, part,
 * are hidden, destroyed or unloaded. Each test builds a scene with journals on the objects of
 * interest, advances it by frames or seconds, and reads the shared journal as text. Exact lists
 * are compared where order matters, and counts where stays or other entries may be mixed in.
 * Clearing the journal between stages leaves only the new entries for the next check. Tests with
 * the truck switch gravity off after building, so that it keeps its height.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/contact_journal.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_scene.h"
#include "support/world_fixture.h"

using engine::GameObject;
using engine::Ref;
using engine::Rigidbody;
using engine::Vector3;
using physics_scene::DynamicBox;
using physics_scene::Ground;
using physics_scene::StaticBox;
using testing::ElementsAre;

namespace {

class Contacts : public testing_support::WorldTest {
 protected:
  // A body of three boxes on child objects, gliding along +x without gravity.
  Ref<Rigidbody> Truck(engine::World& w, const Vector3& at) {
    auto root = w.CreateGameObject("Truck");
    root->transform().set_position(at);
    // The parts sit at x = -1, 0 and 1 and are 0.9 wide, which leaves gaps of 0.1 between them.
    // The whole body reaches from -1.45 to 1.45 around the root, with Part2 in front.
    for (int i = 0; i < 3; ++i) {
      auto part = w.CreateGameObject("Part" + std::to_string(i), &root->transform());
      part->transform().set_localPosition({static_cast<float>(i) - 1.0f, 0, 0});
      part->AddComponent<engine::BoxCollider>()->set_size({0.9f, 1, 1});
    }
    // Only the root listens. Its entries therefore begin with "Truck", while a zone's entries name
    // the part it touched.
    root->AddComponent<ContactJournal>(&journal);
    return root->AddComponent<Rigidbody>();
  }
  size_t Count(const std::string& entry) const {
    return static_cast<size_t>(std::count(journal.begin(), journal.end(), entry));
  }
};

TEST_F(Contacts, ManyShapedBodyEntersStaysAndExitsATriggerOncePerStep) {
  Ref<Rigidbody> truck;
  Ref<GameObject> zone;
  Build([&](engine::World& w) {
    truck = Truck(w, {-10, 5, 0});
    zone = StaticBox(w, "Zone", {0, 5, 0}, {2, 4, 4}, true);
    zone->AddComponent<ContactJournal>(&journal, true);
  });
  engine::Physics::set_gravity({0, 0, 0});
  truck->set_velocity({10, 0, 0});
  // The truck travels 20 units, from x = -10 to 10, so it passes right through the zone, which
  // covers x = -1 to 1.
  Seconds(2.0);
  // Both parties hear one enter and one exit; the zone hears a stay at each step in between.
  EXPECT_EQ(Count("Zone.OnTriggerEnter(Part2)"), 1u);  // the front part touches first
  EXPECT_EQ(Count("Truck.OnTriggerEnter(Zone)"), 1u);
  EXPECT_EQ(Count("Truck.OnTriggerExit(Zone)"), 1u);
  // Which part a stay names can change as the truck passes, so the three counts are added up.
  const size_t stays = Count("Zone.OnTriggerStay(Part0)") + Count("Zone.OnTriggerStay(Part1)") +
                       Count("Zone.OnTriggerStay(Part2)");
  // Overlap from x = -2.45 to 2.45 at 10 per second: about 0.5 s, 25 steps, less the enter.
  EXPECT_GE(stays, 22u);
  EXPECT_LE(stays, 26u);
  // The part named by the exit is left open; a match at position 0 means the entry starts with
  // this text.
  const auto exit_at = std::find_if(journal.begin(), journal.end(), [](const std::string& s) {
    return s.find("Zone.OnTriggerExit(") == 0;
  });
  ASSERT_NE(exit_at, journal.end());
  EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                          [](const std::string& s) { return s.find("OnTriggerExit") != s.npos; }),
            2);
}

TEST_F(Contacts, CollisionCarriesTheOtherPartyAndTheImpactSpeed) {
  Ref<Rigidbody> box;
  Ref<GameObject> ground;
  Build([&](engine::World& w) {
    ground = Ground(w);
    ground->AddComponent<ContactJournal>(&journal);
    box = DynamicBox(w, "Box", {0, 5.5f, 0}, {1, 1, 1}, 2);
    box->gameObject().AddComponent<ContactJournal>(&journal);
  });
  Seconds(2.0);
  // These must stop the test on failure, because front() on an empty list of collisions is
  // undefined.
  ASSERT_EQ(Count("Box.OnCollisionEnter(Ground)"), 1u);
  ASSERT_EQ(Count("Ground.OnCollisionEnter(Box)"), 1u);
  const auto& hit = box->gameObject().GetComponent<ContactJournal>()->collisions.front();
  // Fallen 5 units: about sqrt(2 g h) = 9.9 per second, downward relative to the ground.
  EXPECT_NEAR(hit.relativeVelocity.y, -9.9f, 0.5f);
  // The ground has a collider but no body, so the box finds no rigidbody in the collision, whereas
  // the ground finds the box's below.
  EXPECT_FALSE(hit.rigidbody);
  EXPECT_EQ(hit.gameObject, ground);
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts.front().normal.y, 1.0f, 1e-3f);  // pushes the box up
  const auto& seen = ground->GetComponent<ContactJournal>()->collisions.front();
  EXPECT_EQ(seen.rigidbody, box);
  // The sign depends on the listener: the box reads about -9.9 and the ground about +9.9 for the
  // same impact.
  EXPECT_NEAR(seen.relativeVelocity.y, 9.9f, 0.5f);
}

TEST_F(Contacts, NoContactReachesAnObjectHiddenEarlierInTheStep) {
  Ref<Rigidbody> truck;
  Ref<GameObject> first, second;
  Build([&](engine::World& w) {
    truck = Truck(w, {0, 5, 0});
    // First covers x = -1.5 to -0.5 and overlaps only Part0 (-1.45 to -0.55). Second overlaps only
    // Part2, on the other side. Both overlaps exist from the start, so both are due in the same
    // step.
    first = StaticBox(w, "First", {-1, 5, 0}, {1, 1, 1}, true);
    second = StaticBox(w, "Second", {1, 5, 0}, {1, 1, 1}, true);
    first->AddComponent<ContactJournal>(&journal);
    second->AddComponent<ContactJournal>(&journal);
  });
  engine::Physics::set_gravity({0, 0, 0});
  // The first zone to hear the truck takes the second one away.
  truck->gameObject().GetComponent<ContactJournal>()->onTriggerEnter =
      [&](ContactJournal&, engine::Collider& other) {
        if (other.gameObject().name() == "First") second->SetActive(false);
      };
  Frames(3);
  // Neither side of the pair with Second may appear, although the two shapes overlapped when the
  // step began.
  EXPECT_THAT(journal, ElementsAre("Truck.OnTriggerEnter(First)", "First.OnTriggerEnter(Part0)"));
}

TEST_F(Contacts, HiddenOrDestroyedPartyLeavesWithAnExitAndComesBackWithAnEnter) {
  Ref<Rigidbody> truck;
  Ref<GameObject> coin, gem;
  Build([&](engine::World& w) {
    truck = Truck(w, {0, 5, 0});
    coin = StaticBox(w, "Coin", {0, 5, 0}, {1, 1, 1}, true);
    gem = StaticBox(w, "Gem", {1, 5, 0}, {1, 1, 1}, true);
  });
  engine::Physics::set_gravity({0, 0, 0});
  // Three frames of 1/60 s make 0.05 s, enough for at least two steps of 0.02 s.
  Frames(3);
  EXPECT_THAT(journal, ElementsAre("Truck.OnTriggerEnter(Coin)", "Truck.OnTriggerEnter(Gem)"));
  journal.clear();
  coin->SetActive(false);  // the exit comes at once
  EXPECT_THAT(journal, ElementsAre("Truck.OnTriggerExit(Coin)"));
  // Unlike hiding, which is checked right after the call, destruction is given a frame before its
  // exit is expected.
  world.Destroy(gem);
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("Truck.OnTriggerExit(Coin)", "Truck.OnTriggerExit(Gem)"));
  journal.clear();
  // The gem is gone for good, so only the coin can enter again.
  coin->SetActive(true);
  Frames(3);
  EXPECT_THAT(journal, ElementsAre("Truck.OnTriggerEnter(Coin)"));
  journal.clear();
  truck->gameObject().SetActive(false);  // the hidden side itself hears nothing
  EXPECT_TRUE(journal.empty());
}

TEST_F(Contacts, KinematicBodiesReportTriggersButNotSolidsAgainstStatics) {
  Ref<Rigidbody> mover;
  Build([&](engine::World& w) {
    Ground(w);
    // The cube's lower face lies at y = 0, exactly on top of the ground, so there is a solid touch
    // that could be reported as well as the zone.
    mover = DynamicBox(w, "Mover", {0, 0.5f, 0}, {1, 1, 1});
    mover->set_isKinematic(true);
    mover->gameObject().AddComponent<ContactJournal>(&journal);
    StaticBox(w, "Zone", {0, 0.5f, 0}, {3, 3, 3}, true);
  });
  Frames(5);
  EXPECT_THAT(journal, ElementsAre("Mover.OnTriggerEnter(Zone)"));
}

TEST_F(Contacts, SceneUnloadEndsContactsSilently) {
  Load("A", [&](engine::World& w) {
    auto truck = Truck(w, {0, 5, 0});
    StaticBox(w, "Zone", {0, 5, 0}, {4, 4, 4}, true)->AddComponent<ContactJournal>(&journal);
  });
  engine::Physics::set_gravity({0, 0, 0});
  Frames(3);
  // One enter for each side, although all three parts lie inside the zone: the contact is counted
  // per body, not per part.
  EXPECT_EQ(journal.size(), 2u);
  journal.clear();
  // The journal belongs to the test and not to the scene, so an exit sent while the first scene is
  // taken down would still show up in it.
  Load("B", [](engine::World&) {});
  Frames(3);
  EXPECT_TRUE(journal.empty());
}

}  // namespace

namespace {

class BodyLeaves : public Contacts {};

// Switching off only the body (its colliders on child objects stay) ends its contacts at once:
// the body's object heard the enter, so it hears the exit while the body is still there.
TEST_F(BodyLeaves, SwitchingOffTheBodyAloneEndsItsContactsAtOnce) {
  Ref<Rigidbody> truck;
  Build([&](engine::World& w) {
    truck = Truck(w, {0, 5, 0});
    StaticBox(w, "Zone", {0, 5, 0}, {4, 4, 4}, true)->AddComponent<ContactJournal>(&journal, true);
  });
  engine::Physics::set_gravity({0, 0, 0});
  Seconds(0.1);
  // The zone also records stays here, so single entries are counted instead of comparing the whole
  // list.
  ASSERT_EQ(Count("Truck.OnTriggerEnter(Zone)"), 1u);
  truck->set_enabled(false);
  EXPECT_EQ(Count("Truck.OnTriggerExit(Zone)"), 1u);
}

}  // namespace
