/*
 * Checks that work begun by start-up components still finishes after their scene is unloaded. Each
 * test loads a first scene holding one component, lets it start, moves on to an empty scene and
 * asserts that the component is gone, then steps time until the service's answer has taken effect.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "platform/analytics/analytics.h"
#include "platform/attribution/attribution.h"
#include "platform/consent/consent.h"
#include "services/attribution_init.h"
#include "services/gdpr_manager.h"
#include "services/my_analytics.h"
#include "support/world_fixture.h"

namespace {

// The start-up components live in a first scene that is gone long before the services answer.
class StartUpAfterUnload : public testing_support::WorldTest {
 protected:
  StartUpAfterUnload() {
    world.RegisterScene("Next", [](engine::World&) {});
  }

  template <class T>
  engine::Ref<T> StartInFirstScene() {
    engine::Ref<T> component;
    // The builder fills a local by reference, which holds because Load completes the load before
    // it returns.
    Load("First", [&component](engine::World& w) {
      component = w.CreateGameObject("StartUp")->AddComponent<T>();
    });
    return component;
  }
  void UnloadFirstScene() {
    world.LoadScene("Next");
    Frames(1);
  }
};

TEST_F(StartUpAfterUnload, DependencyCheckFinishingLaterStillSwitchesCollectionOn) {
  auto& sdk = analytics::Analytics::Of(world);
  // Switched off beforehand, so finding it on at the end shows that the check's answer was acted
  // on.
  sdk.SetCollectionEnabled(false);
  sdk.set_dependencyCheckSeconds(1.0);
  auto component = StartInFirstScene<game::MyAnalytics>();
  Frames(1);
  ASSERT_EQ(sdk.calls().Count("CheckAndFixDependencies"), 1);
  UnloadFirstScene();
  ASSERT_FALSE(component);
  ASSERT_FALSE(sdk.collectionEnabled());

  Seconds(1.5);
  EXPECT_TRUE(sdk.collectionEnabled());
  EXPECT_TRUE(Logged("Analytics started"));
}

TEST_F(StartUpAfterUnload, ConsentFormKeepsComingBackWhileConsentStaysRequired) {
  auto& sdk = consent::Consent::Of(world);
  sdk.set_statusAfterDismiss(consent::Status::Required);
  auto component = StartInFirstScene<game::GDPR_Manager>();
  Frames(3);
  ASSERT_EQ(sdk.formsShown(), 1);
  UnloadFirstScene();
  ASSERT_FALSE(component);

  // Each dismissal leaves consent required, so two more forms follow the first within this time: 1
  // + 2 = 3.
  Seconds(2.5);
  EXPECT_EQ(sdk.formsShown(), 3);
  EXPECT_EQ(sdk.calls().Count("LoadForm"), 3);
}

TEST_F(StartUpAfterUnload, AttributionAnswersAreLoggedOnTheMainThread) {
  std::mutex mutex;
  std::vector<std::thread::id> writers;
  // Added before the scene loads, so the two entries expected below cover everything logged from
  // here on, whichever thread wrote it.
  world.log().AddSink(
      [&](const engine::LogEntry&) {
        std::lock_guard lock(mutex);
        writers.push_back(std::this_thread::get_id());
      },
      true);
  auto component = StartInFirstScene<game::AttributionInit>();
  world.LoadScene("Next");  // the scene goes at the end of the frame in which it starts
  Frames(1);
  ASSERT_FALSE(component);
  ASSERT_EQ(attribution::Attribution::Of(world).calls().Count("Init"), 1);

  Frames(1);
  EXPECT_TRUE(Logged("initialization Success: 0"));
  EXPECT_TRUE(Logged("attSuccessCallback ="));
  std::lock_guard lock(mutex);
  ASSERT_EQ(writers.size(), 2u);
  for (const auto& id : writers) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
