/*
 * Runs the AttributionInit component against the attribution SDK double of a world and checks what
 * it passes on and what it logs. A key is read from the settings or falls back to the default,
 * must pass a format check, and only then reaches PreInit and Init. The SDK answers through two
 * callbacks, whose log lines are checked as well. Settings and result codes have to be in place
 * before the component is created, because the frames stepped afterwards carry out the whole
 * start.
 */
#include "services/attribution_init.h"

#include <gtest/gtest.h>

#include "engine/settings.h"
#include "platform/support/event_log.h"
#include "support/world_fixture.h"

using testing::ElementsAre;

namespace {

class AttributionInitTest : public testing_support::WorldTest {
 protected:
  void StartAttribution() {
    Load("Start", [](engine::World& w) {
      w.CreateGameObject("AttributionInit")->AddComponent<game::AttributionInit>();
    });
    Frames(2);
  }
  // Every log line of the run and every event-log line: where a key must never show up.
  std::vector<std::string> EverythingWritten() {
    // Both logs are merged so that one search covers them.
    std::vector<std::string> out = platform::EventLog::Of(world).Lines();
    for (const auto& e : world.log().Captured()) out.push_back(e.text);
    return out;
  }
  // Searches for the key as a substring, so a key embedded in a longer message fails the test too.
  void ExpectNowhere(const std::string& key) {
    for (const auto& line : EverythingWritten())
      EXPECT_EQ(line.find(key), std::string::npos) << line;
  }

  attribution::Attribution& sdk = attribution::Attribution::Of(world);
};

TEST_F(AttributionInitTest, StartsWithTheKeyAndOnlySdkLoggingAndRemoteConfigurationOn) {
  StartAttribution();
  EXPECT_EQ(sdk.calls().Count("PreInit"), 1);
  EXPECT_EQ(sdk.calls().Count("Init"), 1);
  // The same key has to arrive at both calls, so each one is compared by itself.
  EXPECT_EQ(sdk.preInitKey(), game::kDefaultAttributionAppKey);
  EXPECT_EQ(sdk.initKey(), game::kDefaultAttributionAppKey);

  ASSERT_TRUE(sdk.config());
  const attribution::Config config = *sdk.config();
  EXPECT_TRUE(config.logEnabled);
  EXPECT_FALSE(config.debugMode);
  EXPECT_FALSE(config.gdprArea);
  EXPECT_FALSE(config.adPersonalization);
  EXPECT_FALSE(config.adUserData);
  EXPECT_FALSE(config.report2G);
  EXPECT_FALSE(config.childProtection);
  EXPECT_FALSE(config.kidsApp);
  EXPECT_FALSE(config.deferredDeepLink);
  EXPECT_EQ(config.waitTrackingAuthorizationSeconds, 0);
  EXPECT_EQ(config.socialNetworkAppId, "");

  ASSERT_TRUE(sdk.remoteConfig());
  const attribution::RemoteConfigSettings remote = *sdk.remoteConfig();
  EXPECT_TRUE(remote.enabled);
  EXPECT_EQ(remote.mergeType, 0);
  EXPECT_EQ(remote.customId, "");
  EXPECT_TRUE(remote.eventProperties.empty());
  EXPECT_TRUE(remote.userProperties.empty());

  // Both callbacks were handed over and answered.
  EXPECT_TRUE(Logged("initialization Success: 0"));
  EXPECT_TRUE(Logged("attSuccessCallback ="));
  ExpectNowhere(game::kDefaultAttributionAppKey);
}

TEST_F(AttributionInitTest, KeyComesFromTheSettingsAndIsNeverWrittenAnywhere) {
  const std::string key = "9f8e7d6c5b4a3210";
  engine::Settings::Of(world).Set(game::kAttributionAppKeySetting, key);
  StartAttribution();
  // An empty impression makes the event log hold a line. The size check of 1 below proves it is
  // there, so the search for the key has something to look through.
  sdk.ReportAdImpression({});
  EXPECT_EQ(sdk.preInitKey(), key);
  EXPECT_EQ(sdk.initKey(), key);
  EXPECT_EQ(platform::EventLog::Of(world).Lines().size(), 1u);
  ExpectNowhere(key);
}

TEST_F(AttributionInitTest, MalformedKeyIsReportedWithoutItAndTheServiceIsNotStarted) {
  // Each entry breaks the format in one way: capital letters, 15 characters, 17 characters, a
  // letter past f, a leading space that keeps the length at 16, and nothing at all.
  const char* const keys[] = {"0123456789ABCDEF", "0123456789abcde",  "0123456789abcdef0",
                              "0123456789abcdeg", " 123456789abcdef", ""};
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(game::IsAttributionAppKey(key));
    // A world for each key keeps its captured failures apart, so exactly one line can be expected
    // every time.
    engine::World w;
    w.failures().StartCapture();
    w.log().set_enabled(false);  // as after the splash: the rejection is said all the same
    engine::Settings::Of(w).Set(game::kAttributionAppKeySetting, key);
    w.CreateGameObject("AttributionInit")->AddComponent<game::AttributionInit>();
    w.StepFrames(2);
    auto& s = attribution::Attribution::Of(w);
    EXPECT_TRUE(s.calls().All().empty());
    const auto lines = w.failures().Captured();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_NE(lines[0].text.find(game::kAttributionAppKeySetting), std::string::npos);
    // An empty string is found at position 0 of any text, so this check would fail for the empty
    // key whatever the message says.
    if (*key) {
      EXPECT_EQ(lines[0].text.find(key), std::string::npos);
    }
  }
  EXPECT_TRUE(game::IsAttributionAppKey(game::kDefaultAttributionAppKey));
}

TEST_F(AttributionInitTest, StartCallbacksLogSuccessOnlyForASuccessCode) {
  struct Case {
    int initCode;
    int attributionError;
    engine::LogLevel initLevel;
    std::string initLine;
    std::string attributionLine;
  };
  // Codes on both sides of zero count as failures of the start. The attribution line stays at Info
  // level even for error 405, so only the start line changes its level.
  const Case cases[] = {
      {0, 0, engine::LogLevel::Info, "initialization Success: 0",
       R"(attSuccessCallback ={"campaign":7,"network":"paid"})"},
      {-12, 0, engine::LogLevel::Error, "initialization failed: -12",
       R"(attSuccessCallback ={"campaign":7,"network":"paid"})"},
      {3, 405, engine::LogLevel::Error, "initialization failed: 3", "errorCode = 405"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.initLine);
    engine::World w;
    w.log().StartCapture();
    auto& s = attribution::Attribution::Of(w);
    s.set_initCode(c.initCode);
    s.set_attributionResult(c.attributionError, {{"campaign", 7}, {"network", "paid"}});
    w.CreateGameObject("AttributionInit")->AddComponent<game::AttributionInit>();
    w.StepFrames(3);
    const auto lines = w.log().Captured();
    // The order matters: the start result is logged before the attribution result.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, c.initLevel);
    EXPECT_EQ(lines[0].text, c.initLine);
    EXPECT_EQ(lines[1].level, engine::LogLevel::Info);
    EXPECT_EQ(lines[1].text, c.attributionLine);
  }
}

}  // namespace
