/*
 * Two caches live through a whole series of changes to one small tree and are asked again after
 * each, so an answer kept from an earlier step would differ from the fresh lookup beside it.
 */
#include <gtest/gtest.h>

#include "engine/component_cache.h"
#include "support/world_fixture.h"

using engine::GameObject;
using engine::Ref;

namespace {

class Part : public engine::Component {};
class Other : public engine::Component {};

class ComponentCaches : public testing_support::WorldTest {};

// The cache answers as the plain lookup would, after every kind of change to the tree.
TEST_F(ComponentCaches, AnswerAsTheLookupDoesWhateverTheTreeDoes) {
  Ref<GameObject> car = world.CreateGameObject("Car");
  Ref<GameObject> boot = world.CreateGameObject("Boot", &car->transform());
  Ref<GameObject> spare = world.CreateGameObject("Spare");
  engine::ComponentCache<Part> own, below;
  auto check = [&](const char* step) {
    // The step's name is added to a failure message, since the same two comparisons run for all
    // the steps.
    SCOPED_TRACE(step);
    EXPECT_EQ(own.Get(*car), car->GetComponent<Part>());
    EXPECT_EQ(below.GetInChildren(*car), car->GetComponentInChildren<Part>());
  };
  check("none anywhere");
  car->AddComponent<Other>();
  check("another kind added");
  boot->AddComponent<Part>();
  check("one added below");
  boot->SetActive(false);
  check("the one below hidden");
  boot->SetActive(true);
  spare->AddComponent<Part>();
  spare->transform().SetParent(&car->transform());
  // As first sibling, Spare comes before Boot, so the answer must change although the Part found
  // earlier is still there and active.
  spare->transform().SetAsFirstSibling();
  check("another branch moved in ahead");
  auto on_car = car->AddComponent<Part>();
  check("one added on the object");
  world.Destroy(Ref<engine::Component>(on_car));
  // Destruction is completed by the frame, so the check has to come after it.
  Frames(1);
  check("that one destroyed");
  spare->transform().SetParent(nullptr);
  check("the branch moved out");
  world.Destroy(boot);
  Frames(1);
  check("the last one destroyed");
  car->SetActive(false);
  check("the object hidden");
}

}  // namespace
