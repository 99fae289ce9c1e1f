#include "gameplay/dog/dog_controller.h"

#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "gameplay/dog/dog_fixture.h"
#include "services/ad_scene.h"

using engine::Vector3;
using game::dogController;

namespace {

class Dog : public testing_support::DogTest {
 protected:
  void SetUp() override { BuildPark(); }
  // The spot the dog keeps while following: 2 ahead of the driver, 2 to his right, 1 up.
  Vector3 FollowSpot() const {
    const engine::Transform& t = driver->transform();
    return t.position() + t.forward() * 2.0f + t.right() * 2.0f + t.up() * 1.0f;
  }
};

TEST_F(Dog, KeepsBesideTheDriverWithHisHeadingAndShowsHisPace) {
  EXPECT_LT(engine::Distance(dog->transform().position(), FollowSpot()), 0.05f);
  EXPECT_EQ(dog->state(), dogController::State::Following);
  EXPECT_FALSE(Running() || Walking());  // he stands still
  struct Case {
    float push;  // 4 m/s at a full push
    bool walking, running;
  };
  for (const Case& c : {Case{0.2f, true, false}, Case{0.5f, false, true}, Case{0.0f, false, false},
                        Case{0.02f, false, false}}) {
    SCOPED_TRACE(c.push);
    driver->moveInput = {c.push, 0.0f};
    Seconds(2.0);
    EXPECT_EQ(Walking(), c.walking);
    EXPECT_EQ(Running(), c.running);
    // Eased toward the spot: a tenth of the way each step, so it trails a walker a little.
    EXPECT_LT(engine::Distance(dog->transform().position(), FollowSpot()), 1.0f);
    EXPECT_LT(engine::Angle(dog->transform().forward(), driver->transform().forward()), 0.01f);
  }
}

TEST_F(Dog, FetchesTheBallTheDriverThrowsAndComesBackInFrontOfHim) {
  const engine::Transform& t = driver->transform();
  dog->ballThrowing();
  EXPECT_TRUE(driverAnim->GetTrigger("BallThrow"));
  EXPECT_TRUE(dog->nextBall);
  Seconds(0.5);
  EXPECT_TRUE(dog->dogSound->clipPlaying());  // the bark, still before the ball
  EXPECT_FALSE(Ball());
  ASSERT_TRUE(Until([&] { return static_cast<bool>(Ball()); }, 0.2));
  EXPECT_NEAR(world.time().time() - 1.0, 0.65, 0.03);
  EXPECT_LT(engine::Distance(Ball()->transform().position(),
                             t.position() + t.forward() * 2.0f + Vector3(0, 1, 0)),
            0.3f);
  EXPECT_EQ(dog->state(), dogController::State::Fetching);
  Frames(1);
  EXPECT_TRUE(Running());
  EXPECT_FALSE(Walking());
  Vector3 lastBall{0.0f};
  ASSERT_TRUE(Until(
      [&] {
        if (Ball()) lastBall = Ball()->transform().position();
        return !Ball();
      },
      10.0));
  // It ran the ball down and took it where it was.
  EXPECT_GT(engine::Distance(lastBall, t.position()), 2.5f);
  EXPECT_LT(engine::Distance(dog->transform().position(), lastBall + Vector3(0, 1, 0)), 0.5f);
  EXPECT_EQ(dog->state(), dogController::State::Returning);
  ASSERT_TRUE(Until([&] { return dog->isFollowingPlayer; }, 10.0));
  EXPECT_LE(engine::Distance(dog->transform().position(),
                             t.position() + t.forward() * 2.0f + Vector3(0, 1, 0)),
            0.1f + 0.1f);  // within one step of the spot in front of him
  EXPECT_FALSE(dog->nextBall || dog->adShow);
}

TEST_F(Dog, PressesDuringAFetchThrowNoSecondBallAndCountNoSecondCycle) {
  dog->ballThrowing();
  Seconds(0.3);
  dog->ballThrowing();  // in the wind-up
  ASSERT_TRUE(Until([&] { return static_cast<bool>(Ball()); }, 1.0));
  dog->ballThrowing();                                                 // the dog is out
  EXPECT_EQ(world.FindObjectsOfType<engine::Rigidbody>().size(), 2u);  // the driver's and one ball
  EXPECT_EQ(dog->FetchBallAdInterval, 2);
  ASSERT_TRUE(Until([&] { return dog->isFollowingPlayer; }, 20.0));
  EXPECT_EQ(dog->FetchBallAdInterval, 2);
}

TEST_F(Dog, AnInterstitialOpensAtTheThrowOfEverySecondFetch) {
  AdScene ads;
  Build([&](engine::World& w) { ads.Build(w); });
  auto& prefs = engine::Prefs::Of(world);
  for (int fetch = 1; fetch <= 6; ++fetch) {
    SCOPED_TRACE(fetch);
    prefs.DeleteKey("loadInterstitialAD");
    dog->ballThrowing();
    EXPECT_EQ(prefs.HasKey("loadInterstitialAD"), fetch % 2 == 0);
    prefs.DeleteKey("loadInterstitialAD");
    ASSERT_TRUE(Until([&] { return dog->isFollowingPlayer && !dog->nextBall; }, 20.0));
    EXPECT_FALSE(prefs.HasKey("loadInterstitialAD"));  // nothing more during the fetch
  }
}

TEST_F(Dog, HiddenAndShownMidFetchItFollowsAgainWithNoBall) {
  // Hidden in the wind-up: no ball ever comes.
  dog->ballThrowing();
  Seconds(0.3);
  dog->gameObject().SetActive(false);
  dog->gameObject().SetActive(true);
  Seconds(1.0);
  EXPECT_FALSE(Ball());
  EXPECT_EQ(dog->state(), dogController::State::Following);
  EXPECT_FALSE(dog->nextBall);

  // Hidden while it runs for the ball: the ball goes once it is shown again.
  dog->ballThrowing();  // counted as the same cycle: the dog has not come back since
  EXPECT_EQ(dog->FetchBallAdInterval, 2);
  ASSERT_TRUE(Until([&] { return static_cast<bool>(Ball()); }, 1.0));
  dog->gameObject().SetActive(false);
  Seconds(1.0);
  dog->gameObject().SetActive(true);
  Frames(1);
  EXPECT_FALSE(Ball());
  EXPECT_EQ(dog->state(), dogController::State::Following);
  EXPECT_FALSE(dog->nextBall || dog->isFetchingBall);

  // The next press throws at once but counts no new cycle until the dog has come back once.
  Fetch();
  EXPECT_EQ(dog->FetchBallAdInterval, 2);
  EXPECT_FALSE(dog->adShow);
  dog->ballThrowing();
  EXPECT_EQ(dog->FetchBallAdInterval, 3);
}

TEST_F(Dog, ABallTakenAwayLeavesTheDogStandingUntilItIsShownAgain) {
  dog->ballThrowing();
  ASSERT_TRUE(Until([&] { return static_cast<bool>(Ball()); }, 1.0));
  world.Destroy(Ball());
  Frames(1);
  const Vector3 at = dog->transform().position();
  Seconds(2.0);
  EXPECT_EQ(dog->transform().position(), at);
  EXPECT_EQ(dog->state(), dogController::State::Fetching);
  dog->ballThrowing();  // the throw is still under way
  Frames(60);
  EXPECT_FALSE(Ball());
  dog->gameObject().SetActive(false);
  dog->gameObject().SetActive(true);
  Fetch();
}

TEST_F(Dog, WithoutADriverItStandsStillAndThrowsNothing) {
  dog->player = nullptr;
  const Vector3 at = dog->transform().position();
  dog->ballThrowing();
  Seconds(2.0);
  EXPECT_EQ(dog->transform().position(), at);
  EXPECT_FALSE(Ball());
  EXPECT_FALSE(Logged("Exception"));
}

}  // namespace
