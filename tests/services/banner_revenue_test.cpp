#include <gtest/gtest.h>

#include <algorithm>

#include "platform/analytics/analytics.h"
#include "platform/attribution/attribution.h"
#include "services/banner_rig.h"

namespace {

class BannerRevenue : public BannerTest {
 protected:
  std::vector<std::string> Paid(int adType) {
    std::vector<std::string> units;
    for (const auto& i : attribution::Attribution::Of(world).impressions())
      if (i.ad_type == adType) units.push_back(i.ad_id);
    return units;
  }
  static bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
};

// A view that fills only on its second identifier is paid for under that identifier, with the
// second SDK's codes (5 banner, 10 medium rectangle), and logs no analytics event.
TEST_F(BannerRevenue, SecondSdkViewsArePaidForUnderTheUnitTheyShow) {
  NoFill({"L1", "M1"});
  StartAdsAndSettle();
  const size_t eventsBefore = analytics::Analytics::Of(world).events().size();
  ads().showingBanner();
  Seconds(0.5);
  EXPECT_TRUE(Has(Paid(5), "L2"));
  EXPECT_TRUE(Has(Paid(5), "R1"));
  EXPECT_FALSE(Has(Paid(5), "L1"));
  ads().showingMRECBanner();
  Seconds(0.5);
  EXPECT_TRUE(Has(Paid(10), "M2"));
  for (size_t i = eventsBefore; i < analytics::Analytics::Of(world).events().size(); ++i)
    for (const auto& p : analytics::Analytics::Of(world).events()[i].parameters)
      EXPECT_NE(p.name, "ad_unit_name") << "a second-SDK view logged an analytics impression";
}

}  // namespace
