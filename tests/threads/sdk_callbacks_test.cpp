/*
 * Drives banner, consent, analytics and attribution SDKs by stepping frames and checks that their
 * answers reach a game component on the main thread. Callbacks wrapped by Hear are queued and add
 * a label to heard, while Raised counts events at the moment and on the thread the SDK raises
 * them. Comparing the two shows the one-frame delay, and destroying the component shows that
 * answers arriving later are dropped.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/ads/banner_net.h"
#include "platform/ads/behaviour.h"
#include "platform/analytics/analytics.h"
#include "platform/attribution/attribution.h"
#include "platform/consent/consent.h"
#include "support/world_fixture.h"

#include "engine/bind.h"
namespace {

// Takes SDK callbacks the way the ad handler does: posted to the main thread before they touch
// anything of the game.
class Listener : public engine::Component {
 public:
  std::vector<std::string> heard;  // main thread only
  bool allOnMain = true;
  std::thread::id mainThread = std::this_thread::get_id();

  template <class... Args>
  std::function<void(Args...)> Hear(std::string what) {
    // The arguments are ignored and just the label is kept, so heard shows the order of arrival.
    // Binding to *this ties the call to the component's life, which the captured this depends on.
    return engine::BindOnMainThread(*this, std::function<void(Args...)>([this, what](Args...) {
      allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
      heard.push_back(what);
    }));
  }
};

class SdkCallbacks : public testing_support::WorldTest {
 protected:
  SdkCallbacks() {
    Build([&](engine::World& w) {
      listener = w.CreateGameObject("Listener")->AddComponent<Listener>();
    });
  }
  // Notes, on the SDK's thread, that an event was raised.
  void WatchRaised(ads::BannerView& view) {
    view.onLoaded.Add([this] { Raised(); });
    view.onLoadFailed.Add([this](const ads::LoadError&) { Raised(); });
    view.onPaid.Add([this](const ads::AdValue&) { Raised(); });
  }
  void Raised() {
    ++raised;
    raisedOffMain = raisedOffMain && std::this_thread::get_id() != mainThread;
  }

  const std::thread::id mainThread = std::this_thread::get_id();
  engine::Ref<Listener> listener;
  // Atomic because the SDK's thread writes while the test's thread reads.
  std::atomic<int> raised{0};
  std::atomic<bool> raisedOffMain{true};
};

TEST_F(SdkCallbacks, SecondSdkEventsRaisedOnItsThreadReachTheGameOnTheNextMainThreadFrame) {
  auto& sdk = ads::BannerNet::Of(world);
  ads::Behaviour::Of(world).SetForUnit("empty", ads::Mode::NoFill);
  // Raised runs directly while hear only queues, so the start counts in raised at once and in
  // heard a frame later.
  sdk.Initialize([this, hear = listener->Hear<>("started")] {
    Raised();
    hear();
  });
  auto left = sdk.CreateView("left", ads::AdSize::Banner, ads::ViewPosition::BottomLeft);
  auto empty = sdk.CreateView("empty", ads::AdSize::MediumRectangle, ads::ViewPosition::Center);
  for (auto* view : {left.get(), empty.get()}) {
    WatchRaised(*view);
    view->onLoaded.Add(listener->Hear<>("loaded " + view->adUnitId()));
    view->onLoadFailed.Add(listener->Hear<const ads::LoadError&>("failed " + view->adUnitId()));
    view->onPaid.Add(listener->Hear<const ads::AdValue&>("paid " + view->adUnitId()));
    view->LoadAd({});
  }
  // What the SDK raised in one frame the game hears at the start of the next, not before.
  int raisedBefore = 0;
  // If the count of raised events goes from 1 to 2 during frame 5, heard must still hold 1 entry
  // after frame 5 and 2 after frame 6.
  for (int frame = 0; frame < 90; ++frame) {
    Frames(1);
    EXPECT_EQ(static_cast<int>(listener->heard.size()), raisedBefore) << "frame " << frame;
    raisedBefore = raised;
  }
  EXPECT_EQ(listener->heard,
            (std::vector<std::string>{"started", "loaded left", "failed empty", "paid left"}));
  EXPECT_TRUE(listener->allOnMain);
  EXPECT_TRUE(raisedOffMain);
}

TEST_F(SdkCallbacks, EventForAListenerThatIsGoneIsDroppedOnTheMainThread) {
  auto view =
      ads::BannerNet::Of(world).CreateView("left", ads::AdSize::Banner, ads::ViewPosition::Bottom);
  WatchRaised(*view);
  int heard = 0;
  view->onLoaded.Add(engine::BindOnMainThread(*listener, [&heard] { ++heard; }));
  view->LoadAd({});
  world.Destroy(engine::Ref<engine::GameObject>(&listener->gameObject()));
  Frames(1);
  ASSERT_FALSE(listener);
  // Nothing has been raised yet, so every event that follows finds the listener already destroyed.
  ASSERT_EQ(raised, 0);
  Seconds(1.0);
  EXPECT_GE(raised, 1);  // loaded, and paid since a new view is on screen
  EXPECT_EQ(heard, 0);
}

TEST_F(SdkCallbacks, ConsentAnalyticsAndAttributionAnswersAlsoComeBackToTheMainThread) {
  auto& consentSdk = consent::Consent::Of(world);
  consentSdk.Update({}, listener->Hear<const std::optional<consent::FormError>&>("consent"));
  analytics::Analytics& analyticsSdk = analytics::Analytics::Of(world);
  // Wrapped here on the main thread; the worker later calls its copy, which hands the label back
  // through the queue.
  auto back = listener->Hear<>("analytics");
  analyticsSdk.CheckAndFixDependencies([&analyticsSdk, back](analytics::DependencyStatus) {
    analyticsSdk.SetCollectionEnabled(true);  // the worker may use the SDK directly
    back();
  });
  attribution::Config config;
  config.onInit = listener->Hear<int>("attribution init");
  attribution::Attribution::Of(world).Init("0123456789abcdef", config, {});
  // One frame for the answers to be raised, one for the queue to deliver them.
  Frames(2);
  EXPECT_EQ(listener->heard,
            (std::vector<std::string>{"consent", "analytics", "attribution init"}));
  EXPECT_TRUE(listener->allOnMain);
}

}  // namespace
