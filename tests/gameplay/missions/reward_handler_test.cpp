/*
 * Checks the gift boxes offered after a won job: one opens free, the others and the 2x offer cost
 * a video each, and closing the panel resumes play. BuildBoxes sets up the ads first and then the
 * panel that depends on them. A paid opening only raises the question panel; Watch has to follow
 * before anything is paid. The boxes hold 100, 200 and 300 coins, so the sums tell which of them
 * opened.
 */
#include "gameplay/missions/reward_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/modes/city_controller.h"
#include "platform/ads/behaviour.h"
#include "platform/analytics/analytics.h"
#include "services/ad_scene.h"
#include "services/reward_panel_scene.h"
#include "state/save_data.h"
#include "support/ui_driver.h"
#include "support/world_fixture.h"

// The gift-box panel with its three boxes, the ad handler and its question panel, and a city
// controller that pays (kept off screen: only its pay-in is used).

namespace {

using engine::GameObject;
using engine::Ref;

class GiftBoxes : public testing_support::WorldTest {
 protected:
  // Without ads neither the handler nor its question panel is built, so QuestionUp and Watch may
  // be used only once the ads have been.
  void BuildBoxes(bool withAds = true) {
    if (withAds) {
      Load("Ads", [this](engine::World& w) {
        ads.Build(w);
        BuildRewardPanel(w, ads.handler);
      });
      Frames(2);
      // Waits until the first video has had time to load; a box asked for earlier would find none
      // ready.
      Seconds(ads::Behaviour::kLoadSeconds + 0.1);
    }
    Build([&](engine::World& w) {
      auto cityObject = w.CreateGameObject("City");
      // Switched off before the controller is added, so the controller is never active here, yet
      // coins can still be paid into it.
      cityObject->SetActive(false);
      city = cityObject->AddComponent<game::CityController>();
      phone = w.CreateGameObject("Phone")->AddComponent<game::PhoneMission>();
      auto panel = w.CreateGameObject("MissionReward_Panel");
      boxes = panel->AddComponent<game::RewardHandler>();
      boxes->CityController = city;
      boxes->PhoneMission = phone;
      boxes->MissionRewarded_Panel = panel;
      // Hangs each part below the panel or a box. A part that is on by itself still counts as
      // hidden while its parent is off, which is what activeInHierarchy tells.
      auto under = [&](const std::string& name, const Ref<GameObject>& parent) {
        return w.CreateGameObject(name, &parent->transform());
      };
      boxes->Rewarded2x_Panel = under("Rewarded2x_Panel", panel);
      boxes->Double_BT = under("Double_BT", boxes->Rewarded2x_Panel);
      boxes->doubleRewardPanel = under("doubleRewardPanel", panel);
      boxes->doubleRewardPanel->SetActive(false);
      boxes->Rewarded2x_Panel->SetActive(false);
      boxes->CroseBTN = under("CroseBTN", panel);
      boxes->CollectAmonut_Current =
          under("CollectAmonut_Current", panel)->AddComponent<engine::Text>();
      // The lists run in parallel: index i must mean the same box in all of them and in
      // coinAmounts.
      for (int i = 0; i < 3; ++i) {
        auto box = under("Box" + std::to_string(i + 1), panel);
        boxes->giftBoxes.push_back(box->AddComponent<engine::Button>());
        boxes->boxTexts.push_back(under("Label", box)->AddComponent<engine::Text>());
        boxes->Video_Icon.push_back(under("Video", box));
        boxes->OpenBoxDone.push_back(under("Opened", box));
        boxes->OpenBoxDone.back()->SetActive(false);
      }
      boxes->coinAmounts = {100, 200, 300};
    });
    Frames(1);
  }
  std::string Labels() const {
    std::string all;
    for (const auto& text : boxes->boxTexts) all += (all.empty() ? "" : " ") + text->text();
    return all;
  }
  int Coins() const { return game::SaveData::Coins; }
  bool VideoSign(int i) const { return boxes->Video_Icon[static_cast<size_t>(i)]->activeSelf(); }
  bool QuestionUp() const { return ads.handler->RewardCheckPanel->activeInHierarchy(); }
  // Yes on the question panel and the video to its reward.
  void Watch() {
    ASSERT_TRUE(QuestionUp());
    ASSERT_TRUE(testing_support::Tap(world, "YesButton"));
    Seconds(ads::Behaviour::kShowSeconds + 0.1);
    // The second wait lets the next video load, so a test can call Watch again straight after
    // this.
    Seconds(ads::Behaviour::kLoadSeconds + 0.1);
  }
  int Events(const std::string& name) {
    int n = 0;
    for (const auto& e : analytics::Analytics::Of(world).events()) n += e.name == name;
    return n;
  }

