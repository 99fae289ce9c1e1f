/*
 * Checks the screen on which the player picks a dog: paging with the arrows, the choice itself,
 * and what a later visit to the city finds. The tests tap the buttons by name, then read the index
 * on show, the dogs in the world and the panels the city shows. Each visit starts with Arrive,
 * which says whether a dog was chosen before.
 */
#include "gameplay/dog/dog_selection.h"

#include <gtest/gtest.h>

#include "support/city_game.h"

using game::DogSelection;
using testing_support::Tap;

namespace {

class DogChoice : public testing_support::CityGame {
 protected:
  // Read afresh at each call, so a test that arrives twice does not hold on to the first visit's
  // object. The scene must be up before it is used.
  DogSelection& dogs() { return *DogSelection::instance; }
};

TEST_F(DogChoice, TheArrowsPageThroughTheDogsAndHideAtTheEnds) {
  Arrive({.dogChosen = false});
  EXPECT_FALSE(engine::FindShown(world, "backBtn"));
  ASSERT_TRUE(Tap(world, "NextBtn"));
  // The index counts from 0 and the names from 1, so two presses reach index 2, which is
  // DogChoice3, the last dog.
  ASSERT_TRUE(Tap(world, "NextBtn"));
  EXPECT_EQ(dogs().current, 2);
  EXPECT_FALSE(engine::FindShown(world, "NextBtn"));
  EXPECT_TRUE(engine::FindShown(world, "DogChoice3"));
  EXPECT_FALSE(engine::FindShown(world, "DogChoice1"));
  ASSERT_TRUE(Tap(world, "backBtn"));
  EXPECT_EQ(dogs().current, 1);
  EXPECT_TRUE(engine::FindShown(world, "NextBtn"));
  EXPECT_TRUE(engine::FindShown(world, "backBtn"));
}

TEST_F(DogChoice, TheChosenDogJoinsTheDriverAndTheNextVisitBringsItWithoutTheScreen) {
  Arrive({.dogChosen = false});
  ASSERT_TRUE(Tap(world, "NextBtn"));
  ASSERT_TRUE(Tap(world, "SelectDog"));
  // One press moved the index from 0 to 1, so the second world dog joins the driver and the other
  // two stay hidden.
  EXPECT_EQ(city().CharacterPet, dogs().PetPlayer[1]);
  EXPECT_TRUE(Shown(dogs().PetPlayer[1]));
  EXPECT_FALSE(Shown(dogs().PetPlayer[0]) || Shown(dogs().PetPlayer[2]));
  EXPECT_FALSE(Shown(city().PetSelection));
  EXPECT_TRUE(Shown(city().Character) && Shown(city().CharacterCamera) &&
              Shown(city().CharacterCanvas));
  EXPECT_TRUE(Shown(city().Objective_Panel));
  EXPECT_EQ(prefs().GetInt("OnetimeDog"), 1);
  EXPECT_TRUE(EventLogged("ZR_SelectDogClicked"));
  // The dog waits while the driver drives.
  city().SkipObjective();
  GetIn(0);
  EXPECT_FALSE(Shown(city().CharacterPet));
  city().CarExit();
  EXPECT_TRUE(Shown(city().CharacterPet));

  // The index on show is not stored: the next visit brings the scene's first dog.
  Arrive({.dogChosen = true});
  EXPECT_FALSE(Shown(city().PetSelection));
  EXPECT_EQ(city().CharacterPet, dogs().PetPlayer[0]);
  EXPECT_TRUE(Shown(city().CharacterPet));
}

}  // namespace
