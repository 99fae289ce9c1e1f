#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "engine/ui/lookup.h"
#include "gameplay/dog/dog_controller.h"
#include "gameplay/dog/dog_selection.h"
#include "platform/character/third_person_character.h"
#include "support/city_game.h"

using engine::Ref;
using game::dogController;
using game::DogSelection;
using testing_support::Tap;

namespace {

class CityDog : public testing_support::CityGame {
 protected:
  DogSelection& dogs() { return *DogSelection::instance; }
  Ref<dogController> Dog(size_t n) { return dogs().PetPlayer[n]->GetComponent<dogController>(); }
  Ref<engine::GameObject> Ball() const { return world.Find("Ball(Clone)"); }
};

TEST_F(CityDog, TheChosenDogFetchesTheBallTheOnFootButtonThrows) {
  Arrive({.dogChosen = false});
  ASSERT_TRUE(Tap(world, "NextBtn"));
  ASSERT_TRUE(Tap(world, "SelectDog"));
  ASSERT_TRUE(Tap(world, "SkipObjective"));
  auto dog = Dog(1);
  EXPECT_EQ(dog->player, city().Character);
  Seconds(1.0);
  ASSERT_TRUE(Tap(world, "BallThrow"));
  EXPECT_TRUE(dog->playerAnim->GetTrigger("BallThrow") ||
              dog->playerAnim->currentState() == "Throw");
  ASSERT_TRUE(Until([&] { return static_cast<bool>(Ball()); }, 1.0));
  EXPECT_EQ(dog->state(), dogController::State::Fetching);
  EXPECT_EQ(dog->ball, Ball());
  ASSERT_TRUE(Until([&] { return !Ball(); }, 10.0));
  ASSERT_TRUE(Until([&] { return dog->isFollowingPlayer; }, 10.0));
  // Walking, it keeps by the driver.
  city().Character->GetComponent<character::ThirdPersonCharacter>()->moveInput = {0, 0.2f};
  Seconds(2.0);
  EXPECT_TRUE(dog->dogAnimator->GetBool("IsWalking"));
  EXPECT_LT(engine::Distance(dog->transform().position(), city().Character->transform().position()),
            3.5f);
}

// Into a truck while the dog runs for the ball, and out again: it follows, and the ball is gone.
TEST_F(CityDog, GettingIntoATruckMidFetchEndsTheFetch) {
  Play();
  auto dog = Dog(0);
  ASSERT_TRUE(Tap(world, "BallThrow"));
  ASSERT_TRUE(Until([&] { return static_cast<bool>(Ball()); }, 1.0));
  GetIn(0);
  EXPECT_FALSE(dog->gameObject().activeInHierarchy());
  Seconds(2.0);
  city().CarExit();
  Frames(1);
  EXPECT_TRUE(dog->gameObject().activeInHierarchy());
  EXPECT_FALSE(Ball());
  EXPECT_EQ(dog->state(), dogController::State::Following);
  // That fetch was counted: the next throw counts no new one until the dog has come back.
  const int counted = dog->FetchBallAdInterval;
  ASSERT_TRUE(Tap(world, "BallThrow"));
  EXPECT_EQ(dog->FetchBallAdInterval, counted);
  ASSERT_TRUE(Until([&] { return static_cast<bool>(Ball()); }, 1.0));
}

// What a list of the scene may lack: the button then throws for nobody, and nothing breaks.
TEST_F(CityDog, AChoiceWithNoWorldDogOrNoFetchTouchesNothing) {
  struct Case {
    const char* label;
    int nexts;         // presses of Next before the choice
    bool backAtStart;  // Back pressed at 0, shown by scene data
    bool shortList;    // the world dogs one fewer than the dogs on show
    bool noFetch;      // the dog at the choice has no dogController
  };
  for (const Case& c : {Case{"back pressed at the first dog", 0, true, false, false},
                        Case{"one world dog short", 2, false, true, false},
                        Case{"a dog that cannot fetch", 0, false, false, true}}) {
    SCOPED_TRACE(c.label);
    Arrive({.dogChosen = false});
    if (c.shortList) dogs().PetPlayer.pop_back();
    if (c.noFetch) world.Destroy(engine::Ref<engine::Component>(Dog(0).get()));
    Frames(1);
    for (int i = 0; i < c.nexts; ++i) ASSERT_TRUE(Tap(world, "NextBtn"));
    if (c.backAtStart) {
      dogs().backBtn->SetActive(true);
      ASSERT_TRUE(Tap(world, "backBtn"));
      EXPECT_EQ(dogs().current, -1);
    }
    ASSERT_TRUE(Tap(world, "SelectDog"));
    ASSERT_TRUE(Tap(world, "SkipObjective"));
    EXPECT_EQ(static_cast<bool>(city().CharacterPet), c.noFetch);
    ASSERT_TRUE(Tap(world, "BallThrow"));
    Seconds(1.0);
    EXPECT_FALSE(Ball());
    EXPECT_TRUE(city().Character->activeInHierarchy());
    EXPECT_FALSE(Logged("Exception"));
  }
}

}  // namespace
