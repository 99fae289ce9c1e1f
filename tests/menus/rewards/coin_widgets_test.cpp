/*
 * Exercises the small widgets around coin rewards: a counter that counts up with sound and burst,
 * a pop-up that hides itself, a fade that ends on an animation event, and the texts that show the
 * balance. Widgets are built and wired inside Build, then driven by showing, hiding or destroying
 * their objects while time is stepped. The counter and the pop-up run on real time, so their tests
 * also freeze the time scale. The balance texts read SaveData::Coins and are refreshed through the
 * static UpdateCoins::instance, which belongs to the first display alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "menus/rewards/counter.h"
#include "menus/rewards/fade_handler.h"
#include "menus/rewards/no_ad.h"
#include "menus/rewards/update_coins.h"
#include "state/coins.h"
#include "state/save_data.h"
#include "support/world_fixture.h"

namespace {

using engine::Ref;
using game::Counter;
using game::SaveData;
using game::UpdateCoins;

class CoinWidgets : public testing_support::WorldTest {
 protected:
  // A reward pop-up as a panel carries it: the counting text, its sound and its burst.
  Ref<Counter> BuildCounter(bool shown = true) {
    Ref<Counter> counter;
    Build([&](engine::World& w) {
      auto go = w.CreateGameObject("RewardCounter");
      // Set before the components are added, so a counter built hidden does not start and its
      // fields can still be changed before the first showing.
      go->SetActive(shown);
      auto sound = go->AddComponent<engine::AudioSource>();
      // Neither the sound nor the burst may start by itself: when the tests find them playing, the
      // counter must have started them.
      sound->playOnAwake = false;
      // At 5 s the clip outlasts the 2 s count, so silence at the end shows that the counter
      // stopped it, not that it ran out.
      sound->set_clip(engine::AudioClip::Create("CountingSfx", 5.0f));
      counter = go->AddComponent<Counter>();
      counter->counterText = go->AddComponent<engine::Text>();
      counter->burstEffect = go->AddComponent<engine::ParticleSystem>();
      counter->burstEffect->playOnAwake = false;
      counter->burstEffect->loop = false;
    });
    return counter;
  }
  // Reads the number back from the text, "+25" giving 25, and fails the test if the plus is
  // missing or a decimal point appears.
  static int Shown(const Ref<Counter>& counter) {
    const std::string& t = counter->counterText->text();
    EXPECT_EQ(t.substr(0, 1), "+") << t;
    EXPECT_EQ(t.find('.'), std::string::npos) << t;
    return std::stoi(t.substr(1));
  }
  // Steps `seconds` frame by frame and gathers what the counter shows.
  std::vector<int> Watch(const Ref<Counter>& counter, double seconds) {
    std::vector<int> seen;
    // Adding a half rounds to the nearest frame; a plain cast would drop a whole frame if the
    // product fell just below a whole number.
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      seen.push_back(Shown(counter));
    }
    return seen;
  }
  // Equal neighbours pass, as a whole number can stay on show for several frames. An empty list or
  // a single value counts as rising.
  static bool Rising(const std::vector<int>& seen) {
    for (size_t i = 1; i < seen.size(); ++i)
      if (seen[i] < seen[i - 1]) return false;
    return true;
  }
};

TEST_F(CoinWidgets, CounterCountsUpOverTwoRealSecondsWithSoundAndBurstAlsoWhileFrozen) {
  for (float scale : {1.0f, 0.0f}) {
    world.time().set_timeScale(scale);
    auto counter = BuildCounter();
    EXPECT_EQ(counter->counterText->text(), "+0");
    EXPECT_TRUE(counter->isCounting);
    EXPECT_TRUE(counter->counterAud->isPlaying());
    EXPECT_EQ(counter->burstEffect->playCount(), 1);
    const auto firstSecond = Watch(counter, 1.0);
    // Half of the two seconds gives half of the target of 50.
    EXPECT_NEAR(firstSecond.back(), 25, 1) << scale;
    const auto rest = Watch(counter, 1.1);
    EXPECT_TRUE(Rising(firstSecond) && Rising(rest));
    EXPECT_EQ(counter->counterText->text(), "+50");
    EXPECT_FALSE(counter->isCounting);
    EXPECT_FALSE(counter->counterAud->isPlaying());
    world.Destroy(Ref<engine::GameObject>(&counter->gameObject()));
    Frames(1);
  }
}

TEST_F(CoinWidgets, CounterShownAgainAfterItsCountShowsTheTargetThroughout) {
  auto counter = BuildCounter();
  Seconds(2.5);
  counter->gameObject().SetActive(false);
  counter->gameObject().SetActive(true);
  EXPECT_TRUE(counter->isCounting);
  // The count runs again from 50 to 50: the counter is busy and the burst plays a second time, but
  // the number never drops back to 0.
  const auto seen = Watch(counter, 2.0);
  EXPECT_EQ(seen.front(), 50);
  EXPECT_EQ(seen.back(), 50);
  EXPECT_TRUE(Rising(seen));
  EXPECT_EQ(counter->burstEffect->playCount(), 2);
}

// Hidden half way (the panel closed, or the counter switched off), the counter forgets that
// count and its sound; shown again it counts on from the number it showed, not stuck there.
TEST_F(CoinWidgets, CounterHiddenHalfWayCountsOnFromTheShownNumberWhenShownAgain) {
  for (bool wholeObject : {true, false}) {
    auto counter = BuildCounter();
    Seconds(1.0);
    const int halfWay = Shown(counter);
    if (wholeObject)
      counter->gameObject().SetActive(false);
    else
      counter->set_enabled(false);
    EXPECT_FALSE(counter->isCounting);
    EXPECT_FALSE(counter->counterAud->isPlaying());
    // Longer than a whole count, so a count still running behind the hidden counter would show in
    // the number.
    Seconds(3.0);
    EXPECT_EQ(Shown(counter), halfWay);
    if (wholeObject)
      counter->gameObject().SetActive(true);
    else
      counter->set_enabled(true);
    EXPECT_TRUE(counter->isCounting);
    EXPECT_TRUE(counter->counterAud->isPlaying());
    const auto seen = Watch(counter, 1.0);
    EXPECT_GE(seen.front(), halfWay);
    EXPECT_LE(seen.front(), halfWay + 1);
    EXPECT_TRUE(Rising(seen)) << wholeObject;
    // The rest is spread over two full seconds again, not over the one that was left: from 25, a
    // second later it shows about 37, half way to 50.
    EXPECT_NEAR(seen.back(), (halfWay + 50) / 2, 1);
    Watch(counter, 1.1);
    EXPECT_EQ(Shown(counter), 50);
    EXPECT_FALSE(counter->isCounting);
    world.Destroy(Ref<engine::GameObject>(&counter->gameObject()));
    Frames(1);
  }
}

TEST_F(CoinWidgets, CounterWithATargetBeyondIntShowsTheLargestWholeNumber) {
  // Built hidden so that the target and the duration are in place before the count begins.
  auto counter = BuildCounter(/*shown=*/false);
  // Far above 2147483647, the largest int. Converting such a float to int directly is undefined in
  // C++, so the counter has to limit it first.
  counter->targetCount = 1e12f;
  counter->countDuration = 0.5f;
  counter->gameObject().SetActive(true);
  Seconds(1.0);
  EXPECT_EQ(counter->counterText->text(), "+2147483647");
}

