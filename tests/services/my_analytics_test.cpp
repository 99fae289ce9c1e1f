/*
 * Checks how the MyAnalytics component starts the analytics SDK. It first asks for the state of
 * the dependencies; if they are available it fetches the default app and switches collection on,
 * otherwise it logs an error and touches nothing else. The SDK double records the calls in order,
 * and the log is expected to hold one line either way.
 */
#include "services/my_analytics.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"

using analytics::DependencyStatus;
using testing::ElementsAre;

namespace {

class MyAnalyticsTest : public testing_support::WorldTest {
 protected:
  // Collection starts switched off so that switching it on is visible. This call is recorded too,
  // which is why the expected list begins with "SetCollectionEnabled false".
  MyAnalyticsTest() { sdk.SetCollectionEnabled(false); }

  void StartAnalytics() {
    Load("Start", [this](engine::World& w) {
      component = w.CreateGameObject("MyAnalytics")->AddComponent<game::MyAnalytics>();
    });
    Frames(2);
  }
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    // Only the first argument is added, which is enough to tell switching on from switching off.
    for (const auto& c : sdk.calls().All())
      out.push_back(c.args.empty() ? c.name : c.name + " " + c.args[0]);
    return out;
  }

  analytics::Analytics& sdk = analytics::Analytics::Of(world);
  engine::Ref<game::MyAnalytics> component;
};

TEST_F(MyAnalyticsTest, AvailableDependenciesKeepTheAppAndSwitchCollectionOn) {
  StartAnalytics();
  EXPECT_THAT(Calls(), ElementsAre("SetCollectionEnabled false", "CheckAndFixDependencies",
                                   "DefaultApp", "SetCollectionEnabled true"));
  EXPECT_TRUE(sdk.collectionEnabled());
  ASSERT_TRUE(component->app());
  EXPECT_EQ(component->app()->name, "[DEFAULT]");
  const auto lines = world.log().Captured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
  EXPECT_EQ(lines[0].text, "Analytics started");
}

TEST_F(MyAnalyticsTest, AnyOtherStatusIsLoggedWithItsNumberAndLeavesCollectionAsItWas) {
  for (DependencyStatus status :
       {DependencyStatus::Missing, DependencyStatus::Disabled, DependencyStatus::Other}) {
    const int number = static_cast<int>(status);
    SCOPED_TRACE(number);
    engine::World w;
    w.log().StartCapture();
    auto& s = analytics::Analytics::Of(w);
    // The fixture's constructor affects only its own world, so each new world has to be switched
    // off again.
    s.SetCollectionEnabled(false);
    s.set_dependencyStatus(status);
    auto c = w.CreateGameObject("MyAnalytics")->AddComponent<game::MyAnalytics>();
    w.StepFrames(2);
    EXPECT_FALSE(s.collectionEnabled());
    EXPECT_EQ(s.calls().Count("SetCollectionEnabled"), 1);  // the test's own
    EXPECT_EQ(s.calls().Count("DefaultApp"), 0);
    // The app is not fetched on this path, so the component's reference stays empty.
    EXPECT_FALSE(c->app());
    const auto lines = w.log().Captured();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_EQ(lines[0].text,
              "Could not resolve all analytics dependencies: " + std::to_string(number));
  }
}

}  // namespace
