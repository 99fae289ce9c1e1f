/*
 * Opens and closes a panel carrying the ShowBigBanner component and checks which ads that leads
 * to. Three flags choose between the medium rectangle, an interstitial on opening and one on
 * closing, and two more rows take away the handler or the manager. The ads must have settled
 * before the panel is built, so that a banner is showing and an interstitial is ready when the
 * flags take effect.
 */
#include "services/show_big_banner.h"

#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "services/ads_manager.h"
#include "services/banner_rig.h"
#include "services/interstitial_request.h"

namespace {

struct PanelCase {
  const char* name;
  bool Inter, BigB, BackInter;
  bool manager, handlerSet;
  // What opening, then closing, the panel leads to.
  bool mrecWhileOpen;
  // Counts for each step alone. The check after closing adds them, so "every_flag" expects 1 + 1 =
  // 2 shows in total.
  int interstitialsOnOpen, interstitialsOnClose;
  bool keyOnOpen, keyOnClose;
};

const PanelCase kPanelCases[] = {
    {"medium_rectangle", false, true, false, true, true, true, 0, 0, false, false},
    {"interstitial_on_open", true, false, false, true, true, false, 1, 0, true, false},
    {"interstitial_on_close", false, false, true, true, true, false, 0, 1, false, true},
    {"every_flag", true, true, true, true, true, true, 1, 1, true, true},
    // A manager that was given no handler: no ad at all, but the key is still stored.
    {"manager_without_handler", true, true, true, true, false, false, 0, 0, true, true},
    {"no_manager", true, true, true, false, false, false, 0, 0, false, false},
};

// GoogleTest finds this overload by argument type and prints the row's name in its messages
// instead of the raw bytes.
void PrintTo(const PanelCase& c, std::ostream* out) {
  *out << c.name;
}

class ShowBigBannerTest : public BannerTest, public testing::WithParamInterface<PanelCase> {
 protected:
  void BuildPanel(const PanelCase& c) {
    Build([&](engine::World& w) {
      engine::Ref<engine::GameObject> object = w.CreateGameObject("Panel");
      // The object is inactive before the component is added, so the flags are set by the time the
      // test activates it.
      object->SetActive(false);
      panel = object->AddComponent<game::ShowBigBanner>();
      panel->Inter = c.Inter;
      panel->BigB = c.BigB;
      panel->BackInter = c.BackInter;
    });
  }
  int Interstitials() const { return mediation.calls().Count("interstitial.Show"); }
  bool KeyStored() const { return prefs.GetInt(game::kLoadInterstitialAdKey) == 5; }

  engine::Prefs& prefs = engine::Prefs::Of(world);
  engine::Ref<game::ShowBigBanner> panel;
};

TEST_P(ShowBigBannerTest, OpeningAndClosingThePanelAsksForWhatItsFlagsSay) {
  const PanelCase& c = GetParam();
  StartAdsAndSettle();
  ads().showingBanner();
  // The links are cut only after the ads have started. The scene keeps its own reference to the
  // handler, so ads() still works for the checks below.
  if (!c.handlerSet) scene.manager->_AdsCalling = nullptr;
  if (!c.manager) game::AdsManager::instance = nullptr;
  BuildPanel(c);
  ASSERT_TRUE(mediation.interstitial().IsReady("inter"));

  panel->gameObject().SetActive(true);
  EXPECT_EQ(ads().mediumBannerShow, c.mrecWhileOpen);
  EXPECT_EQ(Showing(ads().MediumBannerView), c.mrecWhileOpen);
  // The small banner gives way to the medium rectangle, so exactly one of the two is visible.
  EXPECT_EQ(Showing(ads().SmallBanner_L1), !c.mrecWhileOpen);
  EXPECT_EQ(Interstitials(), c.interstitialsOnOpen);
  EXPECT_EQ(KeyStored(), c.keyOnOpen);

  Seconds(2);  // an interstitial closes and the next one loads
  // Removes what opening stored, so that the last key check speaks for closing alone.
  prefs.DeleteKey(game::kLoadInterstitialAdKey);
  panel->HideBB();
  panel->gameObject().SetActive(false);
  EXPECT_FALSE(ads().mediumBannerShow);
  EXPECT_FALSE(Showing(ads().MediumBannerView));
  EXPECT_TRUE(Showing(ads().SmallBanner_L1));
  EXPECT_EQ(Interstitials(), c.interstitialsOnOpen + c.interstitialsOnClose);
  EXPECT_EQ(KeyStored(), c.keyOnClose);
  EXPECT_EQ(Lines("", engine::LogLevel::Error), 0);
}

// The row names become part of the test names, so they must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Panels, ShowBigBannerTest, testing::ValuesIn(kPanelCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