TEST_F(CoinWidgets, NoAdHidesTwoRealSecondsAfterEachShowingEvenWhileFrozen) {
  Ref<engine::GameObject> popup;
  Build([&](engine::World& w) {
    popup = w.CreateGameObject("NoAD");
    popup->AddComponent<game::NoAD>();
  });
  world.time().set_timeScale(0.0f);
  // The second round shows that the wait starts afresh each time the object is shown. Checks at
  // 1.9 s and 2.1 s enclose the two seconds.
  for (int showing = 0; showing < 2; ++showing) {
    popup->SetActive(true);
    Seconds(1.9);
    EXPECT_TRUE(popup->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(popup->activeSelf());
  }
  popup->SetActive(true);
  // Switching off the component alone hides the whole object too, without the wait.
  popup->GetComponent<game::NoAD>()->set_enabled(false);
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(CoinWidgets, FadeHandlerHidesItsObjectOnTheAnimationEvent) {
  Ref<engine::GameObject> fade;
  Build([&](engine::World& w) {
    fade = w.CreateGameObject("FadeImage");
    fade->AddComponent<game::FadeHandler>();
  });
  // The handler is looked up by this string, so its spelling must match the method's name exactly;
  // true means that one was found.
  EXPECT_TRUE(fade->GetComponent<game::FadeHandler>()->SendMessage("DeactiverFading"));
  EXPECT_FALSE(fade->activeSelf());
}

TEST_F(CoinWidgets, CoinTextsShowTheBalanceAtStartAndAtOnceAfterAPayout) {
  SaveData::Coins = 120;
  Ref<UpdateCoins> display;
  Ref<engine::Text> listed, gone, other;
  Build([&](engine::World& w) {
    display = w.CreateGameObject("UpdateCoins")->AddComponent<UpdateCoins>();
    listed = w.CreateGameObject("coinsText")->AddComponent<engine::Text>("?");
    gone = w.CreateGameObject("GoneText")->AddComponent<engine::Text>("?");
    other = w.CreateGameObject("OtherText")->AddComponent<engine::Text>("7");
    // A text about to be destroyed comes first and an empty reference last, so the update has to
    // step over both and still reach the live one.
    display->coinsTexts = {gone, listed, Ref<engine::Text>()};
  });
  world.Destroy(Ref<engine::GameObject>(&gone->gameObject()));
  Frames(1);
  EXPECT_EQ(listed->text(), "120");
  game::Coins::Add(-500);
  UpdateCoins::instance->UpdateCoinsTexts();
  // 120 less 500: the balance may go below zero and is shown with its sign.
  EXPECT_EQ(listed->text(), "-380");
  EXPECT_EQ(other->text(), "7");
  EXPECT_FALSE(Logged("Exception"));
}

TEST_F(CoinWidgets, TheFirstCoinDisplayIsTheInstanceUntilItIsGone) {
  auto make = [&] {
    Ref<UpdateCoins> d;
    Build([&](engine::World& w) {
      d = w.CreateGameObject("UpdateCoins")->AddComponent<UpdateCoins>();
    });
    return d;
  };
  auto first = make();
  auto second = make();
  EXPECT_EQ(UpdateCoins::instance, first);
  world.Destroy(Ref<engine::GameObject>(&first->gameObject()));
  world.Destroy(Ref<engine::GameObject>(&second->gameObject()));
  // Lets the destruction take effect before the next display wakes, so that it finds the place of
  // the instance free.
  Frames(1);
  auto third = make();
  EXPECT_EQ(UpdateCoins::instance, third);
}

}  // namespace
