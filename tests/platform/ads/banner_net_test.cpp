/*
 * Takes banner views through loading, showing, hiding and destruction while the test thread steps
 * a simulated clock, and checks what the callbacks report. Handlers write text into a journal
 * shared by the two threads, and the tests compare that text in order. The last test stands
 * outside the fixture, because its world has to end before its view does.
 */
#include "platform/ads/banner_net.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "platform/ads/behaviour.h"
#include "support/world_fixture.h"

using testing::ElementsAre;

namespace {

class BannerNetTest : public testing_support::WorldTest {
 protected:
  ads::BannerNet& sdk = ads::BannerNet::Of(world);

  // SDK callbacks arrive on the SDK's thread; the journal is written there under a lock.
  void Note(std::string what) {
    std::lock_guard lock(mutex);
    journal.push_back(std::move(what));
    // Once false it stays false, so a single callback on another thread is enough to fail the
    // test.
    offMain = offMain && std::this_thread::get_id() == sdk.callbackThreadId();
  }
  std::vector<std::string> Journal() {
    std::lock_guard lock(mutex);
    // Hands out a copy made under the lock, so a matcher can walk it while holding nothing.
    return journal;
  }
  std::shared_ptr<ads::BannerView> Watched(const std::string& unit, ads::AdSize size) {
    auto view = sdk.CreateView(unit, size, ads::ViewPosition::Bottom);
    // The handlers hold their own copy of the unit name, because the reference parameter may be
    // gone by the time a callback runs.
    view->onLoaded.Add([this, unit] { Note("loaded " + unit); });
    view->onLoadFailed.Add(
        [this, unit](const ads::LoadError& e) { Note("failed " + unit + " " + e.ToString()); });
    view->onPaid.Add([this, unit](const ads::AdValue& v) {
      Note("paid " + unit + " " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    });
    return view;
  }

  std::mutex mutex;
  bool offMain = true;
};

TEST_F(BannerNetTest, StartCallbackRunsOnTheSdkThreadOnTheNextFrame) {
  sdk.Initialize([this] { Note("started"); });
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(sdk.initialized());
  Frames(1);
  EXPECT_THAT(Journal(), ElementsAre("started"));
  EXPECT_TRUE(sdk.initialized());
  EXPECT_TRUE(offMain);
  EXPECT_NE(sdk.callbackThreadId(), std::this_thread::get_id());
}

TEST_F(BannerNetTest, LoadFillsOrFailsWithTextAndALoadedViewPaysEachTimeItComesOnScreen) {
  ads::Behaviour::Of(world).SetForUnit("none", ads::Mode::NoFill);
  // 5,000,000,000 is more than 4,294,967,295, so a cut to 32 bits anywhere on the way would change
  // the "paid" text.
  ads::Behaviour::Of(world).SetImpression("any", 0.0, int64_t{5'000'000'000});  // above 32 bits
  auto left = Watched("left", ads::AdSize::Banner);
  auto none = Watched("none", ads::AdSize::MediumRectangle);
  left->LoadAd({});
  // Hidden before the answer arrives, so that loading alone can be seen to pay nothing.
  left->Hide();
  none->LoadAd({});
  // The two steps bracket the answer: nothing at 0.45 s, both results by 0.55 s.
  Seconds(0.45);
  EXPECT_TRUE(Journal().empty());
  Seconds(0.1);
  EXPECT_THAT(Journal(), ElementsAre("loaded left", "failed none Code 3: No fill."));
  EXPECT_NE(left->GetResponseInfo().ToString(), "{}");
  EXPECT_EQ(none->GetResponseInfo().ToString(), "{}");
  left->Show();
  left->SetPosition(ads::ViewPosition::TopLeft);
  Seconds(1.0);
  left->Show();  // already on screen: no new impression
  Seconds(1.0);
  // Leaving the screen and coming back counts as a new appearance, which gives the second payment;
  // the repeated Show above gave none.
  left->Hide();
  left->Show();
  Seconds(1.0);
  EXPECT_THAT(Journal(), ElementsAre("loaded left", "failed none Code 3: No fill.",
                                     "paid left 5000000000 USD", "paid left 5000000000 USD"));
  EXPECT_EQ(left->position(), ads::ViewPosition::TopLeft);
  EXPECT_TRUE(offMain);
}

TEST_F(BannerNetTest, ViewDestroyedInItsOwnFailureHandlerGoesQuiet) {
  ads::Behaviour::Of(world).Set(ads::Mode::NoFill);
  auto view = sdk.CreateView("left", ads::AdSize::Banner, ads::ViewPosition::Bottom);
  // The view stores its handlers, so a shared_ptr captured in one would keep the view alive
  // through itself.
  std::weak_ptr<ads::BannerView> weak = view;
  int failures = 0;
  view->onLoadFailed.Add([&, weak](const ads::LoadError&) {
    ++failures;
    if (auto v = weak.lock()) v->Destroy();
  });
  view->LoadAd({});
  Seconds(0.6);
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(view->destroyed());
  // Calls on a destroyed view are accepted and change nothing: no second failure, and the view
  // stays invisible.
  view->LoadAd({});
  view->Show();
  Seconds(1.0);
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(view->visible());
  EXPECT_EQ(view->onLoadFailed.size(), 0u);
}

TEST(BannerNetLifetime, ViewThatOutlivesItsWorldIgnoresCalls) {
  std::shared_ptr<ads::BannerView> view;
  {
    // The world ends with this block while the load is still waiting for its answer.
    engine::World world;
    view = ads::BannerNet::Of(world).CreateView("left", ads::AdSize::Banner,
                                                ads::ViewPosition::Bottom);
    view->LoadAd({});
  }
  view->LoadAd({});
  view->Show();
  view->Destroy();
  EXPECT_TRUE(view->destroyed());
}

}  // namespace
