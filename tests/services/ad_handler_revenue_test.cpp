/*
 * Checks how a paid ad is turned into analytics events and attribution records. Most tests call
 * the handler's revenue methods directly with made-up ad data and read back what the world's two
 * services stored; the last one shows full-screen ads and reads the common event log, where the
 * order across both services can be seen. Revenue arrives in two units: mediation passes a plain
 * amount, recorded for attribution times 1000, while the second SDK passes micros, recorded
 * divided by 1000. Events, records and counters pile up within a test, so the checks use offsets
 * or totals.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ads/mediation.h"
#include "platform/analytics/analytics.h"
#include "platform/attribution/attribution.h"
#include "platform/support/event_log.h"
#include "services/ad_handler.h"
#include "services/ad_scene.h"
#include "support/world_fixture.h"

using testing::ElementsAre;

namespace {

class AdRevenueTest : public testing_support::WorldTest {
 protected:
  AdRevenueTest() {
    Build([this](engine::World& w) { ads.Build(w); });
  }
  game::AdHandler& handler() { return *ads.handler; }
  // The default unit differs from the "event-unit" that the tests pass beside it, so a check can
  // tell which of the two identifiers ended up in a report.
  static ads::AdInfo Info(std::string network, double revenue, std::string unit = "inside-unit",
                          std::string format = "BANNER") {
    return ads::AdInfo{std::move(unit), std::move(format), std::move(network), "", revenue};
  }
  std::vector<analytics::LoggedEvent> AnalyticsEvents() {
    return analytics::Analytics::Of(world).events();
  }
  std::vector<attribution::AdImpression> Impressions() {
    return attribution::Attribution::Of(world).impressions();
  }
  // The filter " ad re" matches both lines that a report writes, "... ad revenue paid" and "... ad
  // record an impression1", and drops other output.
  std::vector<std::string> InfoLines() const {
    std::vector<std::string> lines;
    for (const auto& e : world.log().Captured())
      if (e.level == engine::LogLevel::Info && e.text.find(" ad re") != std::string::npos)
        lines.push_back(e.text);
    return lines;
  }

  AdScene ads;
};

TEST_F(AdRevenueTest, AnalyticsReportHalvesOnlyTheBannerNetworkByItsExactNames) {
  struct Case {
    const char* network;
    double value;
  };
  // A revenue of 0.004 is reported as 0.002 for the first three names and unchanged for the rest.
  // Case and a trailing space both count: "NetVendor BannerNet " is halved, "BannerNet " is not.
  const Case cases[] = {
      {"NetVendor BannerNet", 0.002},  {"NetVendor BannerNet ", 0.002}, {"BannerNet", 0.002},
      {"netvendor bannernet ", 0.004}, {"BannerNet ", 0.004},           {"OtherNet", 0.004},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.network + "\"");
    // Events are not cleared between cases, so each case reads from its own offset: the third
    // starts at 4 and looks at events 4 and 5.
    const size_t before = AnalyticsEvents().size();
    handler().OnAdRevenuePaidEvent("event-unit", Info(c.network, 0.004, "inside-unit", "INTER"));
    const auto events = AnalyticsEvents();
    ASSERT_EQ(events.size(), before + 2);
    EXPECT_EQ(events[before].name, "impressionCall");
    EXPECT_TRUE(events[before].parameters.empty());
    const analytics::LoggedEvent& impression = events[before + 1];
    EXPECT_EQ(impression.name, "ad_impression");
    std::vector<std::string> names;
    for (const auto& p : impression.parameters) names.push_back(p.name);
    EXPECT_THAT(names, ElementsAre("ad_platform", "ad_source", "ad_unit_name", "ad_format", "value",
                                   "currency"));
    ASSERT_EQ(impression.parameters.size(), 6u);
    using Value = std::variant<std::string, double>;
    // Wrapping the expected text in the same variant compares the held type as well as the
    // content, so a number stored here would fail the check.
    EXPECT_EQ(impression.parameters[0].value, Value(std::string("AdMediator")));
    EXPECT_EQ(impression.parameters[1].value, Value(std::string(c.network)));
    EXPECT_EQ(impression.parameters[2].value, Value(std::string("inside-unit")));
    EXPECT_EQ(impression.parameters[3].value, Value(std::string("INTER")));
    EXPECT_DOUBLE_EQ(std::get<double>(impression.parameters[4].value), c.value);
    EXPECT_EQ(impression.parameters[5].value, Value(std::string("USD")));
  }
  EXPECT_TRUE(Impressions().empty());  // attribution has handlers of its own
}

// Each mediation format: its code, its own counter and its log word; the record takes the unit
// the event names, not the one inside the ad information, and is never halved.
TEST_F(AdRevenueTest, MediationAttributionRecordPerFormat) {
  using Handler = void (game::AdHandler::*)(const std::string&, const ads::AdInfo&);
  struct Case {
    Handler report;
    int adType;
    int game::AdHandler::*counter;
    const char* word;
  };
  const Case cases[] = {
      {&game::AdHandler::OnAppOpenRevenuePaidEventAttribSDK, 0, &game::AdHandler::appOpen_imppCount,
       "AppOpen"},
      {&game::AdHandler::OnRewardedAdRevenuePaidEventAttribSDK, 1,
       &game::AdHandler::rewarded_imppCount, "Rewarded"},
      {&game::AdHandler::onInterstitialRevenuePaidEventAttribSDK, 3,
       &game::AdHandler::interstitial_imppCount, "Interstitial"},
      {&game::AdHandler::onBannerAdRevenuePaidEventAttribSDK, 5, &game::AdHandler::banner_imppCount,
       "Banner"},
      {&game::AdHandler::onMediumRectangleRevenuePaidEventAttribSDK, 10,
       &game::AdHandler::MREC_imppCount, "Medium Rectangle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // InfoLines reads the whole capture, so the previous format's lines must go before this one
    // reports.
    world.log().ClearCaptured();
    (handler().*c.report)("event-unit", Info("BannerNet", 0.004));
    (handler().*c.report)("event-unit", Info("BannerNet", 0.004));
    // The count is 2 for every format, even after other formats have reported, so no two of these
    // five share a counter.
    EXPECT_EQ(handler().*c.counter, 2);
    const std::string word(c.word);
    EXPECT_THAT(InfoLines(),
                ElementsAre(word + " ad revenue paid", word + " ad record an impression1",
                            word + " ad revenue paid", word + " ad record an impression2"));
    const attribution::AdImpression last = Impressions().back();
    EXPECT_EQ(last.ad_platform, "BannerNet");
    EXPECT_EQ(last.mediation_platform, "MEDIATOR");
    EXPECT_FALSE(last.ad_appid);
    EXPECT_EQ(last.ad_id, "event-unit");
    EXPECT_EQ(last.ad_type, c.adType);
    // 0.004 times 1000 is 4.0; with the analytics halving it would be 2.0.
    EXPECT_DOUBLE_EQ(last.ad_ecpm, 4.0);
    EXPECT_EQ(last.currency_type, "USD");
    EXPECT_TRUE(last.is_rendered);
    EXPECT_FALSE(last.customProperties);
    EXPECT_FALSE(last.checkId);
  }
  EXPECT_EQ(Impressions().size(), 10u);
  EXPECT_TRUE(AnalyticsEvents().empty());
}

TEST_F(AdRevenueTest, SecondSdkViewsReportToAttributionOnlyAtMicrosOverAThousand) {
  handler().secondAttribSDKEvent("left-2", ads::AdValue{2500, "USD"});
  handler().BigBannerSecondAttribSDKEvent("mrec-1", ads::AdValue{2500, "USD"});
  const auto impressions = Impressions();
  ASSERT_EQ(impressions.size(), 2u);
  for (const auto& i : impressions) {
    EXPECT_EQ(i.ad_platform, "BannerNet");
    EXPECT_EQ(i.mediation_platform, "NetVendor");
    // 2500 micros divided by 1000 give 2.5, the same scale on which a mediation revenue of 0.0025
    // gives 2.5.
    EXPECT_DOUBLE_EQ(i.ad_ecpm, 2.5);
    EXPECT_EQ(i.currency_type, "USD");
    EXPECT_TRUE(i.is_rendered);
    EXPECT_FALSE(i.ad_appid || i.customProperties || i.checkId);
  }
  EXPECT_EQ(impressions[0].ad_id, "left-2");
  EXPECT_EQ(impressions[0].ad_type, 5);
  EXPECT_EQ(impressions[1].ad_id, "mrec-1");
  EXPECT_EQ(impressions[1].ad_type, 10);
  EXPECT_TRUE(AnalyticsEvents().empty());
}

TEST_F(AdRevenueTest, BothSdksShareTheBannerAndTheMrecCounters) {
  for (int i = 0; i < 3; ++i)
    handler().onBannerAdRevenuePaidEventAttribSDK("banner", Info("OtherNet", 0.001));
  handler().secondAttribSDKEvent("left", ads::AdValue{1000, "USD"});
  handler().secondAttribSDKEvent("right", ads::AdValue{1000, "USD"});
  handler().onMediumRectangleRevenuePaidEventAttribSDK("mrec", Info("OtherNet", 0.001));
  handler().BigBannerSecondAttribSDKEvent("mrec-view", ads::AdValue{1000, "USD"});
  // Three mediation reports and two from the second SDK make 5; one of each makes 2.
  EXPECT_EQ(handler().banner_imppCount, 5);
  EXPECT_EQ(handler().MREC_imppCount, 2);
  const auto lines = InfoLines();
  // Seven reports write two lines each. Index 9 is the end of the fifth report and index 13 that
  // of the seventh, so the printed numbers continue across the two SDKs.
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[9], "Banner ad record an impression5");
  EXPECT_EQ(lines[13], "Medium Rectangle ad record an impression2");
}

// Through the stand-in: the analytics handler is registered first on every full-screen format.
TEST_F(AdRevenueTest, EachPaidFullScreenAdReachesAnalyticsBeforeAttribution) {
  // The trailing space belongs to a name that analytics halves, so one payment must show up as
  // 0.002 there and as 4.0 in attribution.
  ads::Behaviour::Of(world).SetImpression("NetVendor BannerNet ", 0.004, 2500);
  // The handler needs a frame to start and another for the SDK's answer. Loading begins only then,
  // so the load time is waited out afterwards.
  Frames(2);
  Seconds(ads::Behaviour::kLoadSeconds + 0.1);
  struct Case {
    const char* format;
    void (*show)(game::AdHandler&);
    int adType;
    const char* unit;
  };
  const Case cases[] = {
      {"INTER", [](game::AdHandler& h) { h.ShowInterstitial(); }, 3, "inter"},
      {"REWARDED", [](game::AdHandler& h) { h.WatchReward(); }, 1, "video"},
      {"APPOPEN", [](game::AdHandler& h) { h.ShowAppOpen(); }, 0, "open"},
  };
  platform::EventLog& log = platform::EventLog::Of(world);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const size_t before = log.Records().size();
    c.show(handler());
    Frames(2);
    const auto records = log.Records();
    // Three new records per ad: two from analytics, then one from attribution. The shared log
    // keeps one order for both services, which their separate lists could not show.
    ASSERT_EQ(records.size(), before + 3);
    EXPECT_EQ(records[before]["sdk"], "analytics");
    EXPECT_EQ(records[before]["event"], "impressionCall");
    const nlohmann::ordered_json& analytics = records[before + 1];
    EXPECT_EQ(analytics["sdk"], "analytics");
    EXPECT_EQ(analytics["event"], "ad_impression");
    EXPECT_EQ(analytics["params"]["ad_format"], c.format);
    EXPECT_DOUBLE_EQ(analytics["params"]["value"].get<double>(), 0.002);
    const nlohmann::ordered_json& attribution = records[before + 2];
    EXPECT_EQ(attribution["sdk"], "attribution");
    EXPECT_EQ(attribution["ad_type"], c.adType);
    EXPECT_EQ(attribution["ad_id"], c.unit);
    EXPECT_DOUBLE_EQ(attribution["ad_ecpm"].get<double>(), 4.0);
    // The ad has to close before the next case, because a full-screen ad still on screen makes
    // another one fail to display.
    Seconds(ads::Behaviour::kShowSeconds + 0.1);
  }
}

}  // namespace
