/*
 * Tests 2D overlap in two layers: first the plain shape test on outlines, from a table, and then
 * the callbacks that a turning wheel and a fixed pointer produce. The wheel has one body on the
 * disc, with slices as triggers and pins as solid colliders on child objects, so the two kinds
 * raise different callbacks. Journals on slices and pins write to one shared list, which gives the
 * order in which they pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/overlap2d.h"
#include "support/world_fixture.h"

using engine::Collider2D;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using testing::ElementsAre;

namespace {

// Writes a trigger as "Self>Other" and a collision as "Self!Other/Own". The last name comes from
// otherCollider, which is the listener's own collider, as in "Pin7!Pointer/Pin7". Exits are not
// recorded.
class Journal2D : public engine::Component {
 public:
  explicit Journal2D(std::vector<std::string>* j) : journal(j) {}
  std::vector<std::string>* journal;
  void OnTriggerEnter2D(Collider2D& other) override {
    journal->push_back(name() + ">" + other.gameObject().name());
  }
  void OnCollisionEnter2D(const engine::Collision2D& c) override {
    journal->push_back(name() + "!" + c.gameObject->name() + "/" + c.otherCollider->name());
  }
};

// The corners run counter-clockwise, starting at the lower left.
Collider2D::Outline Box(Vector2 lo, Vector2 hi) {
  Collider2D::Outline o;
  o.points = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  return o;
}
Collider2D::Outline Circle(Vector2 c, float r) {
  Collider2D::Outline o;
  o.circle = true;
  o.centre = c;
  o.radius = r;
  return o;
}

TEST(Overlap2D, ShapesTable) {
  Collider2D::Outline concave;  // an L: the notch at the top right is outside
  // The line from {2, 1} to {1, 2} would close the notch, and the small box at 1.2 to 1.8 begins
  // behind it. A test that treated the L as convex would therefore report an overlap.
  concave.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  // Touching counts as overlapping. In the corner cases the circle's centre is 0.707 away from the
  // corner at {2, 2}, so a radius of 0.75 reaches it and 0.7 does not.
  struct Case {
    const char* what;
    Collider2D::Outline a, b;
    bool overlap;
  } cases[] = {
      {"crossing boxes", Box({0, 0}, {2, 2}), Box({1, 1}, {3, 3}), true},
      {"box inside box", Box({0, 0}, {4, 4}), Box({1, 1}, {2, 2}), true},
      {"touching edges", Box({0, 0}, {1, 1}), Box({1, 0}, {2, 1}), true},
      {"apart", Box({0, 0}, {1, 1}), Box({1.1f, 0}, {2, 1}), false},
      {"box in the notch of an L", concave, Box({1.2f, 1.2f}, {1.8f, 1.8f}), false},
      {"box in the leg of an L", concave, Box({0.2f, 1.2f}, {0.8f, 1.8f}), true},
      {"circles near", Circle({0, 0}, 1), Circle({1.9f, 0}, 1), true},
      {"circles apart", Circle({0, 0}, 1), Circle({2.1f, 0}, 1), false},
      {"circle on a corner", Circle({2.5f, 2.5f}, 0.75f), Box({0, 0}, {2, 2}), true},
      {"circle off a corner", Circle({2.5f, 2.5f}, 0.7f), Box({0, 0}, {2, 2}), false},
      {"circle inside a box", Circle({1, 1}, 0.1f), Box({0, 0}, {2, 2}), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::Overlap(c.a, c.b), c.overlap) << c.what;
    EXPECT_EQ(engine::Overlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
  }
}

// A wheel of eight wedge-shaped trigger slices with a pin between each two, turning under a
// fixed pointer at the top.
class Wheel2D : public testing_support::WorldTest {
 protected:
  static constexpr float kRadius = 2.0f;
  Ref<GameObject> disc, pointer;
  std::vector<Ref<GameObject>> slices, pins;

  void SetUp() override {
    Build([&](engine::World& w) {
      disc = w.CreateGameObject("Disc");
      // The only body in this scene. The colliders on the children count as part of it, and it is
      // what lets them report contacts with the pointer.
      disc->AddComponent<engine::Rigidbody2D>();
      for (int k = 0; k < 8; ++k) {
        auto slice = w.CreateGameObject("Slice" + std::to_string(k), &disc->transform());
        auto poly = slice->AddComponent<engine::PolygonCollider2D>();
        poly->isTrigger = true;
        poly->points.push_back({0, 0});
        // Five points along the rim, from 22.5 degrees before the middle of the slice to 22.5
        // after it. Slice0 covers 67.5 to 112.5 degrees and so lies at the top.
        for (int s = 0; s <= 4; ++s) {
          const float a = glm::radians(90.0f + 45.0f * static_cast<float>(k) - 22.5f +
                                       11.25f * static_cast<float>(s));
          poly->points.push_back({kRadius * std::cos(a), kRadius * std::sin(a)});
        }
        slice->AddComponent<Journal2D>(&journal);
        slices.push_back(slice);
        auto pin = w.CreateGameObject("Pin" + std::to_string(k), &disc->transform());
        // Half a slice past the middle, on the border to the next slice. Pin7 ends up at 67.5
        // degrees, between Slice7 and Slice0.
        const float a = glm::radians(90.0f + 45.0f * static_cast<float>(k) + 22.5f);
        pin->transform().set_localPosition({kRadius * std::cos(a), kRadius * std::sin(a), 0});
        pin->AddComponent<engine::CircleCollider2D>()->radius = 0.05f;
        pin->AddComponent<Journal2D>(&journal);
        pins.push_back(pin);
      }
      pointer = w.CreateGameObject("Pointer");
      // The pointer covers y = 1.75 to 2.05, so it reaches over the rim at 2 and meets pins as
      // well as slices.
      pointer->transform().set_position({0, kRadius - 0.1f, 0});
      pointer->AddComponent<engine::BoxCollider2D>()->size = {0.05f, 0.3f};
    });
  }
};

TEST_F(Wheel2D, SlicesAndPinsReportInTheOrderTheyPassThePointer) {
  Frames(2);
  EXPECT_THAT(journal, ElementsAre("Slice0>Pointer"));
  journal.clear();
  // Half a turn, counter-clockwise, at 3 degrees a frame.
  for (int f = 1; f <= 60; ++f) {
    // At the rim 3 degrees are about 0.105 units. Pin and pointer together are 0.15 wide, so each
    // passing pin is under the pointer in at least one frame; a much larger angle could skip it.
    disc->transform().set_rotation(engine::Euler(0, 0, 3.0f * static_cast<float>(f)));
    Frames(1);
  }
  Frames(2);
  EXPECT_THAT(journal, ElementsAre("Pin7!Pointer/Pin7", "Slice7>Pointer", "Pin6!Pointer/Pin6",
                                   "Slice6>Pointer", "Pin5!Pointer/Pin5", "Slice5>Pointer",
                                   "Pin4!Pointer/Pin4", "Slice4>Pointer"));
}

TEST_F(Wheel2D, StaticPairsStaySilentAndAHiddenColliderEntersAfresh) {
  Build([&](engine::World& w) {
    auto deco = w.CreateGameObject("Deco");
    deco->transform().set_position({0, kRadius - 0.1f, 0});
    // Small enough to lie within Slice0 alone, clear of the pins on both sides.
    deco->AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
    deco->AddComponent<Journal2D>(&journal);
  });
  Frames(2);
  // The decoration overlaps the pointer but neither has a body; it hears the slice it covers.
  EXPECT_THAT(journal, ElementsAre("Slice0>Pointer", "Slice0>Deco", "Deco>Slice0"));
  journal.clear();
  slices[0]->SetActive(false);
  Frames(2);
  // Exits leave no entry in this journal, so an empty list means that hiding the slice caused no
  // new enters.
  EXPECT_TRUE(journal.empty());
  slices[0]->SetActive(true);
  Frames(2);
  EXPECT_THAT(journal, ElementsAre("Slice0>Pointer", "Slice0>Deco", "Deco>Slice0"));
}

}  // namespace