  AdScene ads;
  Ref<game::CityController> city;
  Ref<game::PhoneMission> phone;
  Ref<game::RewardHandler> boxes;
};

TEST_F(GiftBoxes, WhicheverBoxIsTouchedFirstOpensFreeAndPaysItsOwnCoins) {
  for (int first : {0, 1, 2}) {
    SCOPED_TRACE(first);
    // The ads are loaded once, in the first round, and outlive the panels. The saved coins carry
    // over as well, hence the difference taken below, while each round's city starts from 0.
    BuildBoxes(first == 0);
    const int before = Coins();
    (boxes.get()->*(first == 0   ? &game::RewardHandler::OpenBox1
                    : first == 1 ? &game::RewardHandler::OpenBox2
                                 : &game::RewardHandler::OpenBox3))();
    EXPECT_FALSE(QuestionUp());
    EXPECT_EQ(Coins() - before, 100 * (first + 1));
    EXPECT_EQ(city->coins, 100 * (first + 1));
    EXPECT_EQ(boxes->CollectAmonut_Current->text(), std::to_string(100 * (first + 1)));
    EXPECT_FALSE(boxes->giftBoxes[static_cast<size_t>(first)]->interactable());
    EXPECT_TRUE(boxes->OpenBoxDone[static_cast<size_t>(first)]->activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(VideoSign(i), i != first) << i;
    // The opening events belong to boxes paid for with a video, so the free one logs none,
    // whichever it is.
    EXPECT_EQ(Events("GiftBoxOne_Open") + Events("GiftBoxTwo_Open") + Events("GiftBoxThree_Open"),
              0);
    EXPECT_TRUE(boxes->Double_BT->activeInHierarchy());
    // The city object is switched off, so the search has to include inactive objects.
    for (const char* name : {"MissionReward_Panel", "City", "Phone"})
      world.Destroy(world.FindIncludingInactive(name));
    Frames(1);
  }
}

TEST_F(GiftBoxes, AllThreeTakeOneFreeOpeningAndTwoVideos) {
  BuildBoxes();
  boxes->OpenBox2();
  // Taking the free box turns the other labels to OPEN, and from now on they cost a video: 200,
  // then 100 more for 300, then 300 more for 600.
  EXPECT_EQ(Labels(), "OPEN COLLECTED OPEN");
  boxes->OpenBox1();
  Watch();
  EXPECT_EQ(Labels(), "COLLECTED COLLECTED OPEN");
  EXPECT_EQ(city->coins, 300);
  boxes->OpenBox3();
  Watch();
  EXPECT_EQ(Labels(), "COLLECTED COLLECTED COLLECTED");
  EXPECT_EQ(city->coins, 600);
  EXPECT_EQ(Events("GiftBoxOne_Open"), 1);
  EXPECT_EQ(Events("GiftBoxThree_Open"), 1);
  EXPECT_EQ(Events("GiftBoxTwo_Open"), 0);
  // An opened box's button no longer responds.
  EXPECT_FALSE(boxes->giftBoxes[1]->Click());
}

TEST_F(GiftBoxes, TheDoubleOfferPaysTheBoxOpenedLastOnceMoreAndOncePerBox) {
  BuildBoxes();
  // Before any box is opened the 2x offer is not on screen.
  EXPECT_FALSE(boxes->Double_BT->activeInHierarchy());
  boxes->OpenBox3();
  // Pays the last box's 300 again, 600 in all, and hides the button until another box is opened.
  boxes->DuobleCoins();
  Watch();
  EXPECT_EQ(city->coins, 600);
  EXPECT_FALSE(boxes->Double_BT->activeSelf());
  EXPECT_TRUE(boxes->doubleRewardPanel->activeSelf());
  boxes->OpenBox1();
  Watch();
  EXPECT_TRUE(boxes->Double_BT->activeSelf());
  boxes->DuobleCoins();
  Watch();
  // Box 1 brought its 100 and its doubling 100 more, 800 in all: the doubling follows the latest
  // box, not the sum so far.
  EXPECT_EQ(city->coins, 600 + 100 + 100);
}

TEST_F(GiftBoxes, AVideoClosedEarlyOpensNothing) {
  BuildBoxes();
  boxes->OpenBox1();
  // Changed only after the free box is taken, so it meets the paid one. The video runs its course
  // but brings no reward, and box 2 keeps its OPEN label.
  ads::Behaviour::Of(world).Set(ads::Format::Rewarded, ads::Mode::NoReward);
  boxes->OpenBox2();
  Watch();
  EXPECT_EQ(Labels(), "COLLECTED OPEN OPEN");
  EXPECT_EQ(city->coins, 100);
}

TEST_F(GiftBoxes, ClosingLetsPlayGoOnAndTheNextSuccessOffersThreeFreshBoxes) {
  BuildBoxes();
  // The state a won job leaves behind, with the offer clock held and play slowed; closing must
  // undo both.
  phone->IsMissionTimer = false;
  world.time().set_timeScale(0.05f);
  boxes->OpenBox1();
  boxes->CrossPanel();
  EXPECT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_TRUE(phone->IsMissionTimer);
  EXPECT_FALSE(boxes->MissionRewarded_Panel->activeSelf());
  EXPECT_FALSE(boxes->CroseBTN->activeSelf());
  EXPECT_EQ(Events("MissionRewardCross_Click"), 1);
  EXPECT_EQ(engine::Prefs::Of(world).GetInt("loadInterstitialAD", 0), 5);

  // Showing the panel again is what resets it: labels, video signs and the free opening all start
  // over.
  boxes->MissionRewarded_Panel->SetActive(true);
  EXPECT_EQ(Labels(), "FREE FREE FREE");
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(VideoSign(i));
    EXPECT_FALSE(boxes->OpenBoxDone[static_cast<size_t>(i)]->activeSelf());
  }
  EXPECT_FALSE(boxes->Double_BT->activeInHierarchy());  // its part of the panel is hidden
  boxes->OpenBox3();
  EXPECT_FALSE(QuestionUp());
  // 100 from the first round and 300 from box 3, which was free again.
  EXPECT_EQ(city->coins, 400);
}

TEST_F(GiftBoxes, WithoutAdsOnlyTheFreeBoxOpens) {
  BuildBoxes(false);
  boxes->OpenBox1();
  // With no video to be had, this and the doubling below do nothing, so the 100 of the free box
  // stay the whole sum.
  boxes->OpenBox2();
  boxes->DuobleCoins();
  EXPECT_EQ(Labels(), "COLLECTED OPEN OPEN");
  EXPECT_EQ(city->coins, 100);
}

}  // namespace
