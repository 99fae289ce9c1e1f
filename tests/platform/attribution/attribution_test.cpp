/*
 * Checks the order, thread and content of the attribution callbacks, and the exact line an ad
 * impression writes to the event log. Results are set on the SDK first, Init then takes the
 * callbacks, and the answers come when a frame is stepped. Handlers share a list with the test
 * thread under a mutex.
 */
#include "platform/attribution/attribution.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "platform/support/event_log.h"
#include "support/world_fixture.h"

namespace {

class AttributionTest : public testing_support::WorldTest {
 protected:
  attribution::Attribution& sdk = attribution::Attribution::Of(world);
};

TEST_F(AttributionTest, InitAnswersOnItsOwnThreadInitFirstThenAttribution) {
  std::mutex mutex;
  std::vector<std::string> seen;
  bool offMain = true;
  // Both callbacks go through this one function, so a single list shows their order and a single
  // flag covers their thread.
  auto note = [&](std::string what) {
    std::lock_guard lock(mutex);
    seen.push_back(std::move(what));
    offMain = offMain && std::this_thread::get_id() == sdk.callbackThreadId();
  };
  // A value other than zero shows that the code is passed on as set.
  sdk.set_initCode(7);
  sdk.set_attributionResult(0, {{"network", "organic"}, {"clicks", 2}});
  attribution::Config config;
  config.logEnabled = true;
  config.onInit = [&](int code) { note("init " + std::to_string(code)); };
  config.onAttribution = [&](int error, const attribution::ObjectMap& map) {
    note("attribution " + std::to_string(error) + " " + attribution::ToText(map));
  };
  sdk.PreInit("0123456789abcdef");
  sdk.Init("0123456789abcdef", config, {true, 0, "", {}, {}});
  EXPECT_TRUE(seen.empty());
  Frames(1);
  // Held to the end of the test, so the list and the flag are read under the lock they were
  // written with.
  std::lock_guard lock(mutex);
  // The map prints "clicks" before "network" although they were given the other way round, so the
  // text does not depend on the order of insertion.
  EXPECT_EQ(seen, (std::vector<std::string>{"init 7",
                                            R"(attribution 0 {"clicks":2,"network":"organic"})"}));
  EXPECT_TRUE(offMain);
  ASSERT_TRUE(sdk.config());
  EXPECT_TRUE(sdk.config()->logEnabled);
  EXPECT_FALSE(sdk.config()->onInit);  // the record keeps no callbacks
  EXPECT_EQ(sdk.initKey(), "0123456789abcdef");
}

TEST_F(AttributionTest, ImpressionGoesToTheEventLogFieldForFieldButTheKeyNever) {
  sdk.Init("0123456789abcdef", {}, {});
  // The fields left as nullopt must still appear in the line, written as null.
  sdk.ReportAdImpression({"BannerNet", "NetVendor", std::nullopt, "unit-1", 5, 2.5, "USD", true,
                          std::nullopt, std::nullopt});
  Frames(1);
  const auto lines = platform::EventLog::Of(world).Lines();
  // Init adds no line of its own, so the impression is the only one.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            R"({"sdk":"attribution","event":"ad_impression","ad_platform":"BannerNet",)"
            R"("mediation_platform":"NetVendor","ad_appid":null,"ad_id":"unit-1","ad_type":5,)"
            R"("ad_ecpm":2.5,"currency_type":"USD","is_rendered":true,"customProperties":null,)"
            R"("checkId":null})");
  EXPECT_EQ(sdk.impressions().size(), 1u);
}

}  // namespace
